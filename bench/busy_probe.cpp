// Runs one command (such as an xdotool key press) against a running program
// and prints, on one line, the milliseconds from the command's start until
// the program last used the CPU before it fell quiet, and the CPU
// milliseconds it used in that time. With "idle SECONDS" in place of the
// command it prints the program's CPU use over that time as a percentage of
// one core.
//
// The CPU time comes from /proc/PID/schedstat (nanoseconds on the CPU), read
// every millisecond; the program counts as quiet once that figure has not
// moved for QUIET_MS (100).
//
// Usage: busy_probe PID COMMAND [ARGS...]
//        busy_probe PID idle SECONDS
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::milliseconds(100);
constexpr auto kTimeout = std::chrono::seconds(120);

long long CpuNanoseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long onCpu = -1;
  schedstat >> onCpu;
  return onCpu;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

int Run(char* argv[]) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PID COMMAND [ARGS...] | PID idle SECONDS\n", argv[0]);
    return 2;
  }
  const pid_t pid = static_cast<pid_t>(std::atol(argv[1]));
  const long long before = CpuNanoseconds(pid);
  if (before < 0) {
    std::fprintf(stderr, "busy_probe: no process %d\n", pid);
    return 1;
  }
  const Clock::time_point start = Clock::now();

  if (std::string(argv[2]) == "idle" && argc == 4) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[3])));
    const double cpu = static_cast<double>(CpuNanoseconds(pid) - before) / 1e6;
    std::printf("%.2f\n", 100.0 * cpu / Milliseconds(Clock::now() - start));
    return 0;
  }

  if (Run(argv + 2) != 0) {
    std::fprintf(stderr, "busy_probe: %s failed\n", argv[2]);
    return 1;
  }
  long long last = CpuNanoseconds(pid);
  Clock::time_point lastMoved = Clock::now();
  while (Clock::now() - lastMoved < kQuiet) {
    if (Clock::now() - start > kTimeout) {
      std::fprintf(stderr, "busy_probe: the program never fell quiet\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const long long now = CpuNanoseconds(pid);
    if (now != last) {
      last = now;
      lastMoved = Clock::now();
    }
  }
  std::printf("%.1f %.1f\n", Milliseconds(lastMoved - start),
              static_cast<double>(last - before) / 1e6);
  return 0;
}

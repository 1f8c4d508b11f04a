// Launches one program and prints, on one line, the milliseconds from the
// launch until its window is mapped and viewable and the process's peak
// resident memory in kB (VmHWM) once the window is up; then ends the program
// by its process id.
//
// The time comes from the X server's MapNotify on the root window, so it is
// exact to the event, with no polling. The window is recognised by its
// _NET_WM_PID property, which Qt sets before it maps a window.
//
// Usage: startup_probe SETTLE_MS PROGRAM [ARGS...]
// SETTLE_MS is how long to wait after the map before reading VmHWM, so that
// the first paint is in the figure.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool BelongsTo(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid, pid_t pid) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
  uint32_t owner = 0;
  std::memcpy(&owner, xcb_get_property_value(reply.get()), sizeof owner);
  return static_cast<pid_t>(owner) == pid;
}

bool Viewable(xcb_connection_t* x, xcb_window_t window) {
  Reply<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const auto settle = std::chrono::milliseconds(std::atol(argv[1]));

  // A server that has just started may not take clients yet: a few tries.
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  for (int tries = 1; xcb_connection_has_error(x) && tries < 20; ++tries) {
    xcb_disconnect(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const xcb_atom_t netWmPid = Atom(x, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the selection is in force before the program starts.
  if (Reply<xcb_generic_error_t> error(xcb_request_check(
          x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask)));
      error) {
    std::fprintf(stderr, "startup_probe: cannot watch the root window\n");
    return 1;
  }

  const Clock::time_point launch = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(xcb_get_file_descriptor(x));
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  if (pid < 0) {
    std::perror("fork");
    return 1;
  }

  pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
  while (true) {
    xcb_generic_event_t* raw;
    while ((raw = xcb_poll_for_event(x)) != nullptr) {
      Reply<xcb_generic_event_t> event(raw);
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const Clock::time_point mapped = Clock::now();
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(raw)->window;
      if (!BelongsTo(x, window, netWmPid, pid) || !Viewable(x, window)) continue;
      std::this_thread::sleep_for(settle);
      const long peakKb = PeakResidentKb(pid);
      End(pid);
      std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(mapped - launch).count(),
                  peakKb);
      return 0;
    }
    if (xcb_connection_has_error(x)) break;
    if (Clock::now() - launch > kTimeout) break;
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "startup_probe: %s ended before it showed a window\n", argv[2]);
      return 1;
    }
    // Short waits, so that a program that dies without a window is noticed.
    poll(&watch, 1, 100);
  }
  std::fprintf(stderr, "startup_probe: no window from %s\n", argv[2]);
  End(pid);
  return 1;
}

/*
 * Writes output beside its destination and moves it into place with a rename, so readers of the
 * path see the old file or the whole new one. The order is construct, check IsOpen(), Write() as
 * often as needed, then Commit(); destruction without a commit removes the temporary file. A
 * process-wide buffer repeats the temporary name for the signal handler, and it holds one name at
 * a time.
 */
#include "replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace claves {
namespace {

// The temporary file's name, for the signal handler: an interrupted run
// removes it and leaves the destination as it was.
char pendingTemporary[4096];

void RemovePendingAndDie(int signal) {
  if (pendingTemporary[0] != '\0') unlink(pendingTemporary);
  // With the default action back, raising the signal again ends the process by that signal, which
  // its parent can then see.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RemoveOnInterruption(const std::string& temporary) {
  if (temporary.size() >= sizeof pendingTemporary) return;
  std::memcpy(pendingTemporary, temporary.c_str(), temporary.size() + 1);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, RemovePendingAndDie);
}

void ForgetPending() { pendingTemporary[0] = '\0'; }

std::string Folder(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Base(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path) {
  // The same folder keeps both names on one file system, which rename() needs. For "out/a.csv" the
  // pattern is "out/.a.csv.XXXXXX", and mkstemp() puts the real name in its place.
  std::string pattern = Folder(path) + "." + Base(path) + ".XXXXXX";
  fd_ = mkstemp(pattern.data());
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  temporary_ = pattern;
  RemoveOnInterruption(temporary_);
  // The permissions of the file replaced, or those of a new file.
  struct stat existing {};
  mode_t mode;
  if (stat(path.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    // umask() can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd_, mode);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    ForgetPending();
  }
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (WriteAll(fd_, bytes)) return true;
  error_ = std::strerror(errno);
  return false;
}

bool ReplacingFile::Commit() {
  const bool written = fdatasync(fd_) == 0 && close(fd_) == 0;
  fd_ = -1;
  if (!written || rename(temporary_.c_str(), path_.c_str()) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  // An empty name tells the destructor that nothing is left to remove.
  temporary_.clear();
  ForgetPending();
  return true;
}

}  // namespace claves

/*
 * Sends output either straight to a descriptor or through a ReplacingFile, as the constructor
 * decides from the path. Write() and Commit() then follow whichever was chosen: file_ when it is
 * set, otherwise fd_. A descriptor named by the path is borrowed and stays open; one opened here
 * is owned and closed once.
 */
#include "output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace claves {
namespace {

// The descriptor that a path names, as the shell's /dev/fd/N, or -1.
int DescriptorNamed(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(folder)) continue;
    const std::string_view digits = path.substr(folder.size());
    int fd = -1;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    // The whole rest must be a number: "/dev/fd/3" gives 3, while "/dev/fd/3x" is treated as an
    // ordinary path.
    if (problem == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return fd;
  }
  return -1;
}

// Keeps the final slash, so a name can be appended directly: "out/list.csv" gives "out/", and
// "list.csv" gives an empty text.
std::string Folder(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string ResolveLinks(std::string path) {
  // As many links as the system itself follows.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::string next = std::filesystem::read_symlink(path, error).string();
    if (error) return path;
    // A relative link counts from its own folder: "out/list.csv" pointing to "data.csv" leads to
    // "out/data.csv".
    path = next.starts_with('/') ? next : Folder(path) + next;
  }
  return path;
}

OutputTarget::OutputTarget(const std::string& path) {
  fd_ = DescriptorNamed(path);
  if (fd_ >= 0) {
    struct stat open {};
    // fstat() only proves that the descriptor is open, so a closed one is reported now and not at
    // the first write.
    if (fstat(fd_, &open) != 0) {
      error_ = std::strerror(errno);
      fd_ = -1;
    }
    return;
  }
  struct stat existing {};
  // stat() follows links, so a link to a device counts as the device. A path that does not exist
  // yet fails here and goes on to the ReplacingFile.
  if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    // O_NOCTTY keeps a terminal opened as output from becoming the controlling terminal.
    fd_ = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    ownsFd_ = fd_ >= 0;
    if (fd_ < 0) error_ = std::strerror(errno);
    return;
  }
  file_ = std::make_unique<ReplacingFile>(ResolveLinks(path));
}

OutputTarget::~OutputTarget() {
  if (ownsFd_) close(fd_);
}

bool OutputTarget::Write(std::string_view bytes) {
  if (file_) return file_->Write(bytes);
  if (WriteAll(fd_, bytes)) return true;
  error_ = std::strerror(errno);
  return false;
}

bool OutputTarget::Commit() {
  if (file_) return file_->Commit();
  if (!ownsFd_) return true;
  // Cleared before close(), so the destructor does not close the same number again, even when
  // close() reports an error.
  ownsFd_ = false;
  if (close(fd_) == 0) return true;
  error_ = std::strerror(errno);
  return false;
}

}  // namespace claves

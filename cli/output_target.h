// Where -o SALIDA writes the list: straight into what is not a regular file
// (a device, a FIFO, /dev/stdout, /dev/fd/N), as a shell's redirection
// would; a regular file, new or old, appears whole or not at all, replaced
// through the symbolic links that lead to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "replacing_file.h"

namespace claves {

class OutputTarget {
 public:
  // Opens the target; error() says why when it could not.
  explicit OutputTarget(const std::string& path);
  ~OutputTarget();
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;

  bool IsOpen() const { return file_ ? file_->IsOpen() : fd_ >= 0; }
  bool Write(std::string_view bytes);
  // Puts a regular file in place; a direct target is closed.
  bool Commit();
  const std::string& error() const { return file_ ? file_->error() : error_; }

 private:
  std::unique_ptr<ReplacingFile> file_;
  int fd_ = -1;
  bool ownsFd_ = false;
  std::string error_;
};

// ResolveLinks() is the path that path's symbolic links lead to, the last
// of them possibly dangling; path itself when it is no link.
std::string ResolveLinks(std::string path);

}  // namespace claves

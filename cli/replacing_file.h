// An output file that appears whole or not at all: written to a temporary
// file in the same folder and renamed over the destination at the end.
#pragma once

#include <string>
#include <string_view>

namespace claves {

class ReplacingFile {
 public:
  // Creates the temporary file beside path; error() says why when it could not.
  explicit ReplacingFile(const std::string& path);
  ~ReplacingFile();  // removes the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool Write(std::string_view bytes);
  // Flushes the file to disk and renames it to the destination.
  bool Commit();
  const std::string& error() const { return error_; }

 private:
  std::string path_, temporary_, error_;
  int fd_ = -1;
};

// WriteAll() writes every byte to the file descriptor, through short writes
// and interruptions.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace claves

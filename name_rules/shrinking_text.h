// A name part being cleaned where it lies. Every cleaning step only removes
// characters, so the text never needs more room than it started with: it is
// edited in a caller's string or in a buffer of the caller's. Characters
// dropped at either end are only left behind, never moved.
#pragma once

#include <cstddef>
#include <string_view>

namespace claves {

class ShrinkingText {
 public:
  ShrinkingText(char16_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  char16_t* data() { return data_; }
  char16_t& operator[](std::size_t i) { return data_[i]; }
  std::u16string_view View() const { return {data_, size_}; }

  // Narrows the text to part, which lies within it.
  void KeepOnly(std::u16string_view part) {
    if (!part.empty()) data_ += part.data() - data_;
    size_ = part.size();
  }
  // Keeps the first size characters; size is at most size().
  void Shorten(std::size_t size) { size_ = size; }

 private:
  char16_t* data_;
  std::size_t size_;
};

}  // namespace claves

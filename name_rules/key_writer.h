// Writes a key's pieces one after another into a string already as long as
// the key: one allocation per key, and no length checks piece by piece.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "date_piece.h"

namespace claves {

class KeyWriter {
 public:
  explicit KeyWriter(std::u16string& key) : next_(key.data()) {}
  void Put(char16_t c) { *next_++ = c; }
  // Piece by piece: the pieces are a few characters long, too short for a
  // call to memcpy to pay.
  void Put(std::u16string_view text) {
    for (const char16_t c : text) *next_++ = c;
  }
  void PutDate(std::chrono::year_month_day date) { next_ = WriteDatePiece(next_, date); }

 private:
  char16_t* next_;
};

}  // namespace claves

// Writes a key's pieces one after another into a string already as long as
// the key: one allocation per key, and no length checks piece by piece.
#pragma once

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include "date_piece.h"
#include "name_rules.h"

namespace claves {

// A key's string of length characters: made at the constant length Usual
// when it is no longer, which fills it without a loop, and then cut.
template <std::size_t Usual>
[[gnu::always_inline]] inline std::u16string KeyString(std::size_t length) {
  std::u16string key = length <= Usual ? std::u16string(Usual, u'0') : std::u16string(length, u'0');
  key.resize(length);
  return key;
}

class KeyWriter {
 public:
  explicit KeyWriter(std::u16string& key) : next_(key.data()) {}
  void Put(char16_t c) { *next_++ = c; }
  // Piece by piece: the pieces are a few characters long, too short for a
  // call to memcpy to pay.
  void Put(std::u16string_view text) {
    for (const char16_t c : text) *next_++ = c;
  }
  // The letter code's four places are copied whole, in one move, and the
  // next piece is written over those it does not use: every key has room
  // for them, since a date follows.
  void Put(const LetterCode& code) {
    std::memcpy(next_, code.Places().data(), sizeof(code.Places()));
    next_ += code.View().size();
  }
  void PutDate(std::chrono::year_month_day date) { next_ = WriteDatePiece(next_, date); }

 private:
  char16_t* next_;
};

}  // namespace claves

// Writes a key's pieces one after another into a string already as long as
// the key: one allocation per key, and no length checks piece by piece.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "date_piece.h"
#include "name_rules.h"

namespace claves {

// A key's string of length characters: made at the constant length Usual
// when it is no longer, which fills it without a loop, and then cut. Inline
// in its callers, where the constant reaches the string's constructor.
template <std::size_t Usual>
[[gnu::always_inline]] inline std::u16string KeyString(std::size_t length) {
  std::u16string key = length <= Usual ? std::u16string(Usual, u'0') : std::u16string(length, u'0');
  key.resize(length);
  return key;
}

// Also ORs together the characters it writes from the pieces, which may lie
// anywhere: the date's digits all lie below U+0100.
class KeyWriter {
 public:
  explicit KeyWriter(std::u16string& key) : next_(key.data()) {}
  void Put(char16_t c) {
    *next_++ = c;
    allBits_ |= c;
  }
  // Piece by piece: the pieces are a few characters long, too short for a
  // call to memcpy to pay. The sex and state codes, of one and two
  // characters, are written without a loop.
  void Put(std::u16string_view text) {
    if (text.size() == 1) {
      Put(text[0]);
    } else if (text.size() == 2) {
      Put(text[0]);
      Put(text[1]);
    } else {
      for (const char16_t c : text) Put(c);
    }
  }
  // The letter code's four places are copied whole, in one move, and the
  // next piece is written over those it does not use: every key has room
  // for them, since a date follows. The unused places are ORed in as well,
  // which can only add bits.
  void Put(const LetterCode& code) {
    std::uint64_t places;
    std::memcpy(&places, code.Places().data(), sizeof places);
    std::memcpy(next_, &places, sizeof places);
    next_ += code.View().size();
    places |= places >> 32;
    allBits_ |= static_cast<char16_t>(places | places >> 16);
  }
  void PutDate(std::chrono::year_month_day date) { next_ = WriteDatePiece(next_, date); }

  // At least the bits of every character written but the date's: below a
  // power of two when this is.
  char16_t AllBits() const { return allBits_; }

 private:
  char16_t* next_;
  char16_t allBits_ = 0;
};

}  // namespace claves

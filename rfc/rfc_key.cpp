#include "rfc_key.h"

#include <algorithm>
#include <cstdint>

#include "date_piece.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

// The tables indexed by character code, derived from their lists at compile
// time. Every character of both lists lies below U+0100.

// A character's value as its two digits; tens is -1 for no entry.
struct ValueDigits {
  std::int8_t tens = -1, units = 0;
};

constexpr auto CharValueDigits = [] {
  std::array<ValueDigits, 256> index{};
  for (const auto entry : CharValueTable) {
    if (index[entry[0]].tens < 0) {
      index[entry[0]] = {static_cast<std::int8_t>(entry[1] - u'0'), static_cast<std::int8_t>(entry[2] - u'0')};
    }
  }
  return index;
}();

// Entries 1 to 37 only: the "0" of the last entry counts 0.
constexpr auto CheckValues = [] {
  std::array<std::int8_t, 256> index{};
  for (std::size_t n = HomoclaveTable.size() - 1; n >= 1; --n) {
    index[HomoclaveTable[n - 1][0]] = static_cast<std::int8_t>(n);
  }
  return index;
}();

ValueDigits CharValue(char16_t c) { return c < CharValueDigits.size() ? CharValueDigits[c] : ValueDigits{}; }
int CheckValue(char16_t c) { return c < CheckValues.size() ? CheckValues[c] : 0; }

// The differentiator reads the full name (the parts joined by single spaces)
// as the digits of its characters' values, behind a leading 0, and adds up each
// two-digit pair times its second digit. Only the running sum is kept, so the
// full name is never built. An apostrophe has no value of its own: it is left
// out, and O'HIGGINS is valued as OHIGGINS.
class WeightedSum {
 public:
  // False when a character has no value or the sum leaves 32 bits.
  bool Add(std::u16string_view text) {
    for (const char16_t c : text) {
      if (c == u'\'') continue;
      const auto [tens, units] = CharValue(c);
      if (tens < 0) return false;
      // The character's two digits make two pairs: the previous digit with
      // its tens, and its tens with its units.
      const std::int32_t products = (previous_ * 10 + tens) * tens + (tens * 10 + units) * units;
      previous_ = units;
      if (__builtin_add_overflow(sum_, products, &sum_)) return false;
    }
    return true;
  }
  std::int32_t Total() const { return sum_; }

 private:
  std::int32_t sum_ = 0;
  int previous_ = 0;
};

char16_t DifferentiatorSymbol(std::int32_t value) {
  return value == 0 ? u'1' : HomoclaveTable[static_cast<std::size_t>(value) - 1][1];
}

constexpr std::size_t CheckedLength = 12;
constexpr std::size_t ShortestCheckedKey = 11;

char16_t CheckCharacter(std::u16string_view key) {
  int total = 0;
  for (std::size_t l = 1; l <= std::min(CheckedLength, key.size()); ++l) {
    total += static_cast<int>(14 - l) * CheckValue(key[l - 1]);
  }
  const int remainder = total % 11;
  const int digit = remainder == 0 ? 0 : 11 - remainder;
  return digit == 10 ? u'A' : static_cast<char16_t>(u'0' + digit);
}

}  // namespace

char16_t RfcCheckCharacter(std::u16string_view key) { return CheckCharacter(key); }

std::u16string Calc_RFC(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                        std::chrono::year_month_day FB) {
  try {
    if (!FB.ok()) return {};
    WeightedSum sum;
    if (!sum.Add(Ap) || !sum.Add(u" ") || !sum.Add(Am) || !sum.Add(u" ") || !sum.Add(Nm)) return {};
    if (sum.Total() < 100) return {};
    const std::int32_t lastThree = sum.Total() % 1000;

    NormalizeNameParts(Ap, Am, Nm);
    std::u16string key = BuildLetterCode(Ap, Am, Nm);
    key.reserve(13);
    AppendDatePiece(key, FB);
    key += DifferentiatorSymbol(lastThree / 34);
    key += DifferentiatorSymbol(lastThree % 34);

    if (key.size() >= ShortestCheckedKey) key += CheckCharacter(key);
    if (HoldsSurrogate(key)) return {};
    return key;
  } catch (...) {
    return {};
  }
}

}  // namespace claves

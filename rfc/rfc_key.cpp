#include "rfc_key.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "cleaned_part.h"
#include "date_piece.h"
#include "key_failure.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

constexpr std::size_t CheckedLength = 12;
constexpr std::size_t ShortestCheckedKey = 11;

// A character's value as its two digits; tens is -1 for a character without
// a value.
struct ValueDigits {
  int tens = -1, units = 0;
};

// The value digits of each character, indexed by character code and derived
// from CharValueTable: those of the first entry that begins with it.
constexpr auto CharValues = [] {
  std::array<ValueDigits, 256> values{};
  for (auto entry = CharValueTable.rbegin(); entry != CharValueTable.rend(); ++entry) {
    values[(*entry)[0]] = {(*entry)[1] - u'0', (*entry)[2] - u'0'};
  }
  return values;
}();
static_assert(std::all_of(CharValueTable.begin(), CharValueTable.end(),
                          [](std::u16string_view entry) { return entry[0] < CharValues.size(); }));

// The check values, indexed by character code and derived from
// HomoclaveTable. The "0" that begins entry 38 counts 0, as does any
// character that begins no entry.
constexpr std::size_t CheckValueEntries = 37;
constexpr auto CheckValues = [] {
  std::array<int, 256> values{};
  for (std::size_t n = CheckValueEntries; n >= 1; --n) values[HomoclaveTable[n - 1][0]] = static_cast<int>(n);
  return values;
}();
static_assert(std::all_of(HomoclaveTable.begin(), HomoclaveTable.end(),
                          [](std::u16string_view entry) { return entry[0] < CheckValues.size(); }));

// The full name: Ap, one space, Am, one space and Nm, as passed; nothing is
// trimmed or removed. Held as its five pieces, one after the other.
using FullName = std::array<std::u16string_view, 5>;

FullName FullNameOf(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  return {Ap, u" ", Am, u" ", Nm};
}

// The value string is "0" followed by the two value digits of each character
// of the full name. Gives take() those digits after the leading "0", one
// after the other; false when a character has no value. An apostrophe has no
// value of its own and is passed over: O'HIGGINS is valued as OHIGGINS.
template <class Take>
bool ReadValueString(const FullName& name, Take take) {
  for (const std::u16string_view piece : name) {
    for (const char16_t c : piece) {
      if (c == u'\'') continue;
      const ValueDigits value = c < CharValues.size() ? CharValues[c] : ValueDigits{};
      if (value.tens < 0) return false;
      take(value.tens);
      take(value.units);
    }
  }
  return true;
}

// For each digit of the value string after the first, the two-digit number
// that it ends times the digit alone, added up; no value when a character
// has none. Kept in 64 bits, so that one check of the total tells whether
// the sum fits in 32.
std::optional<std::int64_t> WeightedSum(const FullName& name) {
  std::int64_t sum = 0;
  int before = 0;  // the leading "0"
  const bool valued = ReadValueString(name, [&sum, &before](int digit) {
    sum += (10 * before + digit) * digit;
    before = digit;
  });
  if (!valued) return std::nullopt;
  return sum;
}

// "1" for 0; for a value v from 1 to 33, the second character of entry v.
char16_t DifferentiatorSymbol(std::size_t value) { return value == 0 ? u'1' : HomoclaveTable[value - 1][1]; }

// The symbols of the quotient and the remainder of the sum's last three
// digits divided by 34.
std::u16string Differentiator(std::int64_t sum) {
  const auto lastThree = static_cast<std::size_t>(sum % 1000);
  return {DifferentiatorSymbol(lastThree / 34), DifferentiatorSymbol(lastThree % 34)};
}

// The check value of a character: the number of the first of entries 1 to 37
// of HomoclaveTable that begins with it, or 0.
int CheckValue(char16_t c) { return c < CheckValues.size() ? CheckValues[c] : 0; }

std::u16string ComposeRfc(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm,
                          std::chrono::year_month_day FB) {
  if (!FB.ok()) return {};
  const auto sum = WeightedSum(FullNameOf(Ap, Am, Nm));
  if (!sum || *sum < 100 || *sum > std::numeric_limits<std::int32_t>::max()) return {};

  const CleanedPart ap(Ap, NamePart::Surname), am(Am, NamePart::Surname), nm(Nm, NamePart::GivenNames);
  const auto code = BuildLetterCode(ap.Text(), am.Text(), nm.Text());
  if (!code) return {};
  // Every character of the parts has a value, so none that reaches the key
  // is half of one (a surrogate).
  const auto date = DatePiece(FB);
  std::u16string key;
  key.reserve(CheckedLength + 1);
  key += *code;
  key.append(date.begin(), date.end());
  key += Differentiator(*sum);
  if (key.size() >= ShortestCheckedKey) key += RfcCheckCharacter(key);
  return key;
}

}  // namespace

char16_t RfcCheckCharacter(std::u16string_view key) {
  int total = 0;
  // A position beyond the key's end counts 0.
  for (std::size_t l = 1; l <= CheckedLength; ++l) {
    const int value = l <= key.size() ? CheckValue(key[l - 1]) : 0;
    total += static_cast<int>(14 - l) * value;
  }
  const int digit = total % 11 == 0 ? 0 : 11 - total % 11;
  return digit == 10 ? u'A' : static_cast<char16_t>(u'0' + digit);
}

std::u16string Calc_RFC(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                        std::chrono::year_month_day FB) {
  return EmptyKeyOnFailure([&] { return ComposeRfc(Ap, Am, Nm, FB); });
}

}  // namespace claves

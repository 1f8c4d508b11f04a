#include "rfc_key.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <limits>

#include "cleaned_start.h"
#include "key_writer.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

// The differentiator reads the full name (the parts joined by single spaces)
// as the digits of its characters' values, behind a leading 0, and adds up
// each two-digit pair times its second digit. With tens t and units u, a
// character's digits make two pairs, (units before, t) and (t, u), so what
// it adds depends on the units before it: the sum is read by a machine whose
// state is those units, one step per character. An apostrophe has no value
// of its own: it is left out, and O'HIGGINS is valued as OHIGGINS.
//
// A state is a row of 256 steps, one for each low byte of a character; the
// characters from U+0100 on, none of which has a value, are told apart by
// their high bytes, tested once per part. A character without a value leads
// to the last row, which no step leaves.
constexpr std::size_t Rows = 11;  // the units 0 to 9, then no value
constexpr std::size_t NoValueRow = Rows - 1;

struct SumSteps {
  std::array<std::uint64_t, Rows * 256> adds{};
  std::array<std::uint16_t, Rows * 256> nextRow{};  // the row's first step
};

constexpr SumSteps BuildSumSteps() {
  SumSteps steps;
  for (std::size_t row = 0; row < Rows; ++row) {
    for (std::size_t c = 0; c < 256; ++c) steps.nextRow[row * 256 + c] = NoValueRow * 256;
    if (row == NoValueRow) continue;
    const auto unitsBefore = static_cast<std::uint64_t>(row);
    steps.nextRow[row * 256 + u'\''] = static_cast<std::uint16_t>(row * 256);
    // Searched from the first entry: a character's first entry counts.
    for (std::size_t e = CharValueTable.size(); e-- > 0;) {
      const std::u16string_view entry = CharValueTable[e];
      const std::uint64_t tens = entry[1] - u'0', units = entry[2] - u'0';
      steps.adds[row * 256 + entry[0]] = (10 * unitsBefore + tens) * tens + (10 * tens + units) * units;
      steps.nextRow[row * 256 + entry[0]] = static_cast<std::uint16_t>(units * 256);
    }
  }
  return steps;
}

constexpr SumSteps WeightedSumSteps = BuildSumSteps();
static_assert(std::all_of(CharValueTable.begin(), CharValueTable.end(),
                          [](std::u16string_view entry) { return entry[0] < 256; }));

// Entries 1 to 37 only: the "0" of the last entry counts 0.
constexpr auto CheckValues = [] {
  std::array<std::int8_t, 256> index{};
  for (std::size_t n = HomoclaveTable.size() - 1; n >= 1; --n) {
    index[HomoclaveTable[n - 1][0]] = static_cast<std::int8_t>(n);
  }
  return index;
}();

int CheckValue(char16_t c) { return c < CheckValues.size() ? CheckValues[c] : 0; }

// The running sum over the parts, in their order; only the sum and the
// state are kept, so the full name is never built.
class WeightedSum {
 public:
  // False when a character of text has no value.
  bool Add(std::u16string_view text) {
    // In locals, which the compiler keeps in registers across the loop.
    std::uint64_t sum = sum_;
    std::size_t row = row_;
    std::uint64_t high = 0;  // the characters' high bytes, ORed
    const auto step = [&sum, &row](char16_t c) {
      const std::size_t at = row + (c & 0xFF);
      sum += WeightedSumSteps.adds[at];
      row = WeightedSumSteps.nextRow[at];
    };
    // Eight characters a step, laid out flat: their high bytes ORed four at
    // a time, and the loop's own bookkeeping an eighth of what one
    // character costs.
    constexpr std::size_t Block = 8;
    const char16_t* next = text.data();
    const char16_t* const blocksEnd = next + text.size() / Block * Block;
    const char16_t* const end = next + text.size();
    for (; next != blocksEnd; next += Block) {
      for (std::size_t k = 0; k < Block; k += 4) {
        std::uint64_t four;
        std::memcpy(&four, next + k, sizeof four);
        high |= four;
      }
      for (std::size_t k = 0; k < Block; ++k) step(next[k]);
    }
    for (; next != end; ++next) {
      high |= *next;
      step(*next);
    }
    if ((high & 0xFF00FF00FF00FF00) != 0 || row == NoValueRow * 256) return false;
    sum_ = sum;
    row_ = row;
    return true;
  }
  // Each character adds less than 2^10, so no text that fits in memory takes
  // the sum out of 64 bits: it is checked against 32 once, at the end.
  bool FitsIn32Bits() const { return sum_ <= std::numeric_limits<std::int32_t>::max(); }
  std::int32_t Total() const { return static_cast<std::int32_t>(sum_); }

 private:
  std::uint64_t sum_ = 0;
  std::size_t row_ = 0;  // behind the leading 0
};

char16_t DifferentiatorSymbol(std::int32_t value) {
  return value == 0 ? u'1' : HomoclaveTable[static_cast<std::size_t>(value) - 1][1];
}

constexpr std::size_t CheckedLength = 12;
constexpr std::size_t ShortestCheckedKey = 11;

char16_t CheckCharacter(std::u16string_view key) {
  int total = 0;
  if (key.size() >= CheckedLength) {
    // The usual case, a loop of fixed length that the compiler lays out flat;
    // when every character lies below U+0100, tested once for all, each is
    // looked up without a test of its own.
    char16_t all = 0;
    for (std::size_t l = 0; l < CheckedLength; ++l) all |= key[l];
    if (all < CheckValues.size()) {
      for (std::size_t l = 1; l <= CheckedLength; ++l) total += static_cast<int>(14 - l) * CheckValues[key[l - 1]];
    } else {
      for (std::size_t l = 1; l <= CheckedLength; ++l) total += static_cast<int>(14 - l) * CheckValue(key[l - 1]);
    }
  } else {
    for (std::size_t l = 1; l <= key.size(); ++l) total += static_cast<int>(14 - l) * CheckValue(key[l - 1]);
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
    if (!sum.FitsIn32Bits() || sum.Total() < 100) return {};
    const std::int32_t lastThree = sum.Total() % 1000;

    const CleanedStart ap(Ap, NamePart::PaternalSurname, EnyeReading::AsTyped);
    const CleanedStart am(Am, NamePart::MaternalSurname, EnyeReading::AsTyped);
    const CleanedStart nm(Nm, NamePart::GivenNames, EnyeReading::AsTyped);
    const LetterCode code = DrawLetterCode(ap.View(), am.View(), nm.View());

    // letter code, yymmdd and the differentiator, then the check character
    // once that makes 11 characters.
    const std::size_t unchecked = code.View().size() + DatePieceLength + 2;
    const bool checked = unchecked >= ShortestCheckedKey;
    std::u16string key(unchecked + (checked ? 1 : 0), u'0');
    KeyWriter write(key);
    write.Put(code.View());
    write.PutDate(FB);
    write.Put(DifferentiatorSymbol(lastThree / 34));
    write.Put(DifferentiatorSymbol(lastThree % 34));
    if (checked) write.Put(CheckCharacter(std::u16string_view(key).substr(0, unchecked)));
    if (HoldsSurrogate(key)) return {};
    return key;
  } catch (...) {
    return {};
  }
}

}  // namespace claves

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
#include "weighted_values.h"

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

// A step's entry holds, in fields of one number, what the step adds to the
// sum and counts of what cleaning the part needs to know: added up over a
// stretch of at most StretchLength characters, each field holds its own
// total. A step from the last row, whose share cannot be read without the
// machine's state, counts in a field of its own; so do spaces and the first
// letters of joining words, the two classes of CleaningClasses that a part
// read to its end can hold.
constexpr std::size_t StretchLength = 248;
constexpr unsigned SumBits = 24;
constexpr std::uint64_t SumMask = (std::uint64_t{1} << SumBits) - 1;
constexpr unsigned CountBits = 8;
constexpr std::uint64_t CountMask = (std::uint64_t{1} << CountBits) - 1;
constexpr unsigned UnreadableField = SumBits, SpaceField = SumBits + CountBits,
                   JoiningWordField = SumBits + 2 * CountBits;
// The most that one step adds: the pairs (9, 9) and (9, 9), times 9 each.
constexpr std::uint64_t MostAdded = 2 * 99 * 9;
static_assert(StretchLength * MostAdded <= SumMask && StretchLength <= CountMask);

struct SumSteps {
  std::array<std::uint64_t, Rows * 256> adds{};
  std::array<std::uint16_t, Rows * 256> nextRow{};  // the row's first step
  // The row after a character, whatever the row before it: its units for a
  // character with a value, the last row for any other, apostrophe included.
  std::array<std::uint16_t, 256> rowAfter{};
};

constexpr SumSteps BuildSumSteps() {
  SumSteps steps;
  for (std::size_t row = 0; row < Rows; ++row) {
    for (std::size_t c = 0; c < 256; ++c) {
      steps.nextRow[row * 256 + c] = NoValueRow * 256;
      if (row == NoValueRow) steps.adds[row * 256 + c] = std::uint64_t{1} << UnreadableField;
    }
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
  for (std::size_t row = 0; row < Rows; ++row) {
    for (std::size_t c = 0; c < 256; ++c) {
      const std::uint8_t classes = CharClasses[c];
      if (classes & SpaceClass) steps.adds[row * 256 + c] |= std::uint64_t{1} << SpaceField;
      if (classes & JoiningWordClass) steps.adds[row * 256 + c] |= std::uint64_t{1} << JoiningWordField;
    }
  }
  for (std::size_t c = 0; c < 256; ++c) steps.rowAfter[c] = steps.nextRow[c];
  steps.rowAfter[u'\''] = NoValueRow * 256;
  return steps;
}

constexpr SumSteps WeightedSumSteps = BuildSumSteps();
static_assert(std::all_of(WeightedSumSteps.adds.begin(), WeightedSumSteps.adds.end(),
                          [](std::uint64_t fields) { return (fields & SumMask) <= MostAdded; }));

// The other classes of CleaningClasses, apostrophe and "¥", lead to the last
// row: a part that holds one is read step by step, or has no value.
static_assert((CleaningClasses & ~(SpaceClass | JoiningWordClass | ApostropheClass | YenClass)) == 0);
static_assert([] {
  for (std::size_t c = 0; c < 256; ++c) {
    if ((CharClasses[c] & (ApostropheClass | YenClass)) && WeightedSumSteps.rowAfter[c] != NoValueRow * 256) {
      return false;
    }
  }
  return true;
}());
static_assert(std::all_of(CharValueTable.begin(), CharValueTable.end(),
                          [](std::u16string_view entry) { return entry[0] < 256; }));

// The parts are joined by single spaces, and a space adds nothing and leads
// to the first state from any state: each part is read on its own from the
// first state.
static_assert([] {
  for (std::size_t row = 0; row < NoValueRow; ++row) {
    if ((WeightedSumSteps.adds[row * 256 + u' '] & SumMask) != 0 || WeightedSumSteps.nextRow[row * 256 + u' '] != 0) {
      return false;
    }
  }
  return true;
}());

// Reads part Block characters a step (four or eight), laid out flat, with
// their high bytes ORed four at a time, then what the blocks leave in steps
// of four, two and one, without a loop. step(c) reads one character; true
// when every character lies below U+0100. Inline in each caller, where
// step's state stays in registers.
template <std::size_t Block, class Step>
[[gnu::always_inline]] inline bool ReadBelowU0100(std::u16string_view part, Step step) {
  static_assert(Block == 4 || Block == 8);
  std::uint64_t high = 0;
  const char16_t* next = part.data();
  const char16_t* const end = next + part.size();
  const auto readFour = [&] {
    std::uint64_t four;
    std::memcpy(&four, next, sizeof four);
    high |= four;
    for (std::size_t k = 0; k < 4; ++k) step(next[k]);
    next += 4;
  };
  while (end - next >= static_cast<std::ptrdiff_t>(Block)) {
    for (std::size_t k = 0; k < Block; k += 4) readFour();
  }
  if (Block == 8 && end - next >= 4) readFour();
  if (end - next >= 2) {
    std::uint32_t two;
    std::memcpy(&two, next, sizeof two);
    high |= two;
    step(next[0]);
    step(next[1]);
    next += 2;
  }
  if (next != end) {
    high |= *next;
    step(*next);
  }
  return (high & 0xFF00FF00FF00FF00) == 0;
}

// What a part adds when a character of it has no value: beyond 32 bits
// whatever the other parts add, and three of it still within 64, so that
// the whole sum shows it.
constexpr std::uint64_t NoValue = std::uint64_t{1} << 62;

// What part adds to the sum, by the machine step by step, or NoValue when a
// character of it has no value.
std::uint64_t PartSumStepByStep(std::u16string_view part) {
  std::uint64_t sum = 0;
  std::size_t row = 0;
  const bool below = ReadBelowU0100<8>(part, [&sum, &row](char16_t c) {
    const std::size_t at = row + (c & 0xFF);
    sum += WeightedSumSteps.adds[at] & SumMask;
    row = WeightedSumSteps.nextRow[at];
  });
  if (!below || row == NoValueRow * 256) return NoValue;
  return sum;
}

// Adds up the fields of the steps over stretch, which holds at most
// StretchLength characters, from the state row on; row ends as the state
// after it. Each step of the machine waits for the row that the step before
// it looked up; but the row after a character of value is its units,
// whatever came before, so each step here takes its row from the character
// before it, and the steps do not wait on one another. An apostrophe or a
// character without a value, whose row this cannot tell, leads to the last
// row, which shows in its count. False when a character lies from U+0100 on.
// Blocks of eight for long parts, of four for the usual short ones.
template <std::size_t Block>
[[gnu::always_inline]] inline bool AddFields(std::u16string_view stretch, std::uint64_t& fields, std::size_t& row) {
  std::uint64_t added = 0;
  std::size_t last = row;
  const bool below = ReadBelowU0100<Block>(stretch, [&added, &last](char16_t c) {
    added += WeightedSumSteps.adds[last + (c & 0xFF)];
    last = WeightedSumSteps.rowAfter[c & 0xFF];
  });
  fields = added;
  row = last;
  return below;
}

// True when the state cannot be told: a step came from the last row, or the
// part ends there.
bool Unreadable(std::uint64_t fields, std::size_t row) {
  return (fields >> UnreadableField & CountMask) != 0 || row == NoValueRow * 256;
}

// What a part longer than a stretch adds, stretch by stretch.
[[gnu::noinline]] std::uint64_t LongPartSum(std::u16string_view part) {
  std::uint64_t sum = 0;
  std::size_t row = 0;
  for (std::size_t from = 0; from < part.size(); from += StretchLength) {
    std::uint64_t fields = 0;
    if (!AddFields<8>(part.substr(from, StretchLength), fields, row)) return NoValue;
    if (Unreadable(fields, row)) return PartSumStepByStep(part);
    sum += fields & SumMask;
  }
  return sum;
}

// What part adds to the sum, or NoValue when a character of it has no value;
// read without the machine's state, and step by step when that cannot tell.
// For a short part, the classes that cleaning reads (CleaningClasses) are
// found on the way, into classes, which spares the cleaning a pass of its own.
std::uint64_t PartSum(std::u16string_view part, std::uint8_t& classes) {
  if (part.size() > StretchLength) return LongPartSum(part);
  std::uint64_t fields = 0;
  std::size_t row = 0;
  if (!AddFields<4>(part, fields, row)) return NoValue;
  if (Unreadable(fields, row)) {
    classes = ClassesIn(part);
    return PartSumStepByStep(part);
  }
  classes = ((fields >> SpaceField & CountMask) ? SpaceClass : 0) |
            ((fields >> JoiningWordField & CountMask) ? JoiningWordClass : 0);
  return fields & SumMask;
}

// Entries 1 to 37 only: the "0" of the last entry counts 0.
constexpr auto CheckValues = [] {
  std::array<std::int8_t, 256> index{};
  for (std::size_t n = HomoclaveTable.size() - 1; n >= 1; --n) {
    index[HomoclaveTable[n - 1][0]] = static_cast<std::int8_t>(n);
  }
  return index;
}();

int CheckValue(char16_t c) { return c < CheckValues.size() ? CheckValues[c] : 0; }

// The differentiator symbol of each value from 0 to 33: "1" for 0, and the
// second character of entry v for the others.
constexpr auto DifferentiatorSymbols = [] {
  std::array<char16_t, 34> symbols{u'1'};
  for (std::size_t v = 1; v < symbols.size(); ++v) symbols[v] = HomoclaveTable[v - 1][1];
  return symbols;
}();

char16_t DifferentiatorSymbol(std::int32_t value) { return DifferentiatorSymbols[static_cast<std::size_t>(value)]; }

constexpr std::size_t CheckedLength = 12;
constexpr std::size_t ShortestCheckedKey = 11;

// Position l from 1 weighs 14 - l in the check character's sum.
constexpr int CheckWeight(std::size_t l) { return static_cast<int>(14 - l); }

constexpr auto WeightedCheckValues = WeightedByPosition<CheckedLength>(CheckValues, CheckWeight);

char16_t CheckCharacterOf(int total) {
  const int remainder = total % 11;
  const int digit = remainder == 0 ? 0 : 11 - remainder;
  return digit == 10 ? u'A' : static_cast<char16_t>(u'0' + digit);
}

// For a key of 12 characters or more that all lie below U+0100.
char16_t CheckCharacterBelowU0100(std::u16string_view key) {
  return CheckCharacterOf(SumOfWeighted(WeightedCheckValues, key));
}

char16_t CheckCharacter(std::u16string_view key) {
  if (key.size() >= CheckedLength && AllBitsOf(key.substr(0, CheckedLength)) < CheckValues.size()) {
    return CheckCharacterBelowU0100(key);
  }
  int total = 0;
  for (std::size_t l = 1; l <= std::min(key.size(), CheckedLength); ++l) {
    total += CheckWeight(l) * CheckValue(key[l - 1]);
  }
  return CheckCharacterOf(total);
}

}  // namespace

char16_t RfcCheckCharacter(std::u16string_view key) { return CheckCharacter(key); }

std::u16string Calc_RFC(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                        std::chrono::year_month_day FB) {
  try {
    if (!FB.ok()) return {};
    struct {
      std::uint8_t ap = 0, am = 0, nm = 0;
    } classes;
    // Checked against 32 bits once, at the end: every step adds, and a part
    // without value adds more.
    const std::uint64_t sum = PartSum(Ap, classes.ap) + PartSum(Am, classes.am) + PartSum(Nm, classes.nm);
    if (sum > std::numeric_limits<std::int32_t>::max() || sum < 100) return {};
    const auto lastThree = static_cast<std::int32_t>(sum % 1000);

    const CleanedStart ap(Ap, NamePart::PaternalSurname, EnyeReading::AsTyped, classes.ap);
    const CleanedStart am(Am, NamePart::MaternalSurname, EnyeReading::AsTyped, classes.am);
    const CleanedStart nm(Nm, NamePart::GivenNames, EnyeReading::AsTyped, classes.nm);
    const LetterCode code = DrawLetterCode(ap.View(), am.View(), nm.View());

    // letter code, yymmdd and the differentiator, then the check character
    // once that makes 11 characters.
    const std::size_t unchecked = code.View().size() + DatePieceLength + 2;
    const bool checked = unchecked >= ShortestCheckedKey;
    std::u16string key = KeyString<CheckedLength + 1>(unchecked + (checked ? 1 : 0));
    KeyWriter write(key);
    write.Put(code);
    write.PutDate(FB);
    write.Put(DifferentiatorSymbol(lastThree / 34));
    write.Put(DifferentiatorSymbol(lastThree % 34));
    // Every character of the key lies below U+0100, so none is half a
    // character: the letter code's come from the parts, every one of which
    // has a value; the rest are digits and symbols of the tables. The check
    // reads the key as just written, one character at a time, as a wide read
    // of narrow writes would wait.
    if (checked) {
      const std::u16string_view unfinished = std::u16string_view(key).substr(0, unchecked);
      write.Put(unchecked >= CheckedLength ? CheckCharacterBelowU0100(unfinished) : CheckCharacter(unfinished));
    }
    return key;
  } catch (...) {
    return {};
  }
}

}  // namespace claves

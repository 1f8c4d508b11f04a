#include "rfc_key.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "cleaned_start.h"
#include "key_writer.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

// The tables indexed by character code, derived from their lists at compile
// time. Every character of both lists lies below U+0100.

// What a character adds to the differentiator's weighted sum. With tens t
// and units u, its digits make two pairs, (previous units, t) and (t, u), so
// it adds previous units * 10t + t * t + (10t + u) * u.
// A character without an entry adds nothing, and has NoValueBit among its
// classes: a part is checked once, after its pass, in place of every
// character on its way.
constexpr std::uint8_t NoValueBit = 0x80;
static_assert((SpaceClass | ApostropheClass | YenClass | JoiningWordClass | InJoiningWordClass | InLeadingNameClass) <
              NoValueBit);

struct DigitPairs {
  std::int16_t own = 0;               // t * t + (10t + u) * u
  std::int16_t timesPrevious = 0;     // 10t
  std::int16_t units = 0;
  std::uint8_t classes = NoValueBit;  // the character's CharClass bits
};

// Indexed by character code. No character from U+0100 on has a value: a part
// is looked up by the low bytes of its characters, and tested once for one
// of them.
constexpr auto CharDigitPairs = [] {
  std::array<DigitPairs, 256> index{};
  for (const auto entry : CharValueTable) {
    DigitPairs& pairs = index[entry[0]];
    if (!(pairs.classes & NoValueBit)) continue;  // the first entry of a character counts
    const int tens = entry[1] - u'0', units = entry[2] - u'0';
    pairs = {static_cast<std::int16_t>(tens * tens + (10 * tens + units) * units),
             static_cast<std::int16_t>(10 * tens), static_cast<std::int16_t>(units), ClassOf(entry[0])};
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

int CheckValue(char16_t c) { return c < CheckValues.size() ? CheckValues[c] : 0; }

// The differentiator reads the full name (the parts joined by single spaces)
// as the digits of its characters' values, behind a leading 0, and adds up each
// two-digit pair times its second digit. Only the running sum is kept, so the
// full name is never built. An apostrophe has no value of its own: it is left
// out, and O'HIGGINS is valued as OHIGGINS.
class WeightedSum {
 public:
  // Adds text's characters and the classes of those it finds to classes;
  // false when a character has no value.
  bool Add(std::u16string_view text, std::uint8_t& classes) {
    // In locals: classes, a byte, could alias the members, which would then
    // be stored and read again for every character.
    std::int64_t sum = sum_, previous = previous_;
    std::uint8_t found = 0;
    char16_t all = 0;  // the characters ORed: from U+0100 when one of them is
    for (const char16_t c : text) {
      all |= c;
      if (c == u'\'') {
        found |= ApostropheClass;
        continue;
      }
      const DigitPairs& pairs = CharDigitPairs[c & 0xFF];
      sum += previous * pairs.timesPrevious + pairs.own;
      previous = pairs.units;
      found |= pairs.classes;
    }
    if ((found & NoValueBit) || all >= CharDigitPairs.size()) return false;
    sum_ = sum;
    previous_ = previous;
    classes |= found;
    return true;
  }
  // Every product is positive, so the sum leaves 32 bits exactly when its
  // total does: the total is kept in 64 and checked once.
  bool FitsIn32Bits() const { return sum_ <= std::numeric_limits<std::int32_t>::max(); }
  std::int32_t Total() const { return static_cast<std::int32_t>(sum_); }

 private:
  std::int64_t sum_ = 0;
  std::int64_t previous_ = 0;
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
    struct {
      std::uint8_t ap = 0, am = 0, nm = 0;
    } classes;
    std::uint8_t separators = 0;
    if (!sum.Add(Ap, classes.ap) || !sum.Add(u" ", separators) || !sum.Add(Am, classes.am) ||
        !sum.Add(u" ", separators) || !sum.Add(Nm, classes.nm)) {
      return {};
    }
    if (!sum.FitsIn32Bits() || sum.Total() < 100) return {};
    const std::int32_t lastThree = sum.Total() % 1000;

    const CleanedStart ap(Ap, NamePart::PaternalSurname, EnyeReading::AsTyped, classes.ap);
    const CleanedStart am(Am, NamePart::MaternalSurname, EnyeReading::AsTyped, classes.am);
    const CleanedStart nm(Nm, NamePart::GivenNames, EnyeReading::AsTyped, classes.nm);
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

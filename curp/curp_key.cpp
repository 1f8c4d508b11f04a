#include "curp_key.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cleaned_start.h"
#include "key_writer.h"
#include "name_rules.h"
#include "text_rules.h"
#include "weighted_values.h"

namespace claves {
namespace {

constexpr std::size_t CheckedLength = 17;

// Alphabet values indexed by character code; every letter of the alphabet
// lies below U+0100.
constexpr std::array<std::int8_t, 256> IndexCurpAlphabet() {
  std::array<std::int8_t, 256> index{};
  index.fill(-1);
  for (std::size_t value = 0; value < CurpAlphabet.size(); ++value) {
    index[CurpAlphabet[value]] = static_cast<std::int8_t>(value);
  }
  return index;
}

constexpr auto CurpValues = IndexCurpAlphabet();

int CurpValue(char16_t c) { return c < CurpValues.size() ? CurpValues[c] : -1; }

// Position k from 1 weighs 19 - k in the check digit's sum.
constexpr int CheckWeight(std::size_t k) { return static_cast<int>(19 - k); }

constexpr auto WeightedCurpValues = WeightedByPosition<CheckedLength>(CurpValues, CheckWeight);

char16_t CheckDigitOf(int sum) {
  // The sum is at least -170: shifted by a multiple of 10 it stays non-negative.
  const int remainder = (sum + 180) % 10;
  return static_cast<char16_t>(u'0' + (remainder == 0 ? 0 : 10 - remainder));
}

// For a key of 17 characters or more that all lie below U+0100.
char16_t CheckDigitBelowU0100(std::u16string_view key) { return CheckDigitOf(SumOfWeighted(WeightedCurpValues, key)); }

}  // namespace

char16_t InternalConsonant(std::u16string_view part) {
  if (part.size() < 3) return u'X';
  // A plain loop: the character sought is most often the second or third.
  for (std::size_t k = 1; k < part.size(); ++k) {
    if (!IsCapitalVowel(part[k])) return part[k] == u'\u00D1' ? u'X' : part[k];
  }
  return u'X';
}

char16_t CurpCheckDigit(std::u16string_view key) {
  if (key.size() >= CheckedLength && AllBitsOf(key.substr(0, CheckedLength)) < CurpValues.size()) {
    return CheckDigitBelowU0100(key);
  }
  int sum = 0;
  for (std::size_t k = 1; k <= CheckedLength; ++k) {
    sum += (k <= key.size() ? CurpValue(key[k - 1]) : -1) * CheckWeight(k);
  }
  return CheckDigitOf(sum);
}

std::u16string CveStr(std::u16string_view StrText) {
  const auto colon = StrText.find(u':');
  if (colon == std::u16string_view::npos) return {};
  return std::u16string(StrText.substr(0, colon));
}

std::u16string Calc_CURP(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                         std::chrono::year_month_day FB, const std::u16string& CveSexo,
                         const std::u16string& CveEnt) {
  try {
    if (IsBlank(Nm) || IsBlank(Ap) || !FB.ok()) return {};
    const CleanedStart ap(Ap, NamePart::PaternalSurname, EnyeReading::YenAsEnye);
    const CleanedStart am(Am, NamePart::MaternalSurname, EnyeReading::YenAsEnye);
    const CleanedStart nm(Nm, NamePart::GivenNames, EnyeReading::YenAsEnye);
    const LetterCode code = DrawLetterCode(ap.View(), am.View(), nm.View());

    // letter code, yymmdd, sex, state, three consonants and "0", then the
    // check digit once that makes 17 characters.
    const std::size_t unchecked = code.View().size() + DatePieceLength + CveSexo.size() + CveEnt.size() + 4;
    std::u16string key = KeyString<CheckedLength + 1>(unchecked + (unchecked >= CheckedLength ? 1 : 0));
    KeyWriter write(key);
    write.Put(code);
    write.PutDate(FB);
    write.Put(CveSexo);
    write.Put(CveEnt);
    write.Put(InternalConsonant(ap.View()));
    write.Put(InternalConsonant(am.View()));
    write.Put(InternalConsonant(nm.View()));
    write.Put(u'0');
    // The OR of the key's characters: below U+0100 the check digit reads
    // every one from its table, and below U+D800 none can be half a character.
    const char16_t all = write.AllBits();
    if (all >= 0xD800 && HoldsSurrogate(key)) return {};
    if (unchecked >= CheckedLength) {
      write.Put(all < CurpValues.size() ? CheckDigitBelowU0100(key) : CurpCheckDigit(key));
    }
    return key;
  } catch (...) {
    return {};
  }
}

}  // namespace claves

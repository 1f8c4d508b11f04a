#include "curp_key.h"

#include <algorithm>
#include <array>

#include "cleaned_part.h"
#include "date_piece.h"
#include "key_failure.h"
#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

constexpr std::size_t CheckedLength = 17;

// Each character's position in CurpAlphabet, indexed by character code and
// derived from the alphabet; -1 for the characters not in it.
constexpr auto CurpValues = [] {
  std::array<int, 256> values{};
  values.fill(-1);
  for (std::size_t value = 0; value < CurpAlphabet.size(); ++value) {
    values[CurpAlphabet[value]] = static_cast<int>(value);
  }
  return values;
}();
static_assert(std::all_of(CurpAlphabet.begin(), CurpAlphabet.end(), [](char16_t c) { return c < CurpValues.size(); }));

// The value of a character: its position in CurpAlphabet, or -1.
int CurpValue(char16_t c) { return c < CurpValues.size() ? CurpValues[c] : -1; }

// The part as the CURP reads it: "¥", which some keyboards and code pages
// give in place of "Ñ", read as "Ñ", then cleaned.
CleanedPart CurpPart(std::u16string_view part, NamePart which) {
  if (part.find(u'\u00A5') == std::u16string_view::npos) return CleanedPart(part, which);
  std::u16string repaired(part);
  std::replace(repaired.begin(), repaired.end(), u'\u00A5', u'\u00D1');
  return CleanedPart(std::move(repaired), which);
}

std::u16string ComposeCurp(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm,
                           std::chrono::year_month_day FB, std::u16string_view CveSexo,
                           std::u16string_view CveEnt) {
  if (IsBlank(Nm) || IsBlank(Ap) || !FB.ok()) return {};
  const CleanedPart ap = CurpPart(Ap, NamePart::Surname), am = CurpPart(Am, NamePart::Surname),
                    nm = CurpPart(Nm, NamePart::GivenNames);
  const auto code = BuildLetterCode(ap.Text(), am.Text(), nm.Text());
  if (!code) return {};

  const auto date = DatePiece(FB);
  std::u16string key;
  key.reserve(CheckedLength + 1);
  key += *code;
  key.append(date.begin(), date.end());
  key += CveSexo;
  key += CveEnt;
  key += InternalConsonant(ap.Text());
  key += InternalConsonant(am.Text());
  key += InternalConsonant(nm.Text());
  key += u'0';
  if (key.size() >= CheckedLength) key += CurpCheckDigit(key);
  if (HoldsSurrogate(key)) return {};
  return key;
}

}  // namespace

char16_t InternalConsonant(std::u16string_view part) {
  if (part.size() < 3) return u'X';
  const auto stop = std::find_if_not(part.begin() + 1, part.end(), IsCapitalVowel);
  if (stop == part.end() || *stop == u'\u00D1') return u'X';
  return *stop;
}

char16_t CurpCheckDigit(std::u16string_view key) {
  int sum = 0;
  // A position beyond the key's end counts as a character outside the alphabet.
  for (std::size_t k = 1; k <= CheckedLength; ++k) {
    const int value = k <= key.size() ? CurpValue(key[k - 1]) : -1;
    sum += value * static_cast<int>(19 - k);
  }
  // sum - 10 * floor(sum / 10): from 0 to 9 for a negative sum as well.
  const int remainder = (sum % 10 + 10) % 10;
  return static_cast<char16_t>(u'0' + (remainder == 0 ? 0 : 10 - remainder));
}

std::u16string CveStr(std::u16string_view StrText) {
  const auto colon = StrText.find(u':');
  if (colon == std::u16string_view::npos) return {};
  return std::u16string(StrText.substr(0, colon));
}

std::u16string Calc_CURP(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                         std::chrono::year_month_day FB, const std::u16string& CveSexo,
                         const std::u16string& CveEnt) {
  return EmptyKeyOnFailure([&] { return ComposeCurp(Ap, Am, Nm, FB, CveSexo, CveEnt); });
}

}  // namespace claves

// Calc_CURP on any name parts, any date of the picker, and the window's sex
// and state codes. It must never fail outward, every key it gives must be
// laid out piece by piece as the CURP is, and a key that would hold half a
// character (a UTF-16 surrogate) must come back empty.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "curp_key.h"
#include "date_text.h"
#include "fuzz_input.h"
#include "name_rules.h"
#include "require.h"
#include "state_list.h"

namespace claves::fuzz {
namespace {

bool IsAllSpaces(const std::u16string& part) {
  return std::all_of(part.begin(), part.end(), [](char16_t c) { return c == u' '; });
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The check digit worked out here on its own: for positions 1 to 17, the
// place of the character in the alphabet string, -1 for a character not in
// it and for a position past the end, times 19 minus the position; the
// digit that brings the sum up to a multiple of 10.
char16_t ReferenceCheckDigit(std::u16string_view key) {
  std::int64_t sum = 0;
  for (std::size_t position = 1; position <= 17; ++position) {
    const std::size_t place =
        position <= key.size() ? CurpAlphabet.find(key[position - 1]) : std::u16string_view::npos;
    const std::int64_t value = place == std::u16string_view::npos ? -1 : static_cast<std::int64_t>(place);
    sum += value * static_cast<std::int64_t>(19 - position);
  }
  std::int64_t lastDigit = sum % 10;
  if (lastDigit < 0) lastDigit += 10;
  return static_cast<char16_t>(u'0' + (10 - lastDigit) % 10);
}

// The sex code that the window passes for its two entries.
std::u16string ReadSexCode(FuzzBytes& bytes) { return bytes.Byte() % 2 == 0 ? u"H" : u"M"; }

// The code of an entry of the window's state list, as the window takes it, or
// the empty code when no state is chosen.
std::u16string ReadStateCode(FuzzBytes& bytes) {
  const std::size_t pick = bytes.Byte() % (StateList.size() + 1);
  return pick < StateList.size() ? CveStr(StateList[pick]) : std::u16string();
}

struct CurpInput {
  std::u16string ap, am, nm;
  std::chrono::year_month_day fb;
  std::u16string sexo, ent;
};

void CheckCurp(const CurpInput& in) {
  std::u16string ap = in.ap, am = in.am, nm = in.nm;
  const std::u16string key = Calc_CURP(ap, am, nm, in.fb, in.sexo, in.ent);

  std::u16string againAp = in.ap, againAm = in.am, againNm = in.nm;
  Require(Calc_CURP(againAp, againAm, againNm, in.fb, in.sexo, in.ent) == key, "same input, same key");
  Require(key.size() <= 18, "at most 18 characters");
  Require(ap == in.ap && am == in.am && nm == in.nm, "the parts come back as passed");
  Require(std::none_of(key.begin(), key.end(), IsSurrogate), "no half character in a key");

  if (IsAllSpaces(in.ap) || IsAllSpaces(in.nm)) {
    Require(key.empty(), "no given name or paternal surname gives the empty key");
    return;
  }

  // The parts as the key is built from them: "¥" repaired, then cleaned.
  std::u16string cleanAp = in.ap, cleanAm = in.am, cleanNm = in.nm;
  for (auto* part : {&cleanAp, &cleanAm, &cleanNm}) std::replace(part->begin(), part->end(), u'\u00A5', u'\u00D1');
  NormalizeNameParts(cleanAp, cleanAm, cleanNm);

  const auto built = BuildLetterCode(cleanAp, cleanAm, cleanNm);
  if (!built) {
    Require(key.empty(), "no letter code gives the empty key");
    return;
  }
  const std::u16string& code = *built;

  // The name parts reach the key through the letter code and the three
  // internal consonants only.
  const std::u16string consonants{InternalConsonant(cleanAp), InternalConsonant(cleanAm), InternalConsonant(cleanNm)};
  if (std::any_of(code.begin(), code.end(), IsSurrogate) ||
      std::any_of(consonants.begin(), consonants.end(), IsSurrogate)) {
    Require(key.empty(), "half a character in a piece gives the empty key");
    return;
  }

  // letter code, yymmdd, sex, state, three consonants, "0", then a check
  // digit once the key has 17 characters.
  Require(in.ent.empty() || in.ent.size() == 2, "a state code of two letters");
  const std::size_t beforeCheck = code.size() + 6 + in.sexo.size() + in.ent.size() + 3 + 1;
  const bool checked = beforeCheck >= 17;
  Require(key.size() == beforeCheck + (checked ? 1 : 0), "every piece in the key");
  Require(key.starts_with(code), "the key starts with the letter code");
  const std::u16string_view rest = std::u16string_view(key).substr(code.size());
  Require(rest.substr(0, 6) == DateText(in.fb), "the date piece is the date given");
  Require(rest.substr(6, in.sexo.size()) == in.sexo, "the sex code follows the date");
  Require(rest.substr(6 + in.sexo.size(), in.ent.size()) == in.ent, "the state code follows the sex");
  Require(rest.substr(6 + in.sexo.size() + in.ent.size(), 3) == consonants, "the consonants follow the state");
  Require(key[beforeCheck - 1] == u'0', "a 0 after the consonants");
  if (checked) {
    const char16_t digit = key.back();
    Require(digit >= u'0' && digit <= u'9', "the check digit is decimal");
    Require(digit == ReferenceCheckDigit(std::u16string_view(key).substr(0, 17)), "the check digit recomputes");
  }
}

// The check digit of any text, of any length: positions past its end count
// as characters outside the alphabet.
void CheckCheckDigit(std::u16string_view text) {
  Require(CurpCheckDigit(text) == ReferenceCheckDigit(text), "the check digit of any text recomputes");
}

}  // namespace
}  // namespace claves::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  claves::fuzz::ReadFuzzFlags(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace claves::fuzz;
  FuzzBytes bytes(data, size);
  CurpInput in;
  in.fb = ReadBirthDate(bytes);
  in.sexo = ReadSexCode(bytes);
  in.ent = ReadStateCode(bytes);
  in.ap = ReadNamePart(bytes);
  in.am = ReadNamePart(bytes);
  in.nm = ReadNamePart(bytes);
  CheckCurp(in);
  CheckCheckDigit(in.ap);
  return 0;
}

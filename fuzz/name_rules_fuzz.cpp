// NormalizeNameParts followed by BuildLetterCode on any three name parts. The
// in-place cleaning must match the rules written out plainly, and the only
// exception allowed is the overflow of a first vowel beyond 16 bits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz_input.h"
#include "name_rules.h"
#include "require.h"

namespace claves::fuzz {
namespace {

std::u16string Trimmed(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return std::u16string(text.substr(first, text.find_last_not_of(u' ') - first + 1));
}

// Every occurrence of word, left to right and without overlap, replaced by
// one space; then trimmed.
std::u16string ReplacedAndTrimmed(const std::u16string& part, std::u16string_view word) {
  std::size_t at = part.find(word);
  if (at == std::u16string::npos) return Trimmed(part);
  std::u16string out;
  std::size_t from = 0;
  for (; at != std::u16string::npos; at = part.find(word, from)) {
    out.append(part, from, at - from);
    out += u' ';
    from = at + word.size();
  }
  out.append(part, from);
  return Trimmed(out);
}

// The cleaning rules written plainly, a fresh string for every step, to hold
// the in-place cleaning against.
void PlainlyCleaned(std::u16string& ap, std::u16string& am, std::u16string& nm) {
  for (const auto word : PrepositionList) {
    for (auto* part : {&ap, &am, &nm}) *part = ReplacedAndTrimmed(*part, word);
  }
  for (const std::u16string_view given : {u"JOSE ", u"MARIA "}) {
    if (nm.size() > given.size() && nm.starts_with(given)) nm = Trimmed(std::u16string_view(nm).substr(given.size()));
  }
  // Apostrophes leave the given names as well as the two surnames.
  for (auto* part : {&ap, &am, &nm}) {
    std::erase(*part, u'\'');
    *part = Trimmed(*part);
  }
}

// True when the letter code's vowel position would not fit in 16 bits: the
// first capital vowel after the first character of a cleaned surname of three
// or more characters stands beyond MaxVowelPosition.
bool VowelOverflows(const std::u16string& ap) {
  if (ap.size() < 3) return false;
  const std::size_t vowel = ap.find_first_of(u"AEIOU", 1);
  return vowel != std::u16string::npos && vowel + 1 > MaxVowelPosition;
}

void CheckLetterCode(std::u16string ap, std::u16string am, std::u16string nm) {
  const std::u16string passedAp = ap, passedAm = am, passedNm = nm;
  NormalizeNameParts(ap, am, nm);

  std::u16string plainAp = passedAp, plainAm = passedAm, plainNm = passedNm;
  PlainlyCleaned(plainAp, plainAm, plainNm);
  Require(ap == plainAp && am == plainAm && nm == plainNm, "cleaning follows the rules");

  std::u16string againAp = passedAp, againAm = passedAm, againNm = passedNm;
  NormalizeNameParts(againAp, againAm, againNm);
  Require(againAp == ap && againAm == am && againNm == nm, "cleaning is repeatable");

  std::u16string code;
  try {
    code = BuildLetterCode(ap, am, nm);
  } catch (const std::overflow_error&) {
    Require(VowelOverflows(ap), "overflow only for a vowel beyond 16 bits");
    return;
  }
  Require(!VowelOverflows(ap), "a vowel beyond 16 bits overflows");
  Require(code.size() <= 4, "letter code of at most four characters");
  Require(code.empty() == ap.empty(), "letter code empty exactly for an empty surname");
  Require(ap.empty() || code.front() == ap.front(), "letter code starts with the surname");
  Require(std::find(InconvenientWords.begin(), InconvenientWords.end(), code) == InconvenientWords.end(),
          "no inconvenient word survives");
  Require(BuildLetterCode(ap, am, nm) == code, "same parts, same letter code");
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
  std::u16string ap = ReadNamePart(bytes);
  std::u16string am = ReadNamePart(bytes);
  std::u16string nm = ReadNamePart(bytes);
  CheckLetterCode(std::move(ap), std::move(am), std::move(nm));
  return 0;
}

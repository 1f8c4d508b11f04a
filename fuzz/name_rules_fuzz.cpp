// NormalizeNameParts followed by BuildLetterCode on any three name parts. The
// only exception allowed is the overflow of a first vowel beyond 16 bits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "fuzz_input.h"
#include "name_rules.h"
#include "require.h"

namespace claves::fuzz {
namespace {

bool HasEdgeSpace(const std::u16string& part) {
  return !part.empty() && (part.front() == u' ' || part.back() == u' ');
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

  for (const auto* part : {&ap, &am, &nm}) {
    Require(!HasEdgeSpace(*part), "cleaned parts are trimmed");
    Require(part->find(u'\'') == std::u16string::npos, "cleaned parts hold no apostrophe");
  }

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace claves::fuzz;
  FuzzBytes bytes(data, size);
  std::u16string ap = ReadNamePart(bytes);
  std::u16string am = ReadNamePart(bytes);
  std::u16string nm = ReadNamePart(bytes);
  CheckLetterCode(std::move(ap), std::move(am), std::move(nm));
  return 0;
}

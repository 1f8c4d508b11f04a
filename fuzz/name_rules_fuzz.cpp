// NormalizeNameParts followed by BuildLetterCode on any three name parts. The
// cleaning, and the keys' fast path for it, must match the rules written out
// here another way, character by character, over the product's own word
// lists; the letter code is missing only when a first vowel stands beyond 16
// bits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "cleaned_part.h"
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
// one space; then trimmed. Read a character at a time: where the word
// begins, a space goes out and the word is passed over.
std::u16string ReplacedAndTrimmed(std::u16string_view part, std::u16string_view word) {
  std::u16string out;
  for (std::size_t at = 0; at < part.size();) {
    if (part.substr(at).starts_with(word)) {
      out += u' ';
      at += word.size();
    } else {
      out += part[at++];
    }
  }
  return Trimmed(out);
}

// The cleaning rules, a fresh string for every step, to hold the product's
// cleaning against.
void CleanedByTheRules(std::u16string& ap, std::u16string& am, std::u16string& nm) {
  for (const auto word : PrepositionList) {
    for (auto* part : {&ap, &am, &nm}) *part = ReplacedAndTrimmed(*part, word);
  }
  for (const std::u16string_view given : {LeadingJose, LeadingMaria}) {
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

  std::u16string ruledAp = passedAp, ruledAm = passedAm, ruledNm = passedNm;
  CleanedByTheRules(ruledAp, ruledAm, ruledNm);
  Require(ap == ruledAp && am == ruledAm && nm == ruledNm, "cleaning follows the rules");

  // The keys' fast path reads a part where it lies when cleaning only drops
  // characters at its ends: the same text as the rules give.
  Require(CleanedPart(passedAp, NamePart::Surname).Text() == ruledAp &&
              CleanedPart(passedAm, NamePart::Surname).Text() == ruledAm &&
              CleanedPart(passedNm, NamePart::GivenNames).Text() == ruledNm,
          "the keys' cleaning follows the rules");

  std::u16string againAp = passedAp, againAm = passedAm, againNm = passedNm;
  NormalizeNameParts(againAp, againAm, againNm);
  Require(againAp == ap && againAm == am && againNm == nm, "cleaning is repeatable");

  const auto built = BuildLetterCode(ap, am, nm);
  Require(built.has_value() != VowelOverflows(ap), "no letter code exactly for a vowel beyond 16 bits");
  if (!built) return;
  const std::u16string& code = *built;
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

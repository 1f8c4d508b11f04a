#include "name_rules.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "joining_words.h"
#include "text_rules.h"

namespace claves {
namespace {

// The parts are trimmed already: only removing an apostrophe can leave a
// space at an end.
void RemoveApostrophes(ShrinkingText& part) {
  const char16_t* end = std::remove(part.data(), part.data() + part.size(), u'\'');
  const auto kept = static_cast<std::size_t>(end - part.data());
  if (kept < part.size()) {
    part.Shorten(kept);
    TrimInPlace(part);
  }
}

// InconvenientWords packed and sorted for a binary search. The words are all
// different, so finding any equal word is finding the first one.
constexpr auto SortedInconvenientWords = [] {
  std::array<std::uint64_t, InconvenientWords.size()> packed{};
  std::transform(InconvenientWords.begin(), InconvenientWords.end(), packed.begin(), PackCode);
  std::sort(packed.begin(), packed.end());
  return packed;
}();

// The pairs of capitals that begin an inconvenient word, one bit each: most
// codes begin with another pair, which spares them the search.
constexpr std::size_t Capitals = 26;
constexpr auto InconvenientBeginnings = [] {
  std::array<std::uint64_t, (Capitals * Capitals + 63) / 64> bits{};
  for (const auto word : InconvenientWords) {
    const std::size_t pair = static_cast<std::size_t>(word[0] - u'A') * Capitals + (word[1] - u'A');
    bits[pair / 64] |= std::uint64_t{1} << pair % 64;
  }
  return bits;
}();
static_assert(std::all_of(InconvenientWords.begin(), InconvenientWords.end(), [](std::u16string_view word) {
  return std::all_of(word.begin(), word.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}));

bool IsInconvenientWord(std::u16string_view code) {
  const std::size_t first = code[0] - u'A', second = code[1] - u'A';  // wraps below "A"
  if (first >= Capitals || second >= Capitals) return false;
  const std::size_t pair = first * Capitals + second;
  if (!(InconvenientBeginnings[pair / 64] >> pair % 64 & 1)) return false;
  return std::binary_search(SortedInconvenientWords.begin(), SortedInconvenientWords.end(),
                            PackCode(code));
}

}  // namespace

ShrinkingText CleanNamePart(std::u16string_view part, char16_t* out, NamePart which, std::uint8_t classes) {
  ShrinkingText text = CleanJoiningWords(part, out, classes);
  text.KeepOnly(WithoutLeadingNames(text.View(), which));
  // Joining words hold no apostrophe, so a part without one before has none after.
  if (classes & ApostropheClass) RemoveApostrophes(text);
  return text;
}

void NormalizeNameParts(std::u16string& Ap, std::u16string& Am, std::u16string& Nm) {
  // The three parts are cleaned independently of one another.
  const auto clean = [](std::u16string& part, NamePart which) {
    const std::u16string passed = part;
    part = CleanNamePart(passed, part.data(), which, ClassesIn(passed)).View();
  };
  clean(Ap, NamePart::PaternalSurname);
  clean(Am, NamePart::MaternalSurname);
  clean(Nm, NamePart::GivenNames);
}

LetterCode DrawLetterCode(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  LetterCode code;
  const std::size_t length = Ap.size();
  if (length == 0) return code;

  code.Add(CharAt(Ap, 1));
  if (length <= 2) {
    if (!Am.empty()) {
      code.Add(CharAt(Am, 1));
      code.Add(CharAt(Nm, 1));
      code.Add(CharAt(Nm, 2));
    } else {
      code.Add(CharAt(Nm, 1));
      code.Add(CharAt(Nm, 2));
      if (Nm.size() > 2) {
        code.Add(CharAt(Nm, 3));
      } else if (Nm.size() == 2) {
        code.Add(u'X');
      }
    }
  } else {
    // A plain loop: the vowel sought is most often the second character or the third.
    std::size_t vowel = 1;
    while (vowel < length && !IsCapitalVowel(Ap[vowel])) ++vowel;
    if (vowel == length) {
      code.Add(CharAt(Ap, 2));
    } else {
      if (vowel + 1 > MaxVowelPosition) throw std::overflow_error("vowel position");
      code.Add(Ap[vowel]);
    }
    if (!Am.empty()) {
      code.Add(CharAt(Am, 1));
      code.Add(CharAt(Nm, 1));
    } else {
      code.Add(CharAt(Nm, 1));
      code.Add(CharAt(Nm, 2));
    }
  }

  if (code.View().size() == 4 && IsInconvenientWord(code.View())) code.ReplaceLast(u'X');
  return code;
}

std::u16string BuildLetterCode(const std::u16string& Ap, const std::u16string& Am,
                               const std::u16string& Nm) {
  return std::u16string(DrawLetterCode(Ap, Am, Nm).View());
}

}  // namespace claves

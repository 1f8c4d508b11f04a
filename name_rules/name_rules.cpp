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
  // Without a space a part holds no joining word, nothing to trim and no
  // leading name: at most its apostrophes go, as it is copied.
  if (!(classes & SpaceClass)) {
    const char16_t* end = std::remove_copy(part.begin(), part.end(), out, u'\'');
    return ShrinkingText(out, static_cast<std::size_t>(end - out));
  }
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
  const std::size_t length = Ap.size();
  if (length == 0) return {};
  // How many of the given names' first characters fill slots, at most n.
  const auto firstOfNm = [&Nm](std::size_t n) { return std::min(Nm.size(), n); };

  LetterCode code;
  if (length <= 2) {
    if (!Am.empty()) {
      code = LetterCode({Ap[0], Am[0], CharAt(Nm, 1), CharAt(Nm, 2)}, 2 + firstOfNm(2));
    } else {
      // The fourth slot: Nm[3] for longer given names, "X" for exactly two characters.
      code = LetterCode({Ap[0], CharAt(Nm, 1), CharAt(Nm, 2), Nm.size() > 2 ? Nm[2] : u'X'},
                        Nm.size() >= 2 ? 4 : 1 + Nm.size());
    }
  } else {
    // A plain loop: the vowel sought is most often the second character or the third.
    std::size_t vowel = 1;
    while (vowel < length && !IsCapitalVowel(Ap[vowel])) ++vowel;
    if (vowel < length && vowel + 1 > MaxVowelPosition) throw std::overflow_error("vowel position");
    const char16_t second = vowel < length ? Ap[vowel] : Ap[1];
    if (!Am.empty()) {
      code = LetterCode({Ap[0], second, Am[0], CharAt(Nm, 1)}, 3 + firstOfNm(1));
    } else {
      code = LetterCode({Ap[0], second, CharAt(Nm, 1), CharAt(Nm, 2)}, 2 + firstOfNm(2));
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

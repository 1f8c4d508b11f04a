#include "name_rules.h"

#include <algorithm>
#include <array>

#include "text_rules.h"

namespace claves {
namespace {

// Every occurrence of word in part, found from left to right without
// overlap, replaced by one space; the space put in is not searched again.
// In place: a space is shorter than the word it replaces, so the text after
// it only moves towards the start.
void ReplaceEachBySpace(std::u16string& part, std::u16string_view word) {
  std::size_t found = part.find(word);
  if (found == std::u16string::npos) return;
  std::size_t write = found;
  while (found != std::u16string::npos) {
    part[write++] = Space;
    const std::size_t next = found + word.size();
    found = part.find(word, next);
    const std::size_t end = found == std::u16string::npos ? part.size() : found;
    std::copy(part.begin() + next, part.begin() + end, part.begin() + write);
    write += end - next;
  }
  part.resize(write);
}

// Each entry of PrepositionList in list order, every occurrence replaced by
// one space, and the part trimmed after each entry, whether or not it held one.
void RemoveJoiningWords(std::u16string& part) {
  for (const std::u16string_view word : PrepositionList) {
    ReplaceEachBySpace(part, word);
    Trim(part);
  }
}

// Drops a leading name (such as "JOSE ") from a text longer than it, then trims.
void DropLeadingName(std::u16string& Nm, std::u16string_view name) {
  if (Nm.size() > name.size() && Nm.starts_with(name)) {
    Nm.erase(0, name.size());
    Trim(Nm);
  }
}

// Removing an apostrophe can leave a space at an end, which is trimmed.
void RemoveApostrophes(std::u16string& part) {
  std::erase(part, u'\'');
  Trim(part);
}

// The position of the first capital vowel of Ap from its second character
// on, or 0 for none; no value when the position does not fit in 16 bits.
std::optional<std::size_t> FirstVowelPosition(std::u16string_view Ap) {
  for (std::size_t k = 2; k <= Ap.size(); ++k) {
    if (!IsCapitalVowel(Ap[k - 1])) continue;
    if (k > MaxVowelPosition) return std::nullopt;
    return k;
  }
  return 0;
}

// The letter code's four slots, slot 1 first: each one character or nothing.
using Slots = std::array<std::u16string_view, 4>;

// A paternal surname of one or two characters.
Slots ShortSurnameSlots(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  if (!Am.empty()) return {CharAt(Ap, 1), CharAt(Am, 1), CharAt(Nm, 1), CharAt(Nm, 2)};
  const std::u16string_view fourth = Nm.size() > 2 ? CharAt(Nm, 3) : Nm.size() == 2 ? u"X" : u"";
  return {CharAt(Ap, 1), CharAt(Nm, 1), CharAt(Nm, 2), fourth};
}

// A paternal surname of three characters or more: the second slot is its
// first vowel after the first character, or its second character when it
// has none there.
std::optional<Slots> LongSurnameSlots(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  const auto vowel = FirstVowelPosition(Ap);
  if (!vowel) return std::nullopt;
  const std::u16string_view second = CharAt(Ap, *vowel != 0 ? *vowel : 2);
  if (!Am.empty()) return Slots{CharAt(Ap, 1), second, CharAt(Am, 1), CharAt(Nm, 1)};
  return Slots{CharAt(Ap, 1), second, CharAt(Nm, 1), CharAt(Nm, 2)};
}

// The letter code: the four slots joined in order.
std::u16string Joined(const Slots& slots) {
  std::u16string code;
  for (const std::u16string_view slot : slots) {
    if (!slot.empty()) code += slot.front();
  }
  return code;
}

// InconvenientWords sorted, for a binary search. The words are all
// different, so the first equal entry in list order is the only one.
constexpr auto SortedInconvenientWords = [] {
  auto words = InconvenientWords;
  std::sort(words.begin(), words.end());
  return words;
}();
static_assert(std::adjacent_find(SortedInconvenientWords.begin(), SortedInconvenientWords.end()) ==
              SortedInconvenientWords.end());

// Replaces the fourth character of the code by "X" when the code equals an
// entry of InconvenientWords; a code of fewer than four characters never does.
void FilterInconvenientWord(std::u16string& code) {
  const std::u16string_view view = code;
  if (std::binary_search(SortedInconvenientWords.begin(), SortedInconvenientWords.end(), view)) code[3] = u'X';
}

}  // namespace

void CleanNamePart(std::u16string& part, NamePart which) {
  RemoveJoiningWords(part);
  if (which == NamePart::GivenNames) {
    DropLeadingName(part, LeadingJose);
    DropLeadingName(part, LeadingMaria);
  }
  // Apostrophes leave the given names as well as the two surnames.
  RemoveApostrophes(part);
}

void NormalizeNameParts(std::u16string& Ap, std::u16string& Am, std::u16string& Nm) {
  CleanNamePart(Ap, NamePart::Surname);
  CleanNamePart(Am, NamePart::Surname);
  CleanNamePart(Nm, NamePart::GivenNames);
}

std::optional<std::u16string> BuildLetterCode(std::u16string_view Ap, std::u16string_view Am,
                                              std::u16string_view Nm) {
  if (Ap.empty()) return std::u16string();
  const std::optional<Slots> slots = Ap.size() <= 2 ? ShortSurnameSlots(Ap, Am, Nm) : LongSurnameSlots(Ap, Am, Nm);
  if (!slots) return std::nullopt;
  std::u16string code = Joined(*slots);
  FilterInconvenientWord(code);
  return code;
}

}  // namespace claves

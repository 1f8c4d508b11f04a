#include "name_rules.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "text_rules.h"

namespace claves {
namespace {

// Given names that are dropped from the front of Nm, once each, in this order.
constexpr std::u16string_view LeadingJose = u"JOSE ";
constexpr std::u16string_view LeadingMaria = u"MARIA ";

// Replaces every occurrence of word by one space, left to right and without
// overlap, then trims; true when there was an occurrence. Works in place in
// one pass: each replacement is shorter than the word it replaces, so the
// text only ever moves towards its start.
bool ReplaceJoiningWord(std::u16string& part, std::u16string_view word) {
  std::size_t read = part.find(word);
  const bool found = read != std::u16string::npos;
  if (found) {
    std::size_t write = read;
    while (read != std::u16string::npos) {
      part[write++] = Space;
      const std::size_t next = read + word.size();
      read = part.find(word, next);
      const std::size_t end = read == std::u16string::npos ? part.size() : read;
      std::copy(part.begin() + next, part.begin() + end, part.begin() + write);
      write += end - next;
    }
    part.resize(write);
  }
  TrimInPlace(part);
  return found;
}

// Drops a leading prefix (such as "JOSE ") when the text is longer than it.
void DropLeadingWord(std::u16string& text, std::u16string_view prefix) {
  if (text.size() > prefix.size() && std::u16string_view(text).starts_with(prefix)) {
    text.erase(0, prefix.size());
    TrimInPlace(text);
  }
}

// The parts are trimmed already: only removing an apostrophe can leave a
// space at an end.
void RemoveApostrophes(std::u16string& part) {
  if (std::erase(part, u'\'') > 0) TrimInPlace(part);
}

// Four characters packed into one number, for comparing codes in one step.
constexpr std::uint64_t PackCode(std::u16string_view code) {
  std::uint64_t packed = 0;
  for (const char16_t c : code) packed = packed << 16 | c;
  return packed;
}

// InconvenientWords packed and sorted for a binary search. The words are all
// different, so finding any equal word is finding the first one.
constexpr auto SortedInconvenientWords = [] {
  std::array<std::uint64_t, InconvenientWords.size()> packed{};
  std::transform(InconvenientWords.begin(), InconvenientWords.end(), packed.begin(), PackCode);
  std::sort(packed.begin(), packed.end());
  return packed;
}();

bool IsInconvenientWord(std::u16string_view code) {
  return std::binary_search(SortedInconvenientWords.begin(), SortedInconvenientWords.end(),
                            PackCode(code));
}

// True when the first two characters of some joining word stand somewhere in
// part. Without them no joining word occurs, and replacing them all comes down
// to one trim: a single quick scan for most names.
bool MayHoldJoiningWord(std::u16string_view part) {
  // The distinct two-character starts of the joining words, found once.
  static constexpr auto Starts = [] {
    std::array<std::u16string_view, PrepositionList.size()> starts{};
    std::size_t count = 0;
    for (const auto word : PrepositionList) {
      const auto start = word.substr(0, 2);
      if (std::find(starts.begin(), starts.begin() + count, start) == starts.begin() + count) {
        starts[count++] = start;
      }
    }
    return std::pair{starts, count};
  }();
  const auto& [starts, count] = Starts;
  for (std::size_t i = 0; i + 1 < part.size(); ++i) {
    for (std::size_t k = 0; k < count; ++k) {
      if (part[i] == starts[k][0] && part[i + 1] == starts[k][1]) return true;
    }
  }
  return false;
}

// Each replacement ends in a trim, so a part that no later word can occur in
// is final: one without spaces (every joining word holds one, and trimming
// has nothing to do), or, after a replacement, one without any joining word's
// start.
void ReplaceJoiningWords(std::u16string& part) {
  if (part.find(Space) == std::u16string::npos) return;
  if (!MayHoldJoiningWord(part)) {
    TrimInPlace(part);
    return;
  }
  for (const auto word : PrepositionList) {
    if (ReplaceJoiningWord(part, word) && !MayHoldJoiningWord(part)) return;
    if (part.find(Space) == std::u16string::npos) return;
  }
}

}  // namespace

void NormalizeNameParts(std::u16string& Ap, std::u16string& Am, std::u16string& Nm) {
  // The three parts are cleaned independently of one another.
  ReplaceJoiningWords(Ap);
  ReplaceJoiningWords(Am);
  ReplaceJoiningWords(Nm);
  DropLeadingWord(Nm, LeadingJose);
  DropLeadingWord(Nm, LeadingMaria);
  RemoveApostrophes(Ap);
  RemoveApostrophes(Am);
  RemoveApostrophes(Nm);
}

std::u16string BuildLetterCode(const std::u16string& Ap, const std::u16string& Am,
                               const std::u16string& Nm) {
  std::u16string code;
  code.reserve(4);
  const std::size_t length = Ap.size();
  if (length == 0) return code;

  code += CharAt(Ap, 1);
  if (length <= 2) {
    if (!Am.empty()) {
      code += CharAt(Am, 1);
      code += CharAt(Nm, 1);
      code += CharAt(Nm, 2);
    } else {
      code += CharAt(Nm, 1);
      code += CharAt(Nm, 2);
      if (Nm.size() > 2) {
        code += CharAt(Nm, 3);
      } else if (Nm.size() == 2) {
        code += u'X';
      }
    }
  } else {
    const auto vowel = std::find_if(Ap.begin() + 1, Ap.end(), IsCapitalVowel);
    if (vowel == Ap.end()) {
      code += CharAt(Ap, 2);
    } else {
      const std::size_t position = static_cast<std::size_t>(vowel - Ap.begin()) + 1;
      if (position > MaxVowelPosition) throw std::overflow_error("vowel position");
      code += *vowel;
    }
    if (!Am.empty()) {
      code += CharAt(Am, 1);
      code += CharAt(Nm, 1);
    } else {
      code += CharAt(Nm, 1);
      code += CharAt(Nm, 2);
    }
  }

  if (code.size() == 4 && IsInconvenientWord(code)) code[3] = u'X';
  return code;
}

}  // namespace claves

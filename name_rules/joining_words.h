// Joining words found where they stand, for the one pass from left to right
// that replaces them in most parts, and the cleaning of a part's joining
// words in any case.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "name_rules.h"
#include "shrinking_text.h"
#include "text_rules.h"

namespace claves {

// Every joining word begins with one of these, each a joining word itself:
// a part holds some joining word exactly when it holds one of them, and a
// joining word can occur only where its start does.
inline constexpr std::array<std::u16string_view, 3> JoiningWordStarts{u"DE ", u"DEL ", u"Y "};

static_assert(std::all_of(JoiningWordStarts.begin(), JoiningWordStarts.end(), [](std::u16string_view start) {
  return std::find(PrepositionList.begin(), PrepositionList.end(), start) != PrepositionList.end();
}));

// A joining-word start packed as PackCode packs it, with a mask over the
// characters it has: the last characters read, packed the same way, end with
// the start exactly when they agree under the mask.
struct PackedStart {
  std::uint64_t packed, mask;
};

inline constexpr auto PackedJoiningWordStarts = [] {
  std::array<PackedStart, JoiningWordStarts.size()> packed{};
  for (std::size_t s = 0; s < JoiningWordStarts.size(); ++s) {
    const std::size_t bits = 16 * JoiningWordStarts[s].size();
    packed[s] = {PackCode(JoiningWordStarts[s]), bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1};
  }
  return packed;
}();
static_assert(std::all_of(JoiningWordStarts.begin(), JoiningWordStarts.end(),
                          [](std::u16string_view start) { return start.size() <= 4 && start.ends_with(Space); }));

// True when text, read up to and including position last, ends with word.
inline constexpr bool EndsAt(std::u16string_view text, std::size_t last, std::u16string_view word) {
  if (last + 1 < word.size()) return false;
  return text.substr(last + 1 - word.size(), word.size()) == word;
}

// The starts that end at a space, as bits, from the last four characters read
// up to it, packed; when one of them stands inside a word, after a character
// other than a space, inWord is set. end is the position after the space.
inline unsigned StartsEndingAt(std::u16string_view part, std::size_t end, std::uint64_t lastFour, bool& inWord) {
  unsigned bits = 0;
  for (std::size_t s = 0; s < PackedJoiningWordStarts.size(); ++s) {
    if ((lastFour & PackedJoiningWordStarts[s].mask) != PackedJoiningWordStarts[s].packed) continue;
    bits |= 1u << s;
    const std::size_t begin = end - JoiningWordStarts[s].size();
    if (begin > 0 && part[begin - 1] != Space) inWord = true;
  }
  return bits;
}
// Up to four characters packed in one number, the first in the lowest 16
// bits, as a copy of them from memory holds them on a little-endian machine.
inline constexpr std::uint64_t PackHead(std::u16string_view text) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 4); ++i) {
    packed |= std::uint64_t{text[i]} << (16 * i);
  }
  return packed;
}

// The first four characters of each entry, packed, with a mask over those it
// has: an entry is compared with a part four characters at once, and only
// the few beyond them one by one.
inline constexpr auto PackedEntryHeads = [] {
  std::array<PackedStart, PrepositionList.size()> heads{};
  for (std::size_t w = 0; w < PrepositionList.size(); ++w) {
    const std::size_t lanes = std::min<std::size_t>(PrepositionList[w].size(), 4);
    heads[w] = {PackHead(PrepositionList[w]), lanes == 4 ? ~std::uint64_t{0} : (std::uint64_t{1} << 16 * lanes) - 1};
  }
  return heads;
}();

// The length of the first entry, in list order, that part holds from
// position at on, or 0. The first entry meets the part as passed; the later
// ones meet it trimmed, so they must end before the spaces that end it.
inline std::size_t JoiningWordLengthAt(std::u16string_view part, std::size_t at, std::size_t trimmedEnd) {
  if (!(ClassOf(part[at]) & JoiningWordClass)) return 0;
  // Past the part's end the head holds zeros, which no entry's characters are.
  std::uint64_t head = 0;
  if (std::endian::native == std::endian::little && part.size() - at >= 4) {
    std::memcpy(&head, part.data() + at, sizeof head);
  } else {
    head = PackHead(part.substr(at, 4));
  }
  for (std::size_t w = 0; w < PrepositionList.size(); ++w) {
    const std::u16string_view word = PrepositionList[w];
    const std::size_t end = w == 0 ? part.size() : trimmedEnd;
    if (at + word.size() > end || (head & PackedEntryHeads[w].mask) != PackedEntryHeads[w].packed) continue;
    const std::size_t rest = word.size() > 4 ? word.size() - 4 : 0;
    if (part.substr(at + word.size() - rest, rest) == word.substr(word.size() - rest)) return word.size();
  }
  return 0;
}
// When every joining-word start stands at the part's first character or
// after a space, the entry-by-entry passes come down to one pass from left to
// right. Every entry begins with a start, so it can occur only at a word's
// first character; two entries that occur there overlap, and the first in list
// order is replaced, as its pass comes first; no two occurrences at different
// word starts overlap, since no entry holds a space followed by its first
// letter. The space put in follows a space or the part's start, and in every
// entry each space follows a letter, so it makes no new occurrence. The trims
// in between remove no space that a later entry needs, as long as the part
// keeps its last word: no later entry reaches into it, since it has no space
// after it; only the first entry, which meets the part untrimmed, can end in
// the spaces after it.
//
// The pass hands the replaced text to put, a character at a time, and looks
// for the starts as it goes; it cannot clean a part where a start stands
// inside a word or the first entry ends in the final spaces. A start ends in
// a space and holds no other, so none of those the pass skips over in an
// entry can stand inside a word. put returns true to end the pass early.
enum class OnePass { Whole, Ended, CannotClean };

template <class Put>
OnePass ReplaceJoiningWordsInOnePass(std::u16string_view part, Put&& put) {
  std::size_t trimmedEnd = part.size();
  while (trimmedEnd > 0 && part[trimmedEnd - 1] == Space) --trimmedEnd;
  if (trimmedEnd < part.size() && EndsAt(part, trimmedEnd, PrepositionList.front())) return OnePass::CannotClean;
  bool wordStart = true, inWord = false;
  std::uint64_t lastFour = 0;
  for (std::size_t read = 0; read < part.size();) {
    const std::size_t length = wordStart ? JoiningWordLengthAt(part, read, trimmedEnd) : 0;
    if (length > 0) {
      read += length;
      lastFour = Space;
      if (put(Space)) return OnePass::Ended;
      continue;
    }
    const char16_t c = part[read++];
    lastFour = lastFour << 16 | c;
    wordStart = c == Space;
    if (wordStart) {
      StartsEndingAt(part, read, lastFour, inWord);
      if (inWord) return OnePass::CannotClean;
    }
    if (put(c)) return OnePass::Ended;
  }
  return OnePass::Whole;
}

// CleanJoiningWords() replaces the joining words of part as the entries'
// passes do, each followed by a trim, into out, which has room for the part
// and lies outside it; classes are the part's (ClassesIn).
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes);

}  // namespace claves

#include "joining_words.h"

#include <algorithm>

namespace claves {
namespace {

// Bit i stands for JoiningWordStarts[i]; for each joining word, the bit of
// the start it begins with.
constexpr auto StartOfJoiningWord = [] {
  std::array<unsigned, PrepositionList.size()> bits{};
  for (std::size_t w = 0; w < PrepositionList.size(); ++w) {
    for (std::size_t s = 0; s < JoiningWordStarts.size(); ++s) {
      if (PrepositionList[w].starts_with(JoiningWordStarts[s])) bits[w] = 1u << s;
    }
  }
  return bits;
}();
static_assert(std::all_of(StartOfJoiningWord.begin(), StartOfJoiningWord.end(), [](unsigned bit) { return bit != 0; }));

// Replaces every occurrence of word by one space, left to right and without
// overlap, then trims; true when there was an occurrence. Works in place in
// one pass: each replacement is shorter than the word it replaces, so the
// text only ever moves towards its start.
bool ReplaceJoiningWord(ShrinkingText& part, std::u16string_view word) {
  const std::u16string_view text = part.View();
  std::size_t read = text.find(word);
  const bool found = read != std::u16string_view::npos;
  if (found) {
    std::size_t write = read;
    while (read != std::u16string_view::npos) {
      part[write++] = Space;
      const std::size_t next = read + word.size();
      read = text.find(word, next);
      const std::size_t end = read == std::u16string_view::npos ? text.size() : read;
      std::copy(part.data() + next, part.data() + end, part.data() + write);
      write += end - next;
    }
    part.Shorten(write);
  }
  TrimInPlace(part);
  return found;
}

// A joining-word start packed as PackCode packs it: the last characters
// read, packed the same way, end with the start exactly when they agree with
// it under its mask.
constexpr auto PackedJoiningWordStarts = [] {
  std::array<PackedStart, JoiningWordStarts.size()> packed{};
  for (std::size_t s = 0; s < JoiningWordStarts.size(); ++s) {
    const std::size_t bits = 16 * JoiningWordStarts[s].size();
    packed[s] = {PackCode(JoiningWordStarts[s]), bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1};
  }
  return packed;
}();
static_assert(std::all_of(JoiningWordStarts.begin(), JoiningWordStarts.end(),
                          [](std::u16string_view start) { return start.size() <= 4 && start.ends_with(Space); }));

// The starts that end at a space, as bits, from the last four characters read
// up to it, packed; when one of them stands inside a word, after a character
// other than a space, inWord is set. end is the position after the space.
unsigned StartsEndingAt(std::u16string_view part, std::size_t end, std::uint64_t lastFour, bool& inWord) {
  unsigned bits = 0;
  for (std::size_t s = 0; s < PackedJoiningWordStarts.size(); ++s) {
    if ((lastFour & PackedJoiningWordStarts[s].mask) != PackedJoiningWordStarts[s].packed) continue;
    bits |= 1u << s;
    const std::size_t begin = end - JoiningWordStarts[s].size();
    if (begin > 0 && part[begin - 1] != Space) inWord = true;
  }
  return bits;
}
// The joining-word starts that occur in part, as bits. Each start ends in a
// space, so the last four characters read are compared at each space only.
unsigned JoiningWordStartsIn(std::u16string_view part) {
  unsigned bits = 0;
  bool inWord = false;  // not needed here
  std::uint64_t lastFour = 0;
  std::size_t i = 0;
  for (const char16_t c : part) {
    lastFour = lastFour << 16 | c;
    ++i;
    if (c == Space) bits |= StartsEndingAt(part, i, lastFour, inWord);
  }
  return bits;
}

// Runs the entries in list order, each followed by a trim, but searches only
// for those whose start occurs: any other entry has nothing to replace, and
// its pass is a trim alone. Removing characters at the ends makes no start
// occur, so the starts are looked for again only after a replacement.
void ReplaceJoiningWordsEntryByEntry(ShrinkingText& part, unsigned starts) {
  for (std::size_t w = 0; w < PrepositionList.size() && starts != 0; ++w) {
    if (!(starts & StartOfJoiningWord[w])) {
      TrimInPlace(part);
    } else if (ReplaceJoiningWord(part, PrepositionList[w])) {
      starts = JoiningWordStartsIn(part.View());
    }
  }
  TrimInPlace(part);
}
}  // namespace

// Cleans the joining words of part into out; classes are the part's. Without
// a space a part holds no joining word and has nothing to trim; without the
// first letter of a joining word, it holds none either, and the entries'
// passes come down to their trims.
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes) {
  if (classes & SpaceClass && classes & JoiningWordClass) {
    std::size_t written = 0;
    const auto put = [out, &written](char16_t c) {
      out[written++] = c;
      return false;
    };
    if (ReplaceJoiningWordsInOnePass(part, put) == OnePass::Whole) {
      ShrinkingText text(out, written);
      TrimInPlace(text);
      return text;
    }
  }
  std::copy(part.begin(), part.end(), out);
  ShrinkingText text(out, part.size());
  if (classes & SpaceClass && classes & JoiningWordClass) {
    ReplaceJoiningWordsEntryByEntry(text, JoiningWordStartsIn(text.View()));
  } else if (classes & SpaceClass) {
    TrimInPlace(text);
  }
  return text;
}

}  // namespace claves

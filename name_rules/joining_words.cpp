#include "joining_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

// Every joining word begins with one of these, each a joining word itself:
// a part holds some joining word exactly when it holds one of them, and a
// joining word can occur only where its start does.
constexpr std::array<std::u16string_view, 3> JoiningWordStarts{u"DE ", u"DEL ", u"Y "};

static_assert(std::all_of(JoiningWordStarts.begin(), JoiningWordStarts.end(), [](std::u16string_view start) {
  return std::find(PrepositionList.begin(), PrepositionList.end(), start) != PrepositionList.end();
}));

// Where part ends once the spaces that end it are left out.
std::size_t TrimmedEnd(std::u16string_view part) {
  std::size_t end = part.size();
  while (end > 0 && part[end - 1] == Space) --end;
  return end;
}

// True when text, read up to and including position last, ends with word.
constexpr bool EndsAt(std::u16string_view text, std::size_t last, std::u16string_view word) {
  if (last + 1 < word.size()) return false;
  return text.substr(last + 1 - word.size(), word.size()) == word;
}

// Characters packed in one number, with a mask over those that the packed
// text has: a text packed the same way agrees with it under the mask.
struct PackedStart {
  std::uint64_t packed, mask;
};

// Up to four characters packed in one number, the first in the lowest 16
// bits, as a copy of them from memory holds them on a little-endian machine.
constexpr std::uint64_t PackHead(std::u16string_view text) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 4); ++i) {
    packed |= std::uint64_t{text[i]} << (16 * i);
  }
  return packed;
}

// The four characters of text from position at on, packed as PackHead packs
// them; past the text's end, zeros, which no entry's characters are. Inline
// in the look-up, where most calls come down to one load.
[[gnu::always_inline]] inline std::uint64_t FourAt(std::u16string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  std::uint64_t four = 0;
  if (std::endian::native == std::endian::little && text.size() - at >= 4) {
    std::memcpy(&four, text.data() + at, sizeof four);
  } else {
    four = PackHead(text.substr(at, 4));
  }
  return four;
}

// Each entry packed as two halves of up to four characters, each with a mask
// over the characters it has: an entry is compared with a part in two steps.
struct PackedEntry {
  PackedStart head, tail;
  std::size_t length;
};

constexpr auto PackedEntries = [] {
  const auto pack = [](std::u16string_view half) {
    const std::size_t lanes = std::min<std::size_t>(half.size(), 4);
    return PackedStart{PackHead(half), lanes == 4 ? ~std::uint64_t{0} : (std::uint64_t{1} << 16 * lanes) - 1};
  };
  std::array<PackedEntry, PrepositionList.size()> entries{};
  for (std::size_t w = 0; w < PrepositionList.size(); ++w) {
    const std::u16string_view word = PrepositionList[w];
    entries[w] = {pack(word.substr(0, 4)), pack(word.substr(std::min<std::size_t>(word.size(), 4))), word.size()};
  }
  return entries;
}();
static_assert(std::all_of(PrepositionList.begin(), PrepositionList.end(),
                          [](std::u16string_view word) { return word.size() <= 8; }));

// For each character below U+0100, the entries that begin with it, one bit
// each in list order.
constexpr auto EntriesBeginningWith = [] {
  std::array<std::uint8_t, 256> entries{};
  for (std::size_t w = 0; w < PrepositionList.size(); ++w) entries[PrepositionList[w].front()] |= 1u << w;
  return entries;
}();
static_assert(PrepositionList.size() <= 8);

// The length of the first entry, in list order, that part holds from
// position at on, or 0. The first entry meets the part as passed; the later
// ones meet it trimmed, so they must end before the spaces that end it.
// Laid out inline in each of its callers: out of line, its call costs about
// as much as the look-up.
[[gnu::always_inline]] inline std::size_t JoiningWordLengthAt(std::u16string_view part, std::size_t at,
                                                              std::size_t trimmedEnd) {
  const char16_t first = part[at];
  unsigned entries = first < EntriesBeginningWith.size() ? EntriesBeginningWith[first] : 0;
  if (entries == 0) return 0;
  const std::uint64_t head = FourAt(part, at), tail = FourAt(part, at + 4);
  // Over every entry, a loop of fixed length that the compiler lays out
  // flat, each entry's halves as constants.
  for (std::size_t w = 0; w < PackedEntries.size(); ++w) {
    if (!(entries >> w & 1)) continue;
    const PackedEntry& entry = PackedEntries[w];
    if ((head & entry.head.mask) == entry.head.packed && (tail & entry.tail.mask) == entry.tail.packed &&
        (w == 0 || at + entry.length <= trimmedEnd)) {
      return entry.length;
    }
  }
  return 0;
}

// True when word, up to and including the space that ends it, ends with a
// joining-word start that stands inside it, after a character other than a space.
bool StartEndsInsideWord(std::u16string_view word) {
  return std::any_of(JoiningWordStarts.begin(), JoiningWordStarts.end(), [word](std::u16string_view start) {
    return word.size() > start.size() && word.ends_with(start);
  });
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
// The pass writes part into out and looks for the starts as it goes: the
// length written, or nothing when a start stands inside a word or the first
// entry ends in the final spaces. A start ends in a space and holds no other,
// so none of those the pass skips over in an entry can stand inside a word.
std::optional<std::size_t> ReplaceJoiningWordsInOnePass(std::u16string_view part, char16_t* out) {
  const std::size_t trimmedEnd = TrimmedEnd(part);
  if (trimmedEnd < part.size() && EndsAt(part, trimmedEnd, PrepositionList.front())) return std::nullopt;
  std::size_t write = 0;
  // A word at a time: read stands at a word's first character, after a space
  // or at the part's start.
  for (std::size_t read = 0; read < part.size();) {
    if (const std::size_t length = JoiningWordLengthAt(part, read, trimmedEnd)) {
      read += length;
      out[write++] = Space;
      continue;
    }
    const std::size_t begin = read;
    for (char16_t c = 0; c != Space && read < part.size();) {
      c = part[read++];
      if (c == Space && StartEndsInsideWord(part.substr(begin, read - begin))) return std::nullopt;
      out[write++] = c;
    }
  }
  return write;
}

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

// The joining-word starts that occur in part, as bits. Each start ends in a
// space, so the last four characters read, packed, are compared at each
// space only.
unsigned JoiningWordStartsIn(std::u16string_view part) {
  unsigned bits = 0;
  std::uint64_t lastFour = 0;
  for (const char16_t c : part) {
    lastFour = lastFour << 16 | c;
    if (c != Space) continue;
    for (std::size_t s = 0; s < PackedJoiningWordStarts.size(); ++s) {
      if ((lastFour & PackedJoiningWordStarts[s].mask) == PackedJoiningWordStarts[s].packed) bits |= 1u << s;
    }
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

// Where the one pass, from a word's first character at, finds the next word
// that it copies: past the joining words and spaces there, which it replaces
// by spaces and which a trim at the front then removes. The part's end when
// nothing else follows. Inline where a part's start is sought, which every
// part takes.
[[gnu::always_inline]] inline std::size_t PastJoiningWordsAndSpaces(std::u16string_view part, std::size_t at,
                                                                    std::size_t trimmedEnd) {
  for (;;) {
    while (at < part.size() && part[at] == Space) ++at;
    if (at == part.size()) return at;
    const std::size_t length = JoiningWordLengthAt(part, at, trimmedEnd);
    if (length == 0) return at;
    at += length;
  }
}

// The same, out of line, after a leading name, which only the given names
// have: laid out inline there as well, it costs every part more than it
// saves the given names.
[[gnu::noinline]] std::size_t PastJoiningWordsAndSpacesOutOfLine(std::u16string_view part, std::size_t at,
                                                                 std::size_t trimmedEnd) {
  return PastJoiningWordsAndSpaces(part, at, trimmedEnd);
}

// True when the one pass, from the first character at of a word that it
// copies, copies the rest of part as it stands: no joining-word start inside
// a word, the last word's space included, and no joining word at any later
// word's first character. Both stand after a space: the rest is read from
// space to space.
bool OnePassCopiesRest(std::u16string_view part, std::size_t at, std::size_t trimmedEnd) {
  for (std::size_t word = at;;) {
    std::size_t space = word;
    while (space < part.size() && part[space] != Space) ++space;
    if (space == part.size()) return true;
    if (StartEndsInsideWord(part.substr(word, space + 1 - word))) return false;
    word = space + 1;
    if (word < part.size() && JoiningWordLengthAt(part, word, trimmedEnd) != 0) return false;
  }
}

}  // namespace

std::optional<std::u16string_view> CleanedStretch(std::u16string_view part, NamePart which) {
  const std::size_t trimmedEnd = TrimmedEnd(part);
  // The cleaned text begins where the one pass's first copied word does. A
  // leading "JOSE " or "MARIA " is dropped with the joining words and spaces
  // after it, which the one pass turns into spaces and a trim then removes.
  // A part with nothing left after them goes to the buffer: a leading name
  // with nothing after it stays, and a first entry that ends in the final
  // spaces is a part that the one pass leaves to the entries' passes.
  std::size_t at = PastJoiningWordsAndSpaces(part, 0, trimmedEnd);
  if (which == NamePart::GivenNames) {
    for (const std::u16string_view name : {LeadingJose, LeadingMaria}) {
      // Compared as memory: a few wide loads.
      const bool leads = part.size() - at >= name.size() &&
                         std::memcmp(part.data() + at, name.data(), name.size() * sizeof(char16_t)) == 0;
      if (leads) at = PastJoiningWordsAndSpacesOutOfLine(part, at + name.size(), trimmedEnd);
    }
  }
  if (at >= trimmedEnd || !OnePassCopiesRest(part, at, trimmedEnd)) return std::nullopt;
  return part.substr(at, trimmedEnd - at);
}

// Cleans the joining words of part into out; classes are the part's. Without
// a space a part holds no joining word and has nothing to trim; without the
// first letter of a joining word, it holds none either, and the entries'
// passes come down to their trims.
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes) {
  const bool mayHold = MayHoldJoiningWord(classes);
  if (mayHold) {
    if (const auto written = ReplaceJoiningWordsInOnePass(part, out)) {
      ShrinkingText text(out, *written);
      TrimInPlace(text);
      return text;
    }
  }
  std::copy(part.begin(), part.end(), out);
  ShrinkingText text(out, part.size());
  if (mayHold) {
    ReplaceJoiningWordsEntryByEntry(text, JoiningWordStartsIn(text.View()));
  } else if (classes & SpaceClass) {
    TrimInPlace(text);
  }
  return text;
}

}  // namespace claves

#include "name_rules.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "text_rules.h"

namespace claves {
namespace {

// Four characters packed into one number, for comparing codes in one step.
constexpr std::uint64_t PackCode(std::u16string_view code) {
  std::uint64_t packed = 0;
  for (const char16_t c : code) packed = packed << 16 | c;
  return packed;
}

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

// Every joining word begins with one of these, each a joining word itself:
// a part holds some joining word exactly when it holds one of them, and a
// joining word can occur only where its start does.
constexpr std::array<std::u16string_view, 3> JoiningWordStarts{u"DE ", u"DEL ", u"Y "};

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
static_assert(std::all_of(JoiningWordStarts.begin(), JoiningWordStarts.end(), [](std::u16string_view start) {
  return std::find(PrepositionList.begin(), PrepositionList.end(), start) != PrepositionList.end();
}));

// A joining-word start packed as PackCode packs it, with a mask over the
// characters it has: the last characters read, packed the same way, end with
// the start exactly when they agree under the mask.
struct PackedStart {
  std::uint64_t packed, mask;
};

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

// True when text, read up to and including position last, ends with word.
constexpr bool EndsAt(std::u16string_view text, std::size_t last, std::u16string_view word) {
  if (last + 1 < word.size()) return false;
  return text.substr(last + 1 - word.size(), word.size()) == word;
}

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

// Up to four characters packed in one number, the first in the lowest 16
// bits, as a copy of them from memory holds them on a little-endian machine.
constexpr std::uint64_t PackHead(std::u16string_view text) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 4); ++i) {
    packed |= std::uint64_t{text[i]} << (16 * i);
  }
  return packed;
}

// The first four characters of each entry, packed, with a mask over those it
// has: an entry is compared with a part four characters at once, and only
// the few beyond them one by one.
constexpr auto PackedEntryHeads = [] {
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
std::size_t JoiningWordLengthAt(std::u16string_view part, std::size_t at, std::size_t trimmedEnd) {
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
// The pass writes part into out and looks for the starts as it goes: the
// length written, or nothing when a start stands inside a word or the first
// entry ends in the final spaces. A start ends in a space and holds no other,
// so none of those the pass skips over in an entry can stand inside a word.
std::optional<std::size_t> ReplaceJoiningWordsInOnePass(std::u16string_view part, char16_t* out) {
  const std::size_t trimmedEnd = part.find_last_not_of(Space) + 1;
  if (trimmedEnd < part.size() && EndsAt(part, trimmedEnd, PrepositionList.front())) return std::nullopt;
  std::size_t write = 0;
  bool wordStart = true, inWord = false;
  std::uint64_t lastFour = 0;
  for (std::size_t read = 0; read < part.size();) {
    const std::size_t length = wordStart ? JoiningWordLengthAt(part, read, trimmedEnd) : 0;
    if (length > 0) {
      out[write++] = Space;
      read += length;
      lastFour = Space;
      continue;
    }
    const char16_t c = part[read++];
    out[write++] = c;
    lastFour = lastFour << 16 | c;
    wordStart = c == Space;
    if (wordStart) {
      StartsEndingAt(part, read, lastFour, inWord);
      if (inWord) return std::nullopt;
    }
  }
  return write;
}

// Cleans the joining words of part into out; classes are the part's. Without
// a space a part holds no joining word and has nothing to trim; without the
// first letter of a joining word, it holds none either, and the entries'
// passes come down to their trims.
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes) {
  if (classes & SpaceClass && classes & JoiningWordClass) {
    if (const auto written = ReplaceJoiningWordsInOnePass(part, out)) {
      ShrinkingText text(out, *written);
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

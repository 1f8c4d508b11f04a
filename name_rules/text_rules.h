// Small text helpers shared by the key rules: positions count UTF-16 code
// units from 1, a read past the end gives the empty text, and trimming removes
// U+0020 only.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "name_rules.h"
#include "shrinking_text.h"

namespace claves {

inline constexpr char16_t Space = u' ';

// Only these five capitals count as vowels: accented vowels, "Ü", "Y" and
// lower-case letters do not.
inline constexpr bool IsCapitalVowel(char16_t c) {
  return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// Up to four characters packed into one number, for comparing codes in one step.
constexpr std::uint64_t PackCode(std::u16string_view code) {
  std::uint64_t packed = 0;
  for (const char16_t c : code) packed = packed << 16 | c;
  return packed;
}

// The character at 1-based position k of text, or NoCharacter past its end:
// a read past the end gives the empty text, as an empty slot.
inline constexpr char16_t NoCharacter = u'\0';
inline char16_t CharAt(std::u16string_view text, std::size_t k) {
  return k >= 1 && k <= text.size() ? text[k - 1] : NoCharacter;
}

// The text without its leading and trailing spaces.
inline std::u16string_view Trimmed(std::u16string_view text) {
  if (text.empty() || (text.front() != Space && text.back() != Space)) return text;
  const auto first = text.find_first_not_of(Space);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

// Removes leading and trailing spaces in place.
inline void TrimInPlace(ShrinkingText& text) { text.KeepOnly(Trimmed(text.View())); }

// The characters that a cleaning step acts on, as bits: a part's classes,
// found in one pass, tell which steps can change it.
enum CharClass : std::uint8_t {
  SpaceClass = 1,       // U+0020: joining words end in one, trimming removes it
  ApostropheClass = 2,  // "'": removed from the parts
  YenClass = 4,         // "¥": repaired into "Ñ" in the CURP
  JoiningWordClass = 8, // the first letter of a joining word: a part without one holds none
  // Every character of a joining word, and of a leading given name that is
  // dropped: cleaning never changes what stands on either side of a
  // character with neither class.
  InJoiningWordClass = 16,
  InLeadingNameClass = 32,
};

// The class of every character below U+0100; all the others have none.
inline constexpr auto CharClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  classes[Space] = SpaceClass;
  classes[u'\''] = ApostropheClass;
  classes[u'\u00A5'] = YenClass;
  for (const auto word : PrepositionList) {
    classes[word.front()] |= JoiningWordClass;
    for (const char16_t c : word) classes[c] |= InJoiningWordClass;
  }
  for (const auto word : std::array{LeadingJose, LeadingMaria}) {
    for (const char16_t c : word) classes[c] |= InLeadingNameClass;
  }
  return classes;
}();

// The classes that cleaning a part reads (CleanNamePart, CleanedStart); the
// other two serve only to cut long parts into windows. A caller that finds a
// part's classes its own way must find at least these.
inline constexpr std::uint8_t CleaningClasses = SpaceClass | ApostropheClass | YenClass | JoiningWordClass;

inline constexpr std::uint8_t ClassOf(char16_t c) { return c < CharClasses.size() ? CharClasses[c] : 0; }

// The classes of text's characters, and perhaps more: a character from
// U+0100 on is looked up by its low byte, which spares a test per character.
// The classes only tell which steps can change a part, and a step that runs
// on a part it cannot change leaves it as it was.
inline std::uint8_t ClassesIn(std::u16string_view text) {
  static_assert(CharClasses.size() == 256);
  // Two characters a step, each with its own accumulator: the loop's own
  // bookkeeping is half of what one character costs.
  std::uint8_t even = 0, odd = 0;
  std::size_t i = 0;
  for (; i + 1 < text.size(); i += 2) {
    even |= CharClasses[text[i] & 0xFF];
    odd |= CharClasses[text[i + 1] & 0xFF];
  }
  if (i < text.size()) even |= CharClasses[text[i] & 0xFF];
  return even | odd;
}

// The text without a leading prefix (such as "JOSE "), when it is longer than it.
inline std::u16string_view WithoutLeadingWord(std::u16string_view text, std::u16string_view prefix) {
  // Compared as memory: for a prefix known when compiling, a few wide loads.
  if (text.size() > prefix.size() && std::memcmp(text.data(), prefix.data(), prefix.size() * sizeof(char16_t)) == 0) {
    return Trimmed(text.substr(prefix.size()));
  }
  return text;
}

// The given names lose a leading "JOSE ", then a leading "MARIA ".
inline std::u16string_view WithoutLeadingNames(std::u16string_view text, NamePart which) {
  if (which != NamePart::GivenNames) return text;
  return WithoutLeadingWord(WithoutLeadingWord(text, LeadingJose), LeadingMaria);
}

// A part holds a joining word only if it holds a space and the first letter
// of one.
inline bool MayHoldJoiningWord(std::uint8_t classes) {
  return (classes & SpaceClass) && (classes & JoiningWordClass);
}

// CleaningEdits() tells whether cleaning a part of these classes changes
// characters in it; when it does not, it only drops characters at the ends,
// and CleanedAtItsEnds() gives the cleaned part as a view into the part.
inline bool CleaningEdits(std::uint8_t classes) { return (classes & ApostropheClass) || MayHoldJoiningWord(classes); }

inline std::u16string_view CleanedAtItsEnds(std::u16string_view part, NamePart which, std::uint8_t classes) {
  // Without a space there is nothing to trim, and no leading name to drop.
  return (classes & SpaceClass) ? WithoutLeadingNames(Trimmed(part), which) : part;
}

// The characters of text ORed together: every one of them lies below a
// power of two exactly when this does.
inline char16_t AllBitsOf(std::u16string_view text) {
  char16_t all = 0;
  for (const char16_t c : text) all |= c;
  return all;
}

// True when text is empty or holds only spaces.
inline bool IsBlank(std::u16string_view text) {
  return text.find_first_not_of(Space) == std::u16string_view::npos;
}

// True when text holds a UTF-16 surrogate: half of a character beyond the
// Basic Multilingual Plane, or a lone half. A key that holds one would carry
// a broken character onto the screen and the clipboard.
inline bool HoldsSurrogate(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

}  // namespace claves

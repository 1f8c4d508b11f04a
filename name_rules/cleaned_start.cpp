#include "cleaned_start.h"

#include <algorithm>

#include "text_rules.h"

namespace claves {
namespace {

// A character that cleaning leaves where it is, and that no step reads
// across: it stands in no joining word (spaces among them), nor, for the
// given names, in a leading name that is dropped, and it is no apostrophe.
// Occurrences of a joining word never span it, so a window that ends just
// after it cleans exactly as the start of the whole part up to it; the
// trims, each after a removal, find it at the window's end and leave the
// rest alone; and a window's cleaned text ending in it, it is a leading
// "JOSE " or "MARIA " exactly when the whole part's is.
bool IsFixedPoint(char16_t c, NamePart which) {
  const std::uint8_t moving =
      InJoiningWordClass | ApostropheClass | (which == NamePart::GivenNames ? InLeadingNameClass : 0);
  return !(ClassOf(c) & moving);
}

// The end of the window of at least length characters: just after the first
// fixed point from there on, or the end of the part.
std::size_t WindowEnd(std::u16string_view part, std::size_t length, NamePart which) {
  if (part.size() <= length) return part.size();
  const auto fixed = std::find_if(part.begin() + static_cast<std::ptrdiff_t>(length - 1), part.end(),
                                  [which](char16_t c) { return IsFixedPoint(c, which); });
  return fixed == part.end() ? part.size() : static_cast<std::size_t>(fixed - part.begin()) + 1;
}

// True when the start of a cleaned part decides every rule that reads the
// part, whatever follows it.
bool DecidesTheRules(std::u16string_view start, NamePart which) {
  if (start.size() < 3) return false;
  const auto rest = start.substr(1);
  return std::any_of(rest.begin(), rest.end(), [](char16_t c) { return !IsCapitalVowel(c); }) &&
         (which != NamePart::PaternalSurname || std::any_of(rest.begin(), rest.end(), IsCapitalVowel));
}

}  // namespace

void CleanedStart::CleanLongPart(std::u16string_view part, NamePart which, EnyeReading reading) {
  const std::u16string_view window = part.substr(0, WindowEnd(part, FirstWindow, which));
  Clean(window, which, reading, ClassesIn(window));
  // A window that does not decide the rules (joining words or spaces that
  // run on, a long stretch without a vowel) is followed by the whole part,
  // which keeps the work linear in the part.
  if (window.size() < part.size() && !DecidesTheRules(view_, which)) Clean(part, which, reading, ClassesIn(part));
}

void CleanedStart::CleanInBuffer(std::u16string_view window, NamePart which, bool repairEnye,
                                 std::uint8_t classes) {
  char16_t* out = buffer_.data();
  if (window.size() > buffer_.size()) {
    longBuffer_ = std::make_unique_for_overwrite<char16_t[]>(window.size());
    out = longBuffer_.get();
  }
  // "¥" and "Ñ" stand in no joining word or leading name: reading one as the
  // other after cleaning is reading it so before.
  ShrinkingText cleaned = CleanNamePart(window, out, which, classes);
  if (repairEnye) std::replace(cleaned.data(), cleaned.data() + cleaned.size(), u'\u00A5', u'\u00D1');
  view_ = cleaned.View();
}

}  // namespace claves

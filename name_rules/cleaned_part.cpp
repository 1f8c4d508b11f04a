#include "cleaned_part.h"

#include <algorithm>

#include "text_rules.h"

namespace claves {
namespace {

// Every joining word ends in a space, so an occurrence of one ends at one of
// the text's spaces.
static_assert(std::all_of(PrepositionList.begin(), PrepositionList.end(),
                          [](std::u16string_view word) { return word.ends_with(Space); }),
              "every entry of PrepositionList ends in a space; the fast path looks for them at spaces");

// True when an entry of PrepositionList ends at position at of text.
bool JoiningWordEndsAt(std::u16string_view text, std::size_t at) {
  const std::u16string_view upTo = text.substr(0, at + 1);
  return std::any_of(PrepositionList.begin(), PrepositionList.end(),
                     [upTo](std::u16string_view word) { return upTo.ends_with(word); });
}

// True when cleaning may change a character of the part, not only drop some
// at its ends: it holds an apostrophe, or a joining word ends at one of its
// spaces.
bool CleaningEdits(std::u16string_view part) {
  for (std::size_t at = 0; at < part.size(); ++at) {
    if (part[at] == u'\'' || (part[at] == Space && JoiningWordEndsAt(part, at))) return true;
  }
  return false;
}

// The text without a leading name, when it is longer than the name, trimmed.
std::u16string_view WithoutLeadingName(std::u16string_view text, std::u16string_view name) {
  return text.size() > name.size() && text.starts_with(name) ? Trimmed(text.substr(name.size())) : text;
}

}  // namespace

// Where no joining word occurs, no entry replaces anything: each entry's pass
// is a trim, and a trimmed text holds no occurrence that the whole did not.
// What is left of the cleaning, the leading names and their trims, drops
// characters at the ends only.
std::optional<std::u16string_view> CleanedByDroppingEnds(std::u16string_view part, NamePart which) {
  if (CleaningEdits(part)) return std::nullopt;
  std::u16string_view cleaned = Trimmed(part);
  if (which == NamePart::GivenNames) {
    cleaned = WithoutLeadingName(cleaned, LeadingJose);
    cleaned = WithoutLeadingName(cleaned, LeadingMaria);
  }
  return cleaned;
}

CleanedPart::CleanedPart(std::u16string_view part, NamePart which) {
  if (const auto cleaned = CleanedByDroppingEnds(part, which)) {
    view_ = *cleaned;
    return;
  }
  copy_ = part;
  owned_ = true;
  CleanNamePart(copy_, which);
}

CleanedPart::CleanedPart(std::u16string&& part, NamePart which) : copy_(std::move(part)), owned_(true) {
  CleanNamePart(copy_, which);
}

}  // namespace claves

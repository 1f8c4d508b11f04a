// A name part as a key reads it: cleaned as NormalizeNameParts cleans it,
// without changing the caller's text. This is the key core's one fast path:
// most parts are only shortened at their ends by cleaning, and those are
// read where they lie instead of being cleaned in a copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "name_rules.h"

namespace claves {

// CleanedByDroppingEnds() gives the cleaned part as a view of the part when
// cleaning only drops characters at its ends: no joining word occurs in it
// and it holds no apostrophe. No value for any other part.
std::optional<std::u16string_view> CleanedByDroppingEnds(std::u16string_view part, NamePart which);

class CleanedPart {
 public:
  // The part cleaned where it lies when it can be, otherwise in a copy.
  CleanedPart(std::u16string_view part, NamePart which);
  // A part of the caller's own, such as one with "¥" read as "Ñ": cleaned in place.
  CleanedPart(std::u16string&& part, NamePart which);

  std::u16string_view Text() const { return owned_ ? std::u16string_view(copy_) : view_; }

 private:
  std::u16string copy_;
  std::u16string_view view_;
  bool owned_ = false;
};

}  // namespace claves

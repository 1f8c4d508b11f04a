// The joining words of a name part, replaced as the entries' passes replace
// them: in one pass from left to right for most parts, entry by entry for
// the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "name_rules.h"
#include "shrinking_text.h"

namespace claves {

// CleanJoiningWords() replaces the joining words of part as the entries'
// passes do, each followed by a trim, into out, which has room for the part
// and lies outside it; classes are the part's (ClassesIn).
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes);

// CleanedStretch() gives part as CleanNamePart cleans it, where it lies in
// part, when that is a stretch of part: for a part without apostrophes whose
// joining words, leading spaces and dropped leading names all come before
// the rest, which the one pass copies as it stands. Nothing for any other.
std::optional<std::u16string_view> CleanedStretch(std::u16string_view part, NamePart which);

}  // namespace claves

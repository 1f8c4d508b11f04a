// The joining words of a name part, replaced as the entries' passes replace
// them: in one pass from left to right for most parts, entry by entry for
// the others.
#pragma once

#include <cstdint>
#include <string_view>

#include "shrinking_text.h"

namespace claves {

// CleanJoiningWords() replaces the joining words of part as the entries'
// passes do, each followed by a trim, into out, which has room for the part
// and lies outside it; classes are the part's (ClassesIn).
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes);

}  // namespace claves

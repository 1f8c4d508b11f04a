// The joining words of a name part, replaced as the entries' passes replace
// them: in one pass from left to right for most parts, entry by entry for
// the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shrinking_text.h"

namespace claves {

// CleanJoiningWords() replaces the joining words of part as the entries'
// passes do, each followed by a trim, into out, which has room for the part
// and lies outside it; classes are the part's (ClassesIn).
ShrinkingText CleanJoiningWords(std::u16string_view part, char16_t* out, std::uint8_t classes);

// AfterLeadingJoiningWords() gives what is left of part, where it lies, once
// its joining words are replaced and it is trimmed, for a part that is only
// joining words followed by one word without a space; nothing for any other.
std::optional<std::u16string_view> AfterLeadingJoiningWords(std::u16string_view part);

}  // namespace claves

// The capitals in which the key routines read a name: shared by the windows'
// calculate handlers, claves and the web page, so the rule lives in one
// place. Standard library only.
#pragma once

#include <string>
#include <string_view>

namespace claves {

// TextInCapitals() is a whole text upper-cased by Unicode's rules, exactly
// as QString::toUpper() of Qt 6.4 gives it (ß becomes SS), except that a lone
// surrogate has no case and stays as it is, where toUpper() gives U+FFFD.
std::u16string TextInCapitals(std::u16string_view text);

// AppendInCapitals() appends TextInCapitals(text) to out, reusing its room.
void AppendInCapitals(std::u16string& out, std::u16string_view text);

}  // namespace claves

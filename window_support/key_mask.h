// Lays a bare key out with dashes for display, and takes it back out.
#pragma once

#include <string>
#include <string_view>

namespace claves {

inline constexpr char16_t MaskPlaceholder = u'@';
inline constexpr std::u16string_view CurpMask = u"@@@@-@@@@@@-@-@@-@@@-@-@";
inline constexpr std::u16string_view RfcMask = u"@@@@-@@@@@@-@@@";

// FormatKeyMask() fills the mask's placeholders from the right: a key shorter
// than the placeholders shows one leading space per missing character, so the
// output is always as long as the mask. Characters of a key longer than the
// placeholders are left out.
std::u16string FormatKeyMask(std::u16string_view key, std::u16string_view mask);

// StripKeyMask() undoes FormatKeyMask(): the characters of shown at the mask's
// placeholders, without the leading spaces that stand for missing characters.
// The bare mask gives the empty key. Literals are dropped by position, so a
// dash that is a character of the key stays. A shown text shorter than the
// mask is read as far as it goes.
std::u16string StripKeyMask(std::u16string_view shown, std::u16string_view mask);

}  // namespace claves

// Lays a bare key out with dashes for display.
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

}  // namespace claves

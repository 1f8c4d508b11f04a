#include "key_mask.h"

#include <algorithm>

namespace claves {

std::u16string FormatKeyMask(std::u16string_view key, std::u16string_view mask) {
  const auto placeholders = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), MaskPlaceholder));
  std::size_t blanks = key.size() < placeholders ? placeholders - key.size() : 0;
  std::size_t next = 0;

  // The literals stay where the mask has them; each placeholder becomes a
  // space while blanks remain, then the key's next character.
  std::u16string shown(mask);
  for (char16_t& c : shown) {
    if (c != MaskPlaceholder) continue;
    if (blanks > 0) {
      c = u' ';
      --blanks;
    } else {
      c = key[next++];
    }
  }
  return shown;
}

std::u16string StripKeyMask(std::u16string_view shown, std::u16string_view mask) {
  std::u16string key;
  key.reserve(mask.size());
  for (std::size_t i = 0; i < std::min(shown.size(), mask.size()); ++i) {
    const bool leadingBlank = key.empty() && shown[i] == u' ';
    if (mask[i] == MaskPlaceholder && !leadingBlank) key += shown[i];
  }
  return key;
}

}  // namespace claves

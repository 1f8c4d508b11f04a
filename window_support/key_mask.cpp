#include "key_mask.h"

#include <algorithm>

namespace claves {

std::u16string FormatKeyMask(std::u16string_view key, std::u16string_view mask) {
  const auto placeholders = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), MaskPlaceholder));
  std::size_t blanks = key.size() < placeholders ? placeholders - key.size() : 0;
  std::size_t next = 0;

  std::u16string shown;
  shown.reserve(mask.size());
  for (const char16_t m : mask) {
    if (m != MaskPlaceholder) {
      shown += m;
    } else if (blanks > 0) {
      shown += u' ';
      --blanks;
    } else {
      shown += key[next++];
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

#include "key_mask.h"

namespace claves {

// The output starts as the mask, literals in place. Filling the placeholders
// from the right puts the key's last character in the last one, and the
// placeholders the key does not reach become spaces, without counting the
// placeholders first. Only a key longer than the placeholders needs a second
// pass, from the left, to show its first characters.
std::u16string FormatKeyMask(std::u16string_view key, std::u16string_view mask) {
  std::u16string shown(mask);
  std::size_t i = shown.size();
  std::size_t left = key.size();
  for (; i > 0 && left > 0; --i) {
    if (shown[i - 1] == MaskPlaceholder) shown[i - 1] = key[--left];
  }
  for (; i > 0; --i) {
    if (shown[i - 1] == MaskPlaceholder) shown[i - 1] = u' ';
  }
  if (left > 0) {
    std::size_t next = 0;
    for (std::size_t m = 0; m < mask.size(); ++m) {
      if (mask[m] == MaskPlaceholder) shown[m] = key[next++];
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

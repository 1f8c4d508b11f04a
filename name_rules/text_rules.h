// Small text helpers shared by the key rules: positions count UTF-16 code
// units from 1, a read past the end gives the empty text, and trimming removes
// U+0020 only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace claves {

inline constexpr char16_t Space = u' ';

// Only these five capitals count as vowels: accented vowels, "Ü", "Y" and
// lower-case letters do not.
inline constexpr bool IsCapitalVowel(char16_t c) {
  return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// The character at position k of text, or the empty text past its end.
inline std::u16string_view CharAt(std::u16string_view text, std::size_t k) {
  return k >= 1 && k <= text.size() ? text.substr(k - 1, 1) : std::u16string_view{};
}

// The text without its leading and trailing spaces.
inline std::u16string_view Trimmed(std::u16string_view text) {
  const auto first = text.find_first_not_of(Space);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

// Removes leading and trailing spaces in place.
inline void Trim(std::u16string& text) {
  if (!text.empty() && text.front() != Space && text.back() != Space) return;
  const auto last = text.find_last_not_of(Space);
  if (last == std::u16string::npos) {
    text.clear();
    return;
  }
  text.resize(last + 1);
  text.erase(0, text.find_first_not_of(Space));
}

// True when text is empty or holds only spaces.
inline bool IsBlank(std::u16string_view text) {
  return text.find_first_not_of(Space) == std::u16string_view::npos;
}

// True when text holds a UTF-16 surrogate: half of a character beyond the
// Basic Multilingual Plane, or a lone half. A key that holds one would carry
// a broken character onto the screen and the clipboard.
inline bool HoldsSurrogate(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

}  // namespace claves

#include "text_capitals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text_capitals_table.h"

namespace claves {
namespace {

using capitals::LongCapitals;
using capitals::SingleCapitals;

// The capital of each character below U+0100 that is one character below
// U+0100 (the ASCII letters and most of Latin-1); 0 for the few that need
// the table (µ, ÿ and ß), and the character itself where it has no capital.
constexpr auto LatinCapitals = [] {
  std::array<char16_t, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char16_t>(c);
  for (const auto& entry : SingleCapitals) {
    if (entry.character >= table.size()) break;
    table[entry.character] = entry.capital < table.size() ? static_cast<char16_t>(entry.capital) : 0;
  }
  for (const auto& entry : LongCapitals) {
    if (entry.character < table.size()) table[entry.character] = 0;
  }
  return table;
}();

void AppendCodePoint(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

template <typename Entry>
const Entry* Find(const Entry* first, const Entry* last, char32_t c) {
  const Entry* found =
      std::lower_bound(first, last, c, [](const Entry& entry, char32_t wanted) { return entry.character < wanted; });
  return found != last && found->character == c ? found : nullptr;
}

void AppendCapitalOf(std::u16string& out, char32_t c) {
  if (const auto* single = Find(std::begin(SingleCapitals), std::end(SingleCapitals), c)) {
    AppendCodePoint(out, single->capital);
    return;
  }
  if (const auto* longer = Find(std::begin(LongCapitals), std::end(LongCapitals), c)) {
    for (const char32_t capital : longer->capitals) {
      if (capital != 0) AppendCodePoint(out, capital);
    }
    return;
  }
  AppendCodePoint(out, c);
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Four ASCII characters in one 64-bit word: each 16-bit lane that holds a
// small letter loses 0x20. A lane's bit 7 tells, after adding to the lane,
// whether it is at least "a" and whether it is beyond "z" (a lane below 0x80
// never carries into the next). False, with nothing written, for a word
// with a character beyond ASCII.
bool WordInCapitals(const char16_t* in, char16_t* out) {
  constexpr std::uint64_t Lanes = 0x0001000100010001ULL;
  std::uint64_t word;
  std::memcpy(&word, in, sizeof word);
  if (word & (0xFF80 * Lanes)) return false;
  const std::uint64_t atLeastA = word + (0x80 - u'a') * Lanes, beyondZ = word + (0x80 - u'z' - 1) * Lanes;
  word -= ((atLeastA & ~beyondZ) & (0x80 * Lanes)) >> 2;
  std::memcpy(out, &word, sizeof word);
  return true;
}

}  // namespace

void AppendInCapitals(std::u16string& out, std::u16string_view text) {
  // Most names are ASCII: their capitals are written four at a time, then
  // one at a time; the first other character hands the rest to the slower
  // path.
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char16_t* capitals = out.data() + start;
  std::size_t i = 0;
  while (i + 4 <= text.size() && WordInCapitals(text.data() + i, capitals + i)) i += 4;
  for (; i < text.size() && text[i] < 0x80; ++i) {
    const char16_t c = text[i];
    capitals[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
  }
  out.resize(start + i);
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < LatinCapitals.size() && LatinCapitals[c] != 0) {
      out += LatinCapitals[c];
    } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendCapitalOf(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out += c;  // a lone surrogate stays
    } else {
      AppendCapitalOf(out, c);
    }
  }
}

std::u16string TextInCapitals(std::u16string_view text) {
  std::u16string capitals;
  AppendInCapitals(capitals, text);
  return capitals;
}

}  // namespace claves

/*
 * Compares what a person typed with the texts that name each state, both sides folded to capitals
 * without vowel accents. The folded texts are worked out at the first look-up and kept in list
 * order, so the index found is also the entry's index in StateList. One look-up accepts a
 * beginning and prefers codes; the other wants a whole text.
 */
#include "state_lookup.h"

#include <array>
#include <string>
#include <vector>

#include "state_list.h"

namespace claves {
namespace {

// The Latin-1 capital of c, with a vowel's accent dropped.
char16_t Folded(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  // Small letters lie 0x20 above their capitals here, so ñ becomes Ñ and keeps its tilde. 0xF7 is
  // the division sign, which would turn into the multiplication sign.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 0x20);  // à..þ to À..Þ
  if (c >= 0xC0 && c <= 0xC5) return u'A';
  if (c >= 0xC8 && c <= 0xCB) return u'E';
  if (c >= 0xCC && c <= 0xCF) return u'I';
  if (c >= 0xD2 && c <= 0xD6) return u'O';
  if (c >= 0xD9 && c <= 0xDC) return u'U';
  return c;
}

std::u16string_view CodeOf(std::u16string_view entry) { return entry.substr(0, entry.find(u':')); }
// Skips the colon and the space, so each entry needs both.
std::u16string_view NameOf(std::u16string_view entry) { return entry.substr(entry.find(u':') + 2); }

// Every text that names each entry, folded: code, name, whole text, aliases;
// worked out once.
const std::array<std::vector<std::u16string>, StateList.size()>& FoldedNames() {
  static const auto names = [] {
    std::array<std::vector<std::u16string>, StateList.size()> all;
    for (std::size_t i = 0; i < StateList.size(); ++i) {
      const std::u16string_view entry = StateList[i];
      // The code must stay first: FindStateByTyping() reads it at index 0.
      all[i] = {FoldedForLookUp(CodeOf(entry)), FoldedForLookUp(NameOf(entry)), FoldedForLookUp(entry)};
      for (const StateAlias& alias : StateAliases) {
        if (alias.code == CodeOf(entry)) all[i].push_back(FoldedForLookUp(alias.name));
      }
    }
    return all;
  }();
  return names;
}

std::u16string_view Trimmed(std::u16string_view text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace

std::u16string FoldedForLookUp(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = Folded(c);
  return folded;
}

std::optional<std::size_t> FindStateByTyping(std::u16string_view typed) {
  // Every text begins with an empty one, so without this check nothing typed would pick the first
  // state.
  if (typed.empty()) return std::nullopt;
  const std::u16string wanted = FoldedForLookUp(typed);
  const auto& names = FoldedNames();
  // Codes are tried over the whole list first; in one pass "ch" would stop at CHIAPAS before
  // reaching the code CH.
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    if (names[i][0] == wanted) return i;  // its code
  }
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    for (const std::u16string& name : names[i]) {
      if (name.starts_with(wanted)) return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> FindStateByName(std::u16string_view text) {
  const std::u16string wanted = FoldedForLookUp(Trimmed(text));
  if (wanted.empty()) return std::nullopt;
  const auto& names = FoldedNames();
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    for (const std::u16string& name : names[i]) {
      if (name == wanted) return i;
    }
  }
  return std::nullopt;
}

}  // namespace claves

#include "state_lookup.h"

#include <string>
#include <vector>

#include "state_list.h"

namespace claves {
namespace {

// The Latin-1 capital of c, with a vowel's accent dropped.
char16_t Folded(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 0x20);  // à..þ to À..Þ
  if (c >= 0xC0 && c <= 0xC5) return u'A';
  if (c >= 0xC8 && c <= 0xCB) return u'E';
  if (c >= 0xCC && c <= 0xCF) return u'I';
  if (c >= 0xD2 && c <= 0xD6) return u'O';
  if (c >= 0xD9 && c <= 0xDC) return u'U';
  return c;
}

std::u16string_view CodeOf(std::u16string_view entry) { return entry.substr(0, entry.find(u':')); }
std::u16string_view NameOf(std::u16string_view entry) { return entry.substr(entry.find(u':') + 2); }

// Every text that names entry i, folded: code, name, whole text, aliases.
std::vector<std::u16string> NamesOf(std::size_t i) {
  const std::u16string_view entry = StateList[i];
  std::vector<std::u16string> names{FoldedForLookUp(CodeOf(entry)), FoldedForLookUp(NameOf(entry)),
                                    FoldedForLookUp(entry)};
  for (const StateAlias& alias : StateAliases) {
    if (alias.code == CodeOf(entry)) names.push_back(FoldedForLookUp(alias.name));
  }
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
  if (typed.empty()) return std::nullopt;
  const std::u16string wanted = FoldedForLookUp(typed);
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    if (FoldedForLookUp(CodeOf(StateList[i])) == wanted) return i;
  }
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    for (const std::u16string& name : NamesOf(i)) {
      if (name.starts_with(wanted)) return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> FindStateByName(std::u16string_view text) {
  const std::u16string wanted = FoldedForLookUp(Trimmed(text));
  if (wanted.empty()) return std::nullopt;
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    for (const std::u16string& name : NamesOf(i)) {
      if (name == wanted) return i;
    }
  }
  return std::nullopt;
}

}  // namespace claves

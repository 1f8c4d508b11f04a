/*
 * Matches the fields of a list's header to columns by comparing their HeaderKey() forms.
 * FindColumns() places the user's choices first, fills the other columns from HeaderNames, and
 * last checks the two that are needed. The first failure ends the search with a message in error,
 * so at may then be only partly filled and error has to be looked at first.
 */
#include "list_header.h"

#include <algorithm>

#include "state_lookup.h"
#include "text_encoding.h"

namespace claves {
namespace {

// Enough of the header to recognise it, in a message that stays one line.
constexpr std::size_t HeadersShown = 20, CharactersShown = 40;

std::string Quoted(std::u16string_view text) {
  std::u16string shown(text.substr(0, CharactersShown));
  // The ellipsis appears only when something was cut: 40 UTF-16 units are shown whole, 41 are not.
  if (text.size() > CharactersShown) shown += u'…';
  return "«" + Utf8(shown) + "»";
}

std::string HeadersFound(const std::vector<std::u16string>& header) {
  std::string list;
  for (std::size_t i = 0; i < header.size() && i < HeadersShown; ++i) list += (i ? ", " : "") + Quoted(header[i]);
  // A header of 23 fields shows 20 and ends in " y 3 más".
  if (header.size() > HeadersShown) list += " y " + std::to_string(header.size() - HeadersShown) + " más";
  return "tiene " + list;
}

std::string OtherNames(ListColumn column) {
  std::vector<std::u16string_view> names;
  for (const HeaderName& entry : HeaderNames) {
    if (entry.column == column) names.push_back(entry.name);
  }
  std::string text;
  // Starts at 1 because the message has already quoted the column's first name. Four names give "
  // (ni «b», «c» o «d»)"; a column with a single name, such as curp, gives nothing.
  for (std::size_t i = 1; i < names.size(); ++i) {
    text += (i == 1 ? " (ni " : i + 1 == names.size() ? " o " : ", ") + Quoted(names[i]);
  }
  return names.size() > 1 ? text + ")" : text;
}

}  // namespace

std::optional<ListColumn> ColumnByName(std::u16string_view name) {
  const std::u16string key = HeaderKey(name);
  for (std::size_t i = 0; i < ListColumnNames.size(); ++i) {
    const std::string_view column = ListColumnNames[i];
    // The key is in capitals and the column names are lower-case ASCII, so each letter is raised
    // before comparing. Both ends are passed, so lengths must agree too: neither an empty key nor
    // a mere beginning of a name matches.
    if (std::equal(key.begin(), key.end(), column.begin(), column.end(),
                   [](char16_t a, char b) { return a == static_cast<char16_t>(b - 'a' + 'A'); })) {
      // Holds only while ListColumnNames stays in ListColumn's order.
      return static_cast<ListColumn>(i);
    }
  }
  return std::nullopt;
}

std::u16string HeaderKey(std::u16string_view name) {
  std::u16string key = FoldedForLookUp(name);
  std::erase_if(key, [](char16_t c) { return c == u' ' || c == u'_' || c == u'-'; });
  return key;
}

HeaderColumns FindColumns(const std::vector<std::u16string>& header, const std::vector<ColumnChoice>& choices) {
  HeaderColumns found;
  std::vector<std::u16string> keys;
  std::transform(header.begin(), header.end(), std::back_inserter(keys), HeaderKey);
  // Marks the fields already given to a column, so that the search by name does not use them
  // again.
  std::vector<bool> taken(header.size());
  for (const ColumnChoice& choice : choices) {
    const auto field = std::find(keys.begin(), keys.end(), HeaderKey(choice.header));
    const std::string_view name = ListColumnNames[static_cast<std::size_t>(choice.column)];
    if (field == keys.end()) {
      found.error = "la cabecera no tiene la columna " + Quoted(choice.header) + " que nombra --columna " +
                    std::string(name) + "; " + HeadersFound(header);
      return found;
    }
    const auto at = static_cast<std::size_t>(field - keys.begin());
    found.at[static_cast<std::size_t>(choice.column)] = at;
    taken[at] = true;
  }
  for (std::size_t column = 0; column < ListColumnCount; ++column) {
    // Goes through the header's fields in order, so the leftmost one with any of the column's
    // names wins. A column that already has its field, by choice or by name, is passed over.
    for (std::size_t at = 0; at < keys.size() && !found.at[column]; ++at) {
      const bool named = std::any_of(HeaderNames.begin(), HeaderNames.end(), [&](const HeaderName& entry) {
        return static_cast<std::size_t>(entry.column) == column && HeaderKey(entry.name) == keys[at];
      });
      // If the user picks "paterno" for materno, that field no longer serves as Paterno, and
      // without another one the list is refused.
      if (named && !taken[at]) {
        found.at[column] = at;
        taken[at] = true;
      }
    }
  }
  for (const ListColumn needed : {ListColumn::Paterno, ListColumn::Nacimiento}) {
    // Tests whether there is a value, not what it is: field 0 is a proper find.
    if (found.at[static_cast<std::size_t>(needed)]) continue;
    const std::string name(ListColumnNames[static_cast<std::size_t>(needed)]);
    found.error = "la cabecera no tiene la columna «" + name + "»" + OtherNames(needed) + "; " +
                  HeadersFound(header) + "; --columna " + name + "=ENCABEZADO elige otra";
    return found;
  }
  return found;
}

}  // namespace claves

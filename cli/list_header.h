// Finding a list's columns by the names people give them in its header:
// "Apellido Paterno", "primer_apellido" and "PATERNO" all name the paternal
// surname. Names are compared without regard to case, to the accents of
// vowels, or to spaces, "_" and "-".
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace claves {

enum class ListColumn { Paterno, Materno, Nombre, Nacimiento, Sexo, Entidad, Curp, Rfc };
inline constexpr std::size_t ListColumnCount = 8;

// The name of each column as claves names it, in ListColumn's order: the
// first of its header names, and what --columna takes.
inline constexpr std::array<std::string_view, ListColumnCount> ListColumnNames{
    "paterno", "materno", "nombre", "nacimiento", "sexo", "entidad", "curp", "rfc"};

struct HeaderName {
  ListColumn column;
  std::u16string_view name;
};

// The header names that lists use for each column, in the order tried.
inline constexpr std::array<HeaderName, 23> HeaderNames{{
    {ListColumn::Paterno, u"paterno"},
    {ListColumn::Paterno, u"apellido paterno"},
    {ListColumn::Paterno, u"primer apellido"},
    {ListColumn::Paterno, u"apellido1"},
    {ListColumn::Materno, u"materno"},
    {ListColumn::Materno, u"apellido materno"},
    {ListColumn::Materno, u"segundo apellido"},
    {ListColumn::Materno, u"apellido2"},
    {ListColumn::Nombre, u"nombre"},
    {ListColumn::Nombre, u"nombres"},
    {ListColumn::Nombre, u"nombre(s)"},
    {ListColumn::Nacimiento, u"nacimiento"},
    {ListColumn::Nacimiento, u"fecha de nacimiento"},
    {ListColumn::Nacimiento, u"fecha nacimiento"},
    {ListColumn::Nacimiento, u"fecha_nac"},
    {ListColumn::Sexo, u"sexo"},
    {ListColumn::Sexo, u"género"},
    {ListColumn::Entidad, u"entidad"},
    {ListColumn::Entidad, u"estado"},
    {ListColumn::Entidad, u"entidad de nacimiento"},
    {ListColumn::Entidad, u"lugar de nacimiento"},
    {ListColumn::Curp, u"curp"},
    {ListColumn::Rfc, u"rfc"},
}};

// A header named for a column by the user (--columna CAMPO=ENCABEZADO).
struct ColumnChoice {
  ListColumn column;
  std::u16string header;
};

// ColumnByName() is the column that claves names name ("paterno", any
// case); nothing for another name.
std::optional<ListColumn> ColumnByName(std::u16string_view name);

// HeaderKey() is a header name as names are compared: in capitals, without
// the accents of vowels, without spaces, "_" and "-".
std::u16string HeaderKey(std::u16string_view name);

struct HeaderColumns {
  std::array<std::optional<std::size_t>, ListColumnCount> at;  // the field of each column
  std::string error;  // Spanish, UTF-8; empty when the needed columns are there
};

// FindColumns() finds each column in the header's fields (their text): the
// header a choice names, else the first field with one of the column's
// header names. Paterno and nacimiento are needed; the error names a missing
// one and lists the headers found.
HeaderColumns FindColumns(const std::vector<std::u16string>& header, const std::vector<ColumnChoice>& choices);

}  // namespace claves

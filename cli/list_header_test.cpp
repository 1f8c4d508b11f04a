/*
 * Tests the search for columns from three sides: the spellings accepted, which field wins when
 * several could, and the exact text of the errors. Most cases call FindColumns() on a small header
 * and read the result through At(); the last test looks up the columns' own names with
 * ColumnByName().
 */
#include "list_header.h"

#include <gtest/gtest.h>

#include "text_encoding.h"

namespace claves {
namespace {

// Gives nothing for a column that was not found, which compares unequal to any index.
std::optional<std::size_t> At(const HeaderColumns& found, ListColumn column) {
  return found.at[static_cast<std::size_t>(column)];
}

// Each name that lists use, written as people write it, finds its column.
TEST(FindColumns, FindsTheNamesPeopleGiveTheColumns) {
  struct Case {
    std::u16string_view header;
    ListColumn column;
  };
  const Case kCases[] = {
      {u"Apellido Paterno", ListColumn::Paterno},     {u"apellido_paterno", ListColumn::Paterno},
      {u"PRIMER APELLIDO", ListColumn::Paterno},      {u"Apellido1", ListColumn::Paterno},
      {u"apellido-materno", ListColumn::Materno},     {u"Segundo apellido", ListColumn::Materno},
      {u"APELLIDO 2", ListColumn::Materno},           {u"Nombres", ListColumn::Nombre},
      {u"Nombre(s)", ListColumn::Nombre},             {u"Fecha de Nacimiento", ListColumn::Nacimiento},
      {u"fecha_nacimiento", ListColumn::Nacimiento},  {u"FECHA_NAC", ListColumn::Nacimiento},
      {u"Género", ListColumn::Sexo},                  {u"genero", ListColumn::Sexo},
      {u"Estado", ListColumn::Entidad},               {u"Entidad de nacimiento", ListColumn::Entidad},
      {u"Lugar de Nacimiento", ListColumn::Entidad},  {u" nombre", ListColumn::Nombre},
      {u"CURP", ListColumn::Curp},                    {u"Rfc", ListColumn::Rfc},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.header));
    // The "x" puts the header under test in field 1, so finding it cannot be confused with an
    // index of 0.
    std::vector<std::u16string> header{u"x", std::u16string(c.header)};
    // The needed columns are added behind it, unless one of them is under test; without them every
    // case would end in an error.
    if (c.column != ListColumn::Paterno) header.push_back(u"paterno");
    if (c.column != ListColumn::Nacimiento) header.push_back(u"nacimiento");
    const HeaderColumns found = FindColumns(header, {});
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(At(found, c.column), 1u);
  }
}

TEST(FindColumns, TakesTheFirstFieldOfANameAndWhatTheUserNames) {
  // "Apellido" alone is none of the known names, so Paterno falls to field 3. Both "Nombre" and
  // "nombres" name the same column, and field 0 wins by coming first.
  const std::vector<std::u16string> header{u"Nombre", u"Apellido", u"nacimiento", u"paterno", u"nombres", u"Estado civil"};
  HeaderColumns found = FindColumns(header, {});
  EXPECT_EQ(At(found, ListColumn::Nombre), 0u);
  EXPECT_EQ(At(found, ListColumn::Paterno), 3u);
  // Keys are compared whole: ESTADOCIVIL is not ESTADO.
  EXPECT_EQ(At(found, ListColumn::Entidad), std::nullopt);  // "Estado civil" is no state
  // Each choice overrides the field found by name above: Paterno moves from 3 to 1 and Nombre from
  // 0 to 4. The choices go through HeaderKey() as well, so their case need not match the header's.
  found = FindColumns(header, {{ListColumn::Paterno, u"apellido"}, {ListColumn::Nombre, u"NOMBRES"}});
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(At(found, ListColumn::Paterno), 1u);
  EXPECT_EQ(At(found, ListColumn::Nombre), 4u);
}

TEST(FindColumns, AMissingColumnNamesTheHeadersFound) {
  struct Case {
    std::vector<std::u16string> header;
    std::vector<ColumnChoice> choices;
    std::string error;
  };
  // The first header lacks both needed columns, yet only paterno is reported, being checked first.
  // The third has both and still fails, because a choice that names no field is an error by
  // itself. The last has a name of 50 letters, shown as 40 and an ellipsis.
  const Case kCases[] = {
      {{u"Apellido", u"Nombre", u"Fecha"}, {},
       "la cabecera no tiene la columna «paterno» (ni «apellido paterno», «primer apellido» o «apellido1»); tiene "
       "«Apellido», «Nombre», «Fecha»; --columna paterno=ENCABEZADO elige otra"},
      {{u"paterno", u"Fecha"}, {},
       "la cabecera no tiene la columna «nacimiento» (ni «fecha de nacimiento», «fecha nacimiento» o «fecha_nac»); "
       "tiene «paterno», «Fecha»; --columna nacimiento=ENCABEZADO elige otra"},
      {{u"paterno", u"nacimiento"}, {{ListColumn::Sexo, u"Sexo del titular"}},
       "la cabecera no tiene la columna «Sexo del titular» que nombra --columna sexo; tiene «paterno», "
       "«nacimiento»"},
      {{u"paterno", std::u16string(50, u'x')}, {},
       "la cabecera no tiene la columna «nacimiento» (ni «fecha de nacimiento», «fecha nacimiento» o «fecha_nac»); "
       "tiene «paterno», «" + std::string(40, 'x') + "…»; --columna nacimiento=ENCABEZADO elige otra"},
  };
  // The whole message is compared, so a change to the header names of paterno or nacimiento, or to
  // their order, has to be made here too.
  for (const Case& c : kCases) EXPECT_EQ(FindColumns(c.header, c.choices).error, c.error);
}

TEST(ColumnByName, KnowsTheEightColumnsInAnyCase) {
  EXPECT_EQ(ColumnByName(u"paterno"), ListColumn::Paterno);
  EXPECT_EQ(ColumnByName(u"ENTIDAD"), ListColumn::Entidad);
  EXPECT_EQ(ColumnByName(u"Rfc"), ListColumn::Rfc);
  // A header name from lists is not enough here; only the column's own name counts.
  EXPECT_EQ(ColumnByName(u"apellido"), std::nullopt);
  EXPECT_EQ(ColumnByName(u""), std::nullopt);
}

}  // namespace
}  // namespace claves

/*
 * Runs KeysForRow() over rows as people type them and compares both keys, the problems with their
 * full texts, and the accents flag. The first test goes through good and bad cells under different
 * rules. The second checks that names with accents, read without them, give the same keys as names
 * typed plainly.
 */
#include "row_keys.h"

#include <gtest/gtest.h>

#include "text_encoding.h"

namespace claves {
namespace {

// One row, its rules and all that must come out of it. The flag defaults to false, so only the
// rows that expect it name it.
struct Case {
  const char* name;
  PersonCells cells;
  RowRules rules;
  std::u16string_view curp, rfc;
  std::string problems;  // "issue: text" each, joined by " / "
  bool accentsInTheWay = false;
};

// The values follow the order of RowRules: withCurp, withEntidad, withoutAccents. NoState is a
// list without an entidad column, where an empty state goes unnamed.
constexpr RowRules Plain{true, true, false}, WithoutAccents{true, true, true}, NoSex{false, false, false},
                   NoState{true, false, false};

// Joins the problems in the order they were added, so a test also fixes that order: the CURP's
// come before the RFC's.
std::string Problems(const RowKeys& keys) {
  std::string text;
  for (const RowProblem& problem : keys.problems) {
    if (!text.empty()) text += " / ";
    text += std::to_string(static_cast<int>(problem.issue)) + ": " + Utf8(problem.text);
  }
  return text;
}

// The number that Problems() puts before a text, taken from the enum so that the expected strings
// follow it if its values move.
std::string N(RowIssue issue) { return std::to_string(static_cast<int>(issue)) + ": "; }

TEST(KeysForRow, ReadsTheValuesPeopleWriteAndNamesWhatIsWrong) {
  // The same fault sits at character 14 with a state and at 12 without one, because the two
  // letters of the state are missing before it. In both rows the accented É stands where a
  // consonant belongs. The full stop of "MA. GUADALUPE" spoils both keys too, but its flag stays
  // false: no name there holds an accented vowel.
  const Case kCases[] = {
      {"the worked example", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"M", u"JC"}, Plain,
       u"ROME870309MJCBXL07", u"ROME870309K93", ""},
      {"small letters, words and names as spreadsheets hold them",
       {u"robledo", u"muñoz", u"elvira", u"09/03/1987 00:00:00", u"Mujer", u"Jalisco"}, Plain, u"ROME870309MJCBXL07",
       u"ROME870309K93", ""},
      {"CDMX and hombre", {u"OU", u"ROBLEDO", u"AL", u"9-3-87", u"hombre", u"CDMX"}, Plain, u"ORAL870309HDFXBX09",
       u"ORAL870309QWA", ""},
      {"a bad date empties both keys", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-02-30", u"M", u"JC"}, Plain, u"", u"",
       N(RowIssue::BadDate) + "la fecha «1987-02-30» no existe: el mes 2 de 1987 no tiene día 30: la fila queda sin "
                              "claves"},
      {"a bad sex empties the CURP", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"F", u"JC"}, Plain, u"",
       u"ROME870309K93", N(RowIssue::BadSex) + "el sexo «F» no es H ni M (hombre o mujer): la fila queda sin CURP"},
      {"an empty sex", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"", u"JC"}, Plain, u"", u"ROME870309K93",
       N(RowIssue::BadSex) + "falta el sexo: la fila queda sin CURP"},
      {"a bad state empties the CURP", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"M", u"Guadalajara"}, Plain,
       u"", u"ROME870309K93",
       N(RowIssue::BadState) + "la entidad «Guadalajara» no es de la lista (JC, Jalisco, NE para el extranjero, ...): "
                               "la fila queda sin CURP"},
      {"an empty state in a list with states is named",
       {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"M", u""}, Plain, u"ROME870309MBXL0", u"ROME870309K93",
       N(RowIssue::NoState) + "aviso: la entidad está vacía: la CURP queda de 15 caracteres, sin entidad ni dígito "
                              "verificador"},
      {"a list without states gives 15 characters unnamed",
       {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"M", u""}, NoState, u"ROME870309MBXL0", u"ROME870309K93", ""},
      {"without a state the CURP's other pieces are still checked",
       {u"pérez", u"lópez", u"josé", u"1990-01-01", u"H", u""}, NoState, u"PELJ900101H\u00C9\u00D3S0", u"",
       N(RowIssue::InvalidKey) + "aviso: la CURP PELJ900101HÉÓS0 se escribe, pero no es válida: el carácter 12 "
                                 "(«É») debería ser una consonante / " +
           N(RowIssue::NoRfc) + "sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni "
                                "diéresis, sin guiones ni puntos",
       true},
      {"a list without sexes gives no CURP", {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", u"1987-03-09", u"", u""}, NoSex, u"",
       u"ROME870309K93", ""},
      {"accents: the CURP is written and named, the RFC cannot be made",
       {u"pérez", u"lópez", u"josé", u"1990-01-01", u"H", u"JC"}, Plain, u"PELJ900101HJC\u00C9\u00D3S08", u"",
       N(RowIssue::InvalidKey) + "aviso: la CURP PELJ900101HJCÉÓS08 se escribe, pero no es válida: el carácter 14 "
                                 "(«É») debería ser una consonante / " +
           N(RowIssue::NoRfc) + "sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni "
                                "diéresis, sin guiones ni puntos",
       true},
      {"a full stop where a consonant belongs", {u"ROBLEDO", u"MUÑOZ", u"MA. GUADALUPE", u"1987-03-09", u"M", u"JC"},
       Plain, u"ROMM870309MJCBX.03", u"",
       N(RowIssue::InvalidKey) + "aviso: la CURP ROMM870309MJCBX.03 se escribe, pero no es válida: el carácter 16 "
                                 "(«.») debería ser una consonante / " +
           N(RowIssue::NoRfc) + "sin RFC: el carácter «.» no cuenta en el RFC: escriba las letras sin acento ni "
                                "diéresis, sin guiones ni puntos"},
      {"a short RFC is written and named", {u"OU", u"", u"A", u"1983-09-07", u"", u""}, NoSex, u"", u"OA830907FM",
       N(RowIssue::InvalidKey) + "aviso: el RFC OA830907FM se escribe, pero no es válido: tiene 10 caracteres y el "
                                 "RFC de una persona tiene 13"},
      {"no names", {u"", u"", u"", u"1983-09-07", u"H", u"NE"}, Plain, u"", u"",
       N(RowIssue::NoCurp) + "sin CURP: falta el nombre / " + N(RowIssue::NoRfc) + "sin RFC: faltan los nombres"},
  };
  RowKeys keys;  // kept from row to row, as a list does
  // Copied, not referenced: KeysForRow() rewrites the names in the cells, and the table is const.
  for (Case c : kCases) {
    SCOPED_TRACE(c.name);
    // The shared keys make leftovers show: the bad date comes right after a row with both keys,
    // and must still end with both empty.
    KeysForRow(c.cells, c.rules, keys);
    // Compared as UTF-8 so that a failure prints readable text.
    EXPECT_EQ(Utf8(keys.curp), Utf8(c.curp));
    EXPECT_EQ(Utf8(keys.rfc), Utf8(c.rfc));
    EXPECT_EQ(Problems(keys), c.problems);
    EXPECT_EQ(keys.accentsInTheWay, c.accentsInTheWay);
  }
}

// Without accents, a row gives the keys of its names typed without them:
// Ñ stays, and PÉREZ LÓPEZ JOSÉ has the consonants R, P and S (check digit
// from a sum of 2145).
TEST(KeysForRow, WithoutAccentsReadsTheNamesAsIfTypedPlainly) {
  // Each pair is a row with accents and the same row typed without them. The Ñ is kept on both
  // sides, since it is a letter of its own and not an accented vowel; the Ü of ARGÜELLO does
  // become U.
  const std::pair<PersonCells, PersonCells> kRows[] = {
      {{u"pérez", u"lópez", u"josé", u"1990-01-01", u"H", u"JC"}, {u"PEREZ", u"LOPEZ", u"JOSE", u"1990-01-01", u"H", u"JC"}},
      {{u"argüello", u"muñoz", u"ángel", u"1990-01-01", u"H", u"JC"}, {u"ARGUELLO", u"MUÑOZ", u"ANGEL", u"1990-01-01", u"H", u"JC"}},
      {{u"ÍÑIGUEZ", u"ÚRSULO", u"ÓSCAR", u"2001-12-31", u"H", u"NE"}, {u"IÑIGUEZ", u"URSULO", u"OSCAR", u"2001-12-31", u"H", u"NE"}},
  };
  // Two results, because a single one would be overwritten by the second call before the keys
  // could be compared.
  RowKeys folded, plain;
  // By value again, as both rows are changed by the calls.
  for (auto [accented, typed] : kRows) {
    SCOPED_TRACE(Utf8(accented.paterno));
    KeysForRow(accented, WithoutAccents, folded);
    KeysForRow(typed, Plain, plain);
    // The problems and the lengths are checked before the comparison, as two empty keys would also
    // be equal. A whole CURP has 18 characters and a person's RFC 13.
    EXPECT_EQ(folded.problems.size(), 0u) << Problems(folded);
    EXPECT_EQ(folded.curp.size(), 18u);
    EXPECT_EQ(folded.rfc.size(), 13u);
    EXPECT_EQ(folded.curp, plain.curp);
    EXPECT_EQ(folded.rfc, plain.rfc);
    EXPECT_FALSE(folded.accentsInTheWay);
  }
  // One key is spelled out, so that the test does not rest only on two calls agreeing. Its last
  // digit follows from the sum of 2145: the remainder by ten is 5, and 10 - 5 = 5.
  PersonCells jose{u"pérez", u"lópez", u"josé", u"1990-01-01", u"H", u"JC"};
  KeysForRow(jose, WithoutAccents, folded);
  EXPECT_EQ(folded.curp, u"PELJ900101HJCRPS05");
}

}  // namespace
}  // namespace claves

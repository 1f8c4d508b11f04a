// The keys of one row of a list, from its person's cells, and what the user
// must be told of the row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "person_input.h"

namespace claves {

// Why a row is named. The first ones leave the row without a key it should
// have; the last three are warnings: the keys are written, but the user must
// look at them.
enum class RowIssue : std::uint8_t {
  BadDate,
  ExtraFields,
  BadSex,
  BadState,
  NoCurp,
  NoRfc,
  Unwritable,
  NoState,
  InvalidKey,
  ChangedKey,
};
inline constexpr std::size_t RowIssueCount = 10;

inline bool IsWarning(RowIssue issue) { return issue >= RowIssue::NoState; }

struct RowProblem {
  RowIssue issue;
  std::u16string text;  // Spanish
};

// The cells as text; a column that the list lacks is an empty cell.
struct PersonCells {
  std::u16string paterno, materno, nombre, nacimiento, sexo, entidad;
};

// What the list asks of every row.
struct RowRules {
  bool withCurp = true;       // the list has a sexo column
  bool withEntidad = true;    // it has an entidad column: an empty cell is named
  bool withoutAccents = false;
};

struct RowKeys {
  std::u16string curp, rfc;  // bare keys; empty where the row gives none
  std::vector<RowProblem> problems;
  // The names hold an accented vowel, and a key failed or was not valid.
  bool accentsInTheWay = false;
  // Kept from row to row: room for the capitals of the names, the states.
  std::u16string room;
  StateCodes states;
};

// KeysForRow() reads the names in capitals as the windows do, without
// accents if the rules say so. A bad date empties both keys; a bad sex or
// state the CURP only; an empty state gives the 15-character CURP. A key
// that the key checks would not call valid is kept and named. The cells'
// names are left in capitals; keys' room is reused.
void KeysForRow(PersonCells& cells, const RowRules& rules, RowKeys& keys);

}  // namespace claves

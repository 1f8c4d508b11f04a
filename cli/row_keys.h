// The keys of one row of a list, from its person's cells, and what kept a
// key from it.
#pragma once

#include <string>

namespace claves {

// The cells as text; a column that the list lacks is an empty cell.
struct PersonCells {
  std::u16string paterno, materno, nombre, nacimiento, sexo, entidad;
};

struct RowKeys {
  std::u16string curp, rfc;  // bare keys; empty where the row gives none
  std::u16string problem;    // Spanish; empty when the row gave every key it should
};

// KeysForRow() reads the names in capitals as the windows do. A bad date
// empties both keys; a bad sex or state code empties the CURP only; an empty
// state gives the 15-character CURP. withCurp false: no CURP is asked for.
RowKeys KeysForRow(PersonCells cells, bool withCurp);

}  // namespace claves

/*
 * Turns one row's cells into a CURP and an RFC, and collects a Spanish text for each thing the
 * user must know. The date comes first because both keys need it; then the names are put in
 * capitals in place, the CURP is tried if the list has sexes, and the RFC follows whatever became
 * of the CURP. The caller passes the same RowKeys for row after row, so the results are emptied at
 * the start while its room and states stay.
 */
#include "row_keys.h"

#include <utility>

#include "curp_key.h"
#include "key_check.h"
#include "no_key_reason.h"
#include "person_input.h"
#include "rfc_key.h"
#include "text_capitals.h"

namespace claves {
namespace {

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted = u"«";
  quoted.append(text).append(u"»");
  return quoted;
}

std::u16string Number(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// The name turned into its capitals, in the room of a second string that
// the two then trade.
void PutInCapitals(std::u16string& name, std::u16string& room, bool withoutAccents) {
  // The accents go in place: a conditional between the plain name and a
  // new one would copy the name every time.
  if (withoutAccents) name = WithoutAccents(name);
  // Cleared first, as the capitals are appended. After the swap, room holds the old name's
  // storage, ready for the next name.
  room.clear();
  AppendInCapitals(room, name);
  name.swap(room);
}

void Add(RowKeys& keys, RowIssue issue, std::u16string text) { keys.problems.push_back({issue, std::move(text)}); }

}  // namespace

void KeysForRow(PersonCells& cells, const RowRules& rules, RowKeys& keys) {
  keys.curp.clear();
  keys.rfc.clear();
  keys.problems.clear();
  keys.accentsInTheWay = false;
  const auto FB = ParseBirthDate(cells.nacimiento);
  if (!FB) {
    Add(keys, RowIssue::BadDate, BirthDateProblem(cells.nacimiento) + u": la fila queda sin claves");
    // Leaves before the names are touched: after a bad date they stay as they were typed.
    return;
  }
  for (std::u16string* name : {&cells.paterno, &cells.materno, &cells.nombre}) {
    PutInCapitals(*name, keys.room, rules.withoutAccents);
  }
  std::u16string &Ap = cells.paterno, &Am = cells.materno, &Nm = cells.nombre;

  bool keyInTheWay = false;
  if (rules.withCurp) {
    const auto CveSexo = ParseSexCode(cells.sexo);
    const auto CveEnt = keys.states.Code(cells.entidad);
    // Sex is looked at before state, so a row with both wrong is told of the sex only.
    if (!CveSexo) {
      Add(keys, RowIssue::BadSex,
          (cells.sexo.empty() ? u"falta el sexo" : u"el sexo " + Quoted(cells.sexo) + u" no es H ni M (hombre o mujer)") +
              u": la fila queda sin CURP");
    } else if (!CveEnt) {
      Add(keys, RowIssue::BadState,
          u"la entidad " + Quoted(cells.entidad) +
              u" no es de la lista (JC, Jalisco, NE para el extranjero, ...): la fila queda sin CURP");
    } else {
      keys.curp = Calc_CURP(Ap, Am, Nm, *FB, *CveSexo, *CveEnt);
      if (keys.curp.empty()) {
        Add(keys, RowIssue::NoCurp, u"sin CURP: " + WhyNoCurp(Ap, Am, Nm));
      } else if (CveEnt->empty()) {
        if (const std::u16string fault = StatelessCurpFault(keys.curp); !fault.empty()) {
          Add(keys, RowIssue::InvalidKey, u"aviso: la CURP " + keys.curp + u" se escribe, pero no es válida: " + fault);
          keyInTheWay = true;
        } else if (rules.withEntidad) {
          Add(keys, RowIssue::NoState,
              u"aviso: la entidad está vacía: la CURP queda de " + Number(keys.curp.size()) +
                  u" caracteres, sin entidad ni dígito verificador");
        }
      } else if (const std::u16string fault = ComputedKeyFault(keys.curp, KeyKind::Curp); !fault.empty()) {
        Add(keys, RowIssue::InvalidKey, u"aviso: la CURP " + keys.curp + u" se escribe, pero no es válida: " + fault);
        keyInTheWay = true;
      }
    }
  }

  // The RFC takes only names and date, so a bad sex or state does not stop it.
  keys.rfc = Calc_RFC(Ap, Am, Nm, *FB);
  if (keys.rfc.empty()) {
    Add(keys, RowIssue::NoRfc, u"sin RFC: " + WhyNoRfc(Ap, Am, Nm));
    keyInTheWay = true;
  } else if (const std::u16string fault = ComputedKeyFault(keys.rfc, KeyKind::PersonRfc); !fault.empty()) {
    Add(keys, RowIssue::InvalidKey, u"aviso: el RFC " + keys.rfc + u" se escribe, pero no es válido: " + fault);
    keyInTheWay = true;
  }
  // Set only where dropping the accents might help: a key was in the way, the accents were still
  // there, and a name holds an accented vowel.
  keys.accentsInTheWay =
      keyInTheWay && !rules.withoutAccents && (HoldsAccentedVowel(Ap) || HoldsAccentedVowel(Am) || HoldsAccentedVowel(Nm));
}

}  // namespace claves

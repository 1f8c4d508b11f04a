#include "row_keys.h"

#include <algorithm>
#include <utility>

#include "curp_key.h"
#include "no_key_reason.h"
#include "person_input.h"
#include "rfc_key.h"
#include "text_capitals.h"

namespace claves {
namespace {

// Text without small letters or characters beyond ASCII is its own capitals:
// most cells of a list, and no need to go through Qt for them.
std::u16string Capitals(std::u16string text) {
  const bool capitalsAlready =
      std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x80 || (c >= u'a' && c <= u'z'); });
  if (capitalsAlready) return text;
  return TextInCapitals(text);
}

void AddProblem(std::u16string& problems, std::u16string_view problem) {
  if (!problems.empty()) problems += u"; ";
  problems += problem;
}

std::u16string Quoted(const std::u16string& text) { return u"«" + text + u"»"; }

}  // namespace

RowKeys KeysForRow(PersonCells cells, bool withCurp) {
  RowKeys keys;
  const auto FB = ParseBirthDate(cells.nacimiento);
  if (!FB) {
    keys.problem = u"la fecha " + Quoted(cells.nacimiento) +
                   u" no es válida (AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999): la fila queda sin claves";
    return keys;
  }
  // Both key routines leave the parts as passed: the same three serve both
  // keys and the reasons for a missing one.
  std::u16string Ap = Capitals(std::move(cells.paterno)), Am = Capitals(std::move(cells.materno)),
                 Nm = Capitals(std::move(cells.nombre));

  if (withCurp) {
    const auto CveSexo = ParseSexCode(Capitals(cells.sexo));
    const auto CveEnt = ParseStateCode(Capitals(cells.entidad));
    if (!CveSexo) {
      AddProblem(keys.problem, u"el sexo " + Quoted(cells.sexo) + u" no es H ni M: la fila queda sin CURP");
    } else if (!CveEnt) {
      AddProblem(keys.problem,
                 u"la entidad " + Quoted(cells.entidad) + u" no es una del catálogo: la fila queda sin CURP");
    } else {
      keys.curp = Calc_CURP(Ap, Am, Nm, *FB, *CveSexo, *CveEnt);
      if (keys.curp.empty()) AddProblem(keys.problem, u"sin CURP: " + WhyNoCurp(Ap, Am, Nm));
    }
  }

  keys.rfc = Calc_RFC(Ap, Am, Nm, *FB);
  if (keys.rfc.empty()) AddProblem(keys.problem, u"sin RFC: " + WhyNoRfc(Ap, Am, Nm));
  return keys;
}

}  // namespace claves

/*
 * Checks the exact Spanish messages of WhyNoCurp() and WhyNoRfc() against one table of name parts.
 * Each row holds the parts and the text expected from either function, so that one set of names
 * can show how the two keys differ in what they refuse.
 */
#include "no_key_reason.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

TEST(NoKeyReason, NamesWhatTypicallyEmptiesEachKey) {
  // An empty curp or rfc means that the function is not asked for that row. Neither function ever
  // returns an empty text, so the mark cannot hide an expected result.
  struct Case {
    std::u16string_view Ap, Am, Nm, curp, rfc;
  };
  // The rows with several faults pin the order of the checks: Ü in the second part is named before
  // the hyphen in the third. The last two rows set a whole surrogate pair against a lone half.
  const Case kCases[] = {
      {u"ROBLEDO", u"MU\u00D1OZ", u"", u"falta el nombre", u""},
      {u"  ", u"MU\u00D1OZ", u"ELVIRA", u"falta el apellido paterno", u""},
      {u"", u"", u" ", u"falta el nombre", u"faltan los nombres"},
      {u"P\u00C9REZ", u"", u"ANA", u"",
       u"el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos"},
      {u"PEREZ", u"G\u00DCERA", u"ANA-MAR\u00CDA", u"",
       u"el carácter «Ü» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos"},
      {u"O'HARA", u"", u"J.", u"",
       u"el carácter «.» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos"},
      {u"A", u"", u"", u"", u"los nombres son demasiado cortos para la homoclave, o de longitud desmedida"},
      {u"\U0001F600OBLEDO", u"", u"ELVIRA",
       u"el carácter «\U0001F600» no cabe en una CURP: los caracteres fuera del plano básico, como los emojis, no se "
       u"escriben en ella",
       u"el carácter «\U0001F600» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos"},
      {u"ROBLEDO", u"\xD83D", u"ELVIRA",
       u"el carácter «\xD83D» no cabe en una CURP: los caracteres fuera del plano básico, como los emojis, no se "
       u"escriben en ella",
       u""},
  };
  for (const Case& c : kCases) {
    if (!c.curp.empty()) {
      EXPECT_EQ(WhyNoCurp(c.Ap, c.Am, c.Nm), c.curp);
    }
    if (!c.rfc.empty()) {
      EXPECT_EQ(WhyNoRfc(c.Ap, c.Am, c.Nm), c.rfc);
    }
  }
}

}  // namespace
}  // namespace claves

/*
 * Explains in Spanish an empty key by testing the name parts for known causes, one after another,
 * and returning the first that applies. Both public functions look for missing names first, then
 * for a character the key cannot take, and end with a general message when neither is found. They
 * assume that the key routine has already failed and do not run it again.
 */
#include "no_key_reason.h"

#include <algorithm>

#include "rfc_key.h"
#include "text_rules.h"

namespace claves {
namespace {

// The RFC routine passes over apostrophes; every other character needs a value.
bool HasRfcValue(char16_t c) {
  // Only the first character of each table entry is compared; the rest of the entry plays no part
  // here.
  return c == u'\'' || std::any_of(CharValueTable.begin(), CharValueTable.end(),
                                   [c](std::u16string_view entry) { return entry[0] == c; });
}

// The mask keeps the top five bits, so both halves of a pair match: 0xD83D and 0xDE00 each give
// 0xD800.
bool IsSurrogate(char16_t c) { return (c & 0xF800) == 0xD800; }

// The character that starts at code unit at: a pair of surrogates is one
// character to the reader.
std::u16string_view CharacterAt(std::u16string_view text, std::size_t at) {
  // The size is checked before the next unit is read, so a high half at the very end comes back
  // alone. U+1F600 is 0xD83D 0xDE00 and gives both units, so that the message shows a whole
  // character.
  const bool pair = (text[at] & 0xFC00) == 0xD800 && at + 1 < text.size() && (text[at + 1] & 0xFC00) == 0xDC00;
  return text.substr(at, pair ? 2 : 1);
}

// The first character of text without a value, or nothing.
std::u16string_view FirstWithoutValue(std::u16string_view text) {
  const auto found = std::find_if_not(text.begin(), text.end(), HasRfcValue);
  if (found == text.end()) return {};
  return CharacterAt(text, static_cast<std::size_t>(found - text.begin()));
}

}  // namespace

std::u16string WhyNoCurp(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  // The order decides the message when both are blank: the given name is reported.
  if (IsBlank(Nm)) return u"falta el nombre";
  if (IsBlank(Ap)) return u"falta el apellido paterno";
  for (const std::u16string_view part : {Ap, Am, Nm}) {
    const auto surrogate = std::find_if(part.begin(), part.end(), IsSurrogate);
    if (surrogate != part.end()) {
      return u"el carácter «" + std::u16string(CharacterAt(part, static_cast<std::size_t>(surrogate - part.begin()))) +
             u"» no cabe en una CURP: los caracteres fuera del plano básico, como los emojis, no se escriben en ella";
    }
  }
  return u"los nombres no dan una CURP (¿un nombre de longitud desmedida?)";
}

std::u16string WhyNoRfc(std::u16string_view Ap, std::u16string_view Am, std::u16string_view Nm) {
  // One blank part is no fault here; only all three together are.
  if (IsBlank(Ap) && IsBlank(Am) && IsBlank(Nm)) return u"faltan los nombres";
  for (const std::u16string_view part : {Ap, Am, Nm}) {
    const std::u16string_view odd = FirstWithoutValue(part);
    if (!odd.empty()) {
      return u"el carácter «" + std::u16string(odd) +
             u"» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos";
    }
  }
  // Reached by elimination, so the message has to name both remaining causes.
  return u"los nombres son demasiado cortos para la homoclave, o de longitud desmedida";
}

}  // namespace claves

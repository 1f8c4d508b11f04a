#include "key_check.h"

#include <algorithm>

#include "curp_key.h"
#include "person_input.h"
#include "rfc_key.h"
#include "text_rules.h"

namespace claves {
namespace {

constexpr std::size_t CurpLength = 18;
constexpr std::size_t PersonRfcLength = 13;
constexpr std::size_t CompanyRfcLength = 12;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsPlainLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

// The letters of a CURP's first four characters: A to Z and Ñ.
bool IsCurpLetter(char16_t c) { return IsPlainLetter(c) || c == u'\u00D1'; }
// The letters of an RFC's first four characters: also "&".
bool IsRfcLetter(char16_t c) { return IsCurpLetter(c) || c == u'&'; }
// The internal consonants: "Ñ" is written X there.
bool IsCurpConsonant(char16_t c) { return IsPlainLetter(c) && !IsCapitalVowel(c); }
bool IsLetterOrDigit(char16_t c) { return IsPlainLetter(c) || IsDigit(c); }
// What the differentiator can give: 1 to 9, A to Z without O.
bool IsHomoclaveSymbol(char16_t c) { return (IsLetterOrDigit(c) && c != u'0' && c != u'O'); }
bool IsRfcCheckCharacter(char16_t c) { return IsDigit(c) || c == u'A'; }

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted = u"«";
  quoted.append(text).append(u"»");
  return quoted;
}

std::u16string Number(std::size_t n) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return text;
}

// Each check below is true when the key passes it; when not, it writes the
// reason into problem. A valid key, the common case in a list, builds no
// text.

// The character at 1-based position is what fits says. The test is a
// template parameter, so that it is inlined: a list checks two keys a row.
// What the character should be comes as a pointer, measured only on a
// failure: a view made on every call would count the text's length each time.
template <bool (*fits)(char16_t)>
bool Fits(std::u16string_view key, std::size_t position, const char16_t* what, std::u16string& problem) {
  if (fits(key[position - 1])) return true;
  problem = u"el carácter " + Number(position) + u" (" + Quoted(key.substr(position - 1, 1)) + u") debería ser " + what;
  return false;
}

template <bool (*fits)(char16_t)>
bool AllFit(std::u16string_view key, std::size_t first, std::size_t last, const char16_t* what,
            std::u16string& problem) {
  for (std::size_t position = first; position <= last; ++position) {
    if (!Fits<fits>(key, position, what, problem)) return false;
  }
  return true;
}

bool IsLeapInSomeCentury(int yy) { return yy % 4 == 0; }

// "yymmdd" is a real date in some century: 29 February only where some year
// ending in yy is a leap year.
bool IsRealDate(std::u16string_view key, std::u16string& problem) {
  const std::u16string_view date = key.substr(4, 6);
  if (!std::all_of(date.begin(), date.end(), IsDigit)) {
    problem = u"los caracteres 5 a 10 (" + Quoted(date) + u") deberían ser la fecha de nacimiento, AAMMDD";
    return false;
  }
  const auto pair = [&date](std::size_t at) { return (date[at] - u'0') * 10 + (date[at + 1] - u'0'); };
  const int yy = pair(0), mm = pair(2), dd = pair(4);
  constexpr int DaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool real = mm >= 1 && mm <= 12 && dd >= 1 && dd <= DaysIn[mm - 1] &&
                    (mm != 2 || dd != 29 || IsLeapInSomeCentury(yy));
  if (real) return true;
  problem = u"los caracteres 5 a 10 (" + Quoted(date) + u") no son una fecha real, AAMMDD";
  return false;
}

bool HoldsStateCode(std::u16string_view key, std::u16string& problem) {
  if (IsStateCode(key.substr(11, 2))) return true;
  problem = u"los caracteres 12 y 13 (" + Quoted(key.substr(11, 2)) + u") deberían ser la clave de una entidad";
  return false;
}

KeyCheck Invalid(std::u16string reason) { return {KeyVerdict::Invalid, std::move(reason)}; }

bool IsSexLetter(char16_t c) { return c == u'H' || c == u'M'; }

KeyCheck CheckCurp(std::u16string_view key) {
  std::u16string problem;
  const bool shapeHolds = AllFit<IsCurpLetter>(key, 1, 4, u"una letra", problem) && IsRealDate(key, problem) &&
                          Fits<IsSexLetter>(key, 11, u"H o M, el sexo", problem) && HoldsStateCode(key, problem) &&
                          AllFit<IsCurpConsonant>(key, 14, 16, u"una consonante", problem) &&
                          Fits<IsLetterOrDigit>(key, 17, u"una letra o un dígito", problem) &&
                          Fits<IsDigit>(key, 18, u"un dígito, el verificador", problem);
  if (!shapeHolds) return Invalid(std::move(problem));
  const char16_t expected = CurpCheckDigit(key);
  if (key[17] != expected) {
    return Invalid(u"el dígito verificador es " + std::u16string(1, key[17]) + u" y se esperaba " +
                   std::u16string(1, expected));
  }
  return {KeyVerdict::Valid, {}};
}

// A CURP computed without a state: the pieces that stand, without the state
// code and the check digit, which move the consonants two places forward.
bool StatelessCurpHolds(std::u16string_view key, std::u16string& problem) {
  return AllFit<IsCurpLetter>(key, 1, 4, u"una letra", problem) && IsRealDate(key, problem) &&
         Fits<IsSexLetter>(key, 11, u"H o M, el sexo", problem) &&
         AllFit<IsCurpConsonant>(key, 12, 14, u"una consonante", problem) &&
         Fits<IsLetterOrDigit>(key, 15, u"una letra o un dígito", problem);
}

KeyCheck CheckPersonRfc(std::u16string_view key) {
  std::u16string problem;
  const bool shapeHolds =
      AllFit<IsRfcLetter>(key, 1, 4, u"una letra", problem) && IsRealDate(key, problem) &&
      AllFit<IsHomoclaveSymbol>(key, 11, 12, u"de la homoclave (1 a 9 o A a Z sin O)", problem) &&
      Fits<IsRfcCheckCharacter>(key, 13, u"un dígito o A, el verificador", problem);
  if (!shapeHolds) return Invalid(std::move(problem));
  const char16_t expected = RfcCheckCharacter(key.substr(0, 12));
  if (key[12] != expected) {
    return {KeyVerdict::Doubtful, u"el carácter verificador es " + std::u16string(1, key[12]) +
                                      u" y se esperaba " + std::u16string(1, expected) +
                                      u"; algunas claves emitidas no cumplen esta regla"};
  }
  return {KeyVerdict::Valid, {}};
}

}  // namespace

std::u16string ComputedKeyFault(std::u16string_view key, KeyKind kind) {
  const bool curp = kind == KeyKind::Curp;
  const std::size_t length = curp ? CurpLength : PersonRfcLength;
  if (key.size() != length) {
    return u"tiene " + Number(key.size()) + u" caracteres y " + (curp ? u"una CURP" : u"el RFC de una persona") +
           u" tiene " + Number(length);
  }
  const KeyCheck check = CheckKey(key);
  return check.verdict == KeyVerdict::Valid ? u"" : check.reason;
}

std::u16string StatelessCurpFault(std::u16string_view key) {
  if (key.size() != StatelessCurpLength) {
    return u"tiene " + Number(key.size()) + u" caracteres y una CURP sin entidad tiene " + Number(StatelessCurpLength);
  }
  std::u16string problem;
  return StatelessCurpHolds(key, problem) ? u"" : problem;
}

std::u16string BareKey(std::u16string_view typed) {
  const bool dashed = typed.find(u'-') != std::u16string_view::npos;
  if (dashed) {
    // A space inside a key laid out with dashes is one of its characters, as
    // the window shows DA SILVA's consonant.
    typed = Trimmed(typed);
  }
  std::u16string bare;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(bare),
               [dashed](char16_t c) { return c != u'-' && (dashed || c != u' '); });
  return bare;
}

KeyCheck CheckKey(std::u16string_view key) {
  switch (key.size()) {
    case CurpLength:
      return CheckCurp(key);
    case PersonRfcLength:
      return CheckPersonRfc(key);
    case CompanyRfcLength:
      return {KeyVerdict::NotChecked, u"12 caracteres: el RFC de una persona moral; este tipo de clave no se comprueba"};
    case 0:
      return Invalid(u"está vacía");
    default:
      return Invalid(u"tiene " + Number(key.size()) +
                     u" caracteres; una CURP tiene 18 y el RFC de una persona 13");
  }
}

}  // namespace claves

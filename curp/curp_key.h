// The CURP: the 18-character key of the population registry, composed from
// the name parts, the birth date, the sex code and the state code.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace claves {

// Characters valued by their position, from 0; any other character is -1.
inline constexpr std::u16string_view CurpAlphabet = u"0123456789ABCDEFGHIJKLMN\u00D1OPQRSTUVWXYZ";

// Calc_CURP() returns the bare key: 18 characters for complete input, fewer
// when a piece is short (no check digit below 17), and the empty string for a
// missing given name or paternal surname, an invalid date, no letter code
// (BuildLetterCode), a key that would hold half a character (a UTF-16
// surrogate) or memory running out.
// The key is drawn from the parts as NormalizeNameParts would clean them,
// after "¥" is read as "Ñ"; the parts themselves are left as passed.
std::u16string Calc_CURP(std::u16string& Ap, std::u16string& Am, std::u16string& Nm,
                         std::chrono::year_month_day FB, const std::u16string& CveSexo,
                         const std::u16string& CveEnt);

// InternalConsonant() returns the first character after the first that is not
// a capital vowel ("Ñ" gives "X"), or "X" for a part of fewer than 3 characters
// or one with only vowels after its first character.
char16_t InternalConsonant(std::u16string_view part);

// CurpCheckDigit() returns the decimal check digit of the first 17 characters
// of key; a position beyond its end counts as a character outside the alphabet.
char16_t CurpCheckDigit(std::u16string_view key);

// CveStr() returns the text before the first ":" of a state entry, such as
// "JC" for "JC: JALISCO"; the empty string for the empty text or no colon.
std::u16string CveStr(std::u16string_view StrText);

}  // namespace claves

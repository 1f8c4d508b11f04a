// The birth date, sex and state of birth as people write them, on the
// command line or in a list: read into what the key routines take.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "date_typing.h"

namespace claves {

// ParseBirthDate() reads a date in any form the windows' date picker reads
// (09/03/1987, 9-3-87, 09031987, 1987-03-09, ...), with a time of day after
// it as spreadsheets write one ("1987-03-09 00:00:00", "09/03/1987 0:00"),
// blanks around allowed: the real date from 1601 to 9999 that it writes, or
// nothing. A day the month lacks is no date.
std::optional<std::chrono::year_month_day> ParseBirthDate(std::u16string_view text);

// CommonDateFields() reads the two forms that most lists write, AAAA-MM-DD
// and DD/MM/AAAA, without the general reader of the date forms: the same
// fields as ReadDateText() gives them, nothing for any other text.
std::optional<DateFields> CommonDateFields(std::u16string_view text);

// BirthDateProblem() says, in Spanish, why text gives no birth date:
// "la fecha «...» no existe", and so on.
std::u16string BirthDateProblem(std::u16string_view text);

// ParseSexCode() gives "H" or "M" for H, M, hombre, mujer, masculino or
// femenino, in any case, accents optional, blanks around allowed; nothing
// for any other text.
std::optional<std::u16string> ParseSexCode(std::u16string_view text);

// ParseStateCode() gives the two-letter code of the entry of the state list
// that text names (its code, its name, its whole text or an alias, in any
// case, accents optional), the empty code for a blank text, nothing for
// any other text.
std::optional<std::u16string> ParseStateCode(std::u16string_view text);

// IsStateCode() tells whether code is exactly the two-letter code of an
// entry of the state list.
bool IsStateCode(std::u16string_view code);

// StateCodes remembers ParseStateCode()'s answers for the texts it was
// asked: a list names its states in a few dozen ways, and looking a name up
// costs far more than remembering it.
class StateCodes {
 public:
  std::optional<std::u16string> Code(std::u16string_view text);

 private:
  static constexpr std::size_t MostRemembered = 256;
  std::vector<std::pair<std::u16string, std::optional<std::u16string>>> known_;
};

// WithoutAccents() is text with Á, É, Í, Ó, Ú and Ü, and their small letters,
// turned into the plain vowels; Ñ and every other character stay.
std::u16string WithoutAccents(std::u16string_view text);

// HoldsAccentedVowel() tells whether text holds one of the letters that
// WithoutAccents() changes.
bool HoldsAccentedVowel(std::u16string_view text);

}  // namespace claves

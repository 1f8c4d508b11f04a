// The birth date, sex and state of birth as a person's data give them in
// text, on the command line or in a list: read into what the key routines take.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace claves {

// ParseBirthDate() reads "AAAA-MM-DD" or "DD/MM/AAAA" (day and month of one
// or two digits, as spreadsheets write them), spaces around allowed; a real
// date from 1601 to 9999, or nothing.
std::optional<std::chrono::year_month_day> ParseBirthDate(std::u16string_view text);

// ParseSexCode() gives "H" or "M" for a text in capitals that is H or M,
// spaces around allowed; nothing for any other text.
std::optional<std::u16string> ParseSexCode(std::u16string_view capitals);

// ParseStateCode() gives the two-letter code of a text in capitals that is a
// code of the state list ("JC") or one of its entries ("JC: JALISCO"), spaces
// around allowed; the empty code for a blank text; nothing otherwise.
std::optional<std::u16string> ParseStateCode(std::u16string_view capitals);

// IsStateCode() tells whether code is exactly the two-letter code of an
// entry of the state list.
bool IsStateCode(std::u16string_view code);

}  // namespace claves

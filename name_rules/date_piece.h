// The birth date as both keys write it: "yymmdd".
#pragma once

#include <chrono>
#include <string>

namespace claves {

// Appends the year modulo 100, the month and the day, two digits each.
// The date must be valid (year_month_day::ok()).
inline void AppendDatePiece(std::u16string& key, std::chrono::year_month_day date) {
  const int year = static_cast<int>(date.year()) % 100;
  const auto twoDigits = [&key](unsigned value) {
    key += static_cast<char16_t>(u'0' + value / 10);
    key += static_cast<char16_t>(u'0' + value % 10);
  };
  twoDigits(static_cast<unsigned>(year < 0 ? year + 100 : year));
  twoDigits(static_cast<unsigned>(date.month()));
  twoDigits(static_cast<unsigned>(date.day()));
}

}  // namespace claves

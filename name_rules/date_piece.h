// The birth date as both keys write it, "yymmdd", and the range of birth
// dates that the programs take.
#pragma once

#include <array>
#include <chrono>

namespace claves {

inline constexpr std::chrono::year_month_day FirstBirthDate{std::chrono::year{1601}, std::chrono::January,
                                                            std::chrono::day{1}};
inline constexpr std::chrono::year_month_day LastBirthDate{std::chrono::year{9999}, std::chrono::December,
                                                           std::chrono::day{31}};

// InBirthDateRange() tells whether date is a real date from FirstBirthDate
// to LastBirthDate.
inline bool InBirthDateRange(std::chrono::year_month_day date) {
  using std::chrono::sys_days;
  return date.ok() && sys_days{date} >= sys_days{FirstBirthDate} && sys_days{date} <= sys_days{LastBirthDate};
}

// DatePiece() gives the year modulo 100, the month and the day, two digits
// each. The date must be valid (year_month_day::ok()).
inline std::array<char16_t, 6> DatePiece(std::chrono::year_month_day date) {
  const int year = static_cast<int>(date.year()) % 100;
  const unsigned yy = static_cast<unsigned>(year < 0 ? year + 100 : year);
  const unsigned mm = static_cast<unsigned>(date.month()), dd = static_cast<unsigned>(date.day());
  const auto digit = [](unsigned value) { return static_cast<char16_t>(u'0' + value); };
  return {digit(yy / 10), digit(yy % 10), digit(mm / 10), digit(mm % 10), digit(dd / 10), digit(dd % 10)};
}

}  // namespace claves

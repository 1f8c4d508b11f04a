// The birth date as both keys write it, "yymmdd", and the range of birth
// dates that the programs take.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <initializer_list>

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

inline constexpr std::size_t DatePieceLength = 6;

// The two decimal digits of every number from 0 to 99.
inline constexpr auto TwoDigits = [] {
  std::array<std::array<char16_t, 2>, 100> digits{};
  for (std::size_t n = 0; n < digits.size(); ++n) {
    digits[n] = {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
  }
  return digits;
}();

// Writes the year modulo 100, the month and the day, two digits each, from
// out on; returns the end of what it wrote. The date must be valid
// (year_month_day::ok()).
inline char16_t* WriteDatePiece(char16_t* out, std::chrono::year_month_day date) {
  const int year = static_cast<int>(date.year()) % 100;
  for (const unsigned value : {static_cast<unsigned>(year < 0 ? year + 100 : year),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())}) {
    // Both digits in one move.
    std::memcpy(out, TwoDigits[value].data(), sizeof(TwoDigits[value]));
    out += 2;
  }
  return out;
}

}  // namespace claves

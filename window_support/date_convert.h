// The date picker's QDate as the calendar date that the key routines take.
#pragma once

#include <QDate>
#include <chrono>

namespace claves {

inline std::chrono::year_month_day ToYearMonthDay(QDate date) {
  return std::chrono::year{date.year()} / static_cast<unsigned>(date.month()) /
         static_cast<unsigned>(date.day());
}

}  // namespace claves

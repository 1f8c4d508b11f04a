// The date picker's QDate as the calendar date that the key routines take,
// and back.
#pragma once

#include <QDate>
#include <chrono>

namespace claves {

inline std::chrono::year_month_day ToYearMonthDay(QDate date) {
  return std::chrono::year{date.year()} / static_cast<unsigned>(date.month()) /
         static_cast<unsigned>(date.day());
}

inline QDate ToQDate(std::chrono::year_month_day date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace claves

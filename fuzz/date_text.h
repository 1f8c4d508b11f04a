// The "yymmdd" text of a date, written here from the date's fields so the
// fuzz targets can compare the keys' date piece against it.
#pragma once

#include <chrono>
#include <string>

namespace claves::fuzz {

inline std::u16string DateText(std::chrono::year_month_day date) {
  const int fields[] = {static_cast<int>(date.year()) % 100, static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day()))};
  std::u16string text;
  for (const int field : fields) {
    text += static_cast<char16_t>(u'0' + field / 10);
    text += static_cast<char16_t>(u'0' + field % 10);
  }
  return text;
}

}  // namespace claves::fuzz

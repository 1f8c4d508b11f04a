#include "person_input.h"

#include <algorithm>
#include <array>

#include "curp_key.h"
#include "date_piece.h"
#include "state_list.h"
#include "text_rules.h"

namespace claves {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number written by all of text's digits, or -1 for a text that is
// empty, longer than width or holds anything but digits.
int Number(std::u16string_view text, std::size_t width) {
  if (text.empty() || text.size() > width || !std::all_of(text.begin(), text.end(), IsDigit)) return -1;
  int number = 0;
  for (const char16_t c : text) number = number * 10 + (c - u'0');
  return number;
}

std::optional<std::chrono::year_month_day> DateOf(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!InBirthDateRange(date)) return std::nullopt;
  return date;
}

// Each state entry's code as the window's CveStr() takes it, worked out once.
const std::array<std::u16string, StateList.size()>& StateCodes() {
  static const auto codes = [] {
    std::array<std::u16string, StateList.size()> list;
    std::transform(StateList.begin(), StateList.end(), list.begin(), CveStr);
    return list;
  }();
  return codes;
}

}  // namespace

std::optional<std::chrono::year_month_day> ParseBirthDate(std::u16string_view text) {
  text = Trimmed(text);
  if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
    const int year = Number(text.substr(0, 4), 4), month = Number(text.substr(5, 2), 2),
              day = Number(text.substr(8, 2), 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    return DateOf(year, month, day);
  }
  const auto slash1 = text.find(u'/');
  const auto slash2 = slash1 == std::u16string_view::npos ? slash1 : text.find(u'/', slash1 + 1);
  if (slash2 == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view yearText = text.substr(slash2 + 1);
  if (yearText.size() != 4) return std::nullopt;
  const int day = Number(text.substr(0, slash1), 2),
            month = Number(text.substr(slash1 + 1, slash2 - slash1 - 1), 2), year = Number(yearText, 4);
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  return DateOf(year, month, day);
}

std::optional<std::u16string> ParseSexCode(std::u16string_view capitals) {
  capitals = Trimmed(capitals);
  if (capitals == u"H" || capitals == u"M") return std::u16string(capitals);
  return std::nullopt;
}

std::optional<std::u16string> ParseStateCode(std::u16string_view capitals) {
  capitals = Trimmed(capitals);
  if (capitals.empty()) return std::u16string();
  const auto& codes = StateCodes();
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    if (capitals == codes[i] || capitals == StateList[i]) return codes[i];
  }
  return std::nullopt;
}

bool IsStateCode(std::u16string_view code) {
  const auto& codes = StateCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace claves

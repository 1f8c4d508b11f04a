#include "person_input.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

TEST(BirthDate, ReadsBothFormsWithinTheRange) {
  struct Case {
    std::u16string_view text;
    std::optional<year_month_day> want;
  };
  const auto date = [](int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; };
  const Case kCases[] = {
      {u"1987-03-09", date(1987, 3, 9)},
      {u"09/03/1987", date(1987, 3, 9)},
      {u"9/3/1987", date(1987, 3, 9)},
      {u" 2001-12-31 ", date(2001, 12, 31)},
      {u"1601-01-01", date(1601, 1, 1)},
      {u"31/12/9999", date(9999, 12, 31)},
      {u"2000-02-29", date(2000, 2, 29)},
      {u"1600-12-31", std::nullopt},
      {u"1900-02-29", std::nullopt},
      {u"1987-02-30", std::nullopt},
      {u"31/04/1987", std::nullopt},
      {u"1987-13-01", std::nullopt},
      {u"1987-00-10", std::nullopt},
      {u"00/01/1987", std::nullopt},
      {u"1987-3-9", std::nullopt},
      {u"09/03/87", std::nullopt},
      {u"09-03-1987", std::nullopt},
      {u"1987/03/09", std::nullopt},
      {u"001/03/1987", std::nullopt},
      {u"+9/03/1987", std::nullopt},
      {u"1987-03-09T00:00", std::nullopt},
      {u"", std::nullopt},
      {u"hoy", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseBirthDate(c.text), c.want);
  }
}

TEST(SexAndState, AcceptTheListsCodesAndEntriesOnly) {
  struct Case {
    std::u16string_view text;
    std::optional<std::u16string> sex, state;
  };
  const Case kCases[] = {
      {u"H", u"H", std::nullopt},
      {u" M ", u"M", std::nullopt},
      {u"JC", std::nullopt, u"JC"},
      {u"JC: JALISCO", std::nullopt, u"JC"},
      {u"MC: M\u00C9XICO", std::nullopt, u"MC"},
      {u" NE ", std::nullopt, u"NE"},
      {u"NE: EXTRANJERO", std::nullopt, u"NE"},
      {u"", std::nullopt, u""},
      {u"   ", std::nullopt, u""},
      {u"JC:JALISCO", std::nullopt, std::nullopt},
      {u"JC: GUADALAJARA", std::nullopt, std::nullopt},
      {u"MC: MEXICO", std::nullopt, std::nullopt},
      {u"XX", std::nullopt, std::nullopt},
      {u"J", std::nullopt, std::nullopt},
      {u"HM", std::nullopt, std::nullopt},
      {u"0:Masculino", std::nullopt, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseSexCode(c.text), c.sex);
    EXPECT_EQ(ParseStateCode(c.text), c.state);
  }
}

}  // namespace
}  // namespace claves

// The written forms of a birth date, typed from any part of the picker or
// read as a whole text.
#include "date_typing.h"

#include <gtest/gtest.h>

#include <string>

using namespace claves;
using namespace std::chrono;

namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

constexpr year_month_day Held = 1980y / January / 1;

// Each row: a text typed over 1 January 1980 from where typing starts, and
// the date once typing ends; the held date where the text gives none.
struct TypingCase {
  std::u16string_view typed;
  DateSection start;
  year_month_day date;
};

constexpr TypingCase TypingCases[] = {
    {u"09031987", DateSection::Day, 1987y / March / 9},
    {u"090387", DateSection::Day, 1987y / March / 9},
    {u"9/3/87", DateSection::Day, 1987y / March / 9},
    {u"7/9/83", DateSection::Day, 1983y / September / 7},
    {u"1/2/05", DateSection::Day, 2005y / February / 1},
    {u"1/2/29", DateSection::Day, 2029y / February / 1},
    {u"1/2/30", DateSection::Day, 1930y / February / 1},
    {u"150287", DateSection::Day, 1987y / February / 15},
    {u"9.3.1987", DateSection::Day, 1987y / March / 9},
    {u"09-03-1987", DateSection::Day, 1987y / March / 9},
    {u"09/031987", DateSection::Day, 1987y / March / 9},
    {u"1987-03-09", DateSection::Day, 1987y / March / 9},
    {u"1987-3-9", DateSection::Day, 1987y / March / 9},
    {u"1612/12/1", DateSection::Day, 1612y / December / 1},
    {u"31022001", DateSection::Day, 2001y / February / 28},
    {u"00002001", DateSection::Day, 2001y / January / 1},
    {u"15", DateSection::Day, 1980y / January / 15},
    {u"1502", DateSection::Day, 1980y / February / 15},
    {u"/042001", DateSection::Day, 2001y / April / 1},
    // Eight digits are a whole date wherever typing began; fewer fill the
    // parts from there on.
    {u"25121990", DateSection::Month, 1990y / December / 25},
    {u"25121990", DateSection::Year, 1990y / December / 25},
    {u"090387", DateSection::Year, 1987y / March / 9},
    {u"09/03/1987", DateSection::Year, 1987y / March / 9},
    {u"121990", DateSection::Month, 1990y / December / 1},
    {u"05", DateSection::Month, 1980y / May / 1},
    {u"2001", DateSection::Year, 2001y / January / 1},
    {u"87", DateSection::Year, 1987y / January / 1},
    // No date: the held one stays.
    {u"15132001", DateSection::Day, Held},
    {u"15/13/2001", DateSection::Day, Held},
    {u"99/99/1987", DateSection::Day, Held},
    {u"31121600", DateSection::Day, Held},
    {u"15060000", DateSection::Day, Held},
    {u"9/3/198", DateSection::Day, Held},
    {u"9/3/1", DateSection::Day, Held},
    {u"5", DateSection::Year, Held},
    {u"198", DateSection::Year, Held},
    {u"1987", DateSection::Day, Held},
    {u"090319871", DateSection::Day, Held},
    {u"9/3/1987/5", DateSection::Day, Held},
    {u"9 3 1987", DateSection::Day, Held},
    {u"marzo", DateSection::Day, Held},
};

TEST(DateTyping, TypedTextGivesItsDateOrKeepsTheOneHeld) {
  for (const TypingCase& c : TypingCases) {
    SCOPED_TRACE(Narrow(c.typed) + " from part " + std::to_string(static_cast<int>(c.start)));
    DateTyping typing(Held, c.start);
    for (const char16_t key : c.typed) typing.Type(std::u16string_view(&key, 1));
    EXPECT_EQ(typing.FinalDate(), c.date);
    // A paste reads the text as typing it does.
    DateTyping pasted(Held, c.start);
    pasted.Type(c.typed);
    EXPECT_EQ(pasted.FinalDate(), c.date);
  }
}

// Parts that typing does not reach keep the date held, and a day held that
// the typed month lacks becomes its last day.
TEST(DateTyping, PartsNotTypedKeepTheDateHeld) {
  DateTyping month(1983y / August / 31, DateSection::Month);
  month.Type(u"091984");
  EXPECT_EQ(month.FinalDate(), 1984y / September / 30);
  DateTyping year(2000y / February / 29, DateSection::Year);
  year.Type(u"2001");
  EXPECT_EQ(year.FinalDate(), 2001y / February / 28);
}

// While typing goes on, a year counts only once whole, and a text that can
// give no date shows the date held.
TEST(DateTyping, DateSoFarWaitsForAWholeYear) {
  DateTyping typing(Held, DateSection::Day);
  typing.Type(u"150220");
  EXPECT_EQ(typing.DateSoFar(), 1980y / February / 15);
  EXPECT_EQ(typing.Sections().year, (TypedPart{2, 20}));
  EXPECT_EQ(typing.Sections().next, DateSection::Year);
  typing.Type(u"01");
  EXPECT_EQ(typing.DateSoFar(), 2001y / February / 15);

  DateTyping badMonth(Held, DateSection::Day);
  badMonth.Type(u"1513");
  EXPECT_EQ(badMonth.DateSoFar(), Held);
  EXPECT_EQ(badMonth.Sections().month, (TypedPart{2, 13}));
}

// The year first: after its four digits and a separator the month comes next,
// then the day.
TEST(DateTyping, YearFirstMovesOnToTheMonthThenTheDay) {
  DateTyping typing(Held, DateSection::Day);
  typing.Type(u"1987-");
  EXPECT_EQ(typing.Sections().year, (TypedPart{4, 1987}));
  EXPECT_EQ(typing.Sections().next, DateSection::Month);
  typing.Type(u"03");
  EXPECT_EQ(typing.Sections().next, DateSection::Day);
  typing.Type(u"-0");
  EXPECT_FALSE(typing.Sections().complete);
  typing.Type(u"9");
  EXPECT_TRUE(typing.Sections().complete);
  EXPECT_EQ(typing.FinalDate(), 1987y / March / 9);
}

// A text is a whole date once it has filled the year from the day, or closed
// it; from the month or the year it may still go on into a whole date.
TEST(DateTyping, CompleteOnceEveryPartIsTypedFromTheDay) {
  struct Case {
    std::u16string_view typed;
    DateSection start;
    bool complete;
  };
  const Case cases[] = {
      {u"0903198", DateSection::Day, false},   {u"09031987", DateSection::Day, true},
      {u"9/3/87", DateSection::Day, false},    {u"9/3/87/", DateSection::Day, true},
      {u"091987", DateSection::Month, false},  {u"09031987", DateSection::Month, true},
      {u"1987", DateSection::Year, false},     {u"09031987", DateSection::Year, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.typed));
    EXPECT_EQ(FillSections(c.typed, c.start).complete, c.complete);
  }
}

// A whole text read at once, as claves and the web page read it: the picker's
// forms, blanks and line breaks around them, and nothing for a text that
// leaves a part out.
TEST(ReadDateText, ReadsTheFormsAWholeDateIsWrittenIn) {
  struct Case {
    std::u16string_view text;
    std::optional<DateFields> fields;
  };
  const Case cases[] = {
      {u"09031987", DateFields{9, 3, 1987}},
      {u"090387", DateFields{9, 3, 1987}},
      {u"9/3/87", DateFields{9, 3, 1987}},
      {u"1/2/05", DateFields{1, 2, 2005}},
      {u"1987-03-09", DateFields{9, 3, 1987}},
      {u"9.3.1987", DateFields{9, 3, 1987}},
      {u"09-03-1987", DateFields{9, 3, 1987}},
      {u" 09/03/1987\r\n", DateFields{9, 3, 1987}},
      {u"\t09/03/1987\n", DateFields{9, 3, 1987}},
      {u"31/02/2001", DateFields{31, 2, 2001}},
      {u"15/13/2001", DateFields{15, 13, 2001}},
      {u"", std::nullopt},
      {u"15/02", std::nullopt},
      {u"1502", std::nullopt},
      {u"/02/2001", std::nullopt},
      {u"15/02/198", std::nullopt},
      {u"15/02/1", std::nullopt},
      {u"1987", std::nullopt},
      {u"0903198", std::nullopt},
      {u"090319870", std::nullopt},
      {u"09/03/1987 00:00:00", std::nullopt},
      {u"9 de marzo", std::nullopt},
      {u"09/03\n/1987", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(ReadDateText(c.text), c.fields);
  }
}

TEST(ReadDateText, PickerAndExactDatesDifferOnlyOnDaysTheMonthLacks) {
  struct Case {
    std::u16string_view text;
    std::optional<year_month_day> picker;
    std::optional<year_month_day> exact;
  };
  const Case cases[] = {
      {u"09/03/1987", 1987y / March / 9, 1987y / March / 9},
      {u"31/02/2001", 2001y / February / 28, std::nullopt},
      {u"29/02/1900", 1900y / February / 28, std::nullopt},
      {u"29/02/2000", 2000y / February / 29, 2000y / February / 29},
      {u"31/04/2001", 2001y / April / 30, std::nullopt},
      {u"00/00/2001", 2001y / January / 1, std::nullopt},
      {u"15/13/2001", std::nullopt, std::nullopt},
      {u"01/01/1601", 1601y / January / 1, 1601y / January / 1},
      {u"31/12/9999", 9999y / December / 31, 9999y / December / 31},
      {u"31/12/1600", std::nullopt, std::nullopt},
      {u"15/06/0000", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    const auto fields = ReadDateText(c.text);
    ASSERT_TRUE(fields);
    EXPECT_EQ(PickerDate(*fields), c.picker);
    EXPECT_EQ(ExactDate(*fields), c.exact);
  }
}

TEST(FourDigitYear, TwoDigitYearsFallFrom1930To2029) {
  EXPECT_EQ(FourDigitYear(0), 2000);
  EXPECT_EQ(FourDigitYear(29), 2029);
  EXPECT_EQ(FourDigitYear(30), 1930);
  EXPECT_EQ(FourDigitYear(99), 1999);
}

}  // namespace

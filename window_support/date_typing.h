// A birth date typed or pasted as digits and separators, read the same way by
// the windows' date picker, by claves and by the web page.
//
// The forms, typed from the day: day, month and year as eight digits
// (09031987), as six with a two-digit year (090387), or with "/", "-" or "."
// closing a part (9/3/87, 9.3.1987, 09-03-1987); or the year first, its four
// digits followed by a separator (1987-03-09). A year of two digits falls in
// 1930 to 2029. Typing that starts in the month or the year fills those parts
// only, unless more is typed than they hold: then the whole text is read from
// the day, so that eight digits give a whole date wherever typing began.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace claves {

enum class DateSection { Day, Month, Year };

// The digits typed into one part of the date: how many, and the number they
// write.
struct TypedPart {
  int digits = 0;
  int value = 0;
  friend bool operator==(const TypedPart&, const TypedPart&) = default;
};

// What a typed text puts into each part of the date; a part it did not reach
// has no digits.
struct TypedSections {
  TypedPart day;
  TypedPart month;
  TypedPart year;
  // Where the next digit would go; the last part once the text is past it.
  DateSection next = DateSection::Day;
  // Every part typed from the day on, the last one filled or closed: the
  // text is a whole date, and typing can end.
  bool complete = false;
  // False for a text with a character that is no digit or separator, or with
  // more than the parts hold even when read from the day.
  bool readable = true;

  const TypedPart& PartOf(DateSection section) const;
};

// Fills the parts from start on with the text's digits: two for the day and
// the month, four for the year; a separator closes the part being typed, or
// is passed over right after a part that filled itself.
TypedSections FillSections(std::u16string_view typed, DateSection start);

// A date's numbers as written, before any check: the year has its four digits;
// the month and the day may be 0, or more than the month has.
struct DateFields {
  int day;
  int month;
  int year;
  friend bool operator==(const DateFields&, const DateFields&) = default;
};

// The year of a two-digit year, in the hundred years from 1930 to 2029.
int FourDigitYear(int twoDigitYear);

// The date that the picker makes of fields: a day or month of 0 becomes 1,
// and a day the month lacks its last day; a month beyond 12, or a year before
// FirstBirthDate's or after LastBirthDate's, gives nothing.
std::optional<std::chrono::year_month_day> PickerDate(DateFields fields);

// The date that fields write exactly, from FirstBirthDate to LastBirthDate;
// nothing for a day or a month that does not exist.
std::optional<std::chrono::year_month_day> ExactDate(DateFields fields);

// ReadDateText() reads a whole written date, with spaces, tabs and line
// breaks around it: its fields when the text gives day, month and a year of
// two or four digits, in one of the forms above; nothing otherwise.
std::optional<DateFields> ReadDateText(std::u16string_view text);

// The date picker's typing: keys typed, or a text pasted, over the date it
// held when typing began.
class DateTyping {
 public:
  DateTyping(std::chrono::year_month_day held, DateSection start);

  // Digits and separators typed or pasted; any other character makes the
  // text one that gives no date.
  void Type(std::u16string_view keys);

  const TypedSections& Sections() const { return sections_; }

  // The date while typing goes on: the parts typed so far over the date held,
  // a year counting only once it has four digits; the date held when they
  // give no date.
  std::chrono::year_month_day DateSoFar() const;
  // The date once typing ends, when a year of two digits counts too; the date
  // held when the text gives no date.
  std::chrono::year_month_day FinalDate() const;

 private:
  std::chrono::year_month_day DateOf(bool typingEnded) const;

  std::chrono::year_month_day held_;
  DateSection start_;
  std::u16string typed_;
  TypedSections sections_;
};

}  // namespace claves

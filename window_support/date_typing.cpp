/*
 * Turns digits and separators into the parts of a date, and those parts into a calendar date.
 * FillFrom is the one scanner; FillSections runs it from the starting part and, when the text
 * overflows, again from the day. ReadDateText and DateTyping both go through FillSections, so a
 * pasted text and typed keys are read alike. DateTyping then passes its numbers to PickerDate,
 * which clamps them, while ExactDate refuses what does not fit.
 */
#include "date_typing.h"

#include <algorithm>
#include <array>

#include "date_piece.h"

namespace claves {

using namespace std::chrono;

namespace {

constexpr std::array DayFirst{DateSection::Day, DateSection::Month, DateSection::Year};
constexpr std::array YearFirst{DateSection::Year, DateSection::Month, DateSection::Day};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSeparator(char16_t c) { return c == u'/' || c == u'-' || c == u'.'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::size_t WidthOf(DateSection section) { return section == DateSection::Year ? 4 : 2; }

TypedPart& PartIn(TypedSections& sections, DateSection section) {
  switch (section) {
    case DateSection::Day: return sections.day;
    case DateSection::Month: return sections.month;
    case DateSection::Year: return sections.year;
  }
  return sections.day;
}

// Fills the parts in order from start on; nothing when the text holds more
// than they do.
std::optional<TypedSections> FillFrom(std::u16string_view typed, DateSection start) {
  TypedSections sections;
  auto order = DayFirst;
  // An index into order; order.size() means that the last part has been filled or closed.
  std::size_t at = static_cast<std::size_t>(std::find(order.begin(), order.end(), start) - order.begin());
  // True just after a digit that filled its part, so that the slash in 09/03 is passed over and
  // does not close the month as well.
  bool movedOnByItself = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t key = typed[i];
    if (IsDigit(key)) {
      if (at == order.size()) return std::nullopt;
      TypedPart& part = PartIn(sections, order[at]);
      part.value = part.value * 10 + (key - u'0');
      ++part.digits;
      movedOnByItself = static_cast<std::size_t>(part.digits) == WidthOf(order[at]);
      if (movedOnByItself) ++at;
    } else if (IsSeparator(key)) {
      // Four digits from the day, then a separator: the year came first.
      const bool fourDigitsFromTheDay = start == DateSection::Day && i == 4 &&
                                        std::all_of(typed.begin(), typed.begin() + 4, IsDigit);
      // Tested before movedOnByItself, which is also true after four digits. In 1987- the scan has
      // put 19 into the day and 87 into the month, so the year is 19 * 100 + 87, and the scan goes
      // on at the month.
      if (fourDigitsFromTheDay) {
        sections.year = {4, sections.day.value * 100 + sections.month.value};
        sections.day = {};
        sections.month = {};
        order = YearFirst;
        at = 1;
        movedOnByItself = false;
      } else if (movedOnByItself) {
        movedOnByItself = false;
      } else {
        if (at == order.size()) return std::nullopt;
        ++at;
      }
    } else {
      // Returned as a result, not as nullopt, so FillSections does not try again from the day,
      // where the character would be just as unreadable.
      sections.readable = false;
      return sections;
    }
  }
  sections.next = order[std::min(at, order.size() - 1)];
  sections.complete = start == DateSection::Day && at == order.size();
  return sections;
}

}  // namespace

const TypedPart& TypedSections::PartOf(DateSection section) const {
  switch (section) {
    case DateSection::Day: return day;
    case DateSection::Month: return month;
    case DateSection::Year: return year;
  }
  return day;
}

TypedSections FillSections(std::u16string_view typed, DateSection start) {
  if (auto sections = FillFrom(typed, start)) return *sections;
  // More than the parts from start on hold: the text is a whole date.
  if (start != DateSection::Day) {
    // 25121990 typed from the month puts 25 there and 1219 into the year; the next 9 has no place,
    // so the text is read again as 25 December 1990.
    if (auto sections = FillFrom(typed, DateSection::Day)) return *sections;
  }
  TypedSections unreadable;
  unreadable.readable = false;
  return unreadable;
}

int FourDigitYear(int twoDigitYear) { return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }

std::optional<year_month_day> PickerDate(DateFields fields) {
  // This must come first: the last day of a month is defined only for months 1 to 12.
  if (fields.month > 12 || fields.year < static_cast<int>(FirstBirthDate.year()) ||
      fields.year > static_cast<int>(LastBirthDate.year()))
    return std::nullopt;
  const year y{fields.year};
  const month m{static_cast<unsigned>(std::max(fields.month, 1))};
  const unsigned lastDay = static_cast<unsigned>((y / m / last).day());
  return y / m / std::clamp(static_cast<unsigned>(std::max(fields.day, 1)), 1u, lastDay);
}

std::optional<year_month_day> ExactDate(DateFields fields) {
  // Refused before the casts below, where a negative number would wrap to a large unsigned one.
  if (fields.day < 1 || fields.month < 1) return std::nullopt;
  const year_month_day date{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                            day{static_cast<unsigned>(fields.day)}};
  if (!InBirthDateRange(date)) return std::nullopt;
  return date;
}

std::optional<DateFields> ReadDateText(std::u16string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  // The backward search stops at first, so a text of blanks alone gives an empty view, which is
  // refused below for its missing day.
  const auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
  const TypedSections sections = FillSections(std::u16string_view(first, end), DateSection::Day);
  const int yearDigits = sections.year.digits;
  if (!sections.readable || sections.day.digits == 0 || sections.month.digits == 0 ||
      (yearDigits != 2 && yearDigits != 4))
    return std::nullopt;
  const int year = sections.year.value;
  return DateFields{sections.day.value, sections.month.value, yearDigits == 2 ? FourDigitYear(year) : year};
}

DateTyping::DateTyping(year_month_day held, DateSection start) : held_(held), start_(start) {
  sections_.next = start;
}

void DateTyping::Type(std::u16string_view keys) {
  typed_ += keys;
  // The whole text is read again, because a later key can change what earlier ones mean: the
  // separator after 1987 turns day and month into a year.
  sections_ = FillSections(typed_, start_);
}

year_month_day DateTyping::DateSoFar() const { return DateOf(false); }

year_month_day DateTyping::FinalDate() const { return DateOf(true); }

// Parts not typed keep the date held; a day held that the typed month lacks
// becomes its last day.
year_month_day DateTyping::DateOf(bool typingEnded) const {
  if (!sections_.readable) return held_;
  DateFields fields{static_cast<int>(static_cast<unsigned>(held_.day())),
                    static_cast<int>(static_cast<unsigned>(held_.month())), static_cast<int>(held_.year())};
  if (sections_.day.digits > 0) fields.day = sections_.day.value;
  if (sections_.month.digits > 0) fields.month = sections_.month.value;
  const int yearDigits = sections_.year.digits;
  if (yearDigits == 4) {
    fields.year = sections_.year.value;
  } else if (yearDigits > 0 && typingEnded) {
    // One or three digits are no year, so the whole entry is dropped. During typing they leave
    // only the year as held: 9/3/1 over 1 January 1980 shows 9 March 1980, but ends as 1 January.
    if (yearDigits != 2) return held_;
    fields.year = FourDigitYear(sections_.year.value);
  }
  return PickerDate(fields).value_or(held_);
}

}  // namespace claves

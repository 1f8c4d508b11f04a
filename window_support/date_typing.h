// A date typed section by section (day, month, year) as digits. The typed
// numbers are kept apart from the date they give, so that a day the month
// shown at that moment lacks (31 while February is shown) still reaches the
// month typed next, and the date never depends on what was shown before.
#pragma once

#include <chrono>

#include "date_piece.h"

namespace claves {

enum class DateSection { Day, Month, Year };

class DateTyping {
 public:
  // Starts typing over the date shown, in the given section.
  DateTyping(std::chrono::year_month_day shown, DateSection section);

  // A digit 0 to 9 goes into the current section; once the section holds
  // all its digits (two, two, four), typing goes on in the next one.
  void TypeDigit(int digit);
  // A separator ("/", "-", ".") closes the current section and moves to the
  // next, except right after a full section has moved on by itself.
  void TypeSeparator();
  // Typing ends: a year typed only in part counts as typed.
  void Finish();

  DateSection Section() const { return section_; }
  // How many digits the current section holds so far, and their number.
  int TypedDigits() const { return typedDigits_; }
  int TypedNumber() const { return typedNumber_; }

  // The date that the typed sections give: a day the month lacks becomes
  // the month's last day, and the whole is kept inside the picker's range.
  // A year still being typed does not count until it is whole.
  std::chrono::year_month_day Date() const;

 private:
  void CloseSection();

  int day_;
  int month_;
  int year_;
  DateSection section_;
  int typedDigits_ = 0;
  int typedNumber_ = 0;
  bool movedOnByItself_ = false;
};

// The number of digits that section takes.
int DigitsOf(DateSection section);

}  // namespace claves

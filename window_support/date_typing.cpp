#include "date_typing.h"

#include <algorithm>

namespace claves {

using namespace std::chrono;

int DigitsOf(DateSection section) { return section == DateSection::Year ? 4 : 2; }

DateTyping::DateTyping(year_month_day shown, DateSection section)
    : day_(static_cast<int>(static_cast<unsigned>(shown.day()))),
      month_(static_cast<int>(static_cast<unsigned>(shown.month()))),
      year_(static_cast<int>(shown.year())),
      section_(section) {}

void DateTyping::TypeDigit(int digit) {
  typedNumber_ = typedNumber_ * 10 + digit;
  ++typedDigits_;
  if (section_ == DateSection::Day) day_ = typedNumber_;
  if (section_ == DateSection::Month) month_ = typedNumber_;
  movedOnByItself_ = typedDigits_ == DigitsOf(section_);
  if (movedOnByItself_) CloseSection();
}

void DateTyping::TypeSeparator() {
  if (!movedOnByItself_) CloseSection();
  movedOnByItself_ = false;
}

void DateTyping::Finish() {
  if (section_ == DateSection::Year && typedDigits_ > 0) year_ = typedNumber_;
  typedDigits_ = 0;
  typedNumber_ = 0;
}

void DateTyping::CloseSection() {
  Finish();
  if (section_ == DateSection::Day) section_ = DateSection::Month;
  else if (section_ == DateSection::Month) section_ = DateSection::Year;
}

year_month_day DateTyping::Date() const {
  const year y{year_};
  const month m{static_cast<unsigned>(std::clamp(month_, 1, 12))};
  const auto lastDay = static_cast<int>(static_cast<unsigned>((y / m / last).day()));
  const year_month_day typed{y, m, day{static_cast<unsigned>(std::clamp(day_, 1, lastDay))}};
  if (sys_days{typed} < sys_days{FirstBirthDate}) return FirstBirthDate;
  if (sys_days{typed} > sys_days{LastBirthDate}) return LastBirthDate;
  return typed;
}

}  // namespace claves

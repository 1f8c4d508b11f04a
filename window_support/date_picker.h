// The birth-date picker: always holds a date between 1 January 1601 and
// 31 December 9999, starts at 1 January 1980, shown as dd/MM/yyyy with a
// calendar popup that F4 and Alt+Down open.
//
// Typed digits and separators are taken here rather than by QDateEdit, which
// checks each section against the date shown at that moment and so sends
// the digits of a day that the shown month lacks into the next section, and
// drops digits typed over a whole-text selection. Eight digits typed in a
// row therefore always give that date (see DateTyping).
#pragma once

#include <QDateEdit>
#include <optional>

#include "date_typing.h"

namespace claves {

class DatePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit DatePicker(QWidget* parent);

 protected:
  // Tab and Shift+Tab leave the picker at once; Left and Right walk its parts.
  bool focusNextPrevChild(bool next) override;
  // Entering the picker from either side selects the day, so that eight typed
  // digits fill day, month and year.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A click into the text ends the typing: the next digit starts in the
  // section clicked. Escape in the calendar keeps the date it opened on.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Stepping (arrow keys, wheel, the arrows' buttons) ends the typing, so
  // that the next digit starts from the stepped date.
  void stepBy(int steps) override;
  // While a section is being typed it shows the digits typed so far.
  QString textFromDateTime(const QDateTime& dateTime) const override;

 private:
  void TypeKey(QChar key);
  void ShowTyping();
  void EndTyping();
  void OpenCalendar();

  std::optional<DateTyping> typing_;
  QDate dateAtCalendarOpen_;
  bool calendarCancelled_ = false;
};

}  // namespace claves

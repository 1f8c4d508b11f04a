// The birth-date picker: always holds a date between 1 January 1601 and
// 31 December 9999, starts at 1 January 1980, shown as dd/MM/yyyy with a
// calendar popup that F4 and Alt+Down open.
//
// Typed digits and separators, and pasted or dropped text, are taken here
// rather than by QDateEdit, which checks each section against the date shown
// at that moment, drops digits typed over a whole-text selection and refuses
// any paste but its own display form. DateTyping reads them, as claves and
// the web page read a written date; a text that gives no date brings back the
// date held before it. The wheel changes the date only while the picker has
// the focus, so that scrolling past the form changes nothing.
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
  void childEvent(QChildEvent* event) override;
  // Stepping (arrow keys, wheel, the arrows' buttons) ends the typing, so
  // that the next digit starts from the stepped date.
  void stepBy(int steps) override;
  void wheelEvent(QWheelEvent* event) override;
  // QAbstractSpinBox's menu, with "Pegar" reading the text as a paste does.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // While a section is being typed it shows the digits typed so far.
  QString textFromDateTime(const QDateTime& dateTime) const override;

 private:
  void StartTyping();
  void TypeKey(QChar key);
  void PasteText(const QString& text);
  void EndTyping();
  void OpenCalendar();

  std::optional<DateTyping> typing_;
  QDate dateAtCalendarOpen_;
  bool calendarCancelled_ = false;
};

}  // namespace claves

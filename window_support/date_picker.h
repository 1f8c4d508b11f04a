// The birth-date picker: always holds a date between 1 January 1601 and
// 31 December 9999, starts at 1 January 1980, shown as dd/MM/yyyy with a
// calendar popup.
#pragma once

#include <QDateEdit>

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
};

}  // namespace claves

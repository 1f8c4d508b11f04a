#include "date_picker.h"

#include <QFocusEvent>

namespace claves {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
  setDate(QDate(1980, 1, 1));
}

bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::focusInEvent(QFocusEvent* event) {
  QDateEdit::focusInEvent(event);
  if (event->reason() == Qt::BacktabFocusReason) setSelectedSection(DaySection);
}

}  // namespace claves

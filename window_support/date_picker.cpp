#include "date_picker.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "date_convert.h"
#include "key_press_modifiers.h"

namespace claves {
namespace {

// Where each section stands in the text "dd/MM/yyyy".
int PositionOf(DateSection section) {
  switch (section) {
    case DateSection::Day: return 0;
    case DateSection::Month: return 3;
    case DateSection::Year: return 6;
  }
  return 0;
}

QDateTimeEdit::Section ToQtSection(DateSection section) {
  switch (section) {
    case DateSection::Day: return QDateTimeEdit::DaySection;
    case DateSection::Month: return QDateTimeEdit::MonthSection;
    case DateSection::Year: return QDateTimeEdit::YearSection;
  }
  return QDateTimeEdit::DaySection;
}

bool IsDigit(QChar key) { return key >= u'0' && key <= u'9'; }
bool IsSeparator(QChar key) { return key == u'/' || key == u'-' || key == u'.'; }

// Keys that only change how the next key is read; they end no typing.
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
         key == Qt::Key_Meta || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setDateRange(ToQDate(FirstBirthDate), ToQDate(LastBirthDate));
  setDate(QDate(1980, 1, 1));
  lineEdit()->installEventFilter(this);
  calendarWidget()->window()->installEventFilter(this);
}

bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::focusInEvent(QFocusEvent* event) {
  typing_.reset();
  QDateEdit::focusInEvent(event);
  if (event->reason() == Qt::BacktabFocusReason) setSelectedSection(DaySection);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
  EndTyping();
  QDateEdit::focusOutEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
      (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
    EndTyping();
    OpenCalendar();
    return;
  }
  // A digit or separator types as a name box's character would, Shift or
  // AltGr included; with Ctrl, Alt or Meta it is a shortcut.
  const QString text = event->text();
  if (text.size() == 1 && (IsDigit(text[0]) || IsSeparator(text[0])) &&
      TypesItsText(modifiers, event->key(), text)) {
    TypeKey(text[0]);
    return;
  }
  if (!IsModifierKey(event->key())) EndTyping();
  QDateEdit::keyPressEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    EndTyping();
  } else if (watched == calendarWidget()->window()) {
    // Walking the calendar sets the date as it goes, and QDateEdit takes the
    // last date walked to as the one to go back to; Escape goes back to the
    // date held when the calendar opened.
    if (event->type() == QEvent::Show) {
      dateAtCalendarOpen_ = date();
      calendarCancelled_ = false;
    } else if (event->type() == QEvent::KeyPress) {
      if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) calendarCancelled_ = true;
    } else if (event->type() == QEvent::Hide && calendarCancelled_) {
      setDate(dateAtCalendarOpen_);
    }
  }
  return QDateEdit::eventFilter(watched, event);
}

void DatePicker::stepBy(int steps) {
  EndTyping();
  QDateEdit::stepBy(steps);
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const {
  QString text = QDateEdit::textFromDateTime(dateTime);
  if (typing_ && typing_->TypedDigits() > 0) {
    const int digits = DigitsOf(typing_->Section());
    text.replace(PositionOf(typing_->Section()), digits,
                 QStringLiteral("%1").arg(typing_->TypedNumber(), digits, 10, QLatin1Char('0')));
  }
  return text;
}

void DatePicker::TypeKey(QChar key) {
  if (!typing_) {
    // Over the whole text (Ctrl+A, or a selection across it) typing starts at
    // the day; otherwise in the section that holds the cursor.
    const bool wholeText = lineEdit()->selectedText().size() == lineEdit()->text().size();
    const Section current = currentSection();
    const DateSection start = wholeText || current == DaySection ? DateSection::Day
                              : current == MonthSection          ? DateSection::Month
                              : current == YearSection           ? DateSection::Year
                                                                 : DateSection::Day;
    typing_.emplace(ToYearMonthDay(date()), start);
  }
  if (IsSeparator(key)) {
    typing_->TypeSeparator();
  } else {
    typing_->TypeDigit(key.digitValue());
  }
  ShowTyping();
}

void DatePicker::ShowTyping() {
  setDate(ToQDate(typing_->Date()));
  setSelectedSection(ToQtSection(typing_->Section()));
}

void DatePicker::EndTyping() {
  if (!typing_) return;
  typing_->Finish();
  const QDate typed = ToQDate(typing_->Date());
  typing_.reset();
  setDate(typed);
}

// QDateEdit opens its calendar only when the mouse presses its arrow; the
// keys open it through that same path.
void DatePicker::OpenCalendar() {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
  QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QDateEdit::mousePressEvent(&press);
}

}  // namespace claves

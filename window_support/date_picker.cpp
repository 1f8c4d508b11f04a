#include "date_picker.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "date_convert.h"
#include "date_piece.h"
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

int WidthOf(DateSection section) { return section == DateSection::Year ? 4 : 2; }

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
  // The wheel reaches the picker only once it has the focus.
  setFocusPolicy(Qt::StrongFocus);
  lineEdit()->installEventFilter(this);
}

// The calendar's popup is made when it first opens, not with the picker:
// making it loads image plugins and icon engines for its arrows, which the
// program's start need not wait for. It is watched from just before it shows.
void DatePicker::childEvent(QChildEvent* event) {
  QDateEdit::childEvent(event);
  if (event->type() == QEvent::ChildPolished && event->child()->isWidgetType() &&
      static_cast<QWidget*>(event->child())->isWindow())
    event->child()->installEventFilter(this);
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
  if (event->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text());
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
  if (watched == lineEdit()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        EndTyping();
        break;
      // A middle click pastes the X selection, and dropped text is pasted.
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
          PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
          return true;
        }
        break;
      case QEvent::Drop:
        if (const auto* drop = static_cast<QDropEvent*>(event); drop->mimeData()->hasText()) {
          PasteText(drop->mimeData()->text());
          event->accept();
          return true;
        }
        break;
      default:
        break;
    }
  } else {  // the calendar's popup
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

void DatePicker::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QDateEdit::wheelEvent(event);
}

void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
  EndTyping();
  QMenu* menu = lineEdit()->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // QLineEdit names none of its entries; "Pegar" is found by Qt's own text.
  const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* entry : menu->actions()) {
    if (entry->text().section(u'\t', 0, 0) != pasteText) continue;
    entry->setObjectName(QStringLiteral("edit-paste"));
    entry->disconnect();
    connect(entry, &QAction::triggered, this, [this] { PasteText(QGuiApplication::clipboard()->text()); });
  }
  menu->addSeparator();
  const StepEnabled steps = stepEnabled();
  QAction* up = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
  up->setEnabled(steps & StepUpEnabled);
  connect(up, &QAction::triggered, this, [this] { stepBy(1); });
  QAction* down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"));
  down->setEnabled(steps & StepDownEnabled);
  connect(down, &QAction::triggered, this, [this] { stepBy(-1); });
  menu->popup(event->globalPos());
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const {
  QString text = QDateEdit::textFromDateTime(dateTime);
  if (!typing_) return text;
  for (const DateSection section : {DateSection::Day, DateSection::Month, DateSection::Year}) {
    const TypedPart& part = typing_->Sections().PartOf(section);
    if (part.digits == 0) continue;
    const int width = WidthOf(section);
    text.replace(PositionOf(section), width, QStringLiteral("%1").arg(part.value, width, 10, QLatin1Char('0')));
  }
  return text;
}

void DatePicker::StartTyping() {
  if (typing_) return;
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

void DatePicker::TypeKey(QChar key) {
  StartTyping();
  const char16_t typed = key.unicode();
  typing_->Type(std::u16string_view(&typed, 1));
  const DateSection next = typing_->Sections().next;
  if (typing_->Sections().complete) {
    EndTyping();
    setSelectedSection(ToQtSection(next));
    return;
  }
  setDate(ToQDate(typing_->DateSoFar()));
  // Selected by its place in "dd/MM/yyyy": QDateEdit finds its sections by
  // parsing the text shown, which a part typed out of its range (month 13)
  // leaves unparsed.
  lineEdit()->setSelection(PositionOf(next), WidthOf(next));
}

// A pasted text is typed where the paste lands, without the blanks and line
// breaks that a spreadsheet's cell brings, and ends the typing at once.
void DatePicker::PasteText(const QString& text) {
  StartTyping();
  typing_->Type(text.trimmed().toStdU16String());
  EndTyping();
}

void DatePicker::EndTyping() {
  if (!typing_) return;
  const QDate typed = ToQDate(typing_->FinalDate());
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

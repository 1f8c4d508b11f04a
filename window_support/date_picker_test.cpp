// The birth-date picker driven by real key and mouse events on an X server:
// typed dates, separators, dates that do not exist, the range, and the
// calendar opened and worked from the keyboard.
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "application_setup.h"
#include "date_picker.h"
#include "gui_test_support.h"
#include "key_window.h"
#include "window_fonts.h"

using namespace claves;
using namespace claves::testing;

namespace {

// A window with the picker between two boxes, so that the focus can come in
// from either side, and a default button that Enter presses.
struct PickerWindow {
  PickerWindow() : window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25)) {
    before = new QLineEdit(&window);
    picker = new DatePicker(&window);
    after = new QLineEdit(&window);
    button = new QPushButton(QStringLiteral("Calcular"), &window);
    before->setGeometry(10, 100, 100, 21);
    picker->setGeometry(10, 130, 89, 21);
    after->setGeometry(10, 160, 100, 21);
    button->setGeometry(10, 200, 65, 25);
    button->setDefault(true);
    QWidget::setTabOrder(before, picker);
    QWidget::setTabOrder(picker, after);
    QWidget::setTabOrder(after, button);
  }

  KeyWindow window;
  QLineEdit* before;
  DatePicker* picker;
  QLineEdit* after;
  QPushButton* button;
};

}  // namespace

class DatePickerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  // Each row: the date held before, what the user does (see
  // DriveDatePicker; the focus starts in the box before the picker, or in
  // the one after it for Shift+Tab), and the date the picker must hold and
  // show then and after the focus has left.
  void typedDigitsGiveTheTypedDate_data() {
    QTest::addColumn<QDate>("held");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QDate>("typed");
    const QDate feb15(2001, 2, 15);
    QTest::newRow("typed again after Shift+Tab back, over February")
        << QDate(1980, 1, 1) << "Tab, 15022001, Tab, Shift+Tab, 31122001" << QDate(2001, 12, 31);
    QTest::newRow("31 March over 30 April") << QDate(1987, 4, 30) << "Tab, 31031987" << QDate(1987, 3, 31);
    QTest::newRow("30 January over 28 February") << QDate(1999, 2, 28) << "Tab, 30011999" << QDate(1999, 1, 30);
    QTest::newRow("31 October over 30 September by Shift+Tab")
        << QDate(1990, 9, 30) << "Shift+Tab, 31101990" << QDate(1990, 10, 31);
    QTest::newRow("leap day over a common February") << QDate(2001, 2, 28) << "Tab, 29022000" << QDate(2000, 2, 29);
    QTest::newRow("after Ctrl+A") << QDate(1987, 4, 30) << "Tab, click year, Ctrl+A, 31121987"
                                  << QDate(1987, 12, 31);
    QTest::newRow("after Ctrl+A entering by Shift+Tab")
        << QDate(1983, 9, 7) << "Shift+Tab, Ctrl+A, 31081983" << QDate(1983, 8, 31);
    QTest::newRow("click on the day from outside") << feb15 << "click day, 31122001" << QDate(2001, 12, 31);
    QTest::newRow("click on the day after typing")
        << feb15 << "Tab, 3003, click day, 31" << QDate(2001, 3, 31);
    QTest::newRow("click on the month, going on into the year")
        << QDate(1983, 8, 31) << "click month, 091984" << QDate(1984, 9, 30);
    QTest::newRow("a new click starts from the date shown")
        << QDate(1983, 8, 31) << "Tab, click month, 04, pause, click month, 10" << QDate(1983, 10, 30);
    QTest::newRow("click on the year of a leap day") << QDate(2000, 2, 29) << "click year, 2001" << QDate(2001, 2, 28);
    QTest::newRow("slashes") << feb15 << "Tab, 4/5/1987" << QDate(1987, 5, 4);
    QTest::newRow("dashes after whole sections") << feb15 << "Tab, 09-09-1983" << QDate(1983, 9, 9);
    QTest::newRow("dots, one digit each") << feb15 << "Tab, 9.9.1983" << QDate(1983, 9, 9);
    QTest::newRow("separator first moves on to the month") << feb15 << "Tab, /, 042001" << QDate(2001, 4, 15);
    QTest::newRow("31 February") << QDate(1980, 1, 1) << "Tab, 31022001" << QDate(2001, 2, 28);
    QTest::newRow("29 February of a common year") << QDate(1980, 1, 1) << "Tab, 29021900" << QDate(1900, 2, 28);
    QTest::newRow("31 April") << QDate(1980, 1, 1) << "Tab, 31042001" << QDate(2001, 4, 30);
    QTest::newRow("31 September") << QDate(1980, 1, 1) << "Tab, 31091983" << QDate(1983, 9, 30);
    QTest::newRow("month 13 keeps the date held") << QDate(1980, 1, 1) << "Tab, 15132001" << QDate(1980, 1, 1);
    QTest::newRow("day and month 00") << QDate(1980, 1, 1) << "Tab, 00002001" << QDate(2001, 1, 1);
    QTest::newRow("first day") << QDate(1980, 1, 1) << "Tab, 01011601" << QDate(1601, 1, 1);
    QTest::newRow("last day") << QDate(1980, 1, 1) << "Tab, 31129999" << QDate(9999, 12, 31);
    QTest::newRow("before the first day keeps the date held")
        << QDate(1980, 1, 1) << "Tab, 31121600" << QDate(1980, 1, 1);
    QTest::newRow("year 0000 keeps the date held") << QDate(1980, 1, 1) << "Tab, 15060000" << QDate(1980, 1, 1);
    QTest::newRow("two-digit year, then Tab") << QDate(1980, 1, 1) << "Tab, 150287, Tab" << QDate(1987, 2, 15);
    // Years of two digits, eight digits from any part, the year first.
    const QDate march9(1987, 3, 9);
    QTest::newRow("9/3/87 after Ctrl+A") << QDate(1980, 1, 1) << "Tab, Ctrl+A, 9/3/87, Tab" << march9;
    QTest::newRow("090387 after Ctrl+A") << QDate(1980, 1, 1) << "Tab, Ctrl+A, 090387, Tab" << march9;
    QTest::newRow("7/9/83") << QDate(1980, 1, 1) << "Tab, 7/9/83, Tab" << QDate(1983, 9, 7);
    QTest::newRow("1/2/05") << QDate(1980, 1, 1) << "Tab, 1/2/05, Tab" << QDate(2005, 2, 1);
    QTest::newRow("eight digits after a click on the month")
        << march9 << "click month, 25121990" << QDate(1990, 12, 25);
    QTest::newRow("eight digits after a click on the year") << march9 << "click year, 25121990" << QDate(1990, 12, 25);
    QTest::newRow("the year first") << QDate(1980, 1, 1) << "Tab, 1987-03-09" << march9;
    QTest::newRow("15/13/2001 keeps the date held") << march9 << "Tab, 15/13/2001" << march9;
    QTest::newRow("99/99/1987 keeps the date held") << march9 << "Tab, 99/99/1987" << march9;
    QTest::newRow("a year of one digit keeps the date held") << march9 << "click year, 5, Tab" << march9;
    QTest::newRow("a year of three digits keeps the date held") << march9 << "click year, 198, Tab" << march9;
    QTest::newRow("9/3/198 keeps the date held") << QDate(2001, 2, 15) << "Tab, 9/3/198, Tab" << QDate(2001, 2, 15);
  }
  void typedDigitsGiveTheTypedDate() {
    QFETCH(QDate, held);
    QFETCH(QString, steps);
    QFETCH(QDate, typed);
    PickerWindow w;
    w.picker->setDate(held);
    QVERIFY(ShowActive(w.window));
    (steps.startsWith("Shift+Tab") ? w.after : w.before)->setFocus();
    DriveDatePicker(*w.picker, steps);
    QCOMPARE(w.picker->date(), typed);
    QCOMPARE(w.picker->text(), typed.toString("dd/MM/yyyy"));
    if (w.picker->hasFocus()) PressKey(Qt::Key_Tab);
    QVERIFY(w.after->hasFocus());
    QCOMPARE(w.picker->date(), typed);
    QCOMPARE(w.picker->text(), typed.toString("dd/MM/yyyy"));
  }

  // Each row: how the text is pasted, where (the day after Tab, or the
  // year clicked), the text, and the date then held over 1 January 1980. A
  // paste reads the text as typing it would, blanks and line breaks around
  // it removed; a text that gives no date leaves the date held.
  void pasteReadsTheTextAsTypingDoes_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("pasted");
    const QDate march9(1987, 3, 9);
    const QDate held(1980, 1, 1);
    QTest::newRow("eight digits") << "Ctrl+V" << "Tab" << "09031987" << march9;
    QTest::newRow("a spreadsheet cell") << "Ctrl+V" << "Tab" << "09/03/1987\n" << march9;
    QTest::newRow("a cell with CRLF") << "Ctrl+V" << "Tab" << "09/03/1987\r\n" << march9;
    QTest::newRow("the year first") << "Ctrl+V" << "Tab" << "1987-03-09" << march9;
    QTest::newRow("dots") << "Ctrl+V" << "Tab" << "9.3.1987" << march9;
    QTest::newRow("dashes") << "Ctrl+V" << "Tab" << "09-03-1987" << march9;
    QTest::newRow("two-digit year") << "Ctrl+V" << "Tab" << "9/3/87" << march9;
    QTest::newRow("spaces around") << "Ctrl+V" << "Tab" << "  09/03/1987 " << march9;
    QTest::newRow("a whole date into the year") << "Ctrl+V" << "click year" << "09/03/1987" << march9;
    QTest::newRow("a year into the year") << "Ctrl+V" << "click year" << "1987" << QDate(1987, 1, 1);
    QTest::newRow("Shift+Insert") << "Shift+Insert" << "Tab" << "09031987" << march9;
    QTest::newRow("middle click") << "middle click" << "Tab" << "09/03/1987" << march9;
    QTest::newRow("the menu's Pegar") << "menu" << "Tab" << "09/03/1987\n" << march9;
    QTest::newRow("words keep the date held") << "Ctrl+V" << "Tab" << "9 de marzo" << held;
    QTest::newRow("month 13 keeps the date held") << "Ctrl+V" << "Tab" << "15/13/2001" << held;
    QTest::newRow("a line break inside keeps the date held") << "Ctrl+V" << "Tab" << "09/03\n1987" << held;
  }
  void pasteReadsTheTextAsTypingDoes() {
    QFETCH(QString, how);
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QDate, pasted);
    PickerWindow w;
    QVERIFY(ShowActive(w.window));
    w.before->setFocus();
    DriveDatePicker(*w.picker, where);
    QVERIFY(w.picker->hasFocus());
    if (how == "middle click") {
      QApplication::clipboard()->setText(text, QClipboard::Selection);
      SendRealInput(RealClickAt(*w.picker, DateSectionPoint(*w.picker, 0), 2));
    } else if (how == "menu") {
      QApplication::clipboard()->setText(text);
      SendRealInput(RealClickAt(*w.picker, DateSectionPoint(*w.picker, 0), 3));
      QTRY_VERIFY(QApplication::activePopupWidget());
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QAction* paste = menu->findChild<QAction*>("edit-paste");
      QVERIFY(paste && paste->isEnabled());
      SendRealInput(RealClickAt(*menu, menu->actionGeometry(paste).center()));
      QTRY_VERIFY(!QApplication::activePopupWidget());
    } else {
      QApplication::clipboard()->setText(text);
      SendRealInput({"key", how == "Ctrl+V" ? "ctrl+v" : "shift+Insert"});
    }
    QCOMPARE(w.picker->date(), pasted);
    QCOMPARE(w.picker->text(), pasted.toString("dd/MM/yyyy"));
  }

  // Over a picker without the focus the wheel changes nothing, in the window
  // or in the calendar; with the focus it steps the part under the cursor.
  void wheelChangesTheDateOnlyWithTheFocus() {
    PickerWindow w;
    w.picker->setDate(QDate(1987, 3, 9));
    QVERIFY(ShowActive(w.window));
    w.before->setFocus();
    const QPoint year = DateSectionPoint(*w.picker, 6);
    SendRealInput(RealClickAt(*w.picker, year, 5) + QStringList{"click", "5", "click", "5"});
    QCOMPARE(w.picker->date(), QDate(1987, 3, 9));
    QVERIFY(w.before->hasFocus());
    DriveDatePicker(*w.picker, "click year");
    SendRealInput(RealClickAt(*w.picker, year, 5));
    QCOMPARE(w.picker->date(), QDate(1986, 3, 9));
  }

  // The wheel steps the section being typed; typing then goes on from the
  // date shown, not from the day typed before the step.
  void typingAfterTheWheelStartsFromTheDateShown() {
    PickerWindow w;
    QVERIFY(ShowActive(w.window));
    DriveDatePicker(*w.picker, "Tab, 31");
    QCOMPARE(w.picker->currentSection(), QDateTimeEdit::MonthSection);
    QWheelEvent wheel(QPointF(5, 5), w.picker->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.picker, &wheel);
    QCOMPARE(w.picker->date(), QDate(1980, 2, 29));
    DriveDatePicker(*w.picker, "03");
    QCOMPARE(w.picker->date(), QDate(1980, 3, 29));
  }

  // A year typed in part shows its digits as typed; the rest of the date
  // stays what was typed before.
  void yearInProgressShowsItsDigits() {
    PickerWindow w;
    QVERIFY(ShowActive(w.window));
    DriveDatePicker(*w.picker, "Tab, 1502, 20");
    QCOMPARE(w.picker->text(), QString("15/02/0020"));
    QCOMPARE(w.picker->date(), QDate(1980, 2, 15));
    QCOMPARE(w.picker->currentSection(), QDateTimeEdit::YearSection);
    TypeText("01");
    QCOMPARE(w.picker->text(), QString("15/02/2001"));
  }

  // Each row: the key that opens the calendar, the keys pressed in it and
  // the date then held; Enter picks and Escape keeps the old date. Neither
  // presses the window's default button.
  void calendarWorksFromTheKeyboard_data() {
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("openerModifiers");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QDate>("picked");
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("F4, Enter") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_Return} << QDate(2001, 2, 15);
    QTest::newRow("Alt+Down, Right, Enter")
        << int(Qt::Key_Down) << alt << QList<int>{Qt::Key_Right, Qt::Key_Return} << QDate(2001, 2, 16);
    QTest::newRow("F4, Left, Enter") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_Left, Qt::Key_Return}
                                     << QDate(2001, 2, 14);
    QTest::newRow("F4, Down, keypad Enter") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_Down, Qt::Key_Enter}
                                            << QDate(2001, 2, 22);
    QTest::newRow("F4, Up, Enter") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_Up, Qt::Key_Return}
                                   << QDate(2001, 2, 8);
    QTest::newRow("F4, PgDown, Enter") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_PageDown, Qt::Key_Return}
                                       << QDate(2001, 3, 15);
    QTest::newRow("Alt+Down, PgUp, Enter")
        << int(Qt::Key_Down) << alt << QList<int>{Qt::Key_PageUp, Qt::Key_Return} << QDate(2001, 1, 15);
    QTest::newRow("F4, Right, Down, Escape")
        << int(Qt::Key_F4) << none << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape} << QDate(2001, 2, 15);
    QTest::newRow("F4, PgDown, Escape") << int(Qt::Key_F4) << none << QList<int>{Qt::Key_PageDown, Qt::Key_Escape}
                                        << QDate(2001, 2, 15);
  }
  void calendarWorksFromTheKeyboard() {
    QFETCH(int, opener);
    QFETCH(int, openerModifiers);
    QFETCH(QList<int>, keys);
    QFETCH(QDate, picked);
    PickerWindow w;
    w.picker->setDate(QDate(2001, 2, 15));
    QVERIFY(ShowActive(w.window));
    QSignalSpy presses(w.button, &QPushButton::clicked);
    DriveDatePicker(*w.picker, "Tab");
    PressKey(Qt::Key(opener), Qt::KeyboardModifiers(openerModifiers));
    QCalendarWidget* calendar = w.picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(calendar->selectedDate(), QDate(2001, 2, 15));
    for (const int key : keys) PressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY(!calendar->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(w.picker->date(), picked);
    QVERIFY(w.picker->hasFocus());
    QCOMPARE(presses.count(), 0);
    // Back in the picker, typing works as before.
    DriveDatePicker(*w.picker, "Ctrl+A, 09031987");
    QCOMPARE(w.picker->date(), QDate(1987, 3, 9));
  }
};

QTEST_MAIN(DatePickerTest)
#include "date_picker_test.moc"

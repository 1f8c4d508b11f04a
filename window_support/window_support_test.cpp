// The shared window pieces, driven through real key and mouse events on an X
// server.
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "application_setup.h"
#include "build_settings.h"
#include "date_picker.h"
#include "gui_test_support.h"
#include "key_mask.h"
#include "key_window.h"
#include "module1.h"
#include "name_box.h"
#include "result_box.h"
#include "window_assets.h"
#include "window_fonts.h"

using namespace claves;
using namespace claves::testing;

// Lets the enum travel in a test data column, which stores its values as QVariant. The macro
// specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(claves::FocusSelection)

namespace {

// A window holding one shared control between two plain boxes, so that focus
// can arrive from either side.
struct TestWindow {
  // The control must come from new: setParent() makes the window its owner, which deletes it
  // together with the two plain boxes.
  explicit TestWindow(QWidget* control) : window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25)) {
    before = new QLineEdit(&window);
    control->setParent(&window);
    after = new QLineEdit(&window);
    before->setGeometry(10, 100, 100, 21);
    control->setGeometry(10, 130, 200, 21);
    after->setGeometry(10, 160, 100, 21);
    // Tab order can only be set between widgets of the same window, so this follows the
    // setParent() call.
    QWidget::setTabOrder(before, control);
    QWidget::setTabOrder(control, after);
  }

  // Returns the outcome instead of checking it here, because QVERIFY leaves only the function it
  // stands in; the test itself has to stop.
  [[nodiscard]] bool Show() { return ShowActive(window); }

  KeyWindow window;
  QLineEdit* before;
  QLineEdit* after;
};

// Copies UTF-16 units as they are, so direction marks and overrides reach the box unchanged.
QString Units(std::u16string_view units) { return QStringView(units).toString(); }

// The rightmost column in which picture differs from blank, or -1.
int RightmostInk(const QImage& picture, const QImage& blank) {
  // Scans from the right edge, so the first differing pixel settles the answer. Both pictures must
  // have the same size.
  for (int x = picture.width() - 1; x >= 0; --x)
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != blank.pixel(x, y)) return x;
  return -1;
}

// The first column, up to last, in which the two pictures differ, or -1.
int FirstDifference(const QImage& a, const QImage& b, int last) {
  // The caller keeps last below the width of both pictures; a negative last compares nothing and
  // gives -1.
  for (int x = 0; x <= last; ++x)
    for (int y = 0; y < a.height(); ++y)
      if (a.pixel(x, y) != b.pixel(x, y)) return x;
  return -1;
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row and reads its values with
// QFETCH.
class WindowSupportTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests, so that the version, the locale-dependent texts and the other
  // application settings they look at are in place.
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void programsReportVersionOnePointZeroZero() {
    QCOMPARE(QCoreApplication::applicationVersion(), QString("1.00"));
  }

  void nameBoxTypesCapitals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("accents and tildes") << QString::fromUtf8("pérez núñez") << QString::fromUtf8("PÉREZ NÚÑEZ");
    QTest::newRow("umlaut") << QString::fromUtf8("güemes") << QString::fromUtf8("GÜEMES");
    QTest::newRow("digits, punctuation, space") << "o'hara-2 x.y" << "O'HARA-2 X.Y";
    // The capital of ß is two letters, SS, as TextInCapitals() gives it; the box is expected to
    // leave the typed letter alone instead.
    QTest::newRow("sharp s has no one-letter capital") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
  }
  void nameBoxTypesCapitals() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto* box = new NameBox(FocusSelection::WholeText, nullptr);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    TypeText(typed);
    QCOMPARE(box->text(), shown);
  }

  // Alternates typed keys with committed text, so both routes into the box have to give capitals
  // and keep the order: n, ú, n, ñ become NÚNÑ.
  void nameBoxCapitalisesComposedCharacters() {
    auto* box = new NameBox(FocusSelection::WholeText, nullptr);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    TypeText("n");
    CommitText(QString::fromUtf8("ú"));
    TypeText("n");
    CommitText(QString::fromUtf8("ñ"));
    QCOMPARE(box->text(), QString::fromUtf8("NÚNÑ"));
  }

  // Follows one text through the keys: ABCD loses its D, the A is cut from the front and leaves
  // BC, and pasting at the end gives BCA. The letters stay capitals throughout, and the shortcuts
  // must not be taken for typed text.
  void nameBoxEditingKeysStillWork() {
    auto* box = new NameBox(FocusSelection::WholeText, nullptr);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    TypeText("abcd");
    PressKey(Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("ABC"));
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Right, Qt::ShiftModifier);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("BC"));
    QCOMPARE(QApplication::clipboard()->text(), QString("A"));
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("BCA"));
    PressKey(Qt::Key_Left, Qt::ShiftModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("A"));
  }

  void nameBoxKeepsPastedTextAsItIs() {
    auto* box = new NameBox(FocusSelection::WholeText, nullptr);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    // A QLineEdit holds 32767 characters unless told otherwise, so 48000 also shows that the box
    // does not cut a long paste at that default.
    const QString longName = QString::fromUtf8("pérez ").repeated(8000);  // 48000 characters
    QApplication::clipboard()->setText(longName);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), longName);
  }

  // The selected column is the smaller of the rule's limit and the text's length: 1000 of 1200,
  // but 7 of 7. The arrival "start" stands for a box that already has the focus when its window
  // opens.
  void nameBoxSelectsOnEntry_data() {
    QTest::addColumn<FocusSelection>("rule");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<int>("selected");
    QTest::newRow("1000 of 1200 by Tab") << FocusSelection::First1000Characters << 1200 << "tab" << 1000;
    QTest::newRow("1000 rule, short text, by Shift+Tab") << FocusSelection::First1000Characters << 7 << "backtab" << 7;
    QTest::newRow("1000 of 1200 at window start") << FocusSelection::First1000Characters << 1200 << "start" << 1000;
    QTest::newRow("whole 1200 by Tab") << FocusSelection::WholeText << 1200 << "tab" << 1200;
    QTest::newRow("whole 1200 by Shift+Tab") << FocusSelection::WholeText << 1200 << "backtab" << 1200;
    QTest::newRow("whole text at window start") << FocusSelection::WholeText << 7 << "start" << 7;
  }
  void nameBoxSelectsOnEntry() {
    QFETCH(FocusSelection, rule);
    QFETCH(int, length);
    QFETCH(QString, arrival);
    QFETCH(int, selected);
    auto* box = new NameBox(rule, nullptr);
    // Small letters set by the program are expected to stay small, which tells them apart from the
    // X typed later.
    box->setText(QString(length, u'b'));
    TestWindow w(box);
    if (arrival == "start") {
      // Focus is asked for before the window is shown, so it reaches the box with the window's
      // activation and not by a key.
      box->setFocus();
      QVERIFY(w.Show());
    } else {
      QVERIFY(w.Show());
      (arrival == "tab" ? w.before : w.after)->setFocus();
      // The neighbour has the focus first, so the key itself carries it into the box with the tab
      // or backtab reason.
      PressKey(arrival == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectionStart(), 0);
    QCOMPARE(box->selectedText().size(), selected);
    TypeText("x");
    // Typing replaces the selection, which shows that it is a real one: with 1000 of 1200
    // selected, an X and 200 letters remain.
    QCOMPARE(box->text(), "X" + QString(length - selected, u'b'));
  }

  void resultBoxCopiesButTakesNoTyping() {
    auto* box = new ResultBox(CurpMask, nullptr);
    box->setText("ROME-870309");
    TestWindow w(box);
    QVERIFY(w.Show());
    w.before->setFocus();
    PressKey(Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    TypeText("a1");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Delete);
    // Gives the paste something to insert, and differs from ROME, so the last check can tell that
    // the copy really took place.
    QApplication::clipboard()->setText("pegado");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("ROME-870309"));
    box->setSelection(0, 4);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("ROME"));
  }

  // Drawn left to right, every run of first characters stands where it
  // stands when drawn alone: the picture of the whole text matches the
  // picture of each of its beginnings as far as that beginning's ink goes
  // (less two columns, for a next character's overhang).
  void resultBoxDrawsTheKeyLeftToRight_data() {
    // The rows after the first hold right-to-left characters. Ordinary bidirectional layout would
    // move neighbouring digits and dashes around them, while the key has to keep its groups in
    // place.
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain key") << "ROME-870309-M-JC-BXL-0-7";
    QTest::newRow("right-to-left mark first") << Units(u"\u200FOME-870309-M-JC-RXL-0-9");
    QTest::newRow("Hebrew letter before the date") << Units(u"ROM\u05D2-870309-M-JC-BXL-0-4");
    QTest::newRow("Hebrew letters as consonants") << Units(u"ROME-870309-M-JC-\u05D2\u05D3L-0-1");
    QTest::newRow("Arabic letter first") << Units(u"\u0639OME-870309-M-JC-BXL-0-2");
    QTest::newRow("right-to-left override inside") << Units(u"   R-OM\u202E870-3-09-MBX-L-0");
  }
  void resultBoxDrawsTheKeyLeftToRight() {
    QFETCH(QString, shown);
    ResultBox whole(CurpMask, nullptr);
    ResultBox part(CurpMask, nullptr);
    // Same font and same size for both boxes, since their pictures are compared column by column.
    for (ResultBox* box : {&whole, &part}) {
      box->setFont(TahomaFont(8.25));
      box->resize(257, 21);
    }
    // Taken while the box is still empty, so it holds the frame and background only; what differs
    // from it later is ink.
    const QImage blank = part.grab().toImage();
    whole.setText(shown);
    const QImage wholePicture = whole.grab().toImage();
    for (int k = 1; k <= shown.size(); ++k) {
      part.setText(shown.left(k));
      const QImage partPicture = part.grab().toImage();
      const int ink = RightmostInk(partPicture, blank);
      // Leading spaces and direction marks leave no ink, which gives -1; there is then no column
      // left to compare after the two are taken off.
      if (ink < 2) continue;
      const int differs = FirstDifference(partPicture, wholePicture, ink - 2);
      QVERIFY2(differs < 0, qPrintable(QString("the first %1 characters differ at column %2").arg(k).arg(differs)));
    }
    // Whatever the box does to draw in order must not show in its text, which other code reads
    // back.
    QCOMPARE(whole.text(), shown);
  }

  // A key without right-to-left characters looks exactly as in any locked
  // text box, selection included.
  void resultBoxLooksLikeATextBox_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::newRow("CURP") << "ROME-870309-M-JC-BXL-0-7" << 0 << 0;
    // Characters 5 to 10 are the date group 870309, after the four letters and the first dash.
    QTest::newRow("CURP, a group selected") << "ROME-870309-M-JC-BXL-0-7" << 5 << 6;
    QTest::newRow("short RFC, all selected") << " OPA-830907-RT1" << 0 << 15;
    QTest::newRow("bare mask") << "    -      - -  -   - - " << 0 << 0;
  }
  // A plain read-only QLineEdit is the reference. Given the same font, size, text and selection,
  // the two pictures must match in every pixel, so special drawing may not disturb ordinary keys.
  void resultBoxLooksLikeATextBox() {
    QFETCH(QString, shown);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    ResultBox box(CurpMask, nullptr);
    QLineEdit plain;
    plain.setReadOnly(true);
    // The cast gives both list elements one pointer type, without which the loop's list could not
    // be deduced.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &plain}) {
      edit->setFont(TahomaFont(8.25));
      edit->resize(257, 21);
      edit->setText(shown);
      edit->setSelection(selectionStart, selectionLength);
    }
    QCOMPARE(box.grab().toImage(), plain.grab().toImage());
  }

  // Dragging from the left end selects the characters passed over, in the
  // order they are drawn.
  void resultBoxSelectsWhatTheMousePassesOver_data() {
    // The count includes dashes and invisible characters: 8 in the Hebrew row covers ROM, the
    // Hebrew letter, the dash and 870, and 6 in the last row covers the mark, OME, the dash and
    // the 8.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("characters");
    QTest::newRow("plain key, letter code") << "ROME-870309-M-JC-BXL-0-7" << 4;
    QTest::newRow("Hebrew letter before the date, up to the dash")
        << Units(u"ROM\u05D2-870309-M-JC-BXL-0-4") << 5;
    QTest::newRow("Hebrew letter before the date, into the date")
        << Units(u"ROM\u05D2-870309-M-JC-BXL-0-4") << 8;
    QTest::newRow("right-to-left mark first") << Units(u"\u200FOME-870309-M-JC-RXL-0-9") << 6;
  }
  void resultBoxSelectsWhatTheMousePassesOver() {
    QFETCH(QString, shown);
    QFETCH(int, characters);
    auto* box = new ResultBox(CurpMask, nullptr);
    TestWindow w(box);
    // TestWindow made the box 200 pixels wide; this widens it to 257.
    box->resize(257, 21);
    const QImage blank = box->grab().toImage();
    // Finds where to end the drag by drawing only the wanted characters: the column just after
    // their last ink. This relies on the beginnings standing where they stand in the whole text,
    // which resultBoxDrawsTheKeyLeftToRight() checks.
    box->setText(shown.left(characters));
    const int end = RightmostInk(box->grab().toImage(), blank) + 1;
    box->setText(shown);
    QVERIFY(w.Show());
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(1, 10));
    QTest::mouseMove(box, QPoint(end, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(end, 10));
    QCOMPARE(box->selectedText(), shown.left(characters));
    QCOMPARE(box->text(), shown);
  }

  // The bare key, whatever is selected: no dashes, no leading spaces, and
  // nothing at all (the clipboard as it was) for the bare mask.
  void resultBoxCopiesTheBareKey_data() {
    // Each key appears twice, once for the menu and once for the shortcut. Where copied is
    // "antes", the text the test puts on the clipboard beforehand, nothing may be copied.
    QTest::addColumn<bool>("curp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("how");
    for (const char* how : {"menu", "Ctrl+Shift+C"}) {
      const QString suffix = QStringLiteral(", by ") + how;
      QTest::newRow(qPrintable("CURP" + suffix)) << true << "ROME-870309-M-JC-BXL-0-7" << "ROME870309MJCBXL07" << how;
      // Groups can fall across the mask's dashes; taking out spaces and dashes still gives the key
      // in order, ROME870309MBXL0.
      QTest::newRow(qPrintable("CURP without state" + suffix)) << true << "   R-OME870-3-09-MBX-L-0" << "ROME870309MBXL0" << how;
      QTest::newRow(qPrintable("short RFC" + suffix)) << false << " OPA-830907-RT1" << "OPA830907RT1" << how;
      QTest::newRow(qPrintable("bare CURP mask" + suffix)) << true << "    -      - -  -   - - " << "antes" << how;
      QTest::newRow(qPrintable("bare RFC mask" + suffix)) << false << "    -      -   " << "antes" << how;
    }
  }
  void resultBoxCopiesTheBareKey() {
    QFETCH(bool, curp);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    QFETCH(QString, how);
    auto* box = new ResultBox(curp ? CurpMask : RfcMask, nullptr);
    box->setText(shown);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    // Selects only part of the text, so a copy that followed the selection would give the wrong
    // result.
    box->setSelection(1, 3);
    QApplication::clipboard()->setText("antes");
    if (how == "menu") {
      // Through the window, as the X server delivers it, so that Qt turns the
      // right button into a context-menu request.
      QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, Qt::NoModifier, box->mapTo(&w.window, QPoint(20, 10)));
      // The menu opens while events are processed, some time after the click, so this waits for
      // it.
      QTRY_VERIFY(QApplication::activePopupWidget());
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QStringList entries;
      QAction* bare = nullptr;
      for (QAction* action : menu->actions()) {
        // Menu texts may carry their shortcut after a tab character; only the part before it is
        // the entry's name.
        entries << action->text().section('\t', 0, 0);
        if (action->text() == QString("Copiar sin guiones")) bare = action;
      }
      QVERIFY2(bare, qPrintable(entries.join('|')));
      QCOMPARE(bare->shortcut(), QKeySequence("Ctrl+Shift+C"));
      // The entry must come directly after Copy, whose name is English or Spanish depending on
      // whether Qt's translations are installed.
      QCOMPARE(entries.indexOf("Copiar sin guiones"), entries.indexOf(QRegularExpression("&Cop(y|iar)")) + 1);
      // Only the bare masks have nothing to copy, and for them the entry must be disabled.
      QCOMPARE(bare->isEnabled(), copied != "antes");
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(bare).center());
      if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);  // a disabled entry stays open
    } else {
      PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(box->text(), shown);
  }

  void textBoxMenusSpeakSpanish() {
    NameBox box(FocusSelection::WholeText, nullptr);
    // The caller owns the menu that createStandardContextMenu() returns.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    // Compares beginnings only, because the shortcut may follow the name in the same text.
    const auto offers = [&texts](const char* text) {
      return std::any_of(texts.cbegin(), texts.cend(),
                         [text](const QString& t) { return t.startsWith(QLatin1String(text)); });
    };
    // An English entry means that the translation files are absent from the machine, which is no
    // failure of the program, so the test is skipped before the Spanish names are required.
    if (offers("&Copy")) QSKIP("Qt's Spanish translations are not installed");
    QVERIFY2(offers("&Copiar") && offers("&Pegar"), qPrintable(texts.join('|')));
  }

  void datePickerStartsAtFirstOf1980() {
    DatePicker picker(nullptr);
    QCOMPARE(picker.date(), QDate(1980, 1, 1));
    QCOMPARE(picker.text(), QString("01/01/1980"));
    QCOMPARE(picker.minimumDate(), QDate(1601, 1, 1));
    QCOMPARE(picker.maximumDate(), QDate(9999, 12, 31));
    // Month names come from the locale data within Qt, so this holds even where the translation
    // files checked above are absent.
    QCOMPARE(picker.calendarWidget()->locale().monthName(3), QString("marzo"));
  }

  void datePickerTakesEightDigitsOnEntry_data() {
    QTest::addColumn<QString>("arrival");
    QTest::newRow("by Tab") << "tab";
    QTest::newRow("by Shift+Tab") << "backtab";
  }
  void datePickerTakesEightDigitsOnEntry() {
    QFETCH(QString, arrival);
    auto* picker = new DatePicker(nullptr);
    TestWindow w(picker);
    QVERIFY(w.Show());
    (arrival == "tab" ? w.before : w.after)->setFocus();
    PressKey(arrival == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
    QVERIFY(picker->hasFocus());
    // Day, month and year without separators: 09, 03, 1987. From either side, typing must begin at
    // the day and move on by itself when a section is full.
    TypeText("09031987");
    QCOMPARE(picker->date(), QDate(1987, 3, 9));
  }

  void datePickerLeavesAtOnceOnTab_data() {
    QTest::addColumn<bool>("backward");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }
  // A plain QDateEdit uses Tab to step through its sections. Starting from the month leaves a
  // section on both sides, so such stepping would show in either direction.
  void datePickerLeavesAtOnceOnTab() {
    QFETCH(bool, backward);
    auto* picker = new DatePicker(nullptr);
    TestWindow w(picker);
    QVERIFY(w.Show());
    picker->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Right);  // from the day into the month
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Right);
    PressKey(backward ? Qt::Key_Backtab : Qt::Key_Tab);
    QVERIFY((backward ? w.before : w.after)->hasFocus());
  }

  void windowIsFixedCentredAndWithoutMinMax() {
    KeyWindow window(QString::fromUtf8("Generación de prueba"), 5205, 4470, TahomaFont(8.25));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 5205 / 15 is 347 and 4470 / 15 is 298. Equal minimum and maximum sizes then keep the user
    // from resizing the window.
    QCOMPARE(window.size(), QSize(347, 298));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.windowHandle()->title(), QString::fromUtf8("Generación de prueba"));
    // Compares the centre of the whole frame, title bar included, with that of the area left free
    // by panels. The two pixels allowed cover halves lost to integer division.
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
  }

  void escapeLeavesWindowOpen() {
    auto* box = new NameBox(FocusSelection::WholeText, nullptr);
    TestWindow w(box);
    QVERIFY(w.Show());
    box->setFocus();
    PressKey(Qt::Key_Escape);
    // Leaves time for a close that is only queued by the key to take effect before the window is
    // checked.
    QTest::qWait(50);
    QVERIFY(w.window.isVisible());
  }

  void webLinkOpensTargetOnClick() {
    KeyWindow window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The link is found by its object name, so renaming it in the window breaks this test.
    auto* link = window.findChild<QLabel*>("lblweb");
    QVERIFY(link);
    QCOMPARE(link->text(), QString::fromUtf8(LinkCaption));
    // Without a position the click lands in the middle of the label, with press and release both
    // inside it, as the label's release handler requires.
    QCOMPARE(UrlsOpenedDuring([link] { QTest::mouseClick(link, Qt::LeftButton); }),
             QList<QUrl>{QUrl(QString::fromUtf8(LinkTarget))});
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(link->font().underline());
    // These are the values for an unscaled screen; from a scale of 1.5 on, PointingHandCursor()
    // gives the hot spot (24, 4) in a larger picture, and the test would fail.
    QCOMPARE(link->cursor().hotSpot(), QPoint(12, 2));
    QCOMPARE(link->cursor().pixmap().size(), QSize(32, 32));
  }

  void failedOpenShowsNothing() {
    KeyWindow window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bracket opens an IPv6 address that is never closed, so the text is no valid URL and
    // cannot be opened.
    Module1::OpenWebPage("http://[not an address");
    QTest::qWait(50);
    // A failed open must stay silent: neither a message box nor a popup may appear, and the window
    // stays.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(window.isVisible());
  }

  void picturesLoadFromResources() {
    const QImage emblem = BrandEmblem().toImage();
    QCOMPARE(emblem.size(), QSize(32, 32));
    QCOMPARE(qAlpha(emblem.pixel(0, 0)), 0);
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) colours.insert(emblem.pixel(x, y));
    // Counts distinct values with their alpha, so the transparent one around the disc is among the
    // four. Smoothing or rescaling of the picture would add more.
    QCOMPARE(colours.size(), 4);
    const QList<QSize> sizes = WindowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
  }

  // Runs the application's event loop, as the programs do, so it comes last.
  void closingTheWindowEndsTheEventLoop() {
    KeyWindow window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25));
    QVERIFY(ShowActive(window));
    bool gaveUp = false;
    // With a delay of zero, the close happens as soon as exec() starts to process events, not
    // before.
    QTimer::singleShot(0, &window, &QWidget::close);
    // A fallback: if closing the window does not end the loop, this does so after five seconds,
    // and the test fails instead of hanging.
    QTimer::singleShot(5000, qApp, [&gaveUp] {
      gaveUp = true;
      QCoreApplication::quit();
    });
    QApplication::exec();
    QVERIFY2(!gaveUp, "the event loop went on after the window closed");
    QVERIFY(!window.isVisible());
  }
};

// Supplies main(), which creates the QApplication that initTestCase() sets up. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(WindowSupportTest)
#include "window_support_test.moc"

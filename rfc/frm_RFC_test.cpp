// The RFC window driven as a user drives it: keys typed into the real
// controls on an X server, Enter, Alt+C, Tab and the mouse.
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application_setup.h"
#include "frm_RFC.h"
#include "gui_test_support.h"

using namespace claves;
using namespace claves::testing;

namespace {

// What the result box shows when Calc_RFC gives the empty key. The window pads a key on the left
// to 13 places and cuts it 4-6-3 with hyphens, so no key at all leaves 4, 6 and 3 spaces around
// the two hyphens, 15 characters in all.
const QString BareMask = QStringLiteral("    -      -   ");

}  // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row of it.
// Every test builds its own frm_RFC, so no typed text or focus carries over, though the clipboard
// is shared by all of them. Tests that send keys first wait on ShowActive, because key presses go
// to whichever control has the focus.
class FrmRfcTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test. The application object is the one QTEST_MAIN creates, and it
  // must be a QApplication: for any other kind the cast would give null, which is dereferenced
  // here.
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void startsEmptyInTheFirstBox() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    QCOMPARE(window.windowHandle()->title(), QString::fromUtf8("Generación de RFC"));
    QCOMPARE(FocusedControlName(window), QString("Txt(0)"));
    for (const char* box : {"Txt(0)", "Txt(1)", "Txt(2)", "TxtRFC"})
      QCOMPARE(Find<QLineEdit>(window, box)->text(), QString());
    QCOMPARE(Find<QDateEdit>(window, "DtP")->date(), QDate(1980, 1, 1));
    QCOMPARE(Find<QPushButton>(window, "CmdGen")->text(), QString("&Calcular"));
  }

  void enterAnywhereCalculatesOnceAndShowsTheKey_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmdGen", "TxtRFC"})
      QTest::newRow(control) << control;
  }
  // The boxes stay empty, so the full name is just its two joining spaces. Its weighted sum is 0,
  // below the 100 that a key needs, and the box shows BareMask. The count of exactly 1 catches an
  // Enter that is handled both by the focused control and by the window.
  void enterAnywhereCalculatesOnceAndShowsTheKey() {
    QFETCH(QString, control);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    QSignalSpy presses(Find<QPushButton>(window, "CmdGen"), &QPushButton::clicked);
    Find(window, control)->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Return);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), BareMask);
    QCOMPARE(FocusedControlName(window), QString("TxtRFC"));
  }

  void altCPressesCalcular() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    QSignalSpy presses(Find<QPushButton>(window, "CmdGen"), &QPushButton::clicked);
    FillInWithTab({"OU", "PEREZ", "A", "07091983"});
    PressKey(Qt::Key_C, Qt::AltModifier);
    // A mnemonic presses the button through an animated click, which emits clicked() a moment
    // later, so the count is waited for instead of read at once.
    QTRY_COMPARE(presses.count(), 1);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), QString(" OPA-830907-RT1"));
    QCOMPARE(FocusedControlName(window), QString("TxtRFC"));
  }

  // However the press comes, it leaves the key selected in the result box,
  // so that Ctrl+C straight after copies it.
  void pressLeavesTheKeySelectedForCopying_data() {
    QTest::addColumn<QString>("press");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Alt+C") << "Alt+C";
    QTest::newRow("click") << "click";
    QTest::newRow("Enter again from the result box") << "Enter twice";
  }
  void pressLeavesTheKeySelectedForCopying() {
    QFETCH(QString, press);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"DE LA BARRENA", "QUINTERO", "JOSE ELIAS", "07091983"});
    // A known text put there first, so that a copy that does nothing cannot pass on what an
    // earlier row left in the clipboard.
    QApplication::clipboard()->setText("antes");
    if (press == "click") {
      QTest::mouseClick(Find(window, "CmdGen"), Qt::LeftButton);
    } else if (press == "Alt+C") {
      PressKey(Qt::Key_C, Qt::AltModifier);
    } else {
      PressKey(Qt::Key_Return);
      if (press == "Enter twice") PressKey(Qt::Key_Return);
    }
    // Waits because Alt+C completes its click only after a delay; Ctrl+C sent sooner would go to
    // the control that still has the focus.
    QTRY_COMPARE(FocusedControlName(window), QString("TxtRFC"));
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("BAQE-830907-TT6"));
  }

  // The handler takes the focus to the button first, then to the result.
  void focusPassesThroughTheButton() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    // Moves off the first box, so the press starts from a control in the middle. The spy is made
    // after this, or it would record the Tab's own focus change too.
    PressKey(Qt::Key_Tab);
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    PressKey(Qt::Key_Return);
    QStringList reached;
    // focusChanged carries the old control and then the new one; argument 1 is the one reached.
    for (const QList<QVariant>& move : moves) reached << move.at(1).value<QWidget*>()->objectName();
    QCOMPARE(reached, QStringList({"CmdGen", "TxtRFC"}));
  }

  void calculatesFromTypedInput_data() {
    QTest::addColumn<QString>("ap");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("nm");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capitals") << "DE LA BARRENA" << "QUINTERO" << "JOSE ELIAS" << "BAQE-830907-TT6";
    // Calc_RFC gives no key for small letters, so this row holds only if the window passes the
    // names on in capitals.
    QTest::newRow("small letters") << "de la barrena" << "quintero" << "jose elias" << "BAQE-830907-TT6";
    QTest::newRow("12-character key") << "OU" << "PEREZ" << "A" << " OPA-830907-RT1";
    // The key is OA830907FM: a two-letter code and no check character, since 10 characters are too
    // few for one. Padded with three spaces to 13 and cut at the fixed places, it has its hyphens
    // inside the date: "   O", "A83090", "7FM".
    QTest::newRow("no maternal surname") << "OU" << "" << "A" << "   O-A83090-7FM";
    // A capital É has no entry in CharValueTable either, so changing the case does not help and
    // the key is empty.
    QTest::newRow("accented letter") << QString::fromUtf8("pérez") << "QUINTERO" << "JOSE ELIAS" << BareMask;
  }
  void calculatesFromTypedInput() {
    QFETCH(QString, ap);
    QFETCH(QString, am);
    QFETCH(QString, nm);
    QFETCH(QString, shown);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab({ap, am, nm, "07091983"});
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), shown);
  }

  // The date typed into the picker reaches the key, whatever the picker
  // showed before and however the focus came back into it.
  void typedDateReachesTheKey_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shownStart");
    // The differentiator TT depends on the name alone and stays the same for every date. The check
    // character changes with the date, so the rows with other dates leave it out and the test
    // compares only the beginning.
    QTest::newRow("typed twice, back by Shift+Tab") << "15022001, Tab, Shift+Tab, 31122001" << "BAQE-011231-TT";
    // Day 31 is typed while the picker still holds April, which has no such day; it must survive
    // until the month is typed. The next row does the same with September.
    QTest::newRow("31 March over 30 April") << "30041987, Tab, Shift+Tab, 31031987" << "BAQE-870331-TT";
    QTest::newRow("31 August over 30 September") << "30091983, Tab, Shift+Tab, 31081983" << "BAQE-830831-TT";
    QTest::newRow("after a click on the day") << "15022001, click day, 07091983" << "BAQE-830907-TT6";
    // Only month and year are typed after the click, so the day 07 has to remain from the first
    // entry.
    QTest::newRow("after a click on the month") << "07022001, click month, 091983" << "BAQE-830907-TT6";
    QTest::newRow("after Ctrl+A") << "15022001, click year, Ctrl+A, 07091983" << "BAQE-830907-TT6";
    QTest::newRow("with slashes") << "7/9/1983" << "BAQE-830907-TT6";
  }
  void typedDateReachesTheKey() {
    QFETCH(QString, steps);
    QFETCH(QString, shownStart);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"DE LA BARRENA", "QUINTERO", "JOSE ELIAS"});
    DriveDatePicker(*Find<QDateEdit>(window, "DtP"), steps);
    PressKey(Qt::Key_Return);
    const QString shown = Find<QLineEdit>(window, "TxtRFC")->text();
    QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
  }

  void boxesKeepWhatTheUserEntered() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    // Pasted, not typed, and in small letters: the key must still come out, while the box keeps
    // the text as it was entered.
    QApplication::clipboard()->setText("de la barrena");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    PressKey(Qt::Key_Tab);
    FillInWithTab({"QUINTERO", "JOSE ELIAS", "07091983"});
    QTest::mouseClick(Find(window, "CmdGen"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>(window, "Txt(0)")->text(), QString("de la barrena"));
    QCOMPARE(Find<QLineEdit>(window, "Txt(2)")->text(), QString("JOSE ELIAS"));
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), QString("BAQE-830907-TT6"));
  }

  void pressingAgainReplacesTheText() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"OU", "PEREZ", "A", "07091983"});
    auto* button = Find(window, "CmdGen");
    auto* result = Find<QLineEdit>(window, "TxtRFC");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(result->text(), QString(" OPA-830907-RT1"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(result->text(), QString(" OPA-830907-RT1"));
    // Without the maternal surname the key shrinks from 12 characters to 10, so anything left over
    // from the longer text would show.
    Find<QLineEdit>(window, "Txt(1)")->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(result->text(), QString("   O-A83090-7FM"));
  }

  void enteringANameBoxSelectsAllItsText() {
    frm_RFC window;
    // Set before the window is shown, so that the box has never had the focus when Tab enters it.
    // The text is far longer than the box can display, and the selection must cover the hidden
    // part as well.
    Find<QLineEdit>(window, "Txt(1)")->setText(QString(1200, u'B'));
    QVERIFY(ShowActive(window));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Find<QLineEdit>(window, "Txt(1)")->selectedText().size(), 1200);
  }

  void tabVisitsControlsInOrder_data() {
    QTest::addColumn<bool>("backward");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }
  void tabVisitsControlsInOrder() {
    QFETCH(bool, backward);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    // Six moves visit seven names, the starting box included. The list begins and ends with
    // Txt(0), so reversing it gives the Shift+Tab round from the same start.
    QStringList order{"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmdGen", "TxtRFC", "Txt(0)"};
    if (backward) std::reverse(order.begin(), order.end());
    QCOMPARE(FocusVisits(window, 6, backward), order);
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << "Image1" << QRect(8, 8, 32, 32);
    QTest::newRow("Txt(0)") << "Txt(0)" << QRect(120, 72, 209, 21);
    QTest::newRow("Txt(1)") << "Txt(1)" << QRect(120, 104, 209, 21);
    QTest::newRow("Txt(2)") << "Txt(2)" << QRect(120, 136, 209, 21);
    QTest::newRow("DtP") << "DtP" << QRect(120, 168, 97, 21);
    QTest::newRow("Line1") << "Line1" << QRect(8, 200, 328, 1);
    // Directly below Line1, one pixel high each, so that the two read as a single two-pixel rule.
    QTest::newRow("Line2") << "Line2" << QRect(8, 201, 328, 1);
    QTest::newRow("CmdGen") << "CmdGen" << QRect(8, 216, 105, 33);
    QTest::newRow("TxtRFC") << "TxtRFC" << QRect(120, 224, 209, 21);
  }
  // The window is never shown here: size and positions must already be set once it is constructed.
  void controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    frm_RFC window;
    QCOMPARE(window.size(), QSize(346, 266));
    QCOMPARE(Find(window, control)->geometry(), geometry);
  }

  // Each label shows its whole text with the fonts this machine has, and
  // ends before the box beside it begins; "R.F.C." ends above its box.
  void labelsFitBesideTheirBoxes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("position");
    // The first x and y that the label may not cover: 120 is the left edge of the boxes, 224 the
    // top of TxtRFC, and 346 and 266 are the window's width and height.
    QTest::addColumn<QPoint>("limit");
    QTest::newRow("lbl(0)") << "lbl(0)" << QPoint(16, 72) << QPoint(120, 266);
    QTest::newRow("lbl(1)") << "lbl(1)" << QPoint(16, 104) << QPoint(120, 266);
    QTest::newRow("lbl(4)") << "lbl(4)" << QPoint(16, 136) << QPoint(120, 266);
    QTest::newRow("lbl(2)") << "lbl(2)" << QPoint(16, 168) << QPoint(120, 266);
    QTest::newRow("lbl(3)") << "lbl(3)" << QPoint(128, 208) << QPoint(346, 224);
    QTest::newRow("lblvesk(0)") << "lblvesk(0)" << QPoint(48, 8) << QPoint(346, 266);
    QTest::newRow("lblvesk(1)") << "lblvesk(1)" << QPoint(48, 24) << QPoint(346, 266);
    QTest::newRow("lblweb") << "lblweb" << QPoint(48, 36) << QPoint(346, 266);
  }
  void labelsFitBesideTheirBoxes() {
    QFETCH(QString, label);
    QFETCH(QPoint, position);
    QFETCH(QPoint, limit);
    frm_RFC window;
    auto* shown = Find<QLabel>(window, label);
    QCOMPARE(shown->pos(), position);
    QVERIFY(shown->width() >= shown->sizeHint().width());
    // QRect::bottomRight() is the last pixel inside, so one is added to get the edge. A label at x
    // 16 that is 104 wide has its last pixel at 119 and ends at 120, which still fits.
    const QPoint end = shown->geometry().bottomRight() + QPoint(1, 1);
    QVERIFY2(end.x() <= limit.x() && end.y() <= limit.y(),
             qPrintable(QString("%1 ends at %2,%3").arg(label).arg(end.x()).arg(end.y())));
  }

  void pickerShowsTheWholeDate() {
    frm_RFC window;
    auto* picker = Find<QDateEdit>(window, "DtP");
    // The width is fixed at 97 pixels by the layout, so the size hint, which follows the font and
    // the date format, must not exceed it.
    QVERIFY2(picker->sizeHint().width() <= picker->width(),
             qPrintable(QString("needs %1").arg(picker->sizeHint().width())));
  }
};

QTEST_MAIN(FrmRfcTest)
#include "frm_RFC_test.moc"

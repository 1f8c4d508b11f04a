// The CURP window driven as a user drives it: keys typed into the real
// controls on an X server, Enter, Tab and the mouse.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application_setup.h"
#include "frm_CURP.h"
#include "gui_test_support.h"

using namespace claves;
using namespace claves::testing;

namespace {

// The mask of a complete key with nothing filled in: 18 places in groups of 4, 6, 1, 2, 3, 1 and
// 1, parted by six hyphens, 24 characters in all. The window shows it when the input gives no key,
// so tests compare the blanks exactly.
const QString BareMask = QStringLiteral("    -      - -  -   - - ");

}  // namespace

// Qt Test runs each private slot as a test, once for each row when a slot of the same name ending
// in _data supplies rows. Each test builds its own window, so no text, focus or choice carries
// over. Tests that press keys first wait on ShowActive(), because keys go to the window that has
// the focus.
class FrmCurpTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots. QTEST_MAIN has already made the application object, but
  // instance() returns it as a QCoreApplication, hence the cast. The set-up is the one the
  // program's main() applies, so the tests see the same application settings.
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void startsEmptyWithFirstSexAndNoState() {
    frm_CURP window;
    QVERIFY(ShowActive(window));
    QCOMPARE(window.windowHandle()->title(), QString::fromUtf8("Generación de CURP"));
    QCOMPARE(FocusedControlName(window), QString("Txt(0)"));
    for (const char* box : {"Txt(0)", "Txt(1)", "Txt(2)", "txtCURP"})
      QCOMPARE(Find<QLineEdit>(window, box)->text(), QString());
    QCOMPARE(Find<QDateEdit>(window, "DtP")->date(), QDate(1980, 1, 1));
    auto* sex = Find<QComboBox>(window, "CmbSexo");
    QCOMPARE(sex->currentText(), QString("0:Masculino"));
    QCOMPARE(sex->itemText(1), QString("1:Femenino"));
    auto* state = Find<QComboBox>(window, "CmbEnt");
    // Index -1 means that no entry is chosen, so a state left out stays distinguishable from
    // AGUASCALIENTES at index 0.
    QCOMPARE(state->currentIndex(), -1);
    QCOMPARE(state->currentText(), QString());
    // The count and the entries at 14 and 32 pin the order of the list, on which the tests that
    // choose a state by index depend, such as 13 for JALISCO.
    QCOMPARE(state->count(), 33);
    QCOMPARE(state->itemText(14), QString::fromUtf8("MC: MÉXICO"));
    QCOMPARE(state->itemText(32), QString("NE: EXTRANJERO"));
    QVERIFY(!sex->isEditable() && !state->isEditable());
    QCOMPARE(Find<QPushButton>(window, "CmdCalc")->text(), QString("Calcular"));
  }

  void enterAnywhereCalculatesOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Controls differ in what they do with Return by themselves: a list, a date picker and a
    // focused button each have their own key handling. The row for CmdCalc also guards against a
    // press counted twice, once by the button and once by the window.
    for (const char* control :
         {"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmbSexo", "CmbEnt", "CmdCalc", "txtCURP"})
      QTest::newRow(control) << control << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in a name box") << "Txt(2)" << int(Qt::Key_Enter);
  }
  void enterAnywhereCalculatesOnce() {
    QFETCH(QString, control);
    QFETCH(int, key);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    QSignalSpy presses(Find<QPushButton>(window, "CmdCalc"), &QPushButton::clicked);
    Find(window, control)->setFocus(Qt::OtherFocusReason);
    // Qt marks Enter on the keypad with KeypadModifier, so the synthetic key carries it too and
    // takes the same path as a real one.
    PressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(presses.count(), 1);
    // Nothing was entered, so a calculation leaves the bare mask. The box starts out empty, which
    // makes the mask proof that the calculation ran.
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), BareMask);
    QCOMPARE(FocusedControlName(window), control);
  }

  void calculatesFromTypedInput_data() {
    QTest::addColumn<QString>("ap");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("nm");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    // ROBLEDO gives RO, MUÑOZ gives M and ELVIRA gives E; 9 March 1987 becomes 870309. BXL holds
    // the next inner consonant of each name, with Ñ written as X.
    const QString rome = QStringLiteral("ROME-870309-M-JC-BXL-0-7");
    QTest::newRow("capitals") << "ROBLEDO" << QString::fromUtf8("MUÑOZ") << "ELVIRA" << 1 << 13 << rome;
    QTest::newRow("typed in small letters") << "robledo" << QString::fromUtf8("muñoz") << "elvira" << 1 << 13 << rome;
    // Without a state the key has only 15 characters, ROME870309MBXL0, lacking the two state
    // letters and the last digit. They fill the 18 places from the right, so three blanks lead and
    // the hyphens fall in other places than in a complete key.
    QTest::newRow("no state chosen") << "ROBLEDO" << QString::fromUtf8("MUÑOZ") << "ELVIRA" << 1 << -1
                                     << "   R-OME870-3-09-MBX-L-0";
    QTest::newRow("no given name") << "ROBLEDO" << QString::fromUtf8("MUÑOZ") << "" << 1 << 13 << BareMask;
  }
  void calculatesFromTypedInput() {
    QFETCH(QString, ap);
    QFETCH(QString, am);
    QFETCH(QString, nm);
    QFETCH(int, sex);
    QFETCH(int, state);
    QFETCH(QString, shown);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab({ap, am, nm, "09031987"});
    // Choosing by index in code moves no focus, so the Return below goes to the control where the
    // typing ended.
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(sex);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(state);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), shown);
  }

  // The date typed into the picker reaches the key, whatever the picker
  // showed before and however the focus came back into it.
  void typedDateReachesTheKey_data() {
    // The steps are carried out in order by DriveDatePicker(), parted by commas: digits or a date
    // to type, a key to press, or a click on the month.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shownStart");
    const QString rome = QStringLiteral("ROME-870309-M-JC-BXL-0-7");
    // The expected start stops before the last digit where a row is about the date alone. Rows
    // that give the full 24 characters check that digit as well.
    QTest::newRow("typed twice, back by Shift+Tab")
        << "15022001, Tab, Shift+Tab, 31122001" << "ROME-011231-M-JC-BXL-0-";
    QTest::newRow("9 March over 30 April") << "30041987, Tab, Shift+Tab, 09031987" << rome;
    // Day 31 is typed while the picker still shows February, which has no such day. It must
    // survive until 03 arrives; cut down to 28 at once, the key would read 870328.
    QTest::newRow("31 March over 28 February") << "28021987, Tab, Shift+Tab, 31031987" << "ROME-870331-M-JC-BXL-0-";
    // Only the month is typed here: 09 and 1987 stay from the first entry, so 9 February turns
    // into 9 March.
    QTest::newRow("after a click on the month") << "09021987, click month, 03" << rome;
    QTest::newRow("after Ctrl+A") << "31121999, Ctrl+A, 09031987" << rome;
    QTest::newRow("with dots") << "9.3.1987" << rome;
    // In this row and the next the year 87 must be read as 1987, whether the parts are separated
    // or run together.
    QTest::newRow("a two-digit year after Ctrl+A") << "31121999, Ctrl+A, 9/3/87" << rome;
    QTest::newRow("six digits after Ctrl+A") << "31121999, Ctrl+A, 090387" << rome;
    QTest::newRow("eight digits after a click on the month") << "31121999, click month, 09031987" << rome;
    QTest::newRow("the year first") << "1987-03-09" << rome;
  }
  void typedDateReachesTheKey() {
    QFETCH(QString, steps);
    QFETCH(QString, shownStart);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"ROBLEDO", QString::fromUtf8("MUÑOZ"), "ELVIRA"});
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(1);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
    DriveDatePicker(*Find<QDateEdit>(window, "DtP"), steps);
    PressKey(Qt::Key_Return);
    const QString shown = Find<QLineEdit>(window, "txtCURP")->text();
    // The whole text is passed as the failure message, since a failed startsWith() alone would not
    // show which date reached the key.
    QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
  }

  // Each row: keys typed on the X server into the state list, closed or
  // opened with F4 (then Enter picks), and the code of the state chosen.
  void typingAStatePicksIt_data() {
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    // Both ways of typing share the same rows, so the open list and the closed one must choose
    // alike.
    for (const bool opened : {false, true}) {
      const char* how = opened ? "open: " : "closed: ";
      const auto row = [&](const char* typed, const char* code) {
        QTest::newRow(qPrintable(how + QString(typed))) << opened << QString(typed) << QString(code);
      };
      row("sinaloa", "SL");
      row("sonora", "SR");
      row("tamaulipas", "TS");
      row("guerrero", "GR");
      row("chiapas", "CS");
      row("durango", "DG");
      // The code wins over names: "ch" is Chihuahua's code, although CHIAPAS stands earlier in the
      // list. One more letter, "chi", fits no code and goes to CHIAPAS, the first name that begins
      // so.
      row("ch", "CH");
      row("chi", "CS");
      row("jal", "JC");
      row("nuevo leon", "NL");
      row("quintana", "QR");
      row("cdmx", "DF");
      row("ciudad de mexico", "DF");
      row("MEXICO", "MC");
    }
  }
  void typingAStatePicksIt() {
    QFETCH(bool, opened);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    auto* state = Find<QComboBox>(window, "CmbEnt");
    state->setFocus(Qt::TabFocusReason);
    QStringList input;
    if (opened) input << "key" << "F4";
    // The text goes in as separate keys with a short delay, so the choice passes through the
    // states that "g" and "gu" pick before "gue" settles on GUERRERO.
    input << "key" << "--delay" << "15" << RealKeysFor(typed);
    if (opened) input << "key" << "Return";
    SendRealInput(input);
    // Real keys come through the X server, so the open list may close a little later; this waits
    // for it. With the list closed the condition holds at once.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(state->currentText().left(2), code);
    QCOMPARE(FocusedControlName(window), QString("CmbEnt"));
  }

  // The sex code comes from the list position and the state code from the
  // chosen entry; they stand at fixed places of a complete key.
  void sexAndStateCodesReachTheKey_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("codes");
    // The letters do not follow the list's own wording: Masculino at position 0 gives H, and
    // Femenino at position 1 gives M.
    QTest::newRow("Masculino, Jalisco") << 0 << 13 << "H-JC";
    QTest::newRow("Femenino, abroad") << 1 << 32 << "M-NE";
    QTest::newRow("Masculino, Yucatan") << 0 << 30 << "H-YN";
  }
  void sexAndStateCodesReachTheKey() {
    QFETCH(int, sex);
    QFETCH(int, state);
    QFETCH(QString, codes);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"ROBLEDO", QString::fromUtf8("MUÑOZ"), "ELVIRA", "09031987"});
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(sex);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(state);
    QTest::mouseClick(Find(window, "CmdCalc"), Qt::LeftButton);
    // Places 12 to 15 of "ROME-870309-M-JC-BXL-0-7" are "M-JC": the sex, a hyphen and the state.
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text().mid(12, 4), codes);
    QCOMPARE(FocusedControlName(window), QString("CmdCalc"));
  }

  void boxesKeepWhatTheUserEntered() {
    frm_CURP window;
    QVERIFY(ShowActive(window));
    // Pasted text keeps its small letters, while typed text turns into capitals, as "jose luis"
    // below does. The key comes out in capitals from either.
    QApplication::clipboard()->setText("robledo");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    PressKey(Qt::Key_Tab);
    FillInWithTab({QString::fromUtf8("MUÑOZ"), "jose luis", "09031987"});
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, "Txt(0)")->text(), QString("robledo"));
    QCOMPARE(Find<QLineEdit>(window, "Txt(2)")->text(), QString("JOSE LUIS"));
    // The fourth letter is the L of LUIS, not the J of JOSE: a leading JOSE is passed over when
    // another given name follows.
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text().left(11), QString("ROML-870309"));
  }

  void pressingAgainReplacesTheText() {
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab({"ROBLEDO", QString::fromUtf8("MUÑOZ"), "ELVIRA", "09031987"});
    auto* button = Find(window, "CmdCalc");
    auto* result = Find<QLineEdit>(window, "txtCURP");
    QTest::mouseClick(button, Qt::LeftButton);
    const QString first = result->text();
    QCOMPARE(first.size(), 24);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(result->text(), first);
    // Without a given name there is no key. The mask must then replace the earlier result, or the
    // window would show a key that no longer belongs to its input.
    Find<QLineEdit>(window, "Txt(2)")->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(result->text(), BareMask);
  }

  void enteringANameBoxSelectsItsFirst1000Characters() {
    frm_CURP window;
    // The text is set before the window is shown, while Txt(0) is to have the first focus, so the
    // Tab below is the first entry into this box. Its 1200 characters exceed the limit by 200.
    Find<QLineEdit>(window, "Txt(1)")->setText(QString(1200, u'B'));
    QVERIFY(ShowActive(window));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Find<QLineEdit>(window, "Txt(1)")->selectedText().size(), 1000);
  }

  void calcularHasNoAccessKey() {
    frm_CURP window;
    QVERIFY(ShowActive(window));
    QSignalSpy presses(Find<QPushButton>(window, "CmdCalc"), &QPushButton::clicked);
    PressKey(Qt::Key_C, Qt::AltModifier);
    // A click that should not come cannot be waited for, so the test gives one time to arrive
    // before it counts.
    QTest::qWait(200);
    QCOMPARE(presses.count(), 0);
  }

  void tabVisitsControlsInOrder_data() {
    QTest::addColumn<bool>("backward");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }
  void tabVisitsControlsInOrder() {
    QFETCH(bool, backward);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    // Txt(0) stands at both ends because eight presses go once round the eight controls. That also
    // lets the reversed list serve for Shift+Tab, which starts from the same box.
    QStringList order{"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmbSexo", "CmbEnt", "CmdCalc", "txtCURP", "Txt(0)"};
    if (backward) std::reverse(order.begin(), order.end());
    QCOMPARE(FocusVisits(window, 8, backward), order);
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << "Image1" << QRect(8, 8, 32, 32);
    QTest::newRow("Txt(0)") << "Txt(0)" << QRect(80, 72, 249, 21);
    QTest::newRow("Txt(1)") << "Txt(1)" << QRect(80, 96, 249, 21);
    QTest::newRow("Txt(2)") << "Txt(2)" << QRect(80, 120, 249, 21);
    QTest::newRow("DtP") << "DtP" << QRect(80, 152, 89, 21);
    QTest::newRow("CmbSexo") << "CmbSexo" << QRect(80, 176, 121, 21);
    QTest::newRow("CmbEnt") << "CmbEnt" << QRect(80, 200, 241, 21);
    QTest::newRow("Line1") << "Line1" << QRect(8, 240, 328, 1);
    QTest::newRow("Line2") << "Line2" << QRect(8, 241, 328, 1);
    QTest::newRow("CmdCalc") << "CmdCalc" << QRect(8, 256, 65, 25);
    QTest::newRow("txtCURP") << "txtCURP" << QRect(80, 256, 257, 21);
  }
  void controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    frm_CURP window;
    QCOMPARE(window.size(), QSize(347, 298));
    QCOMPARE(Find(window, control)->geometry(), geometry);
  }

  // Each label shows its whole text with the fonts this machine has, and a
  // caption ends before the box beside it begins.
  void labelsFitBesideTheirBoxes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("rightLimit");
    // A caption must end by 80, where the boxes begin. The labels of the heading have no box
    // beside them and may reach 347, the width of the window.
    QTest::newRow("Lbl(0)") << "Lbl(0)" << QPoint(16, 72) << 80;
    QTest::newRow("Lbl(1)") << "Lbl(1)" << QPoint(16, 96) << 80;
    QTest::newRow("Lbl(2)") << "Lbl(2)" << QPoint(16, 120) << 80;
    QTest::newRow("Lbl(3)") << "Lbl(3)" << QPoint(16, 152) << 80;
    QTest::newRow("Lbl(4)") << "Lbl(4)" << QPoint(16, 176) << 80;
    QTest::newRow("Lbl(5)") << "Lbl(5)" << QPoint(16, 200) << 80;
    QTest::newRow("lblvesk(0)") << "lblvesk(0)" << QPoint(48, 8) << 347;
    QTest::newRow("lblvesk(1)") << "lblvesk(1)" << QPoint(48, 24) << 347;
    QTest::newRow("lblweb") << "lblweb" << QPoint(48, 36) << 347;
  }
  void labelsFitBesideTheirBoxes() {
    QFETCH(QString, label);
    QFETCH(QPoint, position);
    QFETCH(int, rightLimit);
    frm_CURP window;
    auto* shown = Find<QLabel>(window, label);
    QCOMPARE(shown->pos(), position);
    // A label narrower than its size hint would cut its text off, and the check of the right edge
    // alone would not notice.
    QVERIFY(shown->width() >= shown->sizeHint().width());
    QVERIFY2(shown->x() + shown->width() <= rightLimit,
             qPrintable(QString("%1 ends at %2").arg(label).arg(shown->x() + shown->width())));
  }

  void pickerAndButtonShowTheirWholeText() {
    frm_CURP window;
    auto* picker = Find<QDateEdit>(window, "DtP");
    QVERIFY2(picker->sizeHint().width() <= picker->width(),
             qPrintable(QString("needs %1").arg(picker->sizeHint().width())));
    auto* button = Find<QPushButton>(window, "CmdCalc");
    // The button is 65 wide, so its text must stay under 57, which leaves room for the frame on
    // both sides.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
  }
};

// The class with Q_OBJECT is declared in this source file rather than in a header, so its
// generated code has to be included below, after the class.
QTEST_MAIN(FrmCurpTest)
#include "frm_CURP_test.moc"

// The CURP window at the limits of what a user can paste, type and click: a
// million characters in a name box, the first and last day of the picker,
// names without letters, characters beyond the Basic Multilingual Plane and
// a web link that nothing can open. Every outcome is the key or the bare mask.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "application_setup.h"
#include "frm_CURP.h"
#include "gui_test_support.h"
#include "name_box.h"

using namespace claves;
using namespace claves::testing;

namespace {

const QString BareMask = QStringLiteral("    -      - -  -   - - ");
// ROBLEDO, MUÑOZ, ELVIRA, born 9 March 1987, Femenino, Jalisco.
const QString Robledo = QStringLiteral("ROME-870309-M-JC-BXL-0-7");
const QStringList RobledoNames{"ROBLEDO", QString::fromUtf8("MUÑOZ"), "ELVIRA"};

constexpr int Million = 1'000'000;

QString Units(std::u16string_view units) { return QStringView(units).toString(); }

// Types names and the date, picks Femenino and Jalisco, and leaves box empty;
// then clicks into box and pastes pasted there, as a user completing the form.
void FillInAndPaste(frm_CURP& window, QStringList names, int box, const QString& pasted) {
  names[box].clear();
  FillInWithTab(names + QStringList{"09031987"});
  Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(1);
  Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
  QTest::mouseClick(Find(window, QStringLiteral("Txt(%1)").arg(box)), Qt::LeftButton);
  PasteText(pasted);
  QCoreApplication::processEvents();  // the window shows the pasted text
}

}  // namespace

class FrmCurpLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void millionPastedCharactersGiveTheKeyAtOnce_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spaces before robledo") << 0 << QString(Million - 7, u' ') + "robledo" << Robledo;
    QTest::newRow("spaces before muñoz")
        << 1 << QString(Million - 5, u' ') + QString::fromUtf8("muñoz") << Robledo;
    QTest::newRow("spaces before elvira") << 2 << QString(Million - 6, u' ') + "elvira" << Robledo;
    QTest::newRow("letters after elvira") << 2 << "elvira" + QString(Million - 6, u'x') << Robledo;
    // The first vowel of the paternal surname stands beyond a 16-bit position.
    QTest::newRow("vowel at the millionth place") << 0 << QString(Million - 1, u'b') + "a" << BareMask;
  }
  void millionPastedCharactersGiveTheKeyAtOnce() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QCOMPARE(pasted.size(), Million);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, RobledoNames, box, pasted);
    auto* pastedInto = Find<NameBox>(window, QStringLiteral("Txt(%1)").arg(box));
    QCOMPARE(pastedInto->text().size(), Million);
    const qint64 milliseconds = MillisecondsToPressKey(Qt::Key_Return);
    QVERIFY2(milliseconds < 1000, qPrintable(QString("Enter took %1 ms").arg(milliseconds)));
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), shown);
    QCOMPARE(pastedInto->text(), pasted);
  }

  // The date is typed into the picker; the arrow key then tries to step
  // beyond the range, which holds.
  void firstAndLastDayOfThePicker_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("beyond");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 January 1601") << "01011601" << int(Qt::Key_Down) << QDate(1601, 1, 1)
                                    << "ROME-010101-M-JC-BXL-0-1";
    QTest::newRow("31 December 9999") << "31129999" << int(Qt::Key_Up) << QDate(9999, 12, 31)
                                      << "ROME-991231-M-JC-BXL-0-8";
  }
  void firstAndLastDayOfThePicker() {
    QFETCH(QString, typed);
    QFETCH(int, beyond);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab(RobledoNames);
    TypeText(typed);
    PressKey(Qt::Key(beyond));
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(1);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QDateEdit>(window, "DtP")->date(), date);
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), shown);
  }

  void namesWithoutLetters_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");
    const QString munoz = QString::fromUtf8("MUÑOZ");
    // A blank paternal surname or given name is rejected; a blank maternal
    // surname counts as none.
    QTest::newRow("spaces: paternal") << QStringList{"   ", munoz, "ELVIRA"} << BareMask;
    QTest::newRow("spaces: maternal") << QStringList{"ROBLEDO", "   ", "ELVIRA"} << "ROEL-870309-M-JC-BXL-0-0";
    QTest::newRow("spaces: given") << QStringList{"ROBLEDO", munoz, "   "} << BareMask;
    QTest::newRow("spaces: all three") << QStringList{"   ", "   ", "   "} << BareMask;
    // Apostrophes pass the check for blank names, then cleaning empties the
    // part: the key loses the part's letters and comes out shorter.
    QTest::newRow("apostrophes: paternal") << QStringList{"'''", munoz, "ELVIRA"} << "    - 87030-9-MJ-CXX-L-0";
    QTest::newRow("apostrophes: maternal") << QStringList{"ROBLEDO", "''", "ELVIRA"} << "ROEL-870309-M-JC-BXL-0-0";
    QTest::newRow("apostrophes: given") << QStringList{"ROBLEDO", munoz, "'''"} << "  RO-M87030-9-MJ-CBX-X-0";
    QTest::newRow("apostrophes: all three") << QStringList{"'''", "'''", "'''"} << "    - 87030-9-MJ-CXX-X-0";
    // A joining word at the very end of a part keeps its letters unless its
    // closing space was typed; a shorter one inside it is still found.
    QTest::newRow("joining words: paternal") << QStringList{"DE LOS ", munoz, "ELVIRA"} << "    - 87030-9-MJ-CXX-L-0";
    QTest::newRow("joining words: maternal") << QStringList{"ROBLEDO", "Y ", "ELVIRA"} << "ROYE-870309-M-JC-BXL-0-9";
    QTest::newRow("joining words: given") << QStringList{"ROBLEDO", munoz, "DE LA "} << "ROML-870309-M-JC-BXX-0-3";
    QTest::newRow("joining words: all three") << QStringList{"DE LOS ", "DE LOS ", "DE LOS "}
                                              << "    - 87030-9-MJ-CXX-X-0";
  }
  void namesWithoutLetters() {
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInWithTab(names + QStringList{"09031987"});
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(1);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), shown);
  }

  // Characters beyond the Basic Multilingual Plane take two code units, and a
  // lone surrogate one. A key that would take such a unit, half a character,
  // is no key: the box shows the bare mask. One that the key does not reach
  // changes nothing. Upper-casing the box leaves the surrogates as they were.
  void charactersBeyondTheBasicPlane_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("emoji as the given name") << RobledoNames << 2 << QString::fromUtf8("😀") << BareMask;
    QTest::newRow("emoji at the start of the paternal surname")
        << RobledoNames << 0 << QString::fromUtf8("😀robledo") << BareMask;
    QTest::newRow("small letter beyond the plane") << QStringList{"OU", "", ""} << 2 << QString::fromUtf8("𐐨")
                                                   << BareMask;
    QTest::newRow("lone low surrogate as a consonant") << RobledoNames << 1 << Units(u"m\xDC00" u"ñoz") << BareMask;
    QTest::newRow("lone high surrogate as a consonant") << RobledoNames << 0 << Units(u"r\xD800" u"obledo")
                                                        << BareMask;
    QTest::newRow("emoji after the given name") << RobledoNames << 2 << QString::fromUtf8("elvira 😀") << Robledo;
    QTest::newRow("emoji at the end of the paternal surname")
        << RobledoNames << 0 << QString::fromUtf8("robledo😀") << Robledo;
    QTest::newRow("lone high surrogate at the end of the maternal surname")
        << RobledoNames << 1 << Units(u"muñoz\xD800") << Robledo;
  }
  void charactersBeyondTheBasicPlane() {
    QFETCH(QStringList, names);
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, names, box, pasted);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("Txt(%1)").arg(box))->text(), pasted);
    QCOMPARE(Find<QLineEdit>(window, "txtCURP")->text(), shown);
  }

  void webLinkWithoutBrowserLeavesTheWindowAsItWas() {
    frm_CURP window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, RobledoNames, 2, "elvira");
    PressKey(Qt::Key_Return);
    QVERIFY(ControlStates(window).contains("txtCURP=" + Robledo));
    QCOMPARE(VisibleTopLevelWindows(), QList<QWindow*>{window.windowHandle()});
    QCOMPARE(ChangesFromWebLinkClickWithoutBrowser(window), QString());
  }
};

QTEST_MAIN(FrmCurpLimitsTest)
#include "frm_CURP_limits_test.moc"

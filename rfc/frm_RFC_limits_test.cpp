// The RFC window at the limits of what a user can paste, type and click: a
// million characters in a name box, the first and last day of the picker,
// names without letters, characters beyond the Basic Multilingual Plane and
// a web link that nothing can open. Every outcome is the key or the bare mask.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "application_setup.h"
#include "frm_RFC.h"
#include "gui_test_support.h"
#include "name_box.h"

using namespace claves;
using namespace claves::testing;

namespace {

const QString BareMask = QStringLiteral("    -      -   ");
// DE LA BARRENA, QUINTERO, JOSE ELIAS, born 7 September 1983.
const QString Barrena = QStringLiteral("BAQE-830907-TT6");
const QStringList BarrenaNames{"DE LA BARRENA", "QUINTERO", "JOSE ELIAS"};

constexpr int Million = 1'000'000;

QString Units(std::u16string_view units) { return QStringView(units).toString(); }

// Types names and the date, leaving box empty; then clicks into box and
// pastes pasted there, as a user completing the form.
void FillInAndPaste(frm_RFC& window, QStringList names, int box, const QString& pasted) {
  names[box].clear();
  FillInWithTab(names + QStringList{"07091983"});
  QTest::mouseClick(Find(window, QStringLiteral("Txt(%1)").arg(box)), Qt::LeftButton);
  PasteText(pasted);
  QCoreApplication::processEvents();  // the window shows the pasted text
}

}  // namespace

class FrmRfcLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  // Spaces add nothing to the differentiator, wherever they stand.
  void millionPastedCharactersGiveTheKeyAtOnce_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spaces before de la barrena") << 0 << QString(Million - 13, u' ') + "de la barrena" << Barrena;
    QTest::newRow("spaces before quintero") << 1 << QString(Million - 8, u' ') + "quintero" << Barrena;
    QTest::newRow("spaces before jose elias") << 2 << QString(Million - 10, u' ') + "jose elias" << Barrena;
    // The first vowel of the paternal surname stands beyond a 16-bit position.
    QTest::newRow("vowel at the millionth place") << 0 << QString(Million - 1, u'b') + "a" << BareMask;
  }
  void millionPastedCharactersGiveTheKeyAtOnce() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QCOMPARE(pasted.size(), Million);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, BarrenaNames, box, pasted);
    auto* pastedInto = Find<NameBox>(window, QStringLiteral("Txt(%1)").arg(box));
    QCOMPARE(pastedInto->text().size(), Million);
    const qint64 milliseconds = MillisecondsToPressKey(Qt::Key_Return);
    QVERIFY2(milliseconds < 1000, qPrintable(QString("Enter took %1 ms").arg(milliseconds)));
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), shown);
    QCOMPARE(FocusedControlName(window), QString("TxtRFC"));
    QCOMPARE(pastedInto->text(), pasted);
  }

  // The date is typed into the picker; the arrow key then tries to step
  // beyond the range, which holds.
  void firstAndLastDayOfThePicker_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("beyond");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 January 1601") << "01011601" << int(Qt::Key_Down) << QDate(1601, 1, 1) << "BAQE-010101-TT1";
    QTest::newRow("31 December 9999") << "31129999" << int(Qt::Key_Up) << QDate(9999, 12, 31) << "BAQE-991231-TT4";
  }
  void firstAndLastDayOfThePicker() {
    QFETCH(QString, typed);
    QFETCH(int, beyond);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab(BarrenaNames);
    TypeText(typed);
    PressKey(Qt::Key(beyond));
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QDateEdit>(window, "DtP")->date(), date);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), shown);
  }

  // Spaces and apostrophes add nothing to the differentiator; a part that
  // cleaning empties gives no letters to the letter code, and a paternal
  // surname without letters gives none at all.
  void namesWithoutLetters_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spaces: all three") << QStringList{"   ", "   ", "   "} << BareMask;
    QTest::newRow("spaces: paternal") << QStringList{"   ", "OU PEREZ", "A"} << "    - 83090-7RT";
    QTest::newRow("spaces: maternal") << QStringList{"OU", "   ", "A"} << "   O-A83090-7FM";
    QTest::newRow("spaces: given") << QStringList{"OU", "PEREZ", "   "} << "   O-P83090-7RG";
    QTest::newRow("apostrophes: all three") << QStringList{"'''", "'''", "'''"} << BareMask;
    QTest::newRow("apostrophes: paternal") << QStringList{"'", "OU PEREZ", "A"} << "    - 83090-7RT";
    QTest::newRow("apostrophes: maternal") << QStringList{"OU", "''", "A"} << "   O-A83090-7FM";
    QTest::newRow("apostrophes: given") << QStringList{"OU", "PEREZ", "'''"} << "   O-P83090-7RG";
    // Joining words leave the letter code but count in the differentiator.
    QTest::newRow("joining words: paternal") << QStringList{"DE LOS ", "PEREZ", "LUIS"} << "    - 83090-7UB";
    QTest::newRow("joining words: all three") << QStringList{"DE LOS ", "DE LOS ", "DE LOS "} << "    - 83090-75M";
  }
  void namesWithoutLetters() {
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInWithTab(names + QStringList{"07091983"});
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), shown);
  }

  // No code unit beyond the Basic Multilingual Plane, and no lone surrogate,
  // has a value in the differentiator: the key is empty.
  void charactersBeyondTheBasicPlaneGiveTheBareMask_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("emoji as the given name") << 2 << QString::fromUtf8("😀");
    QTest::newRow("emoji at the start of the paternal surname") << 0 << QString::fromUtf8("😀de la barrena");
    QTest::newRow("emoji inside the paternal surname") << 0 << QString::fromUtf8("de la barr😀ena");
    QTest::newRow("emoji after the given names") << 2 << QString::fromUtf8("jose elias 😀");
    QTest::newRow("small letter beyond the plane") << 1 << QString::fromUtf8("𐐨");
    QTest::newRow("lone low surrogate among small letters") << 1 << Units(u"quin\xDC00" u"tero");
    QTest::newRow("lone high surrogate among small letters") << 2 << Units(u"jose elias\xD800");
  }
  void charactersBeyondTheBasicPlaneGiveTheBareMask() {
    QFETCH(int, box);
    QFETCH(QString, pasted);
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, BarrenaNames, box, pasted);
    PressKey(Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("Txt(%1)").arg(box))->text(), pasted);
    QCOMPARE(Find<QLineEdit>(window, "TxtRFC")->text(), BareMask);
  }

  void webLinkWithoutBrowserLeavesTheWindowAsItWas() {
    frm_RFC window;
    QVERIFY(ShowActive(window));
    FillInAndPaste(window, BarrenaNames, 2, "jose elias");
    PressKey(Qt::Key_Return);
    QVERIFY(ControlStates(window).contains("TxtRFC=" + Barrena));
    QCOMPARE(VisibleTopLevelWindows(), QList<QWindow*>{window.windowHandle()});
    QCOMPARE(ChangesFromWebLinkClickWithoutBrowser(window), QString());
  }
};

QTEST_MAIN(FrmRfcLimitsTest)
#include "frm_RFC_limits_test.moc"

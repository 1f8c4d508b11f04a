// Both windows under keys pressed on the X server itself: Alt and Ctrl keys
// in a name box leave the names and the key as they were, Alt+C presses
// taldor's button, AltGr and dead keys type under the Latin American and
// Spanish layouts, and a name box holding a million characters still takes
// typing and gives the right key. A window shown as the programs show
// themselves takes the focus even with no window manager to give it.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "application_setup.h"
#include "gui_test_support.h"
#include "name_box.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

// DE LA BARRENA, QUINTERO, JOSE ELIAS, born 7 September 1983 (taldor), and
// ROBLEDO, MUÑOZ, ELVIRA, born 9 March 1987, Femenino, Jalisco (morvik).
struct Person {
  QStringList entries;  // the three names and the date, as typed with Tab
  QString shown;
};

Person PersonFor(const QString& program) {
  if (program == QLatin1String("taldor"))
    return {{"de la barrena", "quintero", "jose elias", "07091983"}, "BAQE-830907-TT6"};
  return {{"robledo", QString::fromUtf8("muñoz"), "elvira", "09031987"}, "ROME-870309-M-JC-BXL-0-7"};
}

// Fills in the window for person, with the focus coming back into Txt(box)
// by a click and the cursor at the end of its text.
void FillIn(QWidget& window, const QString& program, const Person& person, int box) {
  FillInWithTab(person.entries);
  if (program == QLatin1String("morvik")) {
    Find<QComboBox>(window, "CmbSexo")->setCurrentIndex(1);
    Find<QComboBox>(window, "CmbEnt")->setCurrentIndex(13);
  }
  QTest::mouseClick(Find(window, QStringLiteral("Txt(%1)").arg(box)), Qt::LeftButton);
  PressKey(Qt::Key_End);
}

}  // namespace

class TypingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    keymap_.emplace();
  }
  void cleanup() { keymap_->Restore(); }

  // Each row ends with Enter pressed on the server, so the window has read
  // every key before the result box is looked at.
  void altAndCtrlKeysLeaveNamesAndKey_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("keys");
    for (const char* program : {"taldor", "morvik"}) {
      for (const char* layout : {"us", "latam", "es"}) {
        QTest::addRow("%s %s: Alt+X Alt+A after the paternal surname", program, layout)
            << program << layout << 0 << QStringList{"alt+x", "alt+a"};
        QTest::addRow("%s %s: Ctrl+B, Ctrl+Alt+X, Super+X in the given names", program, layout)
            << program << layout << 2 << QStringList{"ctrl+b", "ctrl+alt+x", "super+x"};
      }
    }
    QTest::newRow("morvik us: Alt+C, where no button has it") << "morvik" << "us" << 0 << QStringList{"alt+c"};
  }
  void altAndCtrlKeysLeaveNamesAndKey() {
    QFETCH(QString, program);
    QFETCH(QString, layout);
    QFETCH(int, box);
    QFETCH(QStringList, keys);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    const Person person = PersonFor(program);
    FillIn(*window, program, person, box);
    UseKeyboardLayout(layout);
    PressRealKeys(keys + QStringList{"Return"});
    auto* result = Find<QLineEdit>(*window, ResultBoxName(program));
    QTRY_VERIFY(!result->text().isEmpty());
    QCOMPARE(result->text(), person.shown);
    for (int i = 0; i < 3; ++i)
      QCOMPARE(Find<NameBox>(*window, QStringLiteral("Txt(%1)").arg(i))->text(), TypedInCapitals(person.entries[i]));
  }

  void altCPressesTaldorsButtonAndTypesNothing() {
    const auto window = MakeWindow("taldor");
    QVERIFY(ShowActive(*window));
    const Person person = PersonFor("taldor");
    FillIn(*window, "taldor", person, 2);
    QSignalSpy presses(Find<QPushButton>(*window, "CmdGen"), &QPushButton::clicked);
    PressRealKeys({"alt+c"});
    QTRY_COMPARE(presses.count(), 1);
    QCOMPARE(Find<QLineEdit>(*window, "TxtRFC")->text(), person.shown);
    QCOMPARE(Find<NameBox>(*window, "Txt(2)")->text(), QString("JOSE ELIAS"));
  }

  // Names typed with AltGr and dead keys: "@" goes into the key as a
  // character of its own, and an accented letter makes the RFC empty.
  void altGrAndDeadKeysTypeIntoTheWindows_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    for (const char* layout : {"latam", "es"}) {
      QTest::addRow("%s: AltGr+Q", layout) << layout << QStringList{"108+24"} << "@";
      QTest::addRow("%s: dead acute, a", layout) << layout << QStringList{"dead_acute", "a"} << QString::fromUtf8("Á");
    }
  }
  void altGrAndDeadKeysTypeIntoTheWindows() {
    QFETCH(QString, layout);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    for (const char* program : {"taldor", "morvik"}) {
      const auto window = MakeWindow(program);
      QVERIFY(ShowActive(*window));
      FillIn(*window, program, PersonFor(program), 1);
      UseKeyboardLayout(layout);
      PressRealKeys(keys + QStringList{"x"});  // no maternal surname here ends with X
      auto* box = Find<NameBox>(*window, "Txt(1)");
      QTRY_VERIFY(box->text().endsWith('X'));
      QCOMPARE(box->text(), TypedInCapitals(PersonFor(program).entries[1]) + typed + "X");
      keymap_->Restore();
    }
  }

  // A million spaces pasted into a box, then the name typed after them on
  // the server; the key is the one for the name alone.
  void typingAfterAMillionPastedCharacters_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }
  void typingAfterAMillionPastedCharacters() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    Person person = PersonFor(program);
    const QString name = person.entries[0];
    person.entries[0].clear();
    FillIn(*window, program, person, 0);
    PasteText(QString(1'000'000, u' '));
    const QStringList letters = name.split(QString(), Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString& letter : letters) keys << (letter == " " ? QString("space") : letter);
    PressRealKeys(keys + QStringList{"Return"});
    auto* result = Find<QLineEdit>(*window, ResultBoxName(program));
    QTRY_VERIFY(!result->text().isEmpty());
    QCOMPARE(Find<NameBox>(*window, "Txt(0)")->text(), QString(1'000'000, u' ') + TypedInCapitals(name));
    QCOMPARE(result->text(), person.shown);
  }

  // These tests run with no window manager. A window that never became
  // active takes keys but sees no focus move, so a date typed after Shift+Tab
  // went on into the year of the date typed before.
  void shownWindowTakesTheFocusItself_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }
  void shownWindowTakesTheFocusItself() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    window->show();
    QTRY_VERIFY(window->isActiveWindow());
    QTRY_VERIFY(Find(*window, "Txt(0)")->hasFocus());
    PressRealKeys({"Tab", "Tab", "Tab", "1", "5", "0", "2", "2", "0", "0", "1", "Tab", "shift+Tab",
                   "3", "1", "1", "2", "2", "0", "0", "1"});
    auto* picker = Find<QDateEdit>(*window, "DtP");
    QTRY_COMPARE(picker->date(), QDate(2001, 12, 31));
  }

 private:
  std::optional<SavedKeymap> keymap_;
};

QTEST_MAIN(TypingTest)
#include "typing_test.moc"

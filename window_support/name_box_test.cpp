// The name boxes under the keys a user presses: what a key with Alt, Ctrl or
// AltGr types under the US, Latin American and Spanish layouts, the editing
// shortcuts, selection on entry next to characters beyond the BMP, and texts
// of millions of characters.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "application_setup.h"
#include "gui_test_support.h"
#include "key_window.h"
#include "name_box.h"
#include "window_fonts.h"

using namespace claves;
using namespace claves::testing;

// addColumn() and QFETCH carry the rule through the rows as a meta type. The macro stands outside
// any namespace, so the type's name is written in full.
Q_DECLARE_METATYPE(claves::FocusSelection)

namespace {

// A window with a plain box, the name box and a button with the access key
// Alt+C, in that tab order.
struct BoxWindow {
  // The three widgets are children of window and are deleted with it, so the plain pointers stay
  // valid as long as the BoxWindow does.
  explicit BoxWindow(FocusSelection rule = FocusSelection::WholeText)
      : window(QStringLiteral("Prueba"), 5205, 4470, TahomaFont(8.25)) {
    before = new QLineEdit(&window);
    box = new NameBox(rule, &window);
    button = new QPushButton(QStringLiteral("&Calcular"), &window);
    before->setGeometry(10, 100, 100, 21);
    box->setGeometry(10, 130, 250, 21);
    button->setGeometry(10, 160, 100, 25);
    // Tab pressed in before enters the box, which is how the tests of the selection on entry get
    // there.
    QWidget::setTabOrder(before, box);
    QWidget::setTabOrder(box, button);
  }

  // Moves the focus by a call, not by Tab. The result is false when the window did not become
  // active or the box did not get the focus, and tests stop there, since keys would go elsewhere.
  [[nodiscard]] bool ShowWithBoxFocused() {
    if (!ShowActive(window)) return false;
    box->setFocus();
    return box->hasFocus();
  }

  KeyWindow window;
  QLineEdit* before;
  NameBox* box;
  QPushButton* button;
};

// Builds a string from raw UTF-16 units, so a lone surrogate survives. QString::fromUtf8() could
// not give one, as it replaces malformed input.
QString Units(std::u16string_view units) { return QStringView(units).toString(); }

// 20,000 units that tell every position apart: "00000 00001 00002 ...".
QString LongText() {
  QString text;
  // Each number takes six units with its space. The loop stops after 03333, at 20,004 units, and
  // the cut to 20,000 leaves "03" as the last word, starting at 19,998. The word-step rows rely on
  // that position. The length is twice HeldAbove, so a box given this text holds it itself.
  for (int i = 0; text.size() < 20'000; ++i) text += QStringLiteral("%1 ").arg(i, 5, 10, QChar(u'0'));
  text.truncate(20'000);
  return text;
}

// Runs steps in the focused box: "type:abc" types, "paste" pastes pasted,
// "commit:á" commits as a dead key does, anything else is a key sequence
// pressed once or, as "Left*5000", that many times.
void RunSteps(const QStringList& steps, const QString& pasted) {
  for (const QString& step : steps) {
    if (step.startsWith(QLatin1String("type:"))) {
      TypeText(step.mid(5));
    } else if (step.startsWith(QLatin1String("commit:"))) {
      CommitText(step.mid(7));
    } else if (step == QLatin1String("paste")) {
      PasteText(pasted);
    } else {
      // "Left*5000" splits into the key and 5000; a step without a star is pressed once. Only the
      // first combination of the sequence is used, so a step names one key with its modifiers.
      const QStringList keyAndTimes = step.split('*');
      const QKeyCombination combination = QKeySequence(keyAndTimes[0])[0];
      const int times = keyAndTimes.size() > 1 ? keyAndTimes[1].toInt() : 1;
      for (int i = 0; i < times; ++i) PressKey(combination.key(), combination.keyboardModifiers());
    }
  }
}

}  // namespace

// Qt Test runs each slot once for each row of the slot with the same name and _data at its end.
// The order in which a row streams its values has to match the order of its columns, and QFETCH
// finds them by column name.
class NameBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test. cleanup() dereferences keymap_, so it has to be filled here.
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    keymap_.emplace();
  }
  // Runs after each row, also after a failed one that left its function early, so a layout chosen
  // by one row does not reach the next.
  void cleanup() { keymap_->Restore(); }

  // Events as each platform reports them, delivered to the box directly.
  void keysWithModifiersTypeOnlyPlainAndAltGrCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The modifiers are streamed as an int because their column is declared as one; a value of
    // another type would stop the test program.
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                        const QString& shown) {
      QTest::newRow(name) << key << int(modifiers) << text << shown;
    };
    row("plain a", Qt::Key_A, Qt::NoModifier, "a", "A");
    row("Shift+n with tilde", 0xD1, Qt::ShiftModifier, QString::fromUtf8("Ñ"), QString::fromUtf8("Ñ"));
    row("Alt+X", Qt::Key_X, Qt::AltModifier, "x", "");
    row("Alt+Shift+X", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", "");
    row("Ctrl+B giving b", Qt::Key_B, Qt::ControlModifier, "b", "");
    row("Ctrl+Shift+B giving B", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, "B", "");
    // The rows with Ctrl+Alt are told apart by their text alone. X giving x is the key's own
    // letter and types nothing, while Q giving @ or A giving ą is a character that AltGr produces,
    // and is typed.
    row("Ctrl+Alt+X giving x", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "x", "");
    row("Meta+X", Qt::Key_X, Qt::MetaModifier, "x", "");
    row("AltGr+Q as group switch", Qt::Key_At, Qt::GroupSwitchModifier, "@", "@");
    row("AltGr+Shift+Q as group switch", Qt::Key_Q, Qt::GroupSwitchModifier | Qt::ShiftModifier,
        QString::fromUtf8("Ω"), QString::fromUtf8("Ω"));
    row("AltGr+Q as Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", "@");
    row("AltGr+E as Ctrl+Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString::fromUtf8("€"),
        QString::fromUtf8("€"));
    row("AltGr+A as Ctrl+Alt gives a letter of its own", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier,
        QString::fromUtf8("ą"), QString::fromUtf8("Ą"));
  }
  void keysWithModifiersTypeOnlyPlainAndAltGrCharacters() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    BoxWindow w;
    QVERIFY(w.ShowWithBoxFocused());
    // The text is passed with the key, not derived from it, so a row can pair Q with @ as a layout
    // would. Click sends both the press and the release.
    QTest::sendKeyEvent(QTest::Click, w.box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.box->text(), shown);
  }

  // Keys pressed on the X server, each sequence closed by a plain z, so that
  // the box is read only after the server's events for all of them arrived.
  void realKeysUnderEachLayout_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    for (const char* layout : {"us", "latam", "es"}) {
      QTest::addRow("%s: Alt+X Alt+A after letters", layout)
          << layout << QStringList{"b", "alt+x", "alt+a"} << "BZ";
      QTest::addRow("%s: Alt+Shift+X", layout) << layout << QStringList{"alt+shift+x"} << "Z";
      QTest::addRow("%s: Ctrl+B, Ctrl+Alt+X, Super+X", layout)
          << layout << QStringList{"ctrl+b", "ctrl+alt+x", "super+x"} << "Z";
      // Shift+Left selects C and Ctrl+X leaves AB. Home and Ctrl+V give CAB with the cursor after
      // C, and End makes the closing z land last: CABZ.
      QTest::addRow("%s: Shift+Left, Ctrl+X, Home, Ctrl+V", layout)
          << layout << QStringList{"a", "b", "c", "shift+Left", "ctrl+x", "Home", "ctrl+v", "End"} << "CABZ";
      QTest::addRow("%s: Ctrl+A, Ctrl+C, End, Ctrl+V", layout)
          << layout << QStringList{"a", "b", "ctrl+a", "ctrl+c", "End", "ctrl+v"} << "ABABZ";
      // End drops any selection that the undo brings back; otherwise the closing z would overtype
      // it and the row would end as Z.
      QTest::addRow("%s: Ctrl+Z undoes Ctrl+X", layout)
          << layout << QStringList{"a", "b", "ctrl+a", "ctrl+x", "ctrl+z", "End"} << "ABZ";
      // The closing z is itself the overtyping here: AB is selected from Home to End, so only Z
      // remains.
      QTest::addRow("%s: Home, Shift+End, overtype", layout)
          << layout << QStringList{"a", "b", "Home", "shift+End"} << "Z";
    }
    // These rows need a key with an AltGr character or a dead key, so the US layout is left out.
    for (const char* layout : {"latam", "es"}) {
      QTest::addRow("%s: AltGr+Q with the right Alt key", layout)
          << layout << QStringList{"108+24"} << "@Z";
      QTest::addRow("%s: AltGr+Q with the level-three key", layout)
          << layout << QStringList{"ISO_Level3_Shift+q"} << "@Z";
      QTest::addRow("%s: dead acute, a", layout) << layout << QStringList{"dead_acute", "a"}
                                                 << QString::fromUtf8("ÁZ");
      QTest::addRow("%s: dead acute, Shift+A", layout) << layout << QStringList{"dead_acute", "shift+a"}
                                                       << QString::fromUtf8("ÁZ");
      // The accent waiting for its letter is dropped by the Alt combination: neither the accent
      // nor the letter is typed, and the z that follows comes out plain.
      QTest::addRow("%s: dead acute, Alt+A", layout) << layout << QStringList{"dead_acute", "alt+a"} << "Z";
      QTest::addRow("%s: dead acute, Ctrl+E", layout) << layout << QStringList{"dead_acute", "ctrl+e"} << "Z";
      QTest::addRow("%s: dead diaeresis, u", layout) << layout << QStringList{"dead_diaeresis", "u"}
                                                     << QString::fromUtf8("ÜZ");
    }
    QTest::newRow("latam: n with tilde key") << "latam" << QStringList{"ntilde"} << QString::fromUtf8("ÑZ");
    QTest::newRow("es: n with tilde key") << "es" << QStringList{"ntilde"} << QString::fromUtf8("ÑZ");
  }
  void realKeysUnderEachLayout() {
    QFETCH(QString, layout);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    BoxWindow w;
    QVERIFY(w.ShowWithBoxFocused());
    UseKeyboardLayout(layout);
    QSignalSpy pressed(w.button, &QPushButton::clicked);
    PressRealKeys(keys + QStringList{"z"});
    // The keys come back from the X server through the event loop, so the box is polled. No row
    // types a z of its own, so a Z at the end can only be the closing one. The exact comparison
    // follows separately, to show both texts on a failure.
    QTRY_VERIFY(w.box->text().endsWith('Z'));
    QCOMPARE(w.box->text(), shown);
    // No row presses Alt+C, so a click would mean that another combination had set off the button.
    QCOMPARE(pressed.count(), 0);
  }

  void altWithAnAccessKeyPressesItsButton_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("us") << "us";
    QTest::newRow("latam") << "latam";
    QTest::newRow("es") << "es";
  }
  void altWithAnAccessKeyPressesItsButton() {
    QFETCH(QString, layout);
    BoxWindow w;
    QVERIFY(w.ShowWithBoxFocused());
    UseKeyboardLayout(layout);
    QSignalSpy pressed(w.button, &QPushButton::clicked);
    PressRealKeys({"b", "alt+c"});
    // The click serves as the end mark here, in place of a closing z. The b was sent before Alt+C,
    // so once the click is counted the box has its B, and a c typed by mistake would show in the
    // next comparison.
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(w.box->text(), QString("B"));
  }

  // A box entered by Tab with a long text in it; each row is what a user
  // does there, and what the box and the clipboard then hold.
  void longTextsEditAsWholes_data() {
    QTest::addColumn<FocusSelection>("rule");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    const QString L = LongText();
    const auto whole = FocusSelection::WholeText;
    const auto first1000 = FocusSelection::First1000Characters;
    // A row that names no clipboard text expects "unchanged", the marker that the test puts there
    // before the steps.
    const auto row = [](const char* name, FocusSelection rule, const QString& start, const QStringList& steps,
                        const QString& pasted, const QString& text, const QString& clipboard = "unchanged") {
      QTest::newRow(name) << rule << start << steps << pasted << text << clipboard;
    };
    row("whole text selected on entry, overtyped", whole, L, {"type:x"}, "", "X");
    row("first 1000 selected on entry, overtyped", first1000, L, {"type:x"}, "", "X" + L.mid(1000));
    row("first 1000 selected on entry, deleted", first1000, L, {"Del"}, "", L.mid(1000));
    row("Ctrl+A, overtyped", first1000, L, {"Ctrl+A", "type:x"}, "", "X");
    row("End, Backspace", whole, L, {"End", "Backspace"}, "", L.chopped(1));
    row("Home, Delete", whole, L, {"Home", "Del"}, "", L.mid(1));
    row("Home, Shift+End, Ctrl+C", whole, L, {"Home", "Shift+End", "Ctrl+C"}, "", L, L);
    row("End, Shift+Home, Ctrl+X", whole, L, {"End", "Shift+Home", "Ctrl+X"}, "", "", L);
    // Left with a selection goes to the selection's start, not one step back from the cursor. With
    // everything selected from Home to End that is position 0, so the X comes first.
    row("selection beyond the shown part, Left, typed", whole, L, {"Home", "Shift+End", "Left", "type:x"}, "",
        "X" + L);
    row("selection beyond the shown part, Right, typed", whole, L, {"Shift+Home", "End", "Right", "type:x"}, "",
        L + "X");
    // The text has 20,000 units, so 5000 steps from the end stop at 15,000. The numbered groups
    // make a cursor that is off by even one step show in the result.
    row("5000 steps left from the end, typed", whole, L, {"End", "Left*5000", "type:x"}, "",
        L.left(15'000) + "X" + L.mid(15'000));
    row("5000 steps right from the start, typed", whole, L, {"Home", "Right*5000", "type:x"}, "",
        L.left(5000) + "X" + L.mid(5000));
    row("5000 Shift+Left from the end, Ctrl+C", whole, L, {"End", "Shift+Left*5000", "Ctrl+C"}, "", L, L.mid(15'000));
    // The last word is the cut group "03", so one word step goes from 20,000 to 19,998. From the
    // start, the step passes "00000" and its space and stops at 6.
    row("word step left from the end, typed", whole, L, {"End", "Ctrl+Left", "type:x"}, "",
        L.left(19'998) + "X" + L.mid(19'998));
    row("word step right from the start, typed", whole, L, {"Home", "Ctrl+Right", "type:x"}, "",
        L.left(6) + "X" + L.mid(6));
    // The selection runs from 0 to 20,000 with its moving end at the end of the text, so one word
    // step takes off the last two units and 19,998 are copied.
    row("selection beyond the shown part, one word off it, Ctrl+C", whole, L,
        {"Home", "Shift+End", "Ctrl+Shift+Left", "Ctrl+C"}, "", L, L.left(19'998));
    row("typed letters become capitals", whole, L, {"End", "type:ñu"}, "", L + QString::fromUtf8("ÑU"));
    row("a dead key's letter over the whole selection", whole, L, {"commit:á"}, "", QString::fromUtf8("Á"));
    row("Alt+X types nothing", whole, L, {"End", "Alt+X"}, "", L);
    // Three typed letters form a single undo step: one Ctrl+Z removes abc as a whole.
    row("typing undone", whole, L, {"End", "type:abc", "Ctrl+Z"}, "", L);
    row("ordinary paste undone", whole, L, {"End", "paste", "Ctrl+Z"}, "robledo", L);
    row("ordinary paste undone and redone", whole, L, {"End", "paste", "Ctrl+Z", "Ctrl+Shift+Z"}, "robledo",
        L + "robledo");
    row("overtyping undone", whole, L, {"type:x", "Ctrl+Z"}, "", L);
    // The paste takes the text from 2 units to 20,002, past HeldAbove, and one undo has to bring
    // it back across that limit.
    row("long paste into a short text undone", whole, "ab", {"End", "paste", "Ctrl+Z"}, L, "AB");
    row("long paste into a short text, typed after", whole, "ab", {"End", "paste", "type:z"}, L, "AB" + L + "Z");
    row("long paste over a selection", whole, "abc", {"paste"}, L, L);
    row("ordinary paste into a short text undone", whole, "ab", {"End", "paste", "Ctrl+Z"}, "cd", "AB");
  }
  void longTextsEditAsWholes() {
    QFETCH(FocusSelection, rule);
    QFETCH(QString, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    BoxWindow w(rule);
    // setText() keeps small letters as they are given, so the short starts are set as capitals to
    // match the AB in the expected texts.
    w.box->setText(start == "ab" || start == "abc" ? start.toUpper() : start);
    QVERIFY(ShowActive(w.window));
    w.before->setFocus();
    // Entering by Tab gives the selection on entry that the first steps of many rows work on. The
    // window has to be active first, or the focus would not move.
    PressKey(Qt::Key_Tab);
    QVERIFY(w.box->hasFocus());
    QApplication::clipboard()->setText("unchanged");
    RunSteps(steps, pasted);
    // The sizes are compared first, so that a failure on a long text tells how many units are
    // missing or left over.
    QCOMPARE(w.box->text().size(), text.size());
    QCOMPARE(w.box->text(), text);
    // A row with a paste step is exempt from the clipboard check unless it names a clipboard text
    // of its own, because pasting needs the clipboard for itself.
    if (clipboard != "unchanged" || !steps.contains("paste")) QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // The line edit itself lays out no more than the stretch around the cursor.
    const QString shown = w.box->QLineEdit::text();
    QVERIFY2(shown.size() <= StretchUnits + 1, qPrintable(QString::number(shown.size())));
    QVERIFY(w.box->text().contains(shown));
  }

  // QLineEdit's own functions called on a box that holds a long text: a
  // text set replaces the whole text, an insertion goes in at the cursor.
  void lineEditFunctionsOnAHeldText_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    const QString L = LongText();
    QTest::newRow("setText, short") << "setText:abc" << "abc" << false;
    // 15,000 units are above HeldAbove, so the new text is held as well, and its length differs
    // from the 20,000 of the text it replaces.
    QTest::newRow("setText, long") << "setText:long" << L.left(15'000) << true;
    QTest::newRow("clear") << "clear" << "" << false;
    QTest::newRow("insert at the end") << "insert:xyz" << L + "xyz" << true;
    QTest::newRow("insert of a long text at the end") << "insert:long" << L + L.left(15'000) << true;
    QTest::newRow("box's setText, short") << "box:abc" << "abc" << false;
  }
  void lineEditFunctionsOnAHeldText() {
    QFETCH(QString, call);
    QFETCH(QString, text);
    QFETCH(bool, held);
    BoxWindow w;
    w.box->setText(LongText());
    QVERIFY(w.box->holdsText());
    QVERIFY(w.ShowWithBoxFocused());
    // End drops any selection and puts the cursor behind the last unit, which is where the insert
    // rows expect their text.
    PressKey(Qt::Key_End);
    // NameBox's setText() and text() hide those of QLineEdit, which are not virtual. Calls through
    // this pointer therefore reach the line edit's own functions.
    QLineEdit* lineEdit = w.box;
    // The part after the colon is the argument, with "long" standing for the first 15,000 units of
    // LongText(). For "clear" it is empty and not used.
    const QString argument = call.section(':', 1) == "long" ? LongText().left(15'000) : call.section(':', 1);
    if (call.startsWith("setText")) lineEdit->setText(argument);
    if (call == "clear") lineEdit->clear();
    if (call.startsWith("insert")) lineEdit->insert(argument);
    if (call.startsWith("box")) w.box->setText(argument);
    // Lets events that the call has queued be delivered before the box is read.
    QCoreApplication::processEvents();
    QCOMPARE(w.box->holdsText(), held);
    QCOMPARE(w.box->text().size(), text.size());
    QCOMPARE(w.box->text(), text);
    QVERIFY(lineEdit->text().size() <= (held ? StretchUnits + 1 : NameBox::HeldAbove));
  }

  // The context menu's entries act on the whole held text.
  void contextMenuActsOnTheWholeText_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    const QString L = LongText();
    // The entries are the object names of the menu's actions, which do not change with the
    // language of their labels.
    QTest::newRow("select all, copy") << QStringList{"select-all", "edit-copy"} << L << L;
    QTest::newRow("select all, cut") << QStringList{"select-all", "edit-cut"} << "" << L;
    QTest::newRow("select all, delete, undo") << QStringList{"select-all", "edit-delete", "edit-undo"} << L
                                              << "robledo";
    QTest::newRow("paste at the end, undo, redo") << QStringList{"edit-paste", "edit-undo", "edit-redo"}
                                                  << L + "robledo" << "robledo";
  }
  void contextMenuActsOnTheWholeText() {
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    BoxWindow w;
    w.box->setText(LongText());
    QVERIFY(w.ShowWithBoxFocused());
    PressKey(Qt::Key_End);
    QApplication::clipboard()->setText("robledo");
    for (const QString& entry : entries) {
      // Each entry gets a menu of its own, so its enabled state reflects what the entry before it
      // did.
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.box->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(w.box, &event);
      // sendEvent() has to return with the menu still open. A menu run by exec() would keep the
      // test inside that call.
      QTRY_VERIFY(QApplication::activePopupWidget());
      auto* action = QApplication::activePopupWidget()->findChild<QAction*>(entry);
      QVERIFY2(action && action->isEnabled(), qPrintable(entry));
      action->trigger();
      // trigger() does not close the menu. The wait after it keeps the next round from finding
      // this popup in place of its own.
      QApplication::activePopupWidget()->close();
      QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QCOMPARE(w.box->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
  }

  // A middle click pastes the X selection; a long one is held at once.
  void middleClickPastesALongSelection() {
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("no X selection on this platform");
    BoxWindow w;
    QVERIFY(w.ShowWithBoxFocused());
    TypeText("ab");
    QApplication::clipboard()->setText(LongText(), QClipboard::Selection);
    // The click lands 5 pixels from the right edge, well past the two letters, so the paste goes
    // in behind AB.
    QTest::mouseClick(w.box, Qt::MiddleButton, Qt::NoModifier, QPoint(w.box->width() - 5, 10));
    QVERIFY(w.box->holdsText());
    QCOMPARE(w.box->text(), "AB" + LongText());
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.box->text(), QString("AB"));
  }

  void selectionOnEntryTakesWholeCharacters_data() {
    QTest::addColumn<FocusSelection>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterTyping");
    const QString emoji = QString::fromUtf8("😀");
    const QString b999 = QString(999, u'b');
    // The pair takes units 999 and 1000, so a selection of 1000 would end between its halves. It
    // grows to 1001, and the x typed over it leaves Xc.
    QTest::newRow("1000 rule: pair across the end") << FocusSelection::First1000Characters
                                                   << b999 + emoji + "c" << "Xc";
    // Here 998 letters and the pair make exactly 1000 units, so nothing is added and cd stays.
    QTest::newRow("1000 rule: pair just inside") << FocusSelection::First1000Characters
                                                << QString(998, u'b') + emoji + "cd" << "Xcd";
    QTest::newRow("1000 rule: pair just after") << FocusSelection::First1000Characters
                                               << QString(1000, u'b') + emoji << "X" + emoji;
    // A high surrogate at 999 followed by c is no pair, so the selection stays at 1000 and c is
    // kept. The next row does the same with a low surrogate at 1000 that follows a letter.
    QTest::newRow("1000 rule: lone high surrogate at the end")
        << FocusSelection::First1000Characters << b999 + Units(u"\xD83D") + "c" << "Xc";
    QTest::newRow("1000 rule: lone low surrogate after the end")
        << FocusSelection::First1000Characters << QString(1000, u'b') + Units(u"\xDE00") + "c"
        << "X" + Units(u"\xDE00") + "c";
    QTest::newRow("1000 rule: pair across the end of a long text")
        << FocusSelection::First1000Characters << b999 + emoji + LongText() << "X" + LongText();
    QTest::newRow("whole text ending in a pair") << FocusSelection::WholeText << b999 + emoji << "X";
  }
  void selectionOnEntryTakesWholeCharacters() {
    QFETCH(FocusSelection, rule);
    QFETCH(QString, text);
    QFETCH(QString, afterTyping);
    BoxWindow w(rule);
    w.box->setText(text);
    QVERIFY(ShowActive(w.window));
    w.before->setFocus();
    PressKey(Qt::Key_Tab);
    QVERIFY(w.box->hasFocus());
    // The typed x replaces just what was selected, so the rest of the text shows where the
    // selection ended.
    TypeText("x");
    QCOMPARE(w.box->text(), afterTyping);
  }

 private:
  // Empty until initTestCase() fills it, after the application has been set up.
  std::optional<SavedKeymap> keymap_;
};

QTEST_MAIN(NameBoxTest)
#include "name_box_test.moc"

// Both windows as a screen reader and a keyboard-only user meet them: every
// control announces a Spanish name and description, its caption label is
// linked to it, Tab reaches every control, the control with the focus shows
// it, and a key can be computed and copied without the mouse.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "application_setup.h"
#include "build_settings.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

QAccessibleInterface* Accessible(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  if (!accessible) qFatal("no accessible interface for %s", qPrintable(control->objectName()));
  return accessible;
}

// The controls a user works with: the window's own inputs, buttons and boxes,
// not the inner parts of composite controls.
QStringList InputControls(const QWidget& window) {
  QStringList names;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
        qobject_cast<QDateEdit*>(child) || qobject_cast<QAbstractButton*>(child))
      names << child->objectName();
  }
  names.sort();
  return names;
}

// Presses Tab on the X server and waits until the focus has moved.
void TabOnce(const QWidget& window) {
  const QString from = FocusedControlName(window);
  PressRealKeys({"Tab"});
  if (!QTest::qWaitFor([&] { return FocusedControlName(window) != from; }))
    qFatal("Tab did not move the focus from %s", qPrintable(from));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  // The name is the caption of the control's label, which a screen reader
  // also finds through the label's "labels" relation.
  void controlsCarryTheirCaptionAsName_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* program, const char* control, const char* label, const char* name) {
      QTest::addRow("%s %s", program, control) << program << control << label << QString::fromUtf8(name);
    };
    row("morvik", "Txt(0)", "Lbl(0)", "A. Paterno");
    row("morvik", "Txt(1)", "Lbl(1)", "A. Materno");
    row("morvik", "Txt(2)", "Lbl(2)", "Nombre(s)");
    row("morvik", "DtP", "Lbl(3)", "Fecha Nac.");
    row("morvik", "CmbSexo", "Lbl(4)", "Sexo");
    row("morvik", "CmbEnt", "Lbl(5)", "Entidad");
    row("morvik", "txtCURP", "", "CURP");
    row("taldor", "Txt(0)", "lbl(0)", "Apellido Paterno");
    row("taldor", "Txt(1)", "lbl(1)", "Apellido Materno");
    row("taldor", "Txt(2)", "lbl(4)", "Nombre(s)");
    row("taldor", "DtP", "lbl(2)", "Fecha de Nacimiento");
    row("taldor", "TxtRFC", "lbl(3)", "R.F.C.");
  }
  void controlsCarryTheirCaptionAsName() {
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, name);
    const auto window = MakeWindow(program);
    QWidget* box = Find(*window, control);
    QCOMPARE(box->accessibleName(), name);
    QAccessibleInterface* accessible = Accessible(box);
    // On X11 Qt announces a list's chosen entry as its name; the caption
    // reaches the screen reader through the label relation below.
    if (!qobject_cast<QComboBox*>(box)) QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    if (label.isEmpty()) return;
    auto* caption = Find<QLabel>(*window, label);
    QCOMPARE(caption->buddy(), box);
    const auto labelledBy = accessible->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), caption);
    QCOMPARE(labelledBy.first().first->text(QAccessible::Name), name);
  }

  // Walking the whole Tab cycle visits every input once, and each of them
  // tells a screen reader what it is and what it is for.
  void tabReachesEveryControlAndEachIsDescribed_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }
  void tabReachesEveryControlAndEachIsDescribed() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    const QStringList inputs = InputControls(*window);
    QStringList visited = FocusVisits(*window, inputs.size(), false);
    QCOMPARE(visited.takeLast(), QString("Txt(0)"));
    visited.sort();
    QCOMPARE(visited, inputs);
    for (const QString& name : inputs) {
      QAccessibleInterface* accessible = Accessible(Find(*window, name));
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
      QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(name));
    }
  }

  // The web label is a link to a screen reader: named by its caption, with a
  // press action that opens the target as a click does, and no stop for Tab.
  void webLabelIsALinkThatOpensItsTarget_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }
  void webLabelIsALinkThatOpensItsTarget() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    auto* label = Find<QLabel>(*window, "lblweb");
    QAccessibleInterface* link = Accessible(label);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString::fromUtf8(LinkCaption));
    QVERIFY(link->state().linked);
    QVERIFY(!link->state().focusable);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    QCOMPARE(UrlsOpenedDuring([actions] { actions->doAction(QAccessibleActionInterface::pressAction()); }),
             QList<QUrl>{QUrl(QString::fromUtf8(LinkTarget))});
    QVERIFY(!FocusVisits(*window, 10, false).contains("lblweb"));
  }

  // Every control that takes the focus looks otherwise with it, the default
  // button included: its picture with the focus, brought by Tab pressed on
  // the X server, differs from its picture once Tab has moved the focus on.
  void focusedControlShowsTheFocus_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    for (const char* control : {"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmbSexo", "CmbEnt", "CmdCalc", "txtCURP"})
      QTest::addRow("morvik, %s", control) << "morvik" << control;
    for (const char* control : {"Txt(0)", "Txt(1)", "Txt(2)", "DtP", "CmdGen", "TxtRFC"})
      QTest::addRow("taldor, %s", control) << "taldor" << control;
  }
  void focusedControlShowsTheFocus() {
    QFETCH(QString, program);
    QFETCH(QString, control);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    QWidget* shown = Find(*window, control);
    while (FocusedControlName(*window) != control) TabOnce(*window);
    const QImage focused = shown->grab().toImage();
    TabOnce(*window);
    QVERIFY(focused != shown->grab().toImage());
  }

  void curpFromTheKeyboardAlone() {
    const auto window = MakeWindow("morvik");
    QVERIFY(ShowActive(*window));
    FillInWithTab({"robledo", QString::fromUtf8("muñoz"), "elvira", "09031987"});
    PressKey(Qt::Key_Down);  // 1:Femenino
    PressKey(Qt::Key_Tab);
    TypeText("J");  // JC: JALISCO, the one state that starts with J
    QCOMPARE(Find<QComboBox>(*window, "CmbEnt")->currentText(), QString("JC: JALISCO"));
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedControlName(*window), QString("txtCURP"));
    QApplication::clipboard()->clear();
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("ROME-870309-M-JC-BXL-0-7"));
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("ROME870309MJCBXL07"));
  }

  void rfcFromTheKeyboardAlone() {
    const auto window = MakeWindow("taldor");
    QVERIFY(ShowActive(*window));
    FillInWithTab({"de la barrena", "quintero", "jose elias"});
    TypeText("07091983");
    PressKey(Qt::Key_Return);
    QCOMPARE(FocusedControlName(*window), QString("TxtRFC"));
    QApplication::clipboard()->clear();
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("BAQE-830907-TT6"));
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("BAQE830907TT6"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

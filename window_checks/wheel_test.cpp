// The wheel turned over the date picker and the lists, in both windows, as a
// user scrolling past the form turns it: without the focus it changes
// nothing; with the focus it steps the value as before.
#include <QApplication>
#include <QTest>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

class WheelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void wheelChangesOnlyTheFocusedControl_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    // The notch that steps the value from where it starts: up from the 1st
    // of January, down from the first sex and from no state.
    QTest::addColumn<int>("notch");
    const int up = 4;
    const int down = 5;
    QTest::newRow("morvik DtP") << "morvik" << "DtP" << up;
    QTest::newRow("morvik CmbSexo") << "morvik" << "CmbSexo" << down;
    QTest::newRow("morvik CmbEnt") << "morvik" << "CmbEnt" << down;
    QTest::newRow("taldor DtP") << "taldor" << "DtP" << up;
  }
  void wheelChangesOnlyTheFocusedControl() {
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(int, notch);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    QWidget* target = Find(*window, control);
    const QPoint middle = target->rect().center();
    const QStringList before = ControlStates(*window);
    // Three notches each way, the focus in the first name box.
    SendRealInput(RealClickAt(*target, middle, 5) + QStringList{"click", "5", "click", "5", "click", "4",
                                                                 "click", "4", "click", "4"});
    QCOMPARE(ControlStates(*window), before);
    QVERIFY(!QApplication::activePopupWidget());
    target->setFocus(Qt::TabFocusReason);
    const QStringList focused = ControlStates(*window);
    SendRealInput(RealClickAt(*target, middle, notch));
    QVERIFY(ControlStates(*window) != focused);
    QCOMPARE(FocusedControlName(*window), control);
  }
};

QTEST_MAIN(WheelTest)
#include "wheel_test.moc"

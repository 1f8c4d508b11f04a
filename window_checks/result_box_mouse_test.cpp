// What the mouse selects in both windows' result box, with the buttons
// pressed on the X server itself: a double click anywhere on the key selects
// the whole key (its dashes split no words), without the spaces that pad a
// short one; a third click selects the whole text; a drag selects what it
// passes over.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

// The first column of box at which the cursor would land after character,
// which is the middle of that character.
int MiddleOf(QLineEdit& box, int character) {
  const int y = box.height() / 2;
  for (int x = 0; x < box.width(); ++x) {
    if (box.cursorPositionAt(QPoint(x, y)) > character) return x;
  }
  qFatal("character %d of %s is not in the box", character, qPrintable(box.text()));
}

QStringList PointAt(const QLineEdit& box, int x) {
  const QPoint point = box.mapToGlobal(QPoint(x, box.height() / 2));
  return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

}  // namespace

class ResultBoxMouseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  // A double or third click lands in the middle of the group of characters
  // from start; a drag goes from the box's left end to the end of that group.
  void mouseSelectsInTheResultBox_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    const QString rfc = "BAQE-830907-KC6";
    const QString curp = "ROME-870309-M-JC-BXL-0-7";
    QTest::newRow("taldor, double click on the letters") << "taldor" << rfc << "double click" << 0 << 4 << rfc;
    QTest::newRow("taldor, double click on the date") << "taldor" << rfc << "double click" << 5 << 6 << rfc;
    QTest::newRow("taldor, double click on the homoclave") << "taldor" << rfc << "double click" << 12 << 3 << rfc;
    QTest::newRow("taldor, double click on a short key")
        << "taldor" << " OPA-830907-RT1" << "double click" << 5 << 6 << "OPA-830907-RT1";
    QTest::newRow("taldor, double click and a shaking hand")
        << "taldor" << rfc << "double click and drag" << 5 << 6 << rfc;
    QTest::newRow("taldor, third click on a short key")
        << "taldor" << " OPA-830907-RT1" << "triple click" << 5 << 6 << " OPA-830907-RT1";
    QTest::newRow("taldor, drag over the letters") << "taldor" << rfc << "drag" << 0 << 4 << "BAQE";
    QTest::newRow("morvik, double click on the letters") << "morvik" << curp << "double click" << 0 << 4 << curp;
    QTest::newRow("morvik, double click on the date") << "morvik" << curp << "double click" << 5 << 6 << curp;
    QTest::newRow("morvik, double click on the consonants") << "morvik" << curp << "double click" << 17 << 3 << curp;
    QTest::newRow("morvik, double click on a key without state")
        << "morvik" << "   R-OME870-3-09-MBX-L-0" << "double click" << 5 << 6 << "R-OME870-3-09-MBX-L-0";
    QTest::newRow("morvik, double click and a shaking hand")
        << "morvik" << curp << "double click and drag" << 17 << 3 << curp;
    QTest::newRow("morvik, third click on a key without state")
        << "morvik" << "   R-OME870-3-09-MBX-L-0" << "triple click" << 5 << 6 << "   R-OME870-3-09-MBX-L-0";
    QTest::newRow("morvik, drag over the date") << "morvik" << curp << "drag" << 0 << 11 << "ROME-870309";
  }
  void mouseSelectsInTheResultBox() {
    QFETCH(QString, program);
    QFETCH(QString, shown);
    QFETCH(QString, action);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    auto* box = Find<QLineEdit>(*window, ResultBoxName(program));
    box->setText(shown);
    const QStringList inGroup = PointAt(*box, MiddleOf(*box, start + length / 2));
    if (action == QLatin1String("double click")) {
      SendRealInput(inGroup + QStringList{"click", "--repeat", "2", "--delay", "60", "1"});
    } else if (action == QLatin1String("triple click")) {
      SendRealInput(inGroup + QStringList{"click", "--repeat", "3", "--delay", "60", "1"});
    } else if (action == QLatin1String("double click and drag")) {
      SendRealInput(inGroup + QStringList{"click", "1", "sleep", "0.06", "mousedown", "1"} +
                     PointAt(*box, MiddleOf(*box, start + length / 2) + 3) + QStringList{"mouseup", "1"});
    } else {
      SendRealInput(PointAt(*box, MiddleOf(*box, 0) - 1) + QStringList{"mousedown", "1"} +
                     PointAt(*box, MiddleOf(*box, length - 1) + 1) + QStringList{"mouseup", "1"});
    }
    QCOMPARE(box->selectedText(), selected);
    QCOMPARE(box->text(), shown);
  }
};

QTEST_MAIN(ResultBoxMouseTest)
#include "result_box_mouse_test.moc"

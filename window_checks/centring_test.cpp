// Both windows open in the centre of the screen's available area, the whole
// frame counted. Run as it is, with no window manager, the window has no
// frame; CTest also runs it under openbox (with_openbox.sh), where the frame
// and its title bar are known only once the window manager has placed the
// window, and must be there.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "application_setup.h"
#include "gui_test_support.h"
#include "window_layout.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

bool UnderWindowManager() { return !qEnvironmentVariableIsEmpty("CLAVES_WINDOW_MANAGER"); }

// How far the frame's centre is from the available area's centre, in pixels.
QPoint OffCentre(const QWidget& window) {
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  return (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
         (area.topLeft() * 2 + QPoint(area.width(), area.height()));
}

QString Describe(const QPoint& twiceOff) {
  return QStringLiteral("frame centre off by %1,%2 half pixels").arg(twiceOff.x()).arg(twiceOff.y());
}

}  // namespace

class CentringTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void centredPosition_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("no frame") << QRect(0, 0, 1024, 768) << QSize(346, 266) << QPoint(339, 251);
    QTest::newRow("with title bar and borders") << QRect(0, 0, 1024, 768) << QSize(348, 287) << QPoint(338, 240);
    QTest::newRow("odd pixel to the right and bottom") << QRect(0, 0, 1024, 768) << QSize(347, 299)
                                                       << QPoint(338, 234);
    QTest::newRow("area below a top panel") << QRect(0, 30, 1024, 738) << QSize(348, 287) << QPoint(338, 255);
    QTest::newRow("area of a second screen") << QRect(1024, 0, 1280, 1024) << QSize(348, 287)
                                             << QPoint(1490, 368);
    QTest::newRow("frame larger than the area") << QRect(0, 0, 300, 200) << QSize(348, 287) << QPoint(-24, -43);
  }
  void centredPosition() {
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, position);
    QCOMPARE(CentredPosition(area, frame), position);
  }

  void windowFrameIsCentred_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }
  void windowFrameIsCentred() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    if (UnderWindowManager()) {
      QTRY_VERIFY2(window->frameGeometry().height() > window->height(), "the window manager drew no title bar");
    } else {
      QCOMPARE(window->frameGeometry(), window->geometry());
    }
    // At most one half pixel off in each direction, for an odd size.
    QTRY_VERIFY2(qAbs(OffCentre(*window).x()) <= 1 && qAbs(OffCentre(*window).y()) <= 1,
                 qPrintable(Describe(OffCentre(*window))));
  }

  // Centring happens once, as the window first appears: a window that the
  // user has moved stays where it was put, also after it is shown again.
  void movedWindowStaysWhereItIsPut() {
    const auto window = MakeWindow("taldor");
    QVERIFY(ShowActive(*window));
    QTRY_VERIFY(qAbs(OffCentre(*window).x()) <= 1 && qAbs(OffCentre(*window).y()) <= 1);
    const QPoint put(40, 30);
    window->windowHandle()->setFramePosition(put);
    QTRY_COMPARE(window->frameGeometry().topLeft(), put);
    window->hide();
    QVERIFY(ShowActive(*window));
    QTest::qWait(200);
    QCOMPARE(window->frameGeometry().topLeft(), put);
  }
};

QTEST_MAIN(CentringTest)
#include "centring_test.moc"

// Both windows keep their size and what the user typed when the window
// system maximises them all the same. CTest runs it as a Wayland client of
// weston's desktop shell (with_weston.sh), where Qt draws the title bar
// itself, with a maximise button whatever the window asks, and the shell
// maximises on that button and on its own shortcut, Super+Shift+M.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QSinglePointEvent>
#include <QTest>
#include <QWindow>
#include <optional>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

// What the window system reports to a window: where the pointer is in it,
// and whether it has maximised it. Made once the window is shown, it hears
// these reports before the window itself, which leaves a maximised state at
// once.
class WindowReports : public QObject {
 public:
  explicit WindowReports(QWindow& window) : window_(window) { window.installEventFilter(this); }
  std::optional<QPoint> pointer;
  bool maximised = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
      pointer = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    } else if (event->type() == QEvent::WindowStateChange) {
      maximised = maximised || (window_.windowStates() & Qt::WindowMaximized);
    }
    return false;
  }

 private:
  QWindow& window_;
};

QStringList PointAt(const QPoint& point) {
  return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

// Where the window's client area starts on the X server's screen. A Wayland
// client is not told where it stands, but weston's output covers the screen
// from its top-left corner and is just larger than the window, so the
// pointer put on the output's centre lands on the window, which then learns
// where in it the pointer is.
QPoint ClientAreaOnScreen(const QWidget& window, const WindowReports& reports) {
  SendRealInput(PointAt({0, 0}));
  const QPoint centre = window.screen()->geometry().center();
  SendRealInput(PointAt(centre));
  if (!QTest::qWaitFor([&] { return reports.pointer.has_value(); }))
    qFatal("the pointer at the output's centre did not reach the window");
  return centre - *reports.pointer;
}

}  // namespace

class MaximiseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             "runs as a Wayland client of weston: with_weston.sh maximise_test");
  }

  void maximiseLeavesWindowAsItWas_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("maximises");
    for (const char* program : {"morvik", "taldor"}) {
      QTest::addRow("%s, maximise button", program) << program << "maximise button" << true;
      QTest::addRow("%s, Super+Shift+M", program) << program << "Super+Shift+M" << true;
      QTest::addRow("%s, double click on the title", program) << program << "double click" << false;
    }
  }
  void maximiseLeavesWindowAsItWas() {
    QFETCH(QString, program);
    QFETCH(QString, action);
    QFETCH(bool, maximises);
    const auto window = MakeWindow(program);
    // Qt has no activation of its own on Wayland: the shell activates the
    // window it maps.
    window->show();
    QTRY_VERIFY(window->isActiveWindow());
    // The compositor activates the window before Qt hands the focus on to its
    // first control.
    QTRY_VERIFY(QApplication::focusWidget());
    TypeText(QStringLiteral("ROBLEDO"));
    const QStringList before = ControlStates(*window);
    const QSize size = window->size();
    const WindowReports reports(*window->windowHandle());

    // Qt's title bar is 30 pixels high above the client area; the maximise
    // button's centre is 37 pixels left of the client area's right edge.
    const QPoint client = ClientAreaOnScreen(*window, reports);
    const QPoint title = client + QPoint(window->width() / 2, -15);
    const QPoint maximiseButton = client + QPoint(window->width() - 37, -15);
    if (action == QLatin1String("maximise button")) {
      SendRealInput(PointAt(maximiseButton) + QStringList{"click", "1"});
    } else if (action == QLatin1String("double click")) {
      SendRealInput(PointAt(title) + QStringList{"click", "--repeat", "2", "--delay", "80", "1"});
    } else {
      PressRealKeys({"super+shift+m"});
    }
    if (maximises) {
      QTRY_VERIFY2(reports.maximised, "the shell did not maximise the window");
    }
    // A frame drawn against the compositor's maximised state would end the
    // program within this wait.
    QTest::qWait(500);
    QTRY_VERIFY(window->isVisible() && window->windowHandle()->isExposed());
    QCOMPARE(window->size(), size);
    QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowMaximized));
    QTRY_COMPARE(ControlStates(*window), before);
  }
};

QTEST_MAIN(MaximiseTest)
#include "maximise_test.moc"

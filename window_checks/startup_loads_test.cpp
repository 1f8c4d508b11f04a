// Showing either window loads nothing that its first picture does not need:
// no image-format plugin, no icon engine and no icon theme, which the date
// picker's calendar would bring for its arrows if it were made at start.
// Each costs start-up time and memory. Its own program, so that nothing run
// before in the same process has loaded them.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

class StartupLoadsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void shownWindowsLoadNoImagePluginsOrIconThemes() {
    for (const char* program : {"morvik", "taldor"}) {
      const auto window = MakeWindow(program);
      QVERIFY(ShowActive(*window));
      QCoreApplication::processEvents();
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* file : {"/imageformats/", "/iconengines/", "/icon-theme.cache"})
      QVERIFY2(!mapped.contains(file), file);
  }
};

QTEST_MAIN(StartupLoadsTest)
#include "startup_loads_test.moc"

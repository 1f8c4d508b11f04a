// taldor: the RFC window as a program of its own.
#include <QApplication>

#include "application_setup.h"
#include "frm_RFC.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  claves::SetUpApplication(app);
  // The desktop entry of this name gives the running window its menu name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.taldor"));
  claves::frm_RFC window;
  window.show();
  return QApplication::exec();
}

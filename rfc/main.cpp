// taldor: the RFC window as a program of its own.
#include <QApplication>

#include "application_setup.h"
#include "frm_RFC.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  claves::SetUpApplication(app);
  claves::frm_RFC window;
  window.show();
  return QApplication::exec();
}

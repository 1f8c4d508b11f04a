// taldor: the RFC window as a program of its own.
#include <QApplication>

#include "application_setup.h"
#include "command_line.h"
#include "frm_RFC.h"

int main(int argc, char* argv[]) {
  const claves::ProgramDescription taldor{
      QStringLiteral("taldor"),
      QStringLiteral("Calcula en una ventana el RFC (Registro Federal de Contribuyentes) de una\n"
                     "persona física, con su homoclave y su dígito verificador, a partir de sus\n"
                     "apellidos, su nombre y su fecha de nacimiento, y lo muestra separado con\n"
                     "guiones.\n")};
  if (const auto exitCode = claves::AnswerCommandLine(argc, argv, taldor)) {
    return *exitCode;
  }
  QApplication app(argc, argv);
  claves::SetUpApplication(app);
  // The desktop entry of this name gives the running window its menu name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.taldor"));
  claves::frm_RFC window;
  window.show();
  return QApplication::exec();
}

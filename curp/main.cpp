// morvik: the CURP window as a program of its own.
#include <QApplication>

#include "application_setup.h"
#include "command_line.h"
#include "frm_CURP.h"

int main(int argc, char* argv[]) {
  const claves::ProgramDescription morvik{
      QStringLiteral("morvik"),
      QStringLiteral("Calcula en una ventana la CURP (Clave Única de Registro de Población) de una\n"
                     "persona a partir de sus apellidos, su nombre, su fecha de nacimiento, su sexo\n"
                     "y su entidad de nacimiento, y la muestra separada con guiones.\n")};
  if (const auto exitCode = claves::AnswerCommandLine(argc, argv, morvik)) {
    return *exitCode;
  }
  QApplication app(argc, argv);
  claves::SetUpApplication(app);
  // The desktop entry of this name gives the running window its menu name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.morvik"));
  claves::frm_CURP window;
  window.show();
  return QApplication::exec();
}

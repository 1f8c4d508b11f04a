// claves: the CURP and the RFC on the command line, key checks, and the keys
// of whole lists. Qt Core only: no display needed.
#include <QCoreApplication>

#include <new>

#include "command_line.h"
#include "spanish_locale.h"

namespace {

// The text holds accented letters as UTF-8 bytes, hence the QString::fromUtf8() where it is
// printed.
const char* const GeneralHelp = R"(Uso:
  claves curp --paterno TEXTO [--materno TEXTO] --nombre TEXTO --nacimiento FECHA --sexo H|M [--entidad ENTIDAD] [--guiones] [--sin-acentos]
  claves rfc  --paterno TEXTO [--materno TEXTO] [--nombre TEXTO] --nacimiento FECHA [--guiones] [--sin-acentos]
  claves validar [CLAVE...]
  claves lote [ENTRADA] [-o SALIDA] [--sin-acentos] [--columna CAMPO=ENCABEZADO]...

Calcula la CURP o el RFC de una persona física, comprueba claves y añade
ambas claves a una lista CSV. FECHA es el día, el mes y el año (09/03/1987,
9-3-87, 09031987) o el año primero (1987-03-09).

  -h, --help     muestra esta ayuda (claves ORDEN --help: la de una orden)
  --version      muestra la versión

Estado de salida: 0 con resultado, 1 si algún dato no da clave o una clave
no es válida, 2 por un error de uso o una entrada que no se puede leer.
Más en claves(1).)";

}  // namespace

// Picks the command by the first argument and turns its result into the exit status. The Qt
// application object comes first, because the argument list and the locale set-up both rely on it.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("claves"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ProgramVersion));
  claves::UseSpanishMexico(app);

  const QStringList arguments = QCoreApplication::arguments();
  // value() gives an empty string when the argument is missing, so a bare "claves" reaches the
  // error at the end.
  const QString command = arguments.value(1);
  QStringList commandArguments = arguments.mid(2);
  // The program name goes back in front and the command drops out: "claves rfc --paterno X"
  // becomes "claves --paterno X", the shape of an ordinary argument list.
  commandArguments.prepend(arguments.value(0));

  // -1 stands for "no command matched"; the help, version and error branches below are reached
  // only with it.
  int status = -1;
  try {
    if (command == QLatin1String("curp")) status = claves::RunCurpCommand(commandArguments);
    if (command == QLatin1String("rfc")) status = claves::RunRfcCommand(commandArguments);
    if (command == QLatin1String("validar")) status = claves::RunValidateCommand(commandArguments);
    if (command == QLatin1String("lote")) status = claves::RunListCommand(commandArguments);
  } catch (const std::bad_alloc&) {
    // Memory that runs out in any command ends here, with a message and a status instead of an
    // uncaught exception.
    claves::PrintError("falta memoria");
    return claves::UsageError;
  }
  // A key that never reached its reader is no success.
  if (status >= 0) return claves::FlushOutput(status, claves::UsageError);
  // The two options count only as the first argument; after a command they are among the arguments
  // handed to it.
  if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
    claves::PrintLine(QString::fromUtf8(GeneralHelp));
    return claves::FlushOutput(claves::Success, claves::NoResult);
  }
  if (command == QLatin1String("--version")) {
    claves::PrintLine(QStringLiteral("claves ") + QCoreApplication::applicationVersion());
    return claves::FlushOutput(claves::Success, claves::UsageError);
  }
  // A missing command and an unknown one get different messages, but the same hint and status.
  claves::PrintError(command.isEmpty() ? QStringLiteral("falta la orden: curp, rfc, validar o lote")
                                       : QStringLiteral("orden desconocida «%1»: curp, rfc, validar o lote").arg(command));
  claves::PrintError("claves --help muestra el uso");
  return claves::UsageError;
}

// What every command shares: printing, and parsing its options with --help.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace claves {
namespace {

// Set at the first failed flush. From then on FlushOutput() returns the status it is given, so
// only the call that found the failure yields statusOnFailure.
bool outputFailureReported = false;

QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The usage error of arguments that the parser refused, in the style of
// the other messages: an unknown option, an option without its value, a
// value given to an option that takes none.
QString UsageProblem(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                     const QStringList& arguments) {
  // Qt gives these names without dashes, so Dashed() restores them: "x" becomes "-x", "foo"
  // becomes "--foo".
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) return QStringLiteral("opción desconocida «%1»").arg(Dashed(unknown.first()));
  for (const QCommandLineOption& option : options) {
    for (const QString& name : option.names()) {
      const bool takesValue = !option.valueName().isEmpty();
      // An option takes the argument after it as its value, so one that ends the list has none.
      if (takesValue && arguments.size() > 1 && arguments.last() == Dashed(name)) {
        return QStringLiteral("falta el valor de «%1»").arg(Dashed(name));
      }
      const auto given = [&](const QString& argument) { return argument.startsWith(Dashed(name) + u'='); };
      // The search skips the program's name, so arguments must hold at least that.
      if (!takesValue && std::any_of(arguments.begin() + 1, arguments.end(), given)) {
        return QStringLiteral("«%1» no lleva valor").arg(Dashed(name));
      }
    }
  }
  // Reached by "--help=x", for example, since ParseCommand() leaves help out of options.
  return parser.errorText();
}

}  // namespace

void PrintLine(const QString& line) {
  const QByteArray bytes = (line + u'\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

void PrintError(std::string_view utf8) {
  // Keeps earlier results ahead of the message when both streams share a terminal.
  std::fflush(stdout);
  std::string line = "claves: ";
  line.append(utf8).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintError(const QString& message) { PrintError(message.toUtf8().toStdString()); }

int FlushOutput(int status, int statusOnFailure) {
  if (outputFailureReported) return status;
  // PrintLine() ignores the result of its write; ferror() still reveals an earlier failure when
  // this flush succeeds.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  outputFailureReported = true;
  PrintError("no se puede escribir la salida");
  return statusOnFailure;
}

QString UsageHint() {
  // The command's name comes from the application's arguments, because those given to
  // ParseCommand() omit it.
  return QStringLiteral("claves %1 --help muestra el uso").arg(QCoreApplication::arguments().value(1));
}

int ParseCommand(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& arguments,
                 const QString& helpText) {
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOptions(options);
  parser.addOption(help);
  // Unlike process(), parse() neither prints nor exits, which leaves messages and status to this
  // function. A bad option beside --help is still a usage error.
  if (!parser.parse(arguments)) {
    PrintError(UsageProblem(parser, options, arguments));
    PrintError(UsageHint());
    return UsageError;
  }
  if (parser.isSet(help)) {
    PrintLine(helpText);
    return FlushOutput(Success, NoResult);
  }
  return -1;
}

}  // namespace claves

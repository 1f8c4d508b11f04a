// What every command shares: printing, and parsing its options with --help.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace claves {

void PrintLine(const QString& line) {
  const QByteArray bytes = (line + u'\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

void PrintError(const QString& message) {
  std::fflush(stdout);
  const QByteArray bytes = (QStringLiteral("claves: ") + message + u'\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

int ParseCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& helpText) {
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOption(help);
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    PrintError(unknown.isEmpty() ? parser.errorText()
                                 : QStringLiteral("opción desconocida «%1%2»")
                                       .arg(unknown.first().size() == 1 ? u"-" : u"--", unknown.first()));
    PrintError(QStringLiteral("claves %1 --help muestra el uso").arg(QCoreApplication::arguments().value(1)));
    return UsageError;
  }
  if (parser.isSet(help)) {
    PrintLine(helpText);
    return Success;
  }
  return -1;
}

}  // namespace claves

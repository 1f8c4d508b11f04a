#include "command_line.h"

#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "build_settings.h"

namespace claves {

namespace {

constexpr int WriteError = 1;
constexpr int UsageError = 2;

// Print() tells whether the whole text reached the stream: help that went
// nowhere (a full disk, a closed pipe) is no success.
bool Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const auto size = static_cast<std::size_t>(bytes.size());
  return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

int Answer(const QString& text) {
  return Print(stdout, text) ? 0 : WriteError;
}

QString Usage(const ProgramDescription& program) {
  return QStringLiteral("Uso: %1 [--help | --version]\n").arg(program.name);
}

QString Help(const ProgramDescription& program) {
  return Usage(program) + QStringLiteral("\n") + program.summary +
         QStringLiteral("\n"
                        "Sin opciones, abre la ventana.\n"
                        "\n"
                        "Opciones:\n"
                        "  -h, --help     muestra esta ayuda y termina\n"
                        "  -v, --version  muestra la versión y termina\n");
}

// Qt names an unknown option without its dashes; a one-letter name was a
// short option.
QString WithDashes(const QString& option) {
  return (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
}

// The first thing wrong with the command line, in Spanish; Qt's own message
// is English.
QString UsageErrorText(const QCommandLineParser& parser, bool parsed) {
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString first = parser.unknownOptionNames().first();
    return QStringLiteral("opción desconocida: «%1»").arg(WithDashes(first));
  }
  if (!parsed) {
    return QStringLiteral("las opciones no admiten valores");
  }
  return QStringLiteral("argumento no esperado: «%1»").arg(parser.positionalArguments().first());
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], const ProgramDescription& program) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  // QCommandLineParser's own help and version options print English texts;
  // these two are ours.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  QCommandLineParser parser;
  parser.addOptions({help, version});
  const bool parsed = parser.parse(arguments);
  if (parsed && parser.positionalArguments().isEmpty()) {
    if (parser.isSet(help)) {
      return Answer(Help(program));
    }
    if (parser.isSet(version)) {
      return Answer(QStringLiteral("%1 %2\n").arg(program.name, QString::fromLatin1(ProgramVersion)));
    }
    return std::nullopt;  // no option, or only "--": the window opens
  }
  Print(stderr, QStringLiteral("%1: %2\n").arg(program.name, UsageErrorText(parser, parsed)) +
                    Usage(program) +
                    QStringLiteral("Pruebe «%1 --help» para más información.\n").arg(program.name));
  return UsageError;
}

}  // namespace claves

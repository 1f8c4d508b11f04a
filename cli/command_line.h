// The commands of claves, each run with the program's name followed by the
// command's own arguments; each returns the exit status.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

class QCommandLineParser;

namespace claves {

// 0: every result given; 1: some input gave no result, or a key is not
// valid; 2: a usage error, or input that cannot be read.
enum ExitStatus { Success = 0, NoResult = 1, UsageError = 2 };

int RunCurpCommand(const QStringList& arguments);
int RunRfcCommand(const QStringList& arguments);
int RunValidateCommand(const QStringList& arguments);
int RunListCommand(const QStringList& arguments);

// Standard output, and standard error behind "claves: ", in UTF-8 with a
// line break added.
void PrintLine(const QString& line);
void PrintError(const QString& message);
void PrintError(std::string_view utf8);
inline void PrintError(const char* utf8) { PrintError(std::string_view(utf8)); }

// FlushOutput() gives status once standard output is flushed, or
// statusOnFailure when it cannot be written (said once, whoever asks again).
int FlushOutput(int status, int statusOnFailure);

// ParseCommand() parses arguments with options and --help for a command
// whose help is helpText; it returns -1 to go on, or the exit status once
// --help is shown (1 when it cannot be written) or a usage error reported.
int ParseCommand(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& arguments,
                 const QString& helpText);

// UsageHint() is the line that follows a usage error: "claves curp --help
// muestra el uso".
QString UsageHint();

}  // namespace claves

// The commands of claves, each run with the program's name followed by the
// command's own arguments; each returns the exit status.
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace claves {

// 0: every result given; 1: some input gave no result (or a key is not
// valid); 2: a usage error, or input that cannot be read.
enum ExitStatus { Success = 0, NoResult = 1, UsageError = 2 };

int RunCurpCommand(const QStringList& arguments);
int RunRfcCommand(const QStringList& arguments);
int RunValidateCommand(const QStringList& arguments);
int RunListCommand(const QStringList& arguments);

// Standard output, and standard error behind "claves: ", in UTF-8 with a
// line break added.
void PrintLine(const QString& line);
void PrintError(const QString& message);

// ParseCommand() parses arguments for a command whose help is helpText; it
// returns -1 to go on, or the exit status once --help is shown or a usage
// error reported.
int ParseCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& helpText);

}  // namespace claves

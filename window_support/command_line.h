// What both programs do with their command line before any window exists:
// --help and --version answer on standard output and need no display;
// anything else on the command line is a usage error.
#pragma once

#include <optional>

#include <QString>

namespace claves {

// What a program says about itself in its help: its name as typed, and a few
// lines on what it computes.
struct ProgramDescription {
  QString name;
  QString summary;
};

// AnswerCommandLine() reads argv. When it holds no argument (or only "--")
// it returns nothing and the program opens its window. Otherwise it prints the help,
// the version, or a usage error with the usage to standard error, and
// returns the exit code: 0 for the help and the version, 1 when they could
// not be written, 2 for a usage error.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const ProgramDescription& program);

}  // namespace claves

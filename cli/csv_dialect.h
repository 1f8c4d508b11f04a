// How a CSV file is written, as read off its header line: the separator
// and the line ending.
#pragma once

#include <string>
#include <string_view>

namespace claves {

struct CsvDialect {
  char separator = ',';
  std::string lineEnd = "\n";
};

// DetectDialect() looks at the header line, the start of the file up to its
// first line break outside quotes: the separator is whichever of comma,
// semicolon and tab it holds most often outside quotes (comma on a tie or
// none), the line ending that break ("\r\n", "\n" or "\r"; "\n" for none).
CsvDialect DetectDialect(std::string_view start);

}  // namespace claves

/*
 * Runs DetectDialect() over a table of list starts and compares the separator and line ending it
 * finds with those expected.
 */
#include "csv_dialect.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

TEST(CsvDialect, SeparatorAndLineEndComeFromTheHeaderLine) {
  struct Case {
    std::string_view start;
    char separator;
    std::string_view lineEnd;
  };
  // Some second lines hold more of another separator, which must not count. In the row with a
  // doubled quote, y;z is still quoted, so the two tabs decide.
  const Case kCases[] = {
      {"paterno,materno,nombre\nA;B;C;D\n", ',', "\n"},
      {"paterno;materno;nombre\r\nA,B,C,D,E\r\n", ';', "\r\n"},
      {"paterno\tmaterno\tnombre\rA\r", '\t', "\r"},
      {"\"a,b\";\"c,d\";e\n", ';', "\n"},
      {"\"x\"\"y;z\"\tb\tc\n", '\t', "\n"},
      {"\"a\nb\",c\n", ',', "\n"},
      {"paterno\n", ',', "\n"},
      {"paterno;nombre", ';', "\n"},
      {"a,b;c\n", ',', "\n"},
      {"a;b\tc\n", ';', "\n"},
      {"", ',', "\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.start));
    const CsvDialect dialect = DetectDialect(c.start);
    EXPECT_EQ(dialect.separator, c.separator);
    EXPECT_EQ(dialect.lineEnd, c.lineEnd);
  }
}

}  // namespace
}  // namespace claves

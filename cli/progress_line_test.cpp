#include "progress_line.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

TEST(ProgressLine, ShowsBarPercentRowsAndRate) {
  struct Case {
    std::uint64_t bytesRead, totalBytes, rows;
    double seconds;
    int width;
    std::string_view want;
  };
  const Case kCases[] = {
      {0, 1000, 0, 0.0, 10, "[..........] 0 %  0 filas  0 filas/s"},
      {450, 1000, 1234567, 2.0, 10, "[####......] 45 %  1 234 567 filas  617 283 filas/s"},
      {1000, 1000, 999, 0.5, 4, "[####] 100 %  999 filas  1 998 filas/s"},
      {1200, 1000, 10, 1.0, 4, "[####] 100 %  10 filas  10 filas/s"},
      {5, 0, 10, 1.0, 4, "[####] 100 %  10 filas  10 filas/s"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ProgressLine(c.bytesRead, c.totalBytes, c.rows, c.seconds, c.width), c.want);
  }
}

}  // namespace
}  // namespace claves

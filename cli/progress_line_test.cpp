/*
 * Compares whole lines, so that the choice of text, the bar's width and its filling are checked
 * together. Sized input runs from full width down to three columns, and input of unknown size has
 * its own case.
 */
#include "progress_line.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

TEST(ProgressLine, ShowsBarPercentRowsAndTimesWithinTheWidth) {
  struct Case {
    std::uint64_t bytesRead, totalBytes, rows;
    double seconds;
    int columns;
    std::string_view want;
  };
  // At 50 columns the room is 49 and the text takes 36, which leaves 49 - 36 - 3 = 10, just the
  // narrowest bar; at 40 no bar fits. At 3 even the percent is cut, to two characters.
  const Case kCases[] = {
      {0, 1000, 0, 0.0, 80, "[........................................] 0 %  0 filas  0,0 s"},
      {450, 1000, 1234567, 2.0, 80, "[###############...................] 45 %  1 234 567 filas  2,0 s, faltan 2,4 s"},
      {1000, 1000, 999, 0.5, 80, "[########################################] 100 %  999 filas  0,5 s"},
      {1200, 1000, 1, 1.0, 80, "[########################################] 100 %  1 fila  1,0 s"},
      // Narrower terminals: a narrower bar, then none, then less text.
      {500, 1000, 1000, 10.0, 50, "[#####.....] 50 %  1 000 filas  10 s, faltan 10 s"},
      {500, 1000, 1000, 10.0, 40, "50 %  1 000 filas  10 s, faltan 10 s"},
      {500, 1000, 1000, 10.0, 30, "50 %  10 s, faltan 10 s"},
      {500, 1000, 1000, 10.0, 10, "50 %"},
      {500, 1000, 1000, 10.0, 3, "50"},
      // The time left once there is something to go by.
      {5, 1000, 10, 10.0, 80, "[........................................] 0 %  10 filas  10 s"},
      {500, 1000, 10, 0.2, 80, "[####################....................] 50 %  10 filas  0,2 s"},
      // From a pipe: no size, no bar.
      {5000, 0, 10, 1.0, 80, "10 filas  1,0 s"},
  };
  for (const Case& c : kCases) {
    const std::string line = ProgressLine(c.bytesRead, c.totalBytes, c.rows, c.seconds, c.columns);
    EXPECT_EQ(line, c.want);
    // Strictly less: the last column stays free.
    EXPECT_LT(static_cast<int>(line.size()), c.columns);
  }
}

}  // namespace
}  // namespace claves

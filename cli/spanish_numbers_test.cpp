/*
 * Checks the wording at the edges where it changes: the fourth digit, the singular, and each
 * change of unit.
 */
#include "spanish_numbers.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

TEST(SpanishNumbers, GroupsDigitsAgreesNounsAndReadsTimes) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1 000");
  EXPECT_EQ(GroupedNumber(1234567), "1 234 567");
  EXPECT_EQ(Counted(1, "campo", "campos"), "1 campo");
  EXPECT_EQ(Counted(0, "campo", "campos"), "0 campos");
  EXPECT_EQ(Counted(2000, "fila", "filas"), "2 000 filas");
  struct Case {
    double seconds;
    const char* want;
  };
  // 9.94 and 9.96 lie on either side of the end of the tenths. 3725 is 1 h 2 min 5 s, and the
  // seconds are dropped.
  const Case kCases[] = {{0, "0,0 s"}, {0.44, "0,4 s"}, {9.94, "9,9 s"}, {9.96, "10 s"}, {59.4, "59 s"},
                         {60, "1 min 00 s"}, {125, "2 min 05 s"}, {3599.4, "59 min 59 s"}, {3725, "1 h 02 min"}};
  for (const Case& c : kCases) EXPECT_EQ(Duration(c.seconds), c.want) << c.seconds;
}

}  // namespace
}  // namespace claves

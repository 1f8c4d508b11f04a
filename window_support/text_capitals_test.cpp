#include "text_capitals.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

struct Case {
  const char* name;
  QString text, want;
};

TEST(TextInCapitals, UpperCasesByUnicodeRulesAndKeepsLoneSurrogates) {
  const Case kCases[] = {
      {"small letters and accents", QStringLiteral("muñoz élvira ü"), QStringLiteral("MUÑOZ ÉLVIRA Ü")},
      {"capitals, digits, spaces", QStringLiteral(" DE LA O 12 "), QStringLiteral(" DE LA O 12 ")},
      {"sharp s becomes two letters", QStringLiteral("straße"), QStringLiteral("STRASSE")},
      {"pair beyond the BMP", QString::fromUcs4(U"a\U00010428b"), QString::fromUcs4(U"A\U00010400B")},
      {"lone high surrogate", QString::fromUtf16(u"a\xD801" "b"), QString::fromUtf16(u"A\xD801" "B")},
      {"lone low surrogate first", QString::fromUtf16(u"\xDC28" "z"), QString::fromUtf16(u"\xDC28" "Z")},
      {"empty", QString(), QString()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextInCapitals(c.text), c.want);
  }
}

}  // namespace
}  // namespace claves

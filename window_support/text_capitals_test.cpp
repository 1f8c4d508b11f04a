// The capitals against Qt's own rule, QString::toUpper(), which the windows
// used before: character by character over all of Unicode, and in texts.
#include "text_capitals.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>

namespace claves {
namespace {

// QString's own constructor takes the text as it is, where fromUtf16() would
// drop a leading U+FEFF as a byte-order mark.
std::u16string QtCapitals(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()))
      .toUpper()
      .toStdU16String();
}

// Built by hand: QString::fromUcs4() would read U+FEFF and U+FFFE as
// byte-order marks.
std::u16string OneCharacter(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

TEST(TextInCapitals, GivesQtsCapitalOfEveryCharacter) {
  int differing = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::u16string text = OneCharacter(c);
    if (TextInCapitals(text) != QtCapitals(text)) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
      if (++differing == 20) return;
    }
  }
}

TEST(TextInCapitals, KeepsLoneSurrogatesAndReadsPairs) {
  struct Case {
    const char* name;
    std::u16string_view text, want;
  };
  const Case kCases[] = {
      {"small letters and accents", u"mu\u00F1oz \u00E9lvira \u00FC", u"MU\u00D1OZ \u00C9LVIRA \u00DC"},
      {"the ends of the ASCII letters", u"`az{@AZ[", u"`AZ{@AZ["},
      {"capitals, digits, spaces", u" DE LA O 12 ", u" DE LA O 12 "},
      {"sharp s becomes two letters", u"stra\u00DFe", u"STRASSE"},
      {"micro sign and y with diaeresis leave Latin-1", u"\u00B5\u00FF", u"\u039C\u0178"},
      {"pair beyond the BMP", u"a\U00010428b", u"A\U00010400B"},
      {"lone high surrogate", u"a\xD801" "b", u"A\xD801" "B"},
      {"lone high surrogate at the end", u"a\xD801", u"A\xD801"},
      {"lone low surrogate first", u"\xDC28" "z", u"\xDC28" "Z"},
      {"two high surrogates, then a pair", u"\xD801\xD801\xDC28", u"\xD801\U00010400"},
      {"empty", u"", u""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextInCapitals(c.text), c.want);
  }
}

// Random texts of characters from all planes, surrogate pairs kept whole:
// the capitals of a text are those of its characters, as Qt gives them.
TEST(TextInCapitals, GivesQtsCapitalsOfMixedTexts) {
  std::mt19937 random(23);
  const char32_t starts[] = {0x20, 0xC0, 0x370, 0x400, 0x1E00, 0x1F00, 0xFB00, 0x10400, 0x1E900};
  for (int n = 0; n < 2000; ++n) {
    std::u32string text;
    for (int i = random() % 12; i > 0; --i) text += starts[random() % std::size(starts)] + random() % 0x100;
    const std::u16string utf16 = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
    ASSERT_EQ(TextInCapitals(utf16), QtCapitals(utf16)) << n;
  }
}

TEST(AppendInCapitals, AppendsAfterWhatIsThere) {
  std::u16string out = u"ya: ";
  AppendInCapitals(out, u"jos\u00E9 \u00DF");
  EXPECT_EQ(out, u"ya: JOS\u00C9 SS");
}

}  // namespace
}  // namespace claves

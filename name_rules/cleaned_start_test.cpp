#include "cleaned_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "name_rules.h"
#include "text_rules.h"

namespace claves {
namespace {

constexpr std::array<NamePart, 3> kParts{NamePart::PaternalSurname, NamePart::MaternalSurname,
                                         NamePart::GivenNames};

// The part as NormalizeNameParts cleans it in its place among the three.
std::u16string CleanedWhole(const std::u16string& part, NamePart which) {
  std::u16string parts[3];
  parts[static_cast<int>(which)] = part;
  NormalizeNameParts(parts[0], parts[1], parts[2]);
  return parts[static_cast<int>(which)];
}

// What a start of the cleaned part must be: the whole cleaned part, or a
// prefix of it from which every rule that reads the part gets its answer.
void ExpectStartOfCleaned(const std::u16string& part, NamePart which) {
  const std::u16string whole = CleanedWhole(part, which);
  const CleanedStart start(part, which, EnyeReading::AsTyped);
  const std::u16string_view view = start.View();
  SCOPED_TRACE(testing::PrintToString(part) + " as part " + std::to_string(static_cast<int>(which)));
  ASSERT_TRUE(std::u16string_view(whole).starts_with(view)) << testing::PrintToString(view);
  if (view.size() == whole.size()) return;
  ASSERT_GE(view.size(), 3u);
  const auto rest = view.substr(1);
  EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), [](char16_t c) { return !IsCapitalVowel(c); }));
  if (which == NamePart::PaternalSurname) {
    EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), IsCapitalVowel));
  }
}

// Long parts cut into windows at every kind of place: inside and between
// joining words, leading names, apostrophes and runs of spaces or vowels.
TEST(CleanedStart, IsTheStartOfTheWholeCleanedPart) {
  constexpr std::u16string_view kPieces[] = {
      u"DE ", u"LA ", u"LAS ", u"LOS ", u"EL ", u"DEL ", u"Y ", u"DE LA ", u"JOSE ", u"MARIA ", u"'",
      u" ", u"  ", u"A", u"E", u"I", u"O", u"U", u"D", u"Y", u"R", u"B", u"N", u"\u00A5", u"ROSA ",
  };
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<std::size_t> length(20, 300);
  for (int round = 0; round < 3000; ++round) {
    std::u16string part;
    const std::size_t target = length(random);
    while (part.size() < target) part += kPieces[piece(random)];
    for (const NamePart which : kParts) ExpectStartOfCleaned(part, which);
  }
}

// Parts short enough to be cleaned whole, built of the same pieces: many
// begin with joining words or leading names and end in a word or in spaces.
TEST(CleanedStart, ShortPartsAreCleanedWhole) {
  constexpr std::u16string_view kPieces[] = {
      u"DE ", u"DE LA ", u"DE LOS ", u"DEL ", u"Y ", u"DE", u"DEL", u"Y", u"LA ", u" ", u"'",
      u"\u00A5", u"JOSE ", u"MARIA ", u"JOSE", u"ROSA", u"O", u"D", u"E",
  };
  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<std::size_t> pieces(1, 5);
  for (int round = 0; round < 20000; ++round) {
    std::u16string part;
    for (std::size_t n = pieces(random); n > 0; --n) part += kPieces[piece(random)];
    if (part.size() > CleanedStart::FirstWindow) continue;
    for (const NamePart which : kParts) {
      EXPECT_EQ(CleanedStart(part, which, EnyeReading::AsTyped).View(), CleanedWhole(part, which))
          << testing::PrintToString(part);
    }
  }
}

// The same texts behind ever more removed joining words and spaces, so that
// every one of their characters in turn is where the first window ends.
TEST(CleanedStart, AnyWindowEndGivesTheSameStart) {
  constexpr std::u16string_view kTexts[] = {
      u"JOSE MARIA LUIS", u"MARIA JOSE", u"JOSE  MARIA", u"O'HIGGINS", u"D'ELIA Y ROSA", u"DE LA ROSA",
      u"DEL VALLE", u"AEIOU BUEN", u"BRRRRRRRRRRA", u"LOS DE LAS", u"Y ' Y X", u"JOSE'MARIA",
  };
  constexpr std::u16string_view kRemoved[] = {u"DE ", u"Y ", u"DE LA ", u" "};
  for (const std::u16string_view text : kTexts) {
    for (const std::u16string_view removed : kRemoved) {
      for (std::size_t count = 0; count * removed.size() < 80; ++count) {
        std::u16string part;
        for (std::size_t i = 0; i < count; ++i) part += removed;
        part += text;
        for (const NamePart which : kParts) ExpectStartOfCleaned(part, which);
      }
    }
  }
}

TEST(CleanedStart, LongPartsCleanedAtTheirStart) {
  std::u16string joining;
  while (joining.size() < 100'000) joining += u"DE LA ";
  struct Case {
    std::u16string part;
    NamePart which;
    std::u16string_view want;
  };
  const Case kCases[] = {
      // Removed words reach far into the part before its first letter.
      {joining + u"ROSA", NamePart::PaternalSurname, u"ROSA"},
      // No vowel for a long way: the window grows until the part's end.
      {u"B" + std::u16string(50'000, u'R') + u"A", NamePart::PaternalSurname, u""},
      // A leading name, then a long rest that is not read.
      {u"JOSE LUIS " + joining, NamePart::GivenNames, u"LUIS"},
  };
  for (const Case& c : kCases) {
    const CleanedStart start(c.part, c.which, EnyeReading::AsTyped);
    const std::u16string whole = CleanedWhole(c.part, c.which);
    EXPECT_TRUE(std::u16string_view(whole).starts_with(start.View()));
    if (c.want.empty()) {
      EXPECT_EQ(start.View(), whole);
    } else {
      EXPECT_TRUE(start.View().starts_with(c.want)) << testing::PrintToString(start.View());
    }
  }
}

TEST(CleanedStart, ReadsYenAsEnyeOnlyWhenAsked) {
  EXPECT_EQ(CleanedStart(u"MU\u00A5OZ", NamePart::MaternalSurname, EnyeReading::YenAsEnye).View(), u"MUÑOZ");
  EXPECT_EQ(CleanedStart(u"MU\u00A5OZ", NamePart::MaternalSurname, EnyeReading::AsTyped).View(), u"MU\u00A5OZ");
  // The low byte of "¥" alone is no "¥".
  EXPECT_EQ(CleanedStart(u"MU\u01A5OZ", NamePart::MaternalSurname, EnyeReading::YenAsEnye).View(), u"MU\u01A5OZ");
}

}  // namespace
}  // namespace claves

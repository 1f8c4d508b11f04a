#include "rfc_key.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace claves {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr year_month_day Sept7th1983{year{1983}, month{9}, day{7}};

std::u16string Rfc(std::u16string ap, std::u16string am, std::u16string nm,
                   year_month_day fb = Sept7th1983) {
  return Calc_RFC(ap, am, nm, fb);
}

struct RfcCase {
  std::u16string_view ap, am, nm, want;
};

constexpr RfcCase kRfcCases[] = {
    {u"DE LA BARRENA", u"QUINTERO", u"JOSE ELIAS", u"BAQE830907TT6"},
    {u"BARRENA", u"QUINTERO", u"OLGA", u"BAQO8309071Y6"},    // quotient 0 gives 1
    {u"BARRENA", u"SALDIVAR", u"RUBEN", u"BASR830907J11"},   // remainder 0 gives 1
    {u"BARRENA", u"SALDIVAR", u"ELIAS", u"BASE8309076UA"},   // check digit 10 gives A
    {u"BARRENA", u"SALDIVAR", u"OLGA", u"BASO8309074R0"},    // check digit 0
    {u"OU", u"PEREZ", u"A", u"OPA830907RT1"},                // 11 characters before the check
    {u"OU", u"", u"A", u"OA830907FM"},                       // too short for a check character
    {u"DE LOS ", u"PEREZ", u"LUIS", u"830907UB"},            // empty letter code
    {u"A B", u"PEREZ", u"ANA", u"A PA830907JU8"},            // a space in the key counts 37
    {u"M", u"", u"", u"M8309073Y"},                         // a sum of exactly 100 is enough
    // Apostrophes are dropped before the full name is valued.
    {u"O'HIGGINS", u"D'ARCY", u"ANA", u"OIDA830907TP7"},
    {u"OHIGGINS", u"DARCY", u"ANA", u"OIDA830907TP7"},
};

TEST(RfcKey, ComposesWholeKeys) {
  for (const auto& c : kRfcCases) {
    SCOPED_TRACE(testing::PrintToString(c.want));
    EXPECT_EQ(Rfc(std::u16string(c.ap), std::u16string(c.am), std::u16string(c.nm)), c.want);
  }
}

TEST(RfcKey, ShortSurnameWithoutMaternalTakesThreeLettersOfTheGivenName) {
  constexpr year_month_day March9th1987{year{1987}, month{3}, day{9}};
  EXPECT_EQ(Rfc(u"OU", u"", u"ANA", March9th1987), u"OANA870309LU6");  // sum 708
  EXPECT_EQ(Rfc(u"WU", u"", u"EVA", March9th1987), u"WEVA8703091N7");  // sum 1022
}

TEST(RfcKey, LeavesThePartsAsPassed) {
  // Callers compute both keys, and say why one is missing, from the same parts.
  std::u16string ap = u"DE LA BARRENA", am = u"QUINTERO", nm = u"JOSE ELIAS";
  EXPECT_EQ(Calc_RFC(ap, am, nm, Sept7th1983), u"BAQE830907TT6");
  EXPECT_EQ(ap, u"DE LA BARRENA");
  EXPECT_EQ(nm, u"JOSE ELIAS");
  std::u16string withApostrophes = u"O'HIGGINS", maternal = u"D'ARCY", given = u"ANA";
  EXPECT_EQ(Calc_RFC(withApostrophes, maternal, given, Sept7th1983), u"OIDA830907TP7");
  EXPECT_EQ(withApostrophes, u"O'HIGGINS");
  EXPECT_EQ(maternal, u"D'ARCY");
}

TEST(RfcKey, FailuresGiveTheEmptyKey) {
  EXPECT_EQ(Rfc(u"", u"", u""), u"");             // sum 0
  EXPECT_EQ(Rfc(u"A", u"", u""), u"");            // sum 12, below 100
  EXPECT_EQ(Rfc(u"PÉREZ", u"LOPEZ", u"ANA"), u"");  // no value for an accented letter
  EXPECT_EQ(Rfc(u"PEREZ", u"LOPEZ", u"ANA-MARIA"), u"");
  EXPECT_EQ(Rfc(u"PEREZ", u"LOPEZ", u"MA."), u"");
  EXPECT_EQ(Rfc(u"Perez", u"LOPEZ", u"ANA"), u"");
  EXPECT_EQ(Rfc(u"PEREZ", u"GÜERA", u"ANA"), u"");
  // Beyond U+00FF, whatever the low byte: "Ł" ends in that of "A", "Ġ" in that of a space.
  EXPECT_EQ(Rfc(u"P\u0141REZ", u"LOPEZ", u"ANA"), u"");
  EXPECT_EQ(Rfc(u"PEREZ", u"LOPEZ", u"ANA\u0120MARIA"), u"");
  EXPECT_EQ(Rfc(u"BARRENA", u"QUINTERO", u"OLGA", year_month_day{year{1983}, month{2}, day{29}}), u"");
  // B, 32766 C's and A: the vowel at position 32768.
  std::u16string farVowel(32768, u'C');
  farVowel.front() = u'B';
  farVowel.back() = u'A';
  EXPECT_EQ(Rfc(farVowel, u"QUINTERO", u"OLGA"), u"");
}

// The differentiator reads every character of the full name, and half a
// character (a surrogate) has no value: wherever one stands, the key is empty.
TEST(RfcKey, HalfCharactersGiveTheEmptyKey) {
  struct Case {
    std::u16string_view ap, am, nm;
  };
  constexpr Case kCases[] = {
      {u"\U0001F600BARRENA", u"QUINTERO", u"OLGA"},
      {u"BARRENA", u"QUINTERO", u"OLGA \U0001F600"},
      {u"BARRENA", u"QUIN\xDC00TERO", u"OLGA"},
      {u"BARRENA", u"QUINTERO", u"OLGA\xD800"},
      {u"\xDFFF" u"BARRENA", u"QUINTERO", u"OLGA"},
  };
  ASSERT_EQ(Rfc(u"BARRENA", u"QUINTERO", u"OLGA"), u"BAQO8309071Y6");
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.ap) + u"|" + std::u16string(c.am) + u"|" +
                                        std::u16string(c.nm)));
    EXPECT_EQ(Rfc(std::u16string(c.ap), std::u16string(c.am), std::u16string(c.nm)), u"");
  }
}

// The full name is read several characters at a time: a character without a
// value gives the empty key, and an apostrophe changes nothing, at every
// place in a part, whatever the characters around it.
TEST(RfcKey, EveryCharacterIsReadWhereverItStands) {
  // A lower-case letter; "Ł" and "ō", from U+0100 on, whose low bytes are
  // those of "A" and "M".
  constexpr char16_t kWithoutValue[] = {u'a', u'\u0141', u'\u014D'};
  // Parts cleaned whole, parts cleaned in windows, and a part of some
  // hundreds of characters, which the sum reads in more than one stretch;
  // each also one to three characters shorter, so that the characters that
  // the blocks of four and eight leave are read as well.
  std::u16string hundreds;
  while (hundreds.size() < 520) hundreds += u"BARRENACASTILLOGUTIERREZ";
  std::vector<std::u16string> parts;
  for (const std::u16string& whole :
       {std::u16string(u"BARRENACASTILLOGUTIERREZ"), std::u16string(u"BARRENACASTILLOGUTIERREZGONZALEZMARTINEZ"), hundreds}) {
    for (std::size_t shorter = 0; shorter < 4; ++shorter) parts.push_back(whole.substr(0, whole.size() - shorter));
  }
  for (const std::u16string& ap : parts) {
    const std::u16string key = Rfc(ap, u"QUINTERO", u"OLGA");
    ASSERT_EQ(key.size(), 13u);
    for (std::size_t at = 0; at <= ap.size(); ++at) {
      SCOPED_TRACE(testing::PrintToString(ap.substr(0, at)));
      for (const char16_t c : kWithoutValue) {
        EXPECT_EQ(Rfc(ap.substr(0, at) + c + ap.substr(at), u"QUINTERO", u"OLGA"), u"");
      }
      EXPECT_EQ(Rfc(ap.substr(0, at) + u"'" + ap.substr(at), u"QUINTERO", u"OLGA"), key);
    }
  }
}

TEST(RfcKey, DifferentiatorIgnoresSpacingButNotWords) {
  const auto differentiator = [](std::u16string key) { return key.substr(10, 2); };
  const auto plain = differentiator(Rfc(u"BARRENA", u"QUINTERO", u"OLGA"));
  EXPECT_EQ(differentiator(Rfc(u"  BARRENA ", u" QUINTERO", u"OLGA  ")), plain);
  EXPECT_EQ(differentiator(Rfc(u"BARRENA QUINTERO", u"", u"OLGA")), plain);  // letter code BAOL
  EXPECT_NE(differentiator(Rfc(u"DE LA BARRENA", u"QUINTERO", u"OLGA")), plain);
  EXPECT_NE(differentiator(Rfc(u"BARRENA", u"QUINTERO", u"MARIA OLGA")), plain);
}

TEST(RfcKey, EnyeAndAmpersandShareAValueButNotACheckValue) {
  const auto enye = Rfc(u"\u00D1A", u"PEREZ", u"ANA");
  const auto ampersand = Rfc(u"&A", u"PEREZ", u"ANA");
  ASSERT_EQ(enye.size(), 13u);
  ASSERT_EQ(ampersand.size(), 13u);
  EXPECT_EQ(enye.substr(1, 11), ampersand.substr(1, 11));
  EXPECT_NE(enye[12], ampersand[12]);
}

TEST(RfcKey, SumBeyondThirtyTwoBitsGivesTheEmptyKey) {
  // Each Z adds 630 to the sum, less 270 once: 3,408,704 of them stay within
  // 2^31 - 1, one more does not.
  constexpr std::size_t fits = 3'408'704;
  EXPECT_EQ(Rfc(std::u16string(fits, u'Z'), u"", u""), u"ZZ8309078D");  // sum 2,147,483,250
  EXPECT_EQ(Rfc(std::u16string(fits + 1, u'Z'), u"", u""), u"");
  // 6,820,000 Z's would add up to 4,296,599,730: wrapped at 2^32 that is a
  // positive 1,632,434, which must not pass for a sum.
  EXPECT_EQ(Rfc(std::u16string(6'820'000, u'Z'), u"", u""), u"");
}

TEST(RfcKey, MillionCharacterNamesGiveTheirKey) {
  EXPECT_EQ(Rfc(std::u16string(1'000'000, u' ') + u"BARRENA", u"QUINTERO", u"OLGA"), u"BAQO8309071Y6");
  std::u16string joined;
  while (joined.size() < 1'000'000) joined += u"DE LA Y ";
  EXPECT_EQ(Rfc(joined + u"BARRENA", u"QUINTERO", u"OLGA").substr(0, 10), u"BAQO830907");
  EXPECT_EQ(Rfc(u"BARRENA", u"QUINTERO", std::u16string(1'000'000, u'\u00DC')), u"");
  // An apostrophe past the first 2^20 characters, and one at the very end.
  const std::u16string spaces(1 << 20, u' ');
  EXPECT_EQ(Rfc(u"BARRENA" + spaces + u"'  ", u"QUINTERO", u"OLGA"), u"BAQO8309071Y6");
  EXPECT_EQ(Rfc(u"BARRENA" + spaces + u"'", u"QUINTERO", u"OLGA"), u"BAQO8309071Y6");
}

// A character without a check value counts 0, as a missing position does,
// whatever its low byte: "Ł" ends in that of "A", which counts 10.
TEST(RfcKey, CheckCharacterCountsCharactersWithoutAValueAsZero) {
  struct CheckCase {
    std::u16string_view key;
    char16_t want;
  };
  constexpr CheckCase kCheckCases[] = {
      {u"BAQE830907TT", u'6'},      {u"BAQE830907TA", u'2'},
      {u"BAQE830907T\u0141", u'0'}, {u"BAQE830907T", u'0'},
      {u"AAQE830907TT", u'8'},      {u"\u0141AQE830907TT", u'6'},
  };
  for (const auto& c : kCheckCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.key)));
    EXPECT_EQ(RfcCheckCharacter(c.key), c.want);
  }
}

}  // namespace
}  // namespace claves

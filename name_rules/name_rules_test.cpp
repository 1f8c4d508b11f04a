#include "name_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "text_rules.h"

namespace claves {
namespace {

std::string Show(std::u16string_view text) { return testing::PrintToString(text); }

struct NameCase {
  std::u16string_view ap, am, nm;              // as passed
  std::u16string_view wantAp, wantAm, wantNm;  // after normalisation
  std::u16string_view code;
};

// Each row: the parts as passed, as cleaned, and the letter code drawn from them.
constexpr NameCase kNameCases[] = {
    {u"DE LA ROSA", u"DEL VALLE", u"MARIA DE LOS ANGELES", u"ROSA", u"VALLE", u"ANGELES", u"ROVA"},
    {u"GARCIA", u"LOPEZ", u"JOSE MARIA", u"GARCIA", u"LOPEZ", u"MARIA", u"GALM"},
    {u"GARCIA", u"LOPEZ", u"MARIA JOSE", u"GARCIA", u"LOPEZ", u"JOSE", u"GALJ"},
    {u"GARCIA", u"LOPEZ", u"JOSE MARIA LUIS", u"GARCIA", u"LOPEZ", u"LUIS", u"GALL"},
    {u"RAMIREZ", u"", u"FIDEL ANGEL", u"RAMIREZ", u"", u"FI ANGEL", u"RAFI"},
    {u"PEREZ Y GARCIA", u"LOPEZ", u"ANA", u"PEREZ  GARCIA", u"LOPEZ", u"ANA", u"PELA"},
    {u"  DE LOS SANTOS ", u" PEREZ", u" LUIS ", u"SANTOS", u"PEREZ", u"LUIS", u"SAPL"},
    {u"DE LOS ", u"PEREZ", u"LUIS", u"", u"PEREZ", u"LUIS", u""},
    {u"DE LAS ", u"PEREZ", u"LUIS", u"LAS", u"PEREZ", u"LUIS", u"LAPL"},
    {u"DE LOS", u"PEREZ", u"LUIS", u"LOS", u"PEREZ", u"LUIS", u"LOPL"},
    {u"O'HIGGINS", u"D'ACOSTA", u"ANA", u"OHIGGINS", u"DACOSTA", u"ANA", u"OIDA"},
    {u"LYNCH", u"PEREZ", u"ANA", u"LYNCH", u"PEREZ", u"ANA", u"LYPA"},
    {u"ORTIZ", u"PEREZ", u"ANA", u"ORTIZ", u"PEREZ", u"ANA", u"OIPA"},
    {u"SÁNCHEZ", u"PEREZ", u"ANA", u"SÁNCHEZ", u"PEREZ", u"ANA", u"SEPA"},
    {u"MC GREGOR", u"", u"ANA", u"MC GREGOR", u"", u"ANA", u"MEAN"},
    {u"NUÑEZ", u"", u"ÑOÑO", u"NUÑEZ", u"", u"ÑOÑO", u"NUÑO"},
    {u"DE LA O", u"DIAZ", u"ANA", u"O", u"DIAZ", u"ANA", u"ODAN"},
    {u"OU", u"", u"AL", u"OU", u"", u"AL", u"OALX"},
    {u"OU", u"", u"ALMA", u"OU", u"", u"ALMA", u"OALM"},
    {u"OU", u"", u"A", u"OU", u"", u"A", u"OA"},
    // With no maternal surname, a given name longer than two characters
    // gives the fourth slot its third character.
    {u"OU", u"", u"ANA", u"OU", u"", u"ANA", u"OANA"},
    {u"WU", u"", u"EVA", u"WU", u"", u"EVA", u"WEVA"},
    {u"OU", u"PEREZ", u"A", u"OU", u"PEREZ", u"A", u"OPA"},
    {u"ABC", u"", u"", u"ABC", u"", u"", u"AB"},
    {u"'", u"PEREZ", u"LUIS", u"", u"PEREZ", u"LUIS", u""},
    {u"BUENROSTRO", u"ESPINOSA", u"IGNACIO", u"BUENROSTRO", u"ESPINOSA", u"IGNACIO", u"BUEX"},
    {u"MEDINA", u"ORTIZ", u"NANCY", u"MEDINA", u"ORTIZ", u"NANCY", u"MEOX"},
    // Characters beyond U+00FF whose low byte is that of a space, an
    // apostrophe or a "D" are none of these.
    {u"\u0120ROSA\u0120", u"L\u0127OPEZ", u"\u0144E ANA", u"\u0120ROSA\u0120", u"L\u0127OPEZ", u"\u0144E ANA",
     u"\u0120OL\u0144"},
    // Joining words at the end of a trimmed part, and inside longer words.
    {u"VALLE DEL", u"VALLE DEL ", u"VALLE DE LOS ", u"VALLE DEL", u"VALLE DEL", u"VALLE", u"VAVV"},
    {u"VALLE DE LOS", u"PEREZ", u"ANA", u"VALLE  LOS", u"PEREZ", u"ANA", u"VAPA"},
    {u"DE LOS DE LAS DE LA DE EL DEL DE Y ROSA", u"", u"MARIA DE LA LUZ", u"ROSA", u"", u"LUZ", u"ROLU"},
    // Removing "DE LOS " at the end of a part as passed, then trimming, takes
    // the space after "DE LA " with it: only "DE " is left to find there.
    {u"DE LA DE LOS DE LOS ", u"Y DE LA DE LA ", u"DE LOS", u"LA", u"LA", u"LOS", u"LLLO"},
    // A word of a joining word's first letter alone is none.
    {u"PEREZ D Y LUNA", u"D LUNA Y", u"ANA", u"PEREZ D  LUNA", u"D LUNA Y", u"ANA", u"PEDX"},
    // A joining word at the end of a word is replaced, and the space put in can
    // complete another one.
    {u"FIDEL DE LA Y", u"YDE LA X", u"DEDE LA EL X", u"FI  Y", u"X", u"X", u"FIXX"},
    // Leading given names are dropped once each, JOSE before MARIA.
    {u"GARCIA", u"LOPEZ", u"JOSE JOSE LUIS", u"GARCIA", u"LOPEZ", u"JOSE LUIS", u"GALJ"},
    {u"GARCIA", u"LOPEZ", u"JOSE", u"GARCIA", u"LOPEZ", u"JOSE", u"GALJ"},
    {u"GARCIA", u"LOPEZ", u"MARIA", u"GARCIA", u"LOPEZ", u"MARIA", u"GALM"},
    {u"GARCIA", u"LOPEZ", u"JOSÉ LUIS", u"GARCIA", u"LOPEZ", u"JOSÉ LUIS", u"GALJ"},
    {u"GARCIA", u"LOPEZ", u"JOSE  ", u"GARCIA", u"LOPEZ", u"JOSE", u"GALJ"},
    // Only the whole word followed by its space is dropped, not a name that starts with it.
    {u"PEREZ", u"LOPEZ", u"JOSEFINA", u"PEREZ", u"LOPEZ", u"JOSEFINA", u"PELJ"},
    {u"PEREZ", u"LOPEZ", u"MARIANA", u"PEREZ", u"LOPEZ", u"MARIANA", u"PELM"},
    {u"PEREZ", u"LOPEZ", u"JOSE MARIANA", u"PEREZ", u"LOPEZ", u"MARIANA", u"PELM"},
    // Apostrophes leave the given names too; lower case is never a vowel.
    {u"PEREZ", u"", u"'ANA", u"PEREZ", u"", u"ANA", u"PEAN"},
    // Removing an apostrophe can leave a space at an end, which is trimmed.
    {u"' AB", u"PEREZ", u"LUIS", u"AB", u"PEREZ", u"LUIS", u"APLU"},
    {u"GARCIA", u"LOPEZ '", u"ANA", u"GARCIA", u"LOPEZ", u"ANA", u"GALA"},
    {u"Perez", u"Lopez", u"Ana", u"Perez", u"Lopez", u"Ana", u"PeLA"},
    // Tabs and non-breaking spaces are not trimmed.
    {u"\tPEREZ", u"LOPEZ\u00A0", u"ANA", u"\tPEREZ", u"LOPEZ\u00A0", u"ANA", u"\tELA"},
    // The filter replaces only the fourth letter and only for a listed word.
    {u"RAMOS", u"TORRES", u"ANA", u"RAMOS", u"TORRES", u"ANA", u"RATX"},
    {u"CACERES", u"CASTRO", u"ANA", u"CACERES", u"CASTRO", u"ANA", u"CACX"},
    {u"PUENTE", u"", u"TANIA", u"PUENTE", u"", u"TANIA", u"PUTX"},
};

TEST(NameRules, NormalisesAndDrawsLetterCode) {
  for (const auto& c : kNameCases) {
    SCOPED_TRACE(Show(c.ap) + " " + Show(c.am) + " " + Show(c.nm));
    std::u16string ap(c.ap), am(c.am), nm(c.nm);
    NormalizeNameParts(ap, am, nm);
    EXPECT_EQ(ap, c.wantAp);
    EXPECT_EQ(am, c.wantAm);
    EXPECT_EQ(nm, c.wantNm);
    EXPECT_EQ(BuildLetterCode(ap, am, nm), c.code);
  }
}

// The inconvenient words as the rules list them, written out here so that a
// slip in the product's own table shows.
constexpr std::u16string_view kInconvenientWords[] = {
    u"BUEI", u"BUEY", u"CACA", u"CACO", u"CAGA", u"CAGO", u"CAKA", u"CAKO", u"COGE",
    u"COJA", u"COJE", u"COJI", u"COJO", u"CULO", u"FETO", u"GUEY", u"JOTO", u"KACA",
    u"KACO", u"KAGA", u"KAGO", u"KOGE", u"KOJO", u"KAKA", u"KULO", u"LOCA", u"LOCO",
    u"LOKA", u"LOKO", u"MAME", u"MAMO", u"MEAR", u"MEAS", u"MEON", u"MION", u"MOCO",
    u"MULA", u"PEDA", u"PEDO", u"PENE", u"PUTA", u"PUTO", u"QULO", u"RATA", u"RUIN",
};

// The letter code of names whose code is exactly code: the short-surname form
// takes its four letters from Ap, Am and Nm directly.
std::optional<std::u16string> CodeOfNamesSpelling(std::u16string_view code) {
  return BuildLetterCode(code.substr(0, 1), code.substr(1, 1), code.substr(2, 2));
}

TEST(NameRules, EveryInconvenientWordEndsInX) {
  for (const auto word : kInconvenientWords) {
    SCOPED_TRACE(Show(word));
    EXPECT_EQ(CodeOfNamesSpelling(word), std::u16string(word.substr(0, 3)) + u"X");
  }
}

TEST(NameRules, CodesOutsideTheListStayAsTheyAre) {
  // Every word with another last letter: a misspelt entry in the product's
  // table would filter one of these.
  const auto listed = [](std::u16string_view code) {
    return std::find(std::begin(kInconvenientWords), std::end(kInconvenientWords), code) !=
           std::end(kInconvenientWords);
  };
  for (const auto word : kInconvenientWords) {
    for (char16_t last = u'A'; last <= u'Z'; ++last) {
      const std::u16string code = std::u16string(word.substr(0, 3)) + last;
      if (listed(code)) continue;
      SCOPED_TRACE(Show(code));
      EXPECT_EQ(CodeOfNamesSpelling(code), code);
    }
  }
}

TEST(NameRules, ReadsPastTheEndAsEmpty) {
  EXPECT_EQ(CharAt(u"AB", 2), u"B");
  EXPECT_EQ(CharAt(u"AB", 3), u"");
  EXPECT_EQ(CharAt(u"", 1), u"");
  EXPECT_EQ(BuildLetterCode(u"A", u"", u""), u"A");
  EXPECT_EQ(BuildLetterCode(u"A", u"", u"B"), u"AB");
  // An empty code is a code: the keys go on without its letters.
  EXPECT_EQ(BuildLetterCode(u"", u"PEREZ", u"ANA"), u"");
}

TEST(NameRules, VowelBeyondSixteenBitsGivesNoLetterCode) {
  // The vowel at 32767 still fits; one position further overflows.
  const std::u16string fits = u"B" + std::u16string(32765, u'C') + u"A";
  ASSERT_EQ(fits.size(), MaxVowelPosition);
  EXPECT_EQ(BuildLetterCode(fits, u"PEREZ", u"ANA"), u"BAPA");

  const std::u16string beyond = u"B" + std::u16string(32766, u'C') + u"A";
  EXPECT_EQ(BuildLetterCode(beyond, u"PEREZ", u"ANA"), std::nullopt);
  EXPECT_EQ(BuildLetterCode(beyond, u"", u"ANA"), std::nullopt);

  // Without any vowel the position stays 0, however long the surname.
  const std::u16string noVowel(100000, u'C');
  EXPECT_EQ(BuildLetterCode(noVowel, u"PEREZ", u"ANA"), u"CCPA");
}

TEST(NameRules, SurrogatesAreOrdinaryCodeUnits) {
  // An emoji is two code units; a lone surrogate is one. Neither is a vowel.
  std::u16string ap = u"\U0001F600\U0001F600", am = u"\xD800", nm = u"A\xDC00";
  NormalizeNameParts(ap, am, nm);
  EXPECT_EQ(BuildLetterCode(ap, am, nm), u"\xD83D\xDE00\xD800" u"A");
}

TEST(NameRules, MillionCharacterPartsStayLinear) {
  // Joining words everywhere: a quadratic replacement would take minutes here.
  std::u16string ap, am(1'000'000, u' '), nm;
  while (ap.size() < 1'000'000) ap += u"DE LA Y ";
  ap += u"ROSA";
  while (nm.size() < 1'000'000) nm += u"JOSE ";
  NormalizeNameParts(ap, am, nm);
  EXPECT_EQ(ap, u"ROSA");
  EXPECT_TRUE(am.empty());
  EXPECT_EQ(nm.size(), 999'999u - 5u);  // trimmed, then one leading "JOSE " dropped
  EXPECT_EQ(BuildLetterCode(ap, am, nm), u"ROJO");
}

}  // namespace
}  // namespace claves

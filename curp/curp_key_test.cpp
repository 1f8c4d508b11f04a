#include "curp_key.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>

#include "state_list.h"

namespace claves {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr year_month_day Date(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

std::u16string Curp(std::u16string ap, std::u16string am, std::u16string nm, year_month_day fb,
                    const std::u16string& sexo, const std::u16string& ent) {
  return Calc_CURP(ap, am, nm, fb, sexo, ent);
}

struct CurpCase {
  std::u16string_view ap, am, nm;
  year_month_day fb;
  std::u16string_view sexo, ent, want;
};

constexpr CurpCase kCurpCases[] = {
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC", u"ROME870309MJCBXL07"},
    {u"ROBLEDO", u"MU¥OZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC", u"ROME870309MJCBXL07"},
    // Low byte that of "¥", but no "¥": left as it is, and counted -1.
    {u"ROBLEDO", u"MU\u01A5OZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC", u"ROME870309MJCB\u01A5L07"},
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 2), u"M", u"JC", u"ROME870302MJCBXL00"},
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"", u"ROME870309MBXL0"},
    {u"IBARRA", u"", u"NOÉ", Date(2001, 12, 31), u"H", u"NE", u"IANO011231HNEBXÉ08"},
    {u"OU", u"ROBLEDO", u"AL", Date(1987, 3, 9), u"H", u"DF", u"ORAL870309HDFXBX09"},
    // A short paternal surname, no maternal one: the given name's third letter
    // is the code's fourth.
    {u"OU", u"", u"ANA", Date(1987, 3, 9), u"H", u"DF", u"OANA870309HDFXXN03"},
    {u"WU", u"", u"EVA", Date(1987, 3, 9), u"M", u"JC", u"WEVA870309MJCXXV06"},
    {u"ROBLEDO", u"", u"EUA", Date(1999, 11, 30), u"H", u"CH", u"ROEU991130HCHBXX01"},
    {u"DA SILVA", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC", u"DAME870309MJC XL02"},
    {u"ROBLEDO", u"MUÑOZ", u"JOSE LUIS", Date(1987, 3, 9), u"H", u"JC", u"ROML870309HJCBXS08"},
    {u"RAMOS", u"TORRES", u"ANA", Date(1990, 5, 15), u"M", u"DF", u"RATX900515MDFMRN02"},
    {u"'", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC", u"870309MJCXXL0"},
    // An all-space maternal surname counts as empty.
    {u"IBARRA", u"   ", u"NOÉ", Date(2001, 12, 31), u"H", u"NE", u"IANO011231HNEBXÉ08"},
    // The first and last dates of the picker.
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1601, 1, 1), u"M", u"JC", u"ROME010101MJCBXL01"},
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(9999, 12, 31), u"M", u"JC", u"ROME991231MJCBXL08"},
};

TEST(CurpKey, ComposesWholeKeys) {
  for (const auto& c : kCurpCases) {
    SCOPED_TRACE(testing::PrintToString(c.want));
    EXPECT_EQ(Curp(std::u16string(c.ap), std::u16string(c.am), std::u16string(c.nm), c.fb,
                   std::u16string(c.sexo), std::u16string(c.ent)),
              c.want);
  }
}

TEST(CurpKey, RejectsMissingGivenNameOrPaternalSurname) {
  const auto fb = Date(1987, 3, 9);
  EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"", fb, u"M", u"JC"), u"");
  EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"   ", fb, u"M", u"JC"), u"");
  EXPECT_EQ(Curp(u"", u"MUÑOZ", u"ELVIRA", fb, u"M", u"JC"), u"");
  EXPECT_EQ(Curp(u"  ", u"MUÑOZ", u"ELVIRA", fb, u"M", u"JC"), u"");
  EXPECT_EQ(Curp(u"", u"", u"", fb, u"H", u""), u"");
}

TEST(CurpKey, LeavesThePartsAsPassed) {
  std::u16string ap = u"DE LA ROSA", am = u"MU¥OZ", nm = u"JOSE LUIS";
  EXPECT_EQ(Calc_CURP(ap, am, nm, Date(1987, 3, 9), u"H", u"JC"), u"ROML870309HJCSXS08");
  EXPECT_EQ(ap, u"DE LA ROSA");
  EXPECT_EQ(am, u"MU¥OZ");
  EXPECT_EQ(nm, u"JOSE LUIS");
}

TEST(CurpKey, FailuresGiveTheEmptyKey) {
  // The first vowel of the paternal surname beyond position 32767.
  const std::u16string farVowel = u"B" + std::u16string(32766, u'C') + u"A";
  EXPECT_EQ(Curp(farVowel, u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"JC"), u"");
  // A date that is no calendar date.
  EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 2, 30), u"M", u"JC"), u"");
}

// A surrogate is half a character: a key that would hold one is no key. One
// that the key does not reach changes nothing.
TEST(CurpKey, HalfCharactersInTheKeyGiveTheEmptyKey) {
  struct Case {
    std::u16string_view ap, am, nm, want;
  };
  constexpr Case kCases[] = {
      {u"\U0001F600ROBLEDO", u"MUÑOZ", u"ELVIRA", u""},      // the first letter
      {u"ROBLEDO", u"MUÑOZ", u"\U0001F600", u""},            // the given name's letter
      {u"ROBLEDO", u"MUÑOZ", u"JOSE \U0001F600", u""},       // brought to the front by cleaning
      {u"ROBLEDO", u"M\xDC00ÑOZ", u"ELVIRA", u""},           // a lone low half as a consonant
      {u"R\xD800OBLEDO", u"MUÑOZ", u"ELVIRA", u""},          // a lone high half as a consonant
      {u"\xDFFFOBLEDO", u"MUÑOZ", u"ELVIRA", u""},           // the last low half, as the first letter
      {u"ROBLEDO", u"M\xDFFFÑOZ", u"ELVIRA", u""},           // and as a consonant
      {u"ROBLEDO\U0001F600", u"MUÑOZ", u"ELVIRA", u"ROME870309MJCBXL07"},
      {u"ROBLEDO", u"MUÑOZ\xD800", u"ELVIRA", u"ROME870309MJCBXL07"},
      {u"ROBLEDO", u"MUÑOZ", u"ELVIRA \U0001F600", u"ROME870309MJCBXL07"},
      {u"ROBLEDO", u"MUÑOZ", u"ELVIRA\xDC00", u"ROME870309MJCBXL07"},
      // The code units on either side of the surrogates are whole characters,
      // outside the alphabet: -1 in place of R's 28 gives check digit 9.
      {u"\uD7FFOBLEDO", u"MUÑOZ", u"ELVIRA", u"\uD7FFOME870309MJCBXL09"},
      {u"\uE000OBLEDO", u"MUÑOZ", u"ELVIRA", u"\uE000OME870309MJCBXL09"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.ap) + u"|" + std::u16string(c.am) + u"|" +
                                        std::u16string(c.nm)));
    EXPECT_EQ(Curp(std::u16string(c.ap), std::u16string(c.am), std::u16string(c.nm), Date(1987, 3, 9), u"M",
                   u"JC"),
              c.want);
  }
  EXPECT_EQ(Curp(u"RAMOS", u"TORRES", u"ANA \U0001F600", Date(1990, 5, 15), u"M", u"DF"), u"RATX900515MDFMRN02");
  // The sex and state codes are the caller's, and are written into the key as they come.
  EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"\xDC00", u"JC"), u"");
  EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", u"J\xD800"), u"");
}

TEST(CurpKey, InternalConsonantStopsAtFirstNonVowel) {
  struct Case {
    std::u16string_view part;
    char16_t want;
  };
  constexpr Case kCases[] = {
      {u"", u'X'},       {u"AB", u'X'},      {u"ROBLEDO", u'B'}, {u"MUÑOZ", u'X'},
      {u"EUA", u'X'},    {u"NOÉ", u'É'},     {u"DA SILVA", u' '}, {u"OU'HARA", u'\''},
      {u"ELVIRA", u'L'}, {u"AUTO", u'T'},    {u"Aeiou", u'e'},    {u"PÜA", u'Ü'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.part));
    EXPECT_EQ(InternalConsonant(c.part), c.want);
  }
}

TEST(CurpKey, CheckDigitRoundsTowardsMinusInfinity) {
  EXPECT_EQ(CurpCheckDigit(u"ROME870309MJCBXL0"), u'7');  // S = 2443
  EXPECT_EQ(CurpCheckDigit(u"ROME870302MJCBXL0"), u'0');  // S = 2380
  // Characters outside the alphabet count -1, so the sum can be negative.
  EXPECT_EQ(CurpCheckDigit(std::u16string(17, u' ')), u'0');  // S = -170
  EXPECT_EQ(CurpCheckDigit(u"0000000000000000a"), u'2');     // S = -2, r = 8
  EXPECT_EQ(CurpCheckDigit(u"0000000000000000\u00D1"), u'2');  // Ñ = 24: S = 48
  // Beyond U+00FF as well, whatever its low byte ("Ł" ends in that of "A").
  EXPECT_EQ(CurpCheckDigit(u"0000000000000000\u0141"), u'2');  // S = -2
  EXPECT_EQ(CurpCheckDigit(u"\u01410000000000000000"), u'8');  // S = -18
}

TEST(CurpKey, CveStrTakesTheCodeBeforeTheColon) {
  EXPECT_EQ(CveStr(u"AS: AGUASCALIENTES"), u"AS");
  EXPECT_EQ(CveStr(u"NE: EXTRANJERO"), u"NE");
  EXPECT_EQ(CveStr(u"MC: MÉXICO"), u"MC");
  EXPECT_EQ(CveStr(u""), u"");
  EXPECT_EQ(CveStr(u"NO COLON"), u"");
  EXPECT_EQ(CveStr(u"A:B:C"), u"A");
}

// The state list as the window offers it, entry 0 first, each with the CURP
// of ROBLEDO MUÑOZ ELVIRA, born on 9 March 1987, sex code M, born there.
struct StateCase {
  std::u16string_view entry, want;
};

constexpr StateCase kStateCases[] = {
    {u"AS: AGUASCALIENTES", u"ROME870309MASBXL08"},
    {u"BC: BAJA CALIFORNIA", u"ROME870309MBCBXL03"},
    {u"BS: BAJA CALIFORNIA SUR", u"ROME870309MBSBXL01"},
    {u"CC: CAMPECHE", u"ROME870309MCCBXL06"},
    {u"CS: CHIAPAS", u"ROME870309MCSBXL04"},
    {u"CH: CHIHUAHUA", u"ROME870309MCHBXL06"},
    {u"CL: COAHUILA", u"ROME870309MCLBXL02"},
    {u"CM: COLIMA", u"ROME870309MCMBXL06"},
    {u"DF: DISTRITO FEDERAL", u"ROME870309MDFBXL01"},
    {u"DG: DURANGO", u"ROME870309MDGBXL05"},
    {u"GT: GUANAJUATO", u"ROME870309MGTBXL00"},
    {u"GR: GUERRERO", u"ROME870309MGRBXL02"},
    {u"HG: HIDALGO", u"ROME870309MHGBXL07"},
    {u"JC: JALISCO", u"ROME870309MJCBXL07"},
    {u"MC: MÉXICO", u"ROME870309MMCBXL06"},
    {u"MN: MICHOACÁN", u"ROME870309MMNBXL00"},
    {u"MS: MORELOS", u"ROME870309MMSBXL04"},
    {u"NT: NAYARIT", u"ROME870309MNTBXL01"},
    {u"NL: NUEVO LEON", u"ROME870309MNLBXL05"},
    {u"OC: OAXACA", u"ROME870309MOCBXL05"},
    {u"PL: PUEBLA", u"ROME870309MPLBXL04"},
    {u"QT: QUERETARO", u"ROME870309MQTBXL03"},
    {u"QR: QUINTANA ROO", u"ROME870309MQRBXL05"},
    {u"SP: SAN LUIS POTOSI", u"ROME870309MSPBXL03"},
    {u"SL: SINALOA", u"ROME870309MSLBXL03"},
    {u"SR: SONORA", u"ROME870309MSRBXL01"},
    {u"TC: TABASCO", u"ROME870309MTCBXL00"},
    {u"TS: TAMAULIPAS", u"ROME870309MTSBXL08"},
    {u"TL: TLAXCALA", u"ROME870309MTLBXL06"},
    {u"VZ: VERACRUZ", u"ROME870309MVZBXL02"},
    {u"YN: YUCATÁN", u"ROME870309MYNBXL09"},
    {u"ZS: ZACATECAS", u"ROME870309MZSBXL06"},
    {u"NE: EXTRANJERO", u"ROME870309MNEBXL07"},
};

TEST(CurpKey, EveryStateOfTheListGivesItsKey) {
  ASSERT_EQ(StateList.size(), std::size(kStateCases));
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(kStateCases[i].entry));
    EXPECT_EQ(StateList[i], kStateCases[i].entry);
    EXPECT_EQ(Curp(u"ROBLEDO", u"MUÑOZ", u"ELVIRA", Date(1987, 3, 9), u"M", CveStr(StateList[i])),
              kStateCases[i].want);
  }
}

TEST(CurpKey, MillionCharacterNamesGiveTheirKey) {
  // A long surname without vowels and a long run of joining words in the given
  // names: the cost of both stays linear in their length.
  std::u16string ap = u"B" + std::u16string(1'000'000, u'R');
  std::u16string am = u"MUÑOZ";
  std::u16string nm;
  while (nm.size() < 1'000'000) nm += u"DE LA ";
  nm += u"ELVIRA";
  const std::size_t length = nm.size();
  EXPECT_EQ(Calc_CURP(ap, am, nm, Date(1987, 3, 9), u"M", u"JC"), u"BRME870309MJCRXL07");
  EXPECT_EQ(nm.size(), length) << "the given names are left as passed";
}

}  // namespace
}  // namespace claves

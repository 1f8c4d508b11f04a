/*
 * Tests the readers of dates, sexes and states with tables of typed texts and the values or
 * messages they must give. A randomised test also holds the short path for common dates to the
 * general reader. Refused texts stand beside accepted ones in the tables, so a reader that grows
 * too lenient fails as surely as one that grows too strict.
 */
#include "person_input.h"

#include <gtest/gtest.h>

#include <random>

#include "text_encoding.h"

namespace claves {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// Builds the date without checking it, so the expected values must be real days themselves.
year_month_day Date(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

TEST(BirthDate, ReadsTheFormsPeopleWriteWithinTheRange) {
  struct Case {
    std::u16string_view text;
    std::optional<year_month_day> want;
  };
  // Some rows mark edges: two-digit years turn between 29, read as 2029, and 30, read as 1930. The
  // years 1601 and 9999 are the outermost accepted, 1600 is refused, and 29 February passes in
  // 2000 but not in 1900. An hour of 24 or a minute of one digit spoils the whole text, not just
  // the time.
  const Case kCases[] = {
      {u"1987-03-09", Date(1987, 3, 9)},
      {u"09/03/1987", Date(1987, 3, 9)},
      {u"9/3/1987", Date(1987, 3, 9)},
      {u"9-3-87", Date(1987, 3, 9)},
      {u"09.03.1987", Date(1987, 3, 9)},
      {u"09031987", Date(1987, 3, 9)},
      {u"090387", Date(1987, 3, 9)},
      {u"1987/03/09", Date(1987, 3, 9)},
      {u"1987-3-9", Date(1987, 3, 9)},
      {u"01/01/29", Date(2029, 1, 1)},
      {u"01/01/30", Date(1930, 1, 1)},
      {u" 2001-12-31 ", Date(2001, 12, 31)},
      {u"\t31/12/2001\r\n", Date(2001, 12, 31)},
      // A time of day after the date, as spreadsheets write it.
      {u"1987-03-09 00:00:00", Date(1987, 3, 9)},
      {u"1987-03-09T00:00:00", Date(1987, 3, 9)},
      {u"09/03/1987 0:00", Date(1987, 3, 9)},
      {u"09/03/1987 12:00:00 a. m.", Date(1987, 3, 9)},
      {u"09/03/1987 11:59 PM", Date(1987, 3, 9)},
      {u"1987-03-09 23:59:59.999", Date(1987, 3, 9)},
      {u"1601-01-01", Date(1601, 1, 1)},
      {u"31/12/9999", Date(9999, 12, 31)},
      {u"2000-02-29", Date(2000, 2, 29)},
      // A day the month lacks is no date, unlike in the date picker.
      {u"1987-02-30", std::nullopt},
      {u"1900-02-29", std::nullopt},
      {u"31/04/1987", std::nullopt},
      {u"31/06/2000", std::nullopt},
      {u"1987-13-01", std::nullopt},
      {u"00/01/1987", std::nullopt},
      {u"1600-12-31", std::nullopt},
      {u"1987-03-09 24:00", std::nullopt},
      {u"1987-03-09 9:5", std::nullopt},
      {u"1987-03-09 mañana", std::nullopt},
      {u"09 03 1987", std::nullopt},
      {u"+9/03/1987", std::nullopt},
      {u"31845", std::nullopt},
      {u"", std::nullopt},
      {u"hoy", std::nullopt},
  };
  for (const Case& c : kCases) {
    // The trace names the text of a failing row, which the compared dates alone would not show.
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseBirthDate(c.text), c.want);
  }
}

// The two common forms' own reader gives what the general reader gives, on
// dates and on texts that come close to them.
TEST(BirthDate, CommonFormsReadAsTheGeneralReaderReadsThem) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(23);
  // Digits and the separators of both forms, plus a dot, a blank and a letter: replacements that
  // often leave a text almost right.
  const std::u16string alphabet = u"0123456789-/. a";
  for (int n = 0; n < 100000; ++n) {
    std::u16string text = n % 2 ? u"1987-03-09" : u"09/03/1987";
    // Makes 0, 1 or 2 replacements, so some texts stay valid dates. The length stays 10, which
    // gets every text past the first check of CommonDateFields().
    for (int changes = random() % 3; changes > 0; --changes) text[random() % text.size()] = alphabet[random() % alphabet.size()];
    SCOPED_TRACE(Utf8(text));
    const auto common = CommonDateFields(text);
    if (common) {
      // The comparison runs one way only. When the short reader gives nothing the general one may
      // still read the text, as it does "1987/03/09", and that is no disagreement.
      ASSERT_EQ(common, ReadDateText(text));
    }
  }
  // Here the results must be equal outright. "0000-00-00" and "99/99/9999" show that both readers
  // report the fields as written and leave it to others to judge whether the day exists.
  for (const std::u16string_view text : {u"0000-00-00", u"99/99/9999", u"1987-03-09", u"31/12/1600"}) {
    EXPECT_EQ(CommonDateFields(text), ReadDateText(text));
  }
}

TEST(BirthDate, SaysWhyATextIsNoDate) {
  struct Case {
    std::u16string_view text, problem;
  };
  // One row for each message, with a second for the missing day: "31/06/2000 00:00" shows that the
  // time is ignored in the reading but kept in the quotation.
  const Case kCases[] = {
      {u"1987-02-30", u"la fecha «1987-02-30» no existe: el mes 2 de 1987 no tiene día 30"},
      {u"31/06/2000 00:00", u"la fecha «31/06/2000 00:00» no existe: el mes 6 de 2000 no tiene día 31"},
      {u"1987-13-01", u"la fecha «1987-13-01» no existe: no hay mes 13"},
      {u"00/03/1987", u"la fecha «00/03/1987» no existe: no hay día 0"},
      {u"31/12/1600", u"la fecha «31/12/1600» queda fuera de los años 1601 a 9999"},
      {u"hoy", u"la fecha «hoy» no se lee como fecha: se espera el día, el mes y el año (09/03/1987, 9-3-87, "
               u"09031987) o el año primero (1987-03-09)"},
      {u"  ", u"falta la fecha de nacimiento"},
  };
  // Compared as UTF-8 so that a failure prints readable text.
  for (const Case& c : kCases) EXPECT_EQ(Utf8(BirthDateProblem(c.text)), Utf8(c.problem));
}

TEST(SexAndState, ReadCodesNamesAndWordsInAnyCaseWithOrWithoutAccents) {
  // nullopt means refused, while an empty state is the accepted answer to a blank text; the two
  // must not be mixed up in new rows.
  struct Case {
    std::u16string_view text;
    std::optional<std::u16string> sex, state;
  };
  // "JC: GUADALAJARA" begins with a valid code and is still refused: the whole text has to match
  // an entry, not just its start.
  const Case kCases[] = {
      {u"H", u"H", std::nullopt},
      {u" m ", u"M", std::nullopt},
      {u"Hombre", u"H", std::nullopt},
      {u"MUJER", u"M", std::nullopt},
      {u"masculino", u"H", std::nullopt},
      {u"Femenino", u"M", std::nullopt},
      {u"JC", std::nullopt, u"JC"},
      {u"jc", std::nullopt, u"JC"},
      {u"Jalisco", std::nullopt, u"JC"},
      {u"JC: JALISCO", std::nullopt, u"JC"},
      {u"mc: méxico", std::nullopt, u"MC"},
      {u"Mexico", std::nullopt, u"MC"},
      {u"Michoacán", std::nullopt, u"MN"},
      {u"CDMX", std::nullopt, u"DF"},
      {u"Ciudad de México", std::nullopt, u"DF"},
      {u"extranjero", std::nullopt, u"NE"},
      {u"\tNE ", std::nullopt, u"NE"},
      {u"", std::nullopt, u""},
      {u"   ", std::nullopt, u""},
      {u"F", std::nullopt, std::nullopt},
      {u"HM", std::nullopt, std::nullopt},
      {u"XX", std::nullopt, std::nullopt},
      {u"JC: GUADALAJARA", std::nullopt, std::nullopt},
      {u"Guadalajara", std::nullopt, std::nullopt},
      {u"0:Masculino", std::nullopt, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf8(c.text));
    // Both readers get every text, so each row also proves that a sex is not taken for a state,
    // nor a state for a sex.
    EXPECT_EQ(ParseSexCode(c.text), c.sex);
    EXPECT_EQ(ParseStateCode(c.text), c.state);
  }
}

TEST(WithoutAccents, TurnsTheAccentedVowelsIntoPlainOnesAndKeepsTheEnye) {
  // À and Ç guard the limits of the change: À lies just below the range that WithoutAccents()
  // examines, and Ç inside it but outside the table.
  EXPECT_EQ(WithoutAccents(u"ÁÉÍÓÚÜ áéíóúü Ñ ñ À Ç"), u"AEIOUU aeiouu Ñ ñ À Ç");
  EXPECT_TRUE(HoldsAccentedVowel(u"JOSÉ"));
  EXPECT_TRUE(HoldsAccentedVowel(u"güera"));
  // Ñ and À are not among the letters that WithoutAccents() changes, so the two functions have to
  // agree on them.
  EXPECT_FALSE(HoldsAccentedVowel(u"MUÑOZ À"));
}

}  // namespace
}  // namespace claves

#include "cleaned_part.h"

#include <gtest/gtest.h>

#include <string>

#include "name_rules.h"

namespace claves {
namespace {

struct FastPathCase {
  std::u16string_view part;
  bool readWhereItLies;  // cleaning only drops characters at its ends
};

// Parts on either side of the fast path: the cleaned text must be the plain
// rule's in both, as surname and as given names.
constexpr FastPathCase kFastPathCases[] = {
    {u"ROBLEDO", true},
    {u"", true},
    {u"   ", true},
    {u"  MARIA GUADALUPE ", true},
    {u"JOSE MARIA LUIS", true},
    {u"JOSE  ", true},
    {u"MARIA", true},
    {u"MC GREGOR", true},
    {u"D Y", true},                // a joining word's letters, but none of its words
    {u"VALLE DEL", true},          // "DEL " lacks its space at the end
    {u"\u00A0DE\u00A0LA ROSA", true},  // no-break spaces are no spaces
    {u"DE LA ROSA", false},
    {u"DE LOS", false},            // "DE " is there
    {u"VALLE DEL ", false},
    {u"FIDEL ANGEL", false},       // "DEL " at the end of a word
    {u"  DE LOS SANTOS ", false},
    {u"Y ", false},
    {u"JOSE Y LUIS", false},
    {u"O'HIGGINS", false},
    {u"ANA '", false},
};

TEST(CleanedPart, GivesWhatThePlainRuleGives) {
  for (const auto& c : kFastPathCases) {
    for (const NamePart which : {NamePart::Surname, NamePart::GivenNames}) {
      SCOPED_TRACE(testing::PrintToString(c.part) + (which == NamePart::Surname ? " as surname" : " as given names"));
      std::u16string plain(c.part);
      CleanNamePart(plain, which);
      EXPECT_EQ(CleanedPart(c.part, which).Text(), plain);
      EXPECT_EQ(CleanedByDroppingEnds(c.part, which).has_value(), c.readWhereItLies);
    }
  }
}

}  // namespace
}  // namespace claves

// Looking states up by what people type into the list and write in lists.
#include "state_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "state_list.h"

using namespace claves;

namespace {

// Keeps the low byte of each character, which is enough for the trace messages it serves; an
// accented letter does not come out as UTF-8.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// Turns no result into "none", so the tables can list failed look-ups beside the codes.
std::u16string_view CodeAt(std::optional<std::size_t> entry) {
  return entry ? StateList[*entry].substr(0, 2) : std::u16string_view(u"none");
}

// Every state's name, typed in small letters and without accents, picks that
// state, not one whose code begins the same way.
TEST(FindStateByTyping, EveryNameTypedPicksItsOwnState) {
  for (std::size_t i = 0; i < StateList.size(); ++i) {
    // The name starts at 4, after the two letters of the code, the colon and the space.
    std::u16string name(StateList[i].substr(4));
    for (char16_t& c : name) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      // É and Á are the only accented letters in the list; a name with another one would need its
      // own line here.
      if (c == u'\u00C9') c = u'e';
      if (c == u'\u00C1') c = u'a';
    }
    SCOPED_TRACE(Narrow(name));
    // BAJA CALIFORNIA also begins BAJA CALIFORNIA SUR, so this holds only while the shorter name
    // stands first in the list.
    EXPECT_EQ(FindStateByTyping(name), i);
  }
}

TEST(FindStateByTyping, ACodeFirstThenTheFirstEntryThatBeginsSo) {
  struct Case {
    std::u16string_view typed;
    std::u16string_view code;
  };
  // "s" is no code and gives SP, since SAN LUIS POTOSI comes before SINALOA and SONORA. "jc: jal"
  // fits the whole text of an entry, and "jalisco x" runs past its name and finds nothing.
  const Case cases[] = {
      {u"ch", u"CH"},         {u"CH", u"CH"},         {u"chi", u"CS"},
      {u"chih", u"CH"},       {u"cs", u"CS"},         {u"jal", u"JC"},
      {u"nuevo", u"NL"},      {u"nuevo leon", u"NL"}, {u"quintana", u"QR"},
      {u"sinaloa", u"SL"},    {u"sonora", u"SR"},     {u"tamaulipas", u"TS"},
      {u"guerrero", u"GR"},   {u"chiapas", u"CS"},    {u"durango", u"DG"},
      {u"s", u"SP"},          {u"c", u"CC"},          {u"baja california", u"BC"},
      {u"m\u00E9xico", u"MC"}, {u"M\u00C9XICO", u"MC"}, {u"michoac\u00E1n", u"MN"},
      {u"ciudad de mexico", u"DF"}, {u"cdmx", u"DF"}, {u"ciu", u"DF"},
      {u"extranjero", u"NE"}, {u"ne", u"NE"},         {u"jc: jal", u"JC"},
      {u"xq", u"none"},       {u"", u"none"},         {u"jalisco x", u"none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.typed));
    EXPECT_EQ(CodeAt(FindStateByTyping(c.typed)), c.code);
  }
}

// A list names a state whole: a beginning alone is no state.
TEST(FindStateByName, TheWholeCodeNameOrEntry) {
  struct Case {
    std::u16string_view text;
    std::u16string_view code;
  };
  // "jal" finds nothing here, though typing it picks JALISCO. Spaces are dropped around the text
  // but not within it, so "J C" is no code, and two spaces alone count as empty.
  const Case cases[] = {
      {u"Jalisco", u"JC"},        {u"JALISCO", u"JC"},   {u" jalisco ", u"JC"},
      {u"jc", u"JC"},             {u"JC: JALISCO", u"JC"}, {u"CDMX", u"DF"},
      {u"Ciudad de M\u00E9xico", u"DF"}, {u"distrito federal", u"DF"}, {u"Estado de Mexico", u"none"},
      {u"M\u00E9xico", u"MC"},    {u"Yucatan", u"YN"},   {u"extranjero", u"NE"},
      {u"jal", u"none"},          {u"", u"none"},        {u"  ", u"none"},
      {u"J C", u"none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(CodeAt(FindStateByName(c.text)), c.code);
  }
}

TEST(FoldedForLookUp, CapitalsWithoutTheVowelsAccents) {
  EXPECT_EQ(FoldedForLookUp(u"\u00E1\u00E9\u00ED\u00F3\u00FA\u00FC\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC"),
            u"AEIOUUAEIOUU");
  // Ñ is a letter of its own and keeps its tilde, while the ú beside it loses its accent; the
  // space, the digit and the colon pass through unchanged.
  EXPECT_EQ(FoldedForLookUp(u"\u00F1and\u00FA 9:"), u"\u00D1ANDU 9:");
}

}  // namespace

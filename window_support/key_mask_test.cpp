#include "key_mask.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

struct MaskCase {
  std::u16string_view mask, key, want;
};

constexpr MaskCase kMaskCases[] = {
    {CurpMask, u"ROME870309MJCBXL07", u"ROME-870309-M-JC-BXL-0-7"},
    {CurpMask, u"IANO011231HNEBXÉ08", u"IANO-011231-H-NE-BXÉ-0-8"},
    {CurpMask, u"DAME870309MJC XL02", u"DAME-870309-M-JC- XL-0-2"},
    {CurpMask, u"ABCDEFGHIJKLMNOPQ", u" ABC-DEFGHI-J-KL-MNO-P-Q"},
    {CurpMask, u"ROME870309MBXL0", u"   R-OME870-3-09-MBX-L-0"},
    {CurpMask, u"870309MJCXXL0", u"    - 87030-9-MJ-CXX-L-0"},
    {CurpMask, u"", u"    -      - -  -   - - "},
    {RfcMask, u"BAQE830907TT6", u"BAQE-830907-TT6"},
    {RfcMask, u"OPA830907RT1", u" OPA-830907-RT1"},
    {RfcMask, u"ABCDEFGHIJ", u"   A-BCDEFG-HIJ"},
    {RfcMask, u"OA830907FM", u"   O-A83090-7FM"},
    {RfcMask, u"830907UB", u"    - 83090-7UB"},
    {RfcMask, u"", u"    -      -   "},
    // Surrogates are copied as they come; a key longer than the mask is cut.
    {RfcMask, u"\U0001F600BCD830907TT6", u"\xD83D\xDE00" u"BC-D83090-7TT"},
    {RfcMask, u"BAQE830907TT6XYZ", u"BAQE-830907-TT6"},
    {CurpMask, u"ROME870309MJCBXL07XY", u"ROME-870309-M-JC-BXL-0-7"},
    // A mask as long as a window's, with its dashes elsewhere.
    {u"@@@-@@@@@@-@@@@", u"BAQE830907TT6", u"BAQ-E83090-7TT6"},
    {u"", u"ABC", u""},
    {u"(@@)", u"A", u"( A)"},
};

TEST(KeyMask, FillsPlaceholdersFromTheRight) {
  for (const auto& c : kMaskCases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    const auto shown = FormatKeyMask(c.key, c.mask);
    EXPECT_EQ(shown, c.want);
    EXPECT_EQ(shown.size(), c.mask.size());
  }
}

struct StripCase {
  std::u16string_view mask, shown, want;
};

constexpr StripCase kStripCases[] = {
    {CurpMask, u"ROME-870309-M-JC-BXL-0-7", u"ROME870309MJCBXL07"},
    {CurpMask, u"DAME-870309-M-JC- XL-0-2", u"DAME870309MJC XL02"},  // a space inside the key stays
    {CurpMask, u"   R-OME870-3-09-MBX-L-0", u"ROME870309MBXL0"},
    {CurpMask, u"    - 87030-9-MJ-CXX-L-0", u"870309MJCXXL0"},
    {CurpMask, u"    -      - -  -   - - ", u""},
    // A dash as an internal consonant is a character of the key.
    {CurpMask, u"AMEL-870309-M-JC---L-0-3", u"AMEL870309MJC--L03"},
    {CurpMask, u"", u""},
    {RfcMask, u"BAQE-830907-TT6", u"BAQE830907TT6"},
    {RfcMask, u" OPA-830907-RT1", u"OPA830907RT1"},
    {RfcMask, u"    - 83090-7UB", u"830907UB"},
    {RfcMask, u"    -      -   ", u""},
    {RfcMask, u"BAQE-83", u"BAQE83"},  // shorter than the mask
};

TEST(KeyMask, StripsTheMaskBackToTheKey) {
  for (const auto& c : kStripCases) {
    SCOPED_TRACE(testing::PrintToString(c.shown));
    EXPECT_EQ(StripKeyMask(c.shown, c.mask), c.want);
  }
}

}  // namespace
}  // namespace claves

/*
 * Checks validating, decoding and encoding against tables of byte strings and the result each must
 * give. The validator cases go through ValidInPieces(), which cuts the same bytes at different
 * places, since the answer must not depend on where one piece ends and the next begins. Decode and
 * AppendEncoded run in opposite directions, and for UTF-16 the byte side of their tables holds
 * WTF-8. Each loop sets a SCOPED_TRACE, so that a failure tells which case it came from.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

// piece must be above 0, or the loop would not advance. substr() shortens the last piece to what
// is left. Empty bytes never reach Feed(), so their answer is that of a fresh validator: valid.
bool ValidInPieces(std::string_view bytes, std::size_t piece) {
  Utf8Validator validator;
  for (std::size_t at = 0; at < bytes.size(); at += piece) validator.Feed(bytes.substr(at, piece));
  return validator.Valid();
}

TEST(Utf8Validator, AcceptsUtf8ButNotOverlongsSurrogatesOrCutSequences) {
  struct Case {
    std::string_view bytes;
    bool valid;
  };
  const Case kCases[] = {
      {"ROBLEDO,MU\xC3\x91OZ,ELVIRA,1987-03-09", true},
      {"\xEF\xBB\xBFpaterno", true},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", true},
      {"MU\xD1OZ", false},           // Windows-1252 Ñ
      {"\xC0\xAF", false},           // overlong "/"
      {"\xE0\x80\xAF", false},       // overlong
      {"\xED\xA0\x80", false},       // a surrogate
      {"\xF4\x90\x80\x80", false},   // beyond U+10FFFF
      {"\xC3", false},               // cut at the end
      {"\xC3(", false},
      {"\x80", false},
      {"\xFF", false},
      {"", true},
  };
  for (const Case& c : kCases) {
    // Pieces of 1 split each multi-byte sequence, so what the validator expects next must outlast
    // a call of Feed(): after \xE0 alone, the next call must still refuse \x80. 64 exceeds the
    // length of each case and feeds it whole.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{64}}) {
      SCOPED_TRACE(std::string(c.bytes) + " in pieces of " + std::to_string(piece));
      EXPECT_EQ(ValidInPieces(c.bytes, piece), c.valid);
    }
  }
}

// A Windows-1252 file whose one byte beyond ASCII sits anywhere in the
// stretches that the validator takes eight bytes at a time.
TEST(Utf8Validator, FindsALoneWindows1252ByteAtEveryPlaceOfAWord) {
  // Places 56 to 79 are three words of eight bytes: the last before the cut at 64 and the first
  // two after it. An 'A' follows at each place, so \xD1, which opens a two-byte sequence, fails on
  // the byte after it and not by being cut off at the end.
  for (std::size_t at = 56; at < 80; ++at) {
    std::string bytes(100, 'A');
    bytes[at] = '\xD1';  // Ñ
    for (std::size_t piece : {std::size_t{1}, std::size_t{64}, bytes.size()}) {
      SCOPED_TRACE("Ñ at " + std::to_string(at) + ", pieces of " + std::to_string(piece));
      EXPECT_FALSE(ValidInPieces(bytes, piece));
    }
  }
}

TEST(Decode, TurnsEitherEncodingIntoUtf16) {
  struct Case {
    std::string_view bytes;
    TextEncoding encoding;
    std::u16string_view want;
  };
  // In UTF-8, bytes that begin a sequence correctly share one U+FFFD, as \xE2\x82 does.
  // \xED\xA0\x80 gives three, because \xA0 may not follow \xED and each byte then fails alone. The
  // z after \xC3 is no part of the broken sequence and is kept.
  const Case kCases[] = {
      {"MU\xC3\x91OZ \xC3\xA9", TextEncoding::Utf8, u"MU\u00D1OZ \u00E9"},
      {"\xF0\x9F\x98\x80", TextEncoding::Utf8, u"\U0001F600"},
      {"a\xC3z", TextEncoding::Utf8, u"a\uFFFDz"},
      {"a\xE2\x82", TextEncoding::Utf8, u"a\uFFFD"},
      {"MU\xD1OZ \xE9 \x80 \x9F \x81", TextEncoding::Windows1252, u"MU\u00D1OZ \u00E9 \u20AC \u0178 \u0081"},
      {"\x8A\x8E\x9A\xA0\xFF", TextEncoding::Windows1252, u"\u0160\u017D\u0161\u00A0\u00FF"},
      {"a\xED\xA0\x80z", TextEncoding::Utf8, u"a\uFFFD\uFFFD\uFFFDz"},
      // A UTF-16 list's text is read in WTF-8, which carries lone surrogates.
      {"a\xED\xA0\x80z\xF0\x9F\x98\x80", TextEncoding::Utf16LE, u"a\xD800z\U0001F600"},
      {"ASCII only", TextEncoding::Utf16BE, u"ASCII only"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.bytes));
    EXPECT_EQ(Decode(c.bytes, c.encoding), c.want);
  }
}

TEST(AppendEncoded, WritesBackOrRefusesWhatTheEncodingLacks) {
  struct Case {
    std::u16string_view text;
    TextEncoding encoding;
    bool fits;
    std::string_view want;  // after what out held before
  };
  const Case kCases[] = {
      {u"NU\u00D1O870309", TextEncoding::Utf8, true, "NU\xC3\x91O870309"},
      {u"\U0001F600\u20AC", TextEncoding::Utf8, true, "\xF0\x9F\x98\x80\xE2\x82\xAC"},
      {u"a\xD800z", TextEncoding::Utf8, true, "a\xEF\xBF\xBDz"},
      {u"z\xDC00", TextEncoding::Utf8, true, "z\xEF\xBF\xBD"},
      {u"", TextEncoding::Utf8, true, ""},
      {u"NU\u00D1O \u20AC\u0178", TextEncoding::Windows1252, true, "NU\xD1O \x80\x9F"},
      {u"\u0160\u00A0\u00FF", TextEncoding::Windows1252, true, "\x8A\xA0\xFF"},
      {u"a\xD800z", TextEncoding::Utf16LE, true, "a\xED\xA0\x80z"},
      {u"X\u039C", TextEncoding::Windows1252, false, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.want));
    // Appended after a whole row's text, as a list writes its keys.
    std::string out = "kept,";
    EXPECT_EQ(AppendEncoded(out, c.text, c.encoding), c.fits);
    EXPECT_EQ(out, "kept," + std::string(c.want));
  }
}

}  // namespace
}  // namespace claves

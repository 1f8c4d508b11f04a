/*
 * Checks that neither the settled encoding nor the converted text depends on where the input is
 * cut. Each list goes through in several piece sizes, and the results must be the same for all of
 * them. Utf16() makes the UTF-16 input from text, so both byte orders are tested with the same
 * characters.
 */
#include "list_encoding.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

EncodingProbe::Verdict Probe(std::string_view bytes, std::size_t piece) {
  EncodingProbe probe;
  // An empty list never reaches Feed(), so that case settles a probe that was fed nothing.
  for (std::size_t at = 0; at < bytes.size(); at += piece) probe.Feed(bytes.substr(at, piece));
  return probe.Settle();
}

// "paterno" in UTF-16, little or big end first.
std::string Utf16(std::u16string_view text, bool littleEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
  }
  return bytes;
}

TEST(EncodingProbe, SettlesByTheMarkOrByValidUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<TextEncoding> encoding;
    bool noted;
  };
  // The list with NUL bytes has 10 whole pairs, of which 2 have a zero in first place: 20 is less
  // than 90, so it goes on to the UTF-8 check. Its length is given because a plain literal would
  // end at the first NUL.
  const Case kCases[] = {
      {"UTF-8", "paterno,nacimiento\nMU\xC3\x91OZ,1987-03-09\n", TextEncoding::Utf8, false},
      {"UTF-8 with its mark", "\xEF\xBB\xBFpaterno\n", TextEncoding::Utf8, false},
      {"ASCII", "paterno\n", TextEncoding::Utf8, false},
      {"empty", "", TextEncoding::Utf8, false},
      {"Windows-1252", "paterno\nMU\xD1OZ\n", TextEncoding::Windows1252, true},
      {"Windows-1252 behind a UTF-8 mark", "\xEF\xBB\xBFpaterno\nMU\xD1OZ\n", TextEncoding::Windows1252, true},
      {"UTF-16 LE with its mark", "\xFF\xFE" + Utf16(u"paterno", true), TextEncoding::Utf16LE, false},
      {"UTF-16 BE with its mark", "\xFE\xFF" + Utf16(u"paterno", false), TextEncoding::Utf16BE, false},
      {"UTF-16 LE without a mark", Utf16(u"paterno\tnacimiento\r\n", true), std::nullopt, false},
      {"UTF-16 BE without a mark", Utf16(u"paterno,nacimiento\n", false), std::nullopt, false},
      {"a few NUL bytes in a list", std::string("paterno,nota\nA,x\0y\0z\n", 21), TextEncoding::Utf8, false},
  };
  for (const Case& c : kCases) {
    // Pieces of 1 cut the marks in two, pieces of 5 cut inside UTF-16 units, and 1000 takes each
    // list whole.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{1000}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      const EncodingProbe::Verdict verdict = Probe(c.bytes, piece);
      EXPECT_EQ(verdict.encoding, c.encoding);
      EXPECT_EQ(!verdict.note.empty(), c.noted);
      EXPECT_EQ(!verdict.error.empty(), !c.encoding.has_value());
    }
  }
}

// UTF-16 in pieces split anywhere, even inside a unit or a surrogate pair,
// comes out as WTF-8 without its mark, and back as the same bytes.
TEST(Utf16ToWtf8, TurnsUnitsPairsAndLoneSurrogatesIntoWtf8AndBack) {
  // The space between D800 and DC00 keeps them from forming a pair, so each must come out as its
  // own three-byte sequence.
  const std::u16string text = u"\uFEFFpaterno\tMU\u00D1OZ \U0001F600 \xD800 \xDC00 \u20AC";
  const std::string wantWtf8 = "paterno\tMU\xC3\x91OZ \xF0\x9F\x98\x80 \xED\xA0\x80 \xED\xB0\x80 \xE2\x82\xAC";
  for (const TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    const std::string bytes = Utf16(text, encoding == TextEncoding::Utf16LE);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece));
      Utf16ToWtf8 converter(encoding);
      std::string wtf8;
      // One converter takes all the pieces, since it holds the byte or surrogate left over from
      // the one before.
      for (std::size_t at = 0; at < bytes.size(); at += piece) converter.Convert(bytes.substr(at, piece), wtf8);
      converter.Finish(wtf8);
      EXPECT_EQ(wtf8, wantWtf8);
      std::string back;
      AppendUtf16Bytes(back, wtf8, encoding);
      // The mark was dropped on the way in and is not put back, hence the bytes from the third on.
      EXPECT_EQ(back, bytes.substr(2));
    }
  }
}

TEST(Utf16ToWtf8, AnOddLastByteAndAHighSurrogateAtTheEndAreKept) {
  Utf16ToWtf8 converter(TextEncoding::Utf16LE);
  std::string wtf8;
  // 61 00 is "a" and 00 D8 is the high surrogate D800, which is held. The "b" is then half a unit,
  // held as well, so Finish() has both to write: ED A0 80, then U+FFFD as EF BF BD.
  converter.Convert(std::string("a\0\x00\xD8", 4), wtf8);
  converter.Convert("b", wtf8);
  converter.Finish(wtf8);
  EXPECT_EQ(wtf8, "a\xED\xA0\x80\xEF\xBF\xBD");
}

}  // namespace
}  // namespace claves

/*
 * Settles a list's encoding from its first bytes and a UTF-8 check of the whole, and turns UTF-16
 * bytes into WTF-8 and back. The probe has to be fed everything before Settle() is called, since
 * one invalid byte near the end changes the answer from UTF-8 to Windows-1252. The converter
 * carries what a piece leaves unfinished, a byte or a high surrogate, over to the next Convert(),
 * and Finish() writes out whatever is still held.
 */
#include "list_encoding.h"

#include <algorithm>

namespace claves {
namespace {

// Most of the start's pairs of bytes have a zero in the same place and
// something else in the other, as ASCII text in UTF-16 has.
bool LooksLikeUtf16WithoutMark(std::string_view start) {
  const std::size_t pairs = start.size() / 2;
  if (pairs < 2) return false;
  std::size_t zeroFirst = 0, zeroSecond = 0;
  for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
    const bool first = start[i] == '\0', second = start[i + 1] == '\0';
    // A pair of two zeros, or of none, counts for neither side but still weighs in the total.
    zeroFirst += first && !second;
    zeroSecond += second && !first;
  }
  // Nine pairs in ten, in whole numbers: of 20 pairs, 18 pass (180 >= 180) and 17 do not (170).
  return std::max(zeroFirst, zeroSecond) * 10 >= pairs * 9;
}

}  // namespace

void EncodingProbe::Feed(std::string_view bytes) {
  if (start_.size() < StartSize) start_.append(bytes.substr(0, StartSize - start_.size()));
  validator_.Feed(bytes);
}

EncodingProbe::Verdict EncodingProbe::Settle() const {
  const std::string_view start = start_;
  // The marks go before the validator: FF and FE never occur in valid UTF-8, so a marked list
  // would end up as Windows-1252.
  if (start.starts_with(Utf16LEMark)) return {TextEncoding::Utf16LE, {}, {}};
  if (start.starts_with(Utf16BEMark)) return {TextEncoding::Utf16BE, {}, {}};
  // This too must precede Valid(), because ASCII text in UTF-16 is also valid UTF-8, zero bytes
  // included.
  if (LooksLikeUtf16WithoutMark(start)) {
    return {std::nullopt, {},
            "parece UTF-16 sin marca de orden de bytes (BOM), que no se puede leer con certeza: guárdela como "
            "«CSV UTF-8» o como «Texto Unicode», que la lleva"};
  }
  if (validator_.Valid()) return {TextEncoding::Utf8, {}, {}};
  return {TextEncoding::Windows1252, "no es UTF-8 válido: se lee como Windows-1252", {}};
}

void Utf16ToWtf8::Unit(char16_t unit, std::string& out) {
  if (atStart_) {
    atStart_ = false;
    // Only the very first unit can be the mark; a later U+FEFF is kept as text.
    if (unit == 0xFEFF) return;  // the mark
  }
  std::u16string_view text(&unit, 1);
  char16_t pair[2];
  // A held D83D followed by DE00 is encoded as one pair, U+1F600. Before any other unit the held
  // one is written alone, ahead of it, so the order of the text is kept.
  if (heldHigh_ != 0) {
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      pair[0] = heldHigh_, pair[1] = unit;
      text = std::u16string_view(pair, 2);
    } else {
      AppendEncoded(out, std::u16string_view(&heldHigh_, 1), TextEncoding::Utf16LE);
    }
    heldHigh_ = 0;
  }
  if (text.size() == 1 && unit >= 0xD800 && unit <= 0xDBFF) {
    heldHigh_ = unit;
    return;
  }
  AppendEncoded(out, text, TextEncoding::Utf16LE);
}

void Utf16ToWtf8::Convert(std::string_view bytes, std::string& out) {
  std::size_t i = 0;
  if (heldByte_ >= 0 && !bytes.empty()) {
    // The casts to unsigned char keep a byte such as D8 from being sign-extended into the other
    // half of the unit; 3D D8 is D83D little end first.
    const auto first = static_cast<unsigned char>(heldByte_), second = static_cast<unsigned char>(bytes[0]);
    Unit(static_cast<char16_t>(littleEndian_ ? first | second << 8 : first << 8 | second), out);
    heldByte_ = -1;
    i = 1;
  }
  for (; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    Unit(static_cast<char16_t>(littleEndian_ ? first | second << 8 : first << 8 | second), out);
  }
  // Stored as 0 to 255, so that -1 can mean that no byte is held.
  if (i < bytes.size()) heldByte_ = static_cast<unsigned char>(bytes[i]);
}

void Utf16ToWtf8::Finish(std::string& out) {
  // The surrogate came before the odd byte, so it is written first.
  if (heldHigh_ != 0) AppendEncoded(out, std::u16string_view(&heldHigh_, 1), TextEncoding::Utf16LE);
  heldHigh_ = 0;
  if (heldByte_ >= 0) AppendEncoded(out, u"\uFFFD", TextEncoding::Utf8);
  heldByte_ = -1;
}

void AppendUtf16Bytes(std::string& out, std::string_view wtf8, TextEncoding encoding) {
  std::u16string text;
  DecodeInto(text, wtf8, encoding);
  const bool littleEndian = encoding == TextEncoding::Utf16LE;
  const std::size_t start = out.size();
  // Sized once for two bytes a unit, after what out already holds; next stays valid because out
  // does not grow again. No byte-order mark is written.
  out.resize(start + 2 * text.size());
  char* next = out.data() + start;
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    *next++ = littleEndian ? low : high;
    *next++ = littleEndian ? high : low;
  }
}

}  // namespace claves

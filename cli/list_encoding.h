// Which encoding a whole list is in, as its first bytes and its validity as
// UTF-8 tell, and the UTF-16 lists' bytes turned into WTF-8 and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text_encoding.h"

namespace claves {

inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view Utf16LEMark = "\xFF\xFE";
inline constexpr std::string_view Utf16BEMark = "\xFE\xFF";

// EncodingProbe takes a list's bytes, in pieces, and settles its encoding:
// UTF-16 by its byte-order mark; otherwise UTF-8 when all of it is valid
// UTF-8, Windows-1252 when not. A start with a zero byte in every other
// place is UTF-16 without a mark, which cannot be told apart from other
// bytes with certainty, and is refused.
class EncodingProbe {
 public:
  void Feed(std::string_view bytes);
  struct Verdict {
    std::optional<TextEncoding> encoding;  // none: the list cannot be read
    std::string note;   // Spanish, said once: how the list is read, if not plainly
    std::string error;  // Spanish, when there is no encoding
  };
  // Once every byte is fed.
  Verdict Settle() const;

 private:
  static constexpr std::size_t StartSize = 512;
  std::string start_;  // the first bytes
  Utf8Validator validator_;
};

// Utf16ToWtf8 turns UTF-16 bytes, fed in pieces split anywhere, into WTF-8,
// without the byte-order mark at the start; an odd last byte gives U+FFFD.
class Utf16ToWtf8 {
 public:
  explicit Utf16ToWtf8(TextEncoding encoding) : littleEndian_(encoding == TextEncoding::Utf16LE) {}
  void Convert(std::string_view bytes, std::string& out);
  void Finish(std::string& out);

 private:
  void Unit(char16_t unit, std::string& out);
  bool littleEndian_, atStart_ = true;
  int heldByte_ = -1;      // the first byte of a unit cut between pieces
  char16_t heldHigh_ = 0;  // a high surrogate waiting for its low one
};

// AppendUtf16Bytes() appends the UTF-16 bytes of WTF-8 text; a byte that is
// no part of a sequence gives U+FFFD.
void AppendUtf16Bytes(std::string& out, std::string_view wtf8, TextEncoding encoding);

}  // namespace claves

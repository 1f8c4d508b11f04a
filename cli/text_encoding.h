// The encodings in which spreadsheets write CSV files, and the text of a
// list's cells in them: UTF-8, Windows-1252 for a file that is not valid
// UTF-8, and UTF-16 with a byte-order mark ("Texto Unicode"). A UTF-16 list
// is read and written in WTF-8, the UTF-8 form that also carries lone
// surrogates, and turned back into UTF-16 bytes on its way out, so that it
// comes out byte for byte as it came in.
#pragma once

#include <string>
#include <string_view>

namespace claves {

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

inline bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

// Utf8Validator tells whether bytes fed in pieces, split anywhere, are
// valid UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
class Utf8Validator {
 public:
  void Feed(std::string_view bytes);
  // True when everything fed so far is valid and no sequence is left open.
  bool Valid() const { return valid_ && pending_ == 0; }

 private:
  bool valid_ = true;
  int pending_ = 0;  // continuation bytes still expected
  unsigned char low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

// DecodeInto() replaces out with the text of bytes (for UTF-16, of their
// WTF-8 form); an invalid UTF-8 sequence gives U+FFFD. Windows-1252's five
// unassigned bytes give the C1 controls of their value.
void DecodeInto(std::u16string& out, std::string_view bytes, TextEncoding encoding);
std::u16string Decode(std::string_view bytes, TextEncoding encoding);

// AppendEncoded() appends text in encoding (for UTF-16, in WTF-8); false,
// with nothing appended, when a character has no place in Windows-1252. A
// lone surrogate gives U+FFFD in UTF-8.
bool AppendEncoded(std::string& out, std::u16string_view text, TextEncoding encoding);

// Utf8() is text in UTF-8, for messages.
std::string Utf8(std::u16string_view text);

}  // namespace claves

// The two encodings in which spreadsheets write CSV files: UTF-8, and
// Windows-1252 for a file that is not valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace claves {

enum class TextEncoding { Utf8, Windows1252 };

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

// Decode() turns bytes into UTF-16; an invalid UTF-8 sequence gives U+FFFD.
// Windows-1252's five unassigned bytes give the C1 controls of their value.
std::u16string Decode(std::string_view bytes, TextEncoding encoding);

// AppendEncoded() appends text in encoding; false, with nothing appended,
// when a character has no place in it. A lone surrogate gives U+FFFD in UTF-8.
bool AppendEncoded(std::string& out, std::u16string_view text, TextEncoding encoding);

}  // namespace claves

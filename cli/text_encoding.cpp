#include "text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace claves {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest stand for themselves.
constexpr std::array<char16_t, 32> Windows1252High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char16_t Replacement = u'\uFFFD';

bool AllAscii(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// UTF-8, or with surrogates WTF-8, into out.
void DecodeUtf8(std::u16string& out, std::string_view bytes, bool surrogatesAllowed) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++p;
      continue;
    }
    // The length of the sequence and the range of its second byte.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3, c = b & 0x0F, low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED && !surrogatesAllowed ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4, c = b & 0x07, low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
    }
    int taken = 1;
    for (; length > 0 && taken < length && p + taken < end; ++taken) {
      const unsigned char next = p[taken];
      if (next < low || next > high) break;
      c = (c << 6) | (next & 0x3F);
      low = 0x80, high = 0xBF;
    }
    if (length == 0 || taken < length) {
      out += Replacement;
      p += taken;
      continue;
    }
    AppendUtf16(out, c);
    p += length;
  }
}

void DecodeWindows1252(std::u16string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    out += b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : static_cast<char16_t>(b);
  }
}

// Writes text as UTF-8 (WTF-8 when lone surrogates are kept) from out on
// and returns the end of what it wrote; out has room for three bytes a
// UTF-16 unit, the most any unit takes (a pair takes four for its two).
char* WriteUtf8(char* out, std::u16string_view text, bool keepLoneSurrogates) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xE000) {
      const bool pair = c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
      if (pair) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      } else if (!keepLoneSurrogates) {
        c = Replacement;
      }
    }
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (c >> 18));
      *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The Windows-1252 byte of c, or -1 when it has none.
int Windows1252Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < Windows1252High.size(); ++i) {
    if (Windows1252High[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

void Utf8Validator::Feed(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (valid_ && p < end) {
    if (pending_ == 0) {
      if (end - p >= 8 && AllAscii(p)) {
        p += 8;
        continue;
      }
      const unsigned char b = *p++;
      if (b < 0x80) continue;
      low_ = 0x80, high_ = 0xBF;
      if (b >= 0xC2 && b <= 0xDF) {
        pending_ = 1;
      } else if (b >= 0xE0 && b <= 0xEF) {
        pending_ = 2, low_ = b == 0xE0 ? 0xA0 : 0x80, high_ = b == 0xED ? 0x9F : 0xBF;
      } else if (b >= 0xF0 && b <= 0xF4) {
        pending_ = 3, low_ = b == 0xF0 ? 0x90 : 0x80, high_ = b == 0xF4 ? 0x8F : 0xBF;
      } else {
        valid_ = false;
      }
      continue;
    }
    const unsigned char b = *p++;
    if (b < low_ || b > high_) {
      valid_ = false;
      continue;
    }
    --pending_;
    low_ = 0x80, high_ = 0xBF;
  }
}

void DecodeInto(std::u16string& out, std::string_view bytes, TextEncoding encoding) {
  // ASCII, most of a list's text, is the same in every encoding: widened
  // into room made once, eight bytes at a time, up to the first other byte.
  out.resize(bytes.size());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t ascii = 0;
  for (; ascii + 8 <= bytes.size() && AllAscii(in + ascii); ascii += 8) {
    for (std::size_t i = ascii; i < ascii + 8; ++i) out[i] = in[i];
  }
  for (; ascii < bytes.size() && in[ascii] < 0x80; ++ascii) out[ascii] = in[ascii];
  out.resize(ascii);
  if (ascii == bytes.size()) return;
  if (encoding == TextEncoding::Windows1252) {
    DecodeWindows1252(out, bytes.substr(ascii));
  } else {
    DecodeUtf8(out, bytes.substr(ascii), IsUtf16(encoding));
  }
}

std::u16string Decode(std::string_view bytes, TextEncoding encoding) {
  std::u16string text;
  DecodeInto(text, bytes, encoding);
  return text;
}

bool AppendEncoded(std::string& out, std::u16string_view text, TextEncoding encoding) {
  // The room is made once and written through a pointer, then cut to what
  // was written: a key or a cell is a few bytes, and each append one by one
  // cost more than the encoding.
  const std::size_t start = out.size();
  // Keys and most cells are ASCII, the same bytes in every encoding: narrowed
  // in one pass, which tells on the way whether they were.
  out.resize(start + text.size());
  char16_t all = 0;
  char* narrow = out.data() + start;
  for (const char16_t c : text) {
    all |= c;
    *narrow++ = static_cast<char>(c);
  }
  if (all < 0x80) return true;
  out.resize(start);
  if (encoding != TextEncoding::Windows1252) {
    out.resize(start + 3 * text.size());
    out.resize(static_cast<std::size_t>(WriteUtf8(out.data() + start, text, IsUtf16(encoding)) - out.data()));
    return true;
  }
  out.resize(start + text.size());
  char* next = out.data() + start;
  for (const char16_t c : text) {
    const int b = Windows1252Byte(c);
    if (b < 0) {
      out.resize(start);
      return false;
    }
    *next++ = static_cast<char>(b);
  }
  return true;
}

std::string Utf8(std::u16string_view text) {
  std::string bytes;
  AppendEncoded(bytes, text, TextEncoding::Utf8);
  return bytes;
}

}  // namespace claves

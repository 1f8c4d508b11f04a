// Turns libFuzzer's bytes into the inputs a window can hand to the key core:
// name parts of any UTF-16 content and length and a date of the picker's
// range. A few bytes reach a million-character run, so the kept long inputs
// stay small files; while fuzzing, parts stop at 256 characters.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "name_rules.h"

namespace claves::fuzz {

// Reads the bytes front to back; past the end every read gives 0.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }

  // An unsigned number from the next count bytes, little-endian.
  std::uint32_t Number(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// Characters a name part is made of: capitals, the letters the rules single
// out, characters without a value in either key, and the awkward code units
// (NUL, controls, lone surrogates, U+FFFF).
inline constexpr char16_t NameAlphabetChars[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u"\u00D1\u00A5\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC"  // Ñ ¥ Á É Í Ó Ú Ü
    u" '&.-@0123456789ae\u00F1"
    u"\t\u00A0\x1F\x7F\uFFFF\xD800\xDBFF\xDC00\xDFFF"
    u"\0";
// Every character of the array above, its NUL included.
inline constexpr std::u16string_view NameAlphabet{NameAlphabetChars, std::size(NameAlphabetChars) - 1};

// Words that the name rules look for, from the rules' own lists, so that a
// word added there is fuzzed at once: the joining words, the leading given
// names with and without their space; then a joining word's start without
// its space, an apostrophe and a non-BMP character.
inline constexpr auto NameWords = [] {
  std::array<std::u16string_view, PrepositionList.size() + 7> words{};
  std::size_t n = 0;
  for (const std::u16string_view word : PrepositionList) words[n++] = word;
  for (const std::u16string_view name : {LeadingJose, LeadingMaria}) words[n++] = name;
  for (const std::u16string_view name : {LeadingJose, LeadingMaria}) words[n++] = name.substr(0, name.size() - 1);
  for (const std::u16string_view other : {u"DE", u"'", u"\U0001F600"}) words[n++] = other;
  return words;
}();

// While fuzzing a part stops growing here. Every branch of the rules is
// within reach: they look at words of up to seven characters and at the first
// few positions, and libFuzzer's counts of a loop stop telling lengths apart
// past 128 rounds. At a thousand characters most executions were long parts,
// at half the executions per second or less.
inline constexpr std::size_t FuzzingPartLength = 256;

// With --long-runs (the kept long inputs) a part grows to this: the 16-bit
// vowel position is passed within 32,768 characters and the RFC's 32-bit sum
// within two such parts.
inline constexpr std::size_t LongPartLength = std::size_t{1} << 21;

inline std::size_t MaxPartLength = FuzzingPartLength;

// Reads the targets' own flag from libFuzzer's command line, which passes
// flags that start with "--" on untouched.
inline void ReadFuzzFlags(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--long-runs") MaxPartLength = LongPartLength;
  }
}

// The op byte of a long run. Not 0x00 or 0xFF, which libFuzzer's mutations
// favour, so that runs up to the cap stay less common than short parts.
inline constexpr std::uint8_t LongRunOp = 0xE5;

// A name part, read as a list of operations, each one byte:
//   0x00          end of the part (also where the bytes end);
//   0x01..0x5F    one character of NameAlphabet;
//   0x60..0x7F    one word of NameWords;
//   0x80..0xBF    one code unit given by the next two bytes;
//   0xC0..0xFF    the last character or word again, next byte + 1 more times;
// except LongRunOp, which repeats it more:
//   0xE5 n        (n + 1) * 256 times, n not 0xE5: up to 65,536;
//   0xE5 0xE5 n   (n + 1) * 16,384 times: up to 4,194,304.
// A part stops growing at MaxPartLength: 256 characters while fuzzing,
// about two million with --long-runs.
inline std::u16string ReadNamePart(FuzzBytes& bytes) {
  std::u16string part;
  std::u16string last;
  for (std::uint8_t op = bytes.Byte(); op != 0; op = bytes.Byte()) {
    if (op < 0x60) {
      last.assign(1, NameAlphabet[(op - 1u) % NameAlphabet.size()]);
    } else if (op < 0x80) {
      last.assign(NameWords[(op - 0x60u) % NameWords.size()]);
    } else if (op < 0xC0) {
      last.assign(1, static_cast<char16_t>(bytes.Number(2)));
    } else {
      std::size_t count = bytes.Byte();
      std::size_t scale = 1;
      if (op == LongRunOp) {
        scale = count == LongRunOp ? 16384 : 256;
        if (count == LongRunOp) count = bytes.Byte();
      }
      // Repeating nothing adds nothing: no need to count it out.
      const std::size_t times = last.empty() ? 0 : (count + 1) * scale;
      for (std::size_t i = 0; i < times && part.size() + last.size() <= MaxPartLength; ++i) {
        part += last;
      }
      continue;
    }
    if (part.size() + last.size() <= MaxPartLength) part += last;
  }
  return part;
}

// Any day of the date picker's range, 1601-01-01 to 9999-12-31.
inline std::chrono::year_month_day ReadBirthDate(FuzzBytes& bytes) {
  using namespace std::chrono;
  constexpr sys_days first{year{1601} / January / 1};
  constexpr sys_days last{year{9999} / December / 31};
  constexpr auto span = static_cast<std::uint32_t>((last - first).count()) + 1;
  return year_month_day{first + days{bytes.Number(3) % span}};
}

}  // namespace claves::fuzz

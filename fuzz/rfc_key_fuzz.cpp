// Calc_RFC on any name parts and any date of the picker. It must never fail
// outward; a key it gives must have its date, a differentiator drawn from the
// full name and, from 11 characters before it, a check character that the
// rules recompute here on their own.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "date_text.h"
#include "fuzz_input.h"
#include "name_rules.h"
#include "require.h"
#include "rfc_key.h"

namespace claves::fuzz {
namespace {

// The two-digit value of a name character, from the first entry that names
// it, or none.
std::optional<int> SearchedNameValue(char16_t c) {
  for (const auto entry : CharValueTable) {
    if (entry[0] == c) return (entry[1] - u'0') * 10 + (entry[2] - u'0');
  }
  return std::nullopt;
}

// The same for every character below U+0100, searched once.
const auto NameValuesBelow256 = [] {
  std::array<std::optional<int>, 256> values{};
  for (std::size_t c = 0; c < values.size(); ++c) values[c] = SearchedNameValue(static_cast<char16_t>(c));
  return values;
}();

std::optional<int> NameValue(char16_t c) {
  return c < NameValuesBelow256.size() ? NameValuesBelow256[c] : SearchedNameValue(c);
}

// The weighted sum over the digits "0" + the values of the full name, without
// the 32-bit limit; none when a character has no value. Apostrophes are left
// out of the full name before it is valued.
std::optional<std::int64_t> WeightedSum(const std::u16string& fullName) {
  std::int64_t sum = 0;
  int previous = 0;
  for (const char16_t c : fullName) {
    if (c == u'\'') continue;
    const auto value = NameValue(c);
    if (!value) return std::nullopt;
    for (const int digit : {*value / 10, *value % 10}) {
      sum += (previous * 10 + digit) * digit;
      previous = digit;
    }
  }
  return sum;
}

char16_t DifferentiatorSymbol(std::int64_t value) { return value == 0 ? u'1' : HomoclaveTable[static_cast<std::size_t>(value) - 1][1]; }

// Entries 1 to 37 give the check values; any other character counts 0.
int CheckValue(char16_t c) {
  for (std::size_t n = 1; n <= 37; ++n) {
    if (HomoclaveTable[n - 1][0] == c) return static_cast<int>(n);
  }
  return 0;
}

char16_t CheckCharacter(std::u16string_view key) {
  int total = 0;
  for (std::size_t l = 1; l <= 12 && l <= key.size(); ++l) total += static_cast<int>(14 - l) * CheckValue(key[l - 1]);
  const int d = total % 11 == 0 ? 0 : 11 - total % 11;
  return d == 10 ? u'A' : static_cast<char16_t>(u'0' + d);
}

struct RfcInput {
  std::u16string ap, am, nm;
  std::chrono::year_month_day fb;
};

void CheckRfc(const RfcInput& in) {
  std::u16string ap = in.ap, am = in.am, nm = in.nm;
  const std::u16string key = Calc_RFC(ap, am, nm, in.fb);

  std::u16string againAp = in.ap, againAm = in.am, againNm = in.nm;
  Require(Calc_RFC(againAp, againAm, againNm, in.fb) == key, "same input, same key");
  Require(key.size() <= 13, "at most 13 characters");
  Require(ap == in.ap && am == in.am && nm == in.nm, "the parts come back as passed");
  Require(std::none_of(key.begin(), key.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }),
          "no half character in a key");

  std::u16string cleanAp = in.ap, cleanAm = in.am, cleanNm = in.nm;
  NormalizeNameParts(cleanAp, cleanAm, cleanNm);
  const auto built = BuildLetterCode(cleanAp, cleanAm, cleanNm);

  const auto sum = WeightedSum(in.ap + u' ' + in.am + u' ' + in.nm);
  const bool fails = !built || !sum || *sum < 100 || *sum > std::numeric_limits<std::int32_t>::max();
  Require(key.empty() == fails, "the empty key exactly on a failure");
  if (fails) return;
  const std::u16string& code = *built;

  // letter code, yymmdd, differentiator, then a check character once the key
  // has 11 characters.
  const std::size_t beforeCheck = code.size() + 6 + 2;
  const bool checked = beforeCheck >= 11;
  Require(key.size() == beforeCheck + (checked ? 1 : 0), "every piece in the key");
  Require(key.starts_with(code), "the key starts with the letter code");
  Require(key.substr(code.size(), 6) == DateText(in.fb), "the date piece is the date given");
  const std::int64_t lastThree = *sum % 1000;
  Require(key[code.size() + 6] == DifferentiatorSymbol(lastThree / 34) &&
              key[code.size() + 7] == DifferentiatorSymbol(lastThree % 34),
          "the differentiator comes from the full name");
  if (checked) {
    Require(key.back() == CheckCharacter(std::u16string_view(key).substr(0, beforeCheck)),
            "the check character recomputes");
  }
}

// The check character of any text, of any length: positions past its end
// count 0.
void CheckCheckCharacter(std::u16string_view text) {
  Require(RfcCheckCharacter(text) == CheckCharacter(text), "the check character of any text recomputes");
}

}  // namespace
}  // namespace claves::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  claves::fuzz::ReadFuzzFlags(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace claves::fuzz;
  FuzzBytes bytes(data, size);
  RfcInput in;
  in.fb = ReadBirthDate(bytes);
  in.ap = ReadNamePart(bytes);
  in.am = ReadNamePart(bytes);
  in.nm = ReadNamePart(bytes);
  CheckRfc(in);
  CheckCheckCharacter(in.ap);
  return 0;
}

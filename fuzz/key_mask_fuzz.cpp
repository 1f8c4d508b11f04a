// FormatKeyMask on any key, with the two windows' masks and with any mask.
// The output is as long as the mask, keeps its literals where they stand, and
// shows the key right-aligned in its placeholders behind leading spaces;
// StripKeyMask takes back every key that fits, less its leading spaces.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "key_mask.h"
#include "require.h"

namespace claves::fuzz {
namespace {

void CheckMask(std::u16string_view key, std::u16string_view mask) {
  const std::u16string shown = FormatKeyMask(key, mask);
  Require(FormatKeyMask(key, mask) == shown, "same key, same output");
  Require(shown.size() == mask.size(), "output exactly as long as the mask");

  std::u16string filled;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == MaskPlaceholder) {
      filled += shown[i];
    } else {
      Require(shown[i] == mask[i], "literals stay where the mask has them");
    }
  }
  const std::size_t placeholders = filled.size();
  const std::u16string want = key.size() <= placeholders
                                  ? std::u16string(placeholders - key.size(), u' ') + std::u16string(key)
                                  : std::u16string(key.substr(0, placeholders));
  Require(filled == want, "placeholders show the key from the right");

  if (key.size() <= placeholders) {
    const std::u16string_view bare = key.substr(std::min(key.find_first_not_of(u' '), key.size()));
    Require(StripKeyMask(shown, mask) == bare, "stripping the mask gives the key back");
  }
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
  const std::uint8_t maskChoice = bytes.Byte() % 3;
  const std::u16string key = ReadNamePart(bytes);
  const std::u16string anyMask = ReadNamePart(bytes);
  const std::u16string_view mask = maskChoice == 0 ? claves::CurpMask : maskChoice == 1 ? claves::RfcMask : anyMask;
  CheckMask(key, mask);
  return 0;
}

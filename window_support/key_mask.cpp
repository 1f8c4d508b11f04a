#include "key_mask.h"

#include <algorithm>
#include <array>

namespace claves {
namespace {

// A stretch of consecutive placeholders: where it starts in the mask, how
// many placeholders it holds, and how many placeholders come before it.
struct PlaceholderRun {
  std::size_t maskStart, length, filledBefore;
};

constexpr std::size_t CountRuns(std::u16string_view mask) {
  std::size_t runs = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == MaskPlaceholder && (i == 0 || mask[i - 1] != MaskPlaceholder)) ++runs;
  }
  return runs;
}

template <std::size_t Runs>
constexpr std::array<PlaceholderRun, Runs> RunsOf(std::u16string_view mask) {
  std::array<PlaceholderRun, Runs> runs{};
  std::size_t run = 0, filled = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != MaskPlaceholder) continue;
    if (i == 0 || mask[i - 1] != MaskPlaceholder) runs[run++] = {i, 0, filled};
    ++runs[run - 1].length;
    ++filled;
  }
  return runs;
}

// The placeholder runs of a mask known when the program is built, found in
// its text at compile time.
template <const std::u16string_view& Mask>
struct MaskLayout {
  static constexpr auto runs = RunsOf<CountRuns(Mask)>(Mask);
  static constexpr std::size_t placeholders = runs.back().filledBefore + runs.back().length;
};

// With the runs known, the key goes into the copy of the mask one run at a
// time, each copy of a fixed length. A short key is first set right-aligned
// behind spaces in a buffer as long as the placeholders; a long key shows
// its first characters.
template <const std::u16string_view& Mask>
std::u16string FormatKnownMask(std::u16string_view key) {
  using Layout = MaskLayout<Mask>;
  std::array<char16_t, Layout::placeholders> padded;
  const char16_t* fill = key.data();
  if (key.size() < padded.size()) {
    padded.fill(u' ');
    std::copy(key.begin(), key.end(), padded.end() - key.size());
    fill = padded.data();
  }
  std::u16string shown(Mask);
  // Unrolled, each run's length is a constant and its copy a few moves.
#pragma GCC unroll 16
  for (const PlaceholderRun& run : Layout::runs) {
    std::copy_n(fill + run.filledBefore, run.length, shown.data() + run.maskStart);
  }
  return shown;
}

// The output starts as the mask, literals in place. Filling the placeholders
// from the right puts the key's last character in the last one, and the
// placeholders the key does not reach become spaces, without counting the
// placeholders first. Only a key longer than the placeholders needs a second
// pass, from the left, to show its first characters.
std::u16string FormatAnyMask(std::u16string_view key, std::u16string_view mask) {
  std::u16string shown(mask);
  std::size_t i = shown.size();
  std::size_t left = key.size();
  for (; i > 0 && left > 0; --i) {
    if (shown[i - 1] == MaskPlaceholder) shown[i - 1] = key[--left];
  }
  for (; i > 0; --i) {
    if (shown[i - 1] == MaskPlaceholder) shown[i - 1] = u' ';
  }
  if (left > 0) {
    std::size_t next = 0;
    for (std::size_t m = 0; m < mask.size(); ++m) {
      if (mask[m] == MaskPlaceholder) shown[m] = key[next++];
    }
  }
  return shown;
}

// std::equal compares characters as memory, where the string view's own
// comparison takes them one by one to order them.
bool IsMask(std::u16string_view mask, std::u16string_view known) {
  return std::equal(mask.begin(), mask.end(), known.begin(), known.end());
}

}  // namespace

std::u16string FormatKeyMask(std::u16string_view key, std::u16string_view mask) {
  if (IsMask(mask, CurpMask)) return FormatKnownMask<CurpMask>(key);
  if (IsMask(mask, RfcMask)) return FormatKnownMask<RfcMask>(key);
  return FormatAnyMask(key, mask);
}

std::u16string StripKeyMask(std::u16string_view shown, std::u16string_view mask) {
  std::u16string key;
  key.reserve(mask.size());
  for (std::size_t i = 0; i < std::min(shown.size(), mask.size()); ++i) {
    const bool leadingBlank = key.empty() && shown[i] == u' ';
    if (mask[i] == MaskPlaceholder && !leadingBlank) key += shown[i];
  }
  return key;
}

}  // namespace claves

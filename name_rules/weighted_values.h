// A check sum's table of each position's values times its weight, by
// character code below U+0100: the sum takes one look-up a character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace claves {

// values[c] is the value of character c; weight(k) that of position k from 1.
template <std::size_t Positions, class Value, class Weight>
constexpr auto WeightedByPosition(const std::array<Value, 256>& values, Weight weight) {
  std::array<std::array<std::int16_t, 256>, Positions> weighted{};
  for (std::size_t k = 1; k <= Positions; ++k) {
    for (std::size_t c = 0; c < 256; ++c) weighted[k - 1][c] = static_cast<std::int16_t>(values[c] * weight(k));
  }
  return weighted;
}

// The weighted sum of text's first Positions characters, each of which must
// lie below U+0100: a loop of fixed length that the compiler lays out flat,
// one look-up a character.
template <std::size_t Positions>
int SumOfWeighted(const std::array<std::array<std::int16_t, 256>, Positions>& weighted, std::u16string_view text) {
  int sum = 0;
  for (std::size_t k = 0; k < Positions; ++k) sum += weighted[k][text[k]];
  return sum;
}

}  // namespace claves

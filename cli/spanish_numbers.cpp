/*
 * Words counts and times for messages, choosing the units of a time by its size and rounding
 * before it splits them.
 */
#include "spanish_numbers.h"

#include <cmath>

namespace claves {
namespace {

std::string TwoDigits(std::uint64_t n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); }

}  // namespace

std::string GroupedNumber(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A space goes where a multiple of three digits is left: in 1234567 before the 2 and the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string Counted(std::uint64_t n, std::string_view one, std::string_view many) {
  return GroupedNumber(n) + " " + std::string(n == 1 ? one : many);
}

std::string Duration(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 as well.
  if (!(seconds >= 0)) seconds = 0;
  // From 9.95 on, tenths would round to "10,0 s".
  if (seconds < 9.95) {
    const auto tenths = static_cast<std::uint64_t>(std::lround(seconds * 10));
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " s";
  }
  // Rounded before the unit is chosen: 59.6 gives "1 min 00 s", not "60 s".
  const auto whole = static_cast<std::uint64_t>(std::lround(seconds));
  if (whole < 60) return std::to_string(whole) + " s";
  if (whole < 3600) return std::to_string(whole / 60) + " min " + TwoDigits(whole % 60) + " s";
  return std::to_string(whole / 3600) + " h " + TwoDigits(whole / 60 % 60) + " min";
}

}  // namespace claves

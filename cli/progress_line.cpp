#include "progress_line.h"

#include <algorithm>

namespace claves {
namespace {

// n with a space between groups of three digits, as Spanish writes numbers.
std::string GroupedNumber(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

std::string ProgressLine(std::uint64_t bytesRead, std::uint64_t totalBytes, std::uint64_t rows, double seconds,
                         int width) {
  const double fraction = totalBytes == 0 ? 1.0 : std::min(1.0, static_cast<double>(bytesRead) / totalBytes);
  const int filled = static_cast<int>(fraction * width);
  const auto perSecond = seconds > 0 ? static_cast<std::uint64_t>(static_cast<double>(rows) / seconds) : 0;
  std::string line = "[";
  line.append(static_cast<std::size_t>(filled), '#').append(static_cast<std::size_t>(width - filled), '.');
  line += "] ";
  line += std::to_string(static_cast<int>(fraction * 100)) + " %  " + GroupedNumber(rows) + " filas  " +
          GroupedNumber(perSecond) + " filas/s";
  return line;
}

}  // namespace claves

// The progress bar of a long list, drawn on one terminal line.
#pragma once

#include <cstdint>
#include <string>

namespace claves {

// ProgressLine() shows, in fewer than columns characters (a line as wide as
// the terminal would wrap on some), a bar of the input read, its percent,
// the rows done, the time taken and the time left; what does not fit is left
// out, the bar first. totalBytes 0: the size is unknown, and so is the time
// left.
std::string ProgressLine(std::uint64_t bytesRead, std::uint64_t totalBytes, std::uint64_t rows, double seconds,
                         int columns);

}  // namespace claves

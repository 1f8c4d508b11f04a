// The progress bar of a long list, drawn on one terminal line.
#pragma once

#include <cstdint>
#include <string>

namespace claves {

// ProgressLine() shows a bar of width cells, the percent of the input read,
// the rows done and the rows per second so far.
std::string ProgressLine(std::uint64_t bytesRead, std::uint64_t totalBytes, std::uint64_t rows, double seconds,
                         int width);

}  // namespace claves

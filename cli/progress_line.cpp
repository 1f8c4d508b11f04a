/*
 * Composes the progress texts from fullest to barest, takes the first that fits in one column less
 * than the terminal, and spends the room left on a bar. Nothing is kept between calls, so a line
 * depends on its arguments alone.
 */
#include "progress_line.h"

#include <algorithm>
#include <vector>

#include "spanish_numbers.h"

namespace claves {
namespace {

constexpr int WidestBar = 40, NarrowestBar = 10;

}  // namespace

std::string ProgressLine(std::uint64_t bytesRead, std::uint64_t totalBytes, std::uint64_t rows, double seconds,
                         int columns) {
  const int room = columns - 1;
  const bool sized = totalBytes > 0;
  // Capped at 1, since a file that grows while it is read can pass its first size.
  const double fraction = sized ? std::min(1.0, static_cast<double>(bytesRead) / static_cast<double>(totalBytes)) : 0;
  const std::string percent = sized ? std::to_string(static_cast<int>(fraction * 100)) + " %" : "";
  const std::string done = Counted(rows, "fila", "filas");
  std::string times = Duration(seconds);
  // The time left once a little of the list is behind.
  if (sized && fraction >= 0.01 && fraction < 1 && seconds >= 0.5) {
    times += ", faltan " + Duration(seconds * (1 - fraction) / fraction);
  }
  // The texts from the fullest to the barest; the first that fits is shown.
  std::vector<std::string> texts{done + "  " + times, times, done};
  if (sized) texts = {percent + "  " + done + "  " + times, percent + "  " + times, percent};
  // Bytes count as columns because these texts are all ASCII.
  const auto fits = std::find_if(texts.begin(), texts.end(), [room](const std::string& text) {
    return static_cast<int>(text.size()) <= room;
  });
  if (fits == texts.end()) return texts.back().substr(0, static_cast<std::size_t>(std::max(room, 0)));
  // The 3 are the brackets and the space: 80 columns and a text of 42 leave 79 - 42 - 3 = 34.
  const int barWidth = std::min(WidestBar, room - static_cast<int>(fits->size()) - 3);
  if (!sized || barWidth < NarrowestBar) return *fits;
  const int filled = static_cast<int>(fraction * barWidth);
  std::string line = "[";
  line.append(static_cast<std::size_t>(filled), '#').append(static_cast<std::size_t>(barWidth - filled), '.');
  return line + "] " + *fits;
}

}  // namespace claves

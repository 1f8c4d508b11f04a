/*
 * Turns the tallies and row messages of batches into Spanish lines that start with the input's
 * name. Add() gathers the counts in tally_ and limits the messages through shown_, which runs on
 * from batch to batch. Summary() and AllRowsGood() only read tally_, so they speak for the whole
 * list once the last batch is added.
 */
#include "list_report.h"

#include <array>

#include "spanish_numbers.h"

namespace claves {
namespace {

// How the summary and the last line of each issue name its rows, in
// RowIssue's order: "filas sin RFC".
constexpr std::array<std::string_view, RowIssueCount> IssueNames{
    "con la fecha no válida",
    "con más campos que la cabecera",
    "con el sexo no válido",
    "con la entidad no válida",
    "sin CURP",
    "sin RFC",
    "con una clave que Windows-1252 no escribe",
    "sin entidad (CURP de 15 caracteres)",
    "con una clave no válida",
    "con una clave que cambia",
};

// "12 filas sin alguna clave: 4 con la fecha no válida, 8 sin RFC".
std::string IssueLine(const ListTally& tally, std::uint64_t rows, std::string_view what, bool warnings) {
  // The leading number is the one passed in, not a sum of the counts that follow it.
  std::string line = Counted(rows, "fila", "filas") + " " + std::string(what) + ":";
  bool first = true;
  for (std::size_t i = 0; i < RowIssueCount; ++i) {
    // Leaves out issues of the other kind and those that never occurred. The index stands for a
    // RowIssue, so IssueNames must keep that order.
    if (IsWarning(static_cast<RowIssue>(i)) != warnings || tally.byIssue[i] == 0) continue;
    line += (first ? " " : ", ") + GroupedNumber(tally.byIssue[i]) + " " + std::string(IssueNames[i]);
    first = false;
  }
  return line;
}

}  // namespace

ListReport::ListReport(std::string inputName, bool withoutAccents)
    : inputName_(std::move(inputName)), withoutAccents_(withoutAccents) {}

std::string ListReport::Line(std::string_view text) const { return inputName_ + ": " + std::string(text); }

void ListReport::Add(const BatchOutput& batch, std::vector<std::string>& lines) {
  tally_.Add(batch.tally);
  for (const RowMessage& message : batch.messages) {
    std::size_t& shown = shown_[static_cast<std::size_t>(message.issue)];
    // The first MessagesPerIssue messages of an issue are given in full, the next one is replaced
    // by a single notice, and later ones add no line.
    if (shown < MessagesPerIssue) {
      lines.push_back(Line("línea " + std::to_string(message.line) + ": " + message.text));
    } else if (shown == MessagesPerIssue) {
      lines.push_back(Line("hay más filas " + std::string(IssueNames[static_cast<std::size_t>(message.issue)]) +
                           ": no se nombran, se cuentan al final"));
    }
    // Counts on past the limit too; otherwise the equality above would hold again and repeat the
    // notice.
    ++shown;
  }
}

std::vector<std::string> ListReport::Summary(double seconds) const {
  // This line is there even when nothing was read; those below appear only when their count is not
  // zero.
  std::vector<std::string> lines{Line(Counted(tally_.rows, "fila leída", "filas leídas") + " en " + Duration(seconds) +
                                      ", " + Counted(tally_.keysWritten, "clave escrita", "claves escritas"))};
  if (tally_.rowsWithoutKey > 0) lines.push_back(Line(IssueLine(tally_, tally_.rowsWithoutKey, "sin alguna clave", false)));
  if (tally_.rowsWithWarning > 0) lines.push_back(Line(IssueLine(tally_, tally_.rowsWithWarning, "con aviso", true)));
  // Pointless when the accents are already being removed, as the line only suggests that option.
  if (tally_.rowsWithAccents > 0 && !withoutAccents_) {
    lines.push_back(Line(Counted(tally_.rowsWithAccents, "fila lleva", "filas llevan") +
                         " acentos o diéresis en los nombres, que las claves no admiten: --sin-acentos los quita"));
  }
  return lines;
}

// Rows with accents do not count against the list here, though Summary() mentions them.
bool ListReport::AllRowsGood() const { return tally_.rowsWithoutKey == 0 && tally_.rowsWithWarning == 0; }

}  // namespace claves

// What the user is told of a list's rows: each named row by its line, at
// most MessagesPerIssue for each issue so that a list of a million bad rows
// does not bury the terminal, then a summary of the rows and keys by issue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "list_batch.h"

namespace claves {

class ListReport {
 public:
  static constexpr std::size_t MessagesPerIssue = 20;

  // inputName names the list in every line ("empleados.csv"); withoutAccents
  // tells whether the names were read without accents.
  ListReport(std::string inputName, bool withoutAccents);

  // Appends to lines what to show of a batch's rows, the batches taken in
  // order: "NOMBRE: línea N: razón", and once an issue has had its share,
  // one line saying that the rest are counted.
  void Add(const BatchOutput& batch, std::vector<std::string>& lines);

  // A line about the whole list: "NOMBRE: text".
  std::string Line(std::string_view text) const;

  // The summary, after the last batch: rows read, keys written and the time
  // taken; the rows without some key and those with warnings, by issue.
  std::vector<std::string> Summary(double seconds) const;

  // Every row with data gave its keys and no row was named.
  bool AllRowsGood() const;
  const ListTally& Tally() const { return tally_; }

 private:
  std::string inputName_;
  bool withoutAccents_;
  ListTally tally_;
  std::array<std::size_t, RowIssueCount> shown_{};
};

}  // namespace claves

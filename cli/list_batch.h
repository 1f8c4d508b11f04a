// The rows of one batch of a list worked out: each record written again
// with its keys, and the rows the user must be told of. A batch depends on
// nothing but itself and the list's layout, so batches can be worked out
// in any order and anywhere, and their outputs joined in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "csv_dialect.h"
#include "csv_reader.h"
#include "list_header.h"
#include "row_keys.h"
#include "text_encoding.h"

namespace claves {

// What the header settles for every row.
struct ListLayout {
  TextEncoding encoding = TextEncoding::Utf8;
  CsvDialect dialect;
  std::size_t width = 0;  // the header's fields
  std::array<std::optional<std::size_t>, ListColumnCount> at;  // the header's field of each column
  RowRules rules;
  // The fields of the written rows where the keys go: an existing curp or
  // rfc column, or one added after the header's fields. No CURP without a
  // sexo column.
  std::optional<std::size_t> curpField, rfcField;
  std::size_t addedFields = 0;
};

// How many rows, keys and named rows, by issue.
struct ListTally {
  std::uint64_t rows = 0;       // records after the header, blank lines not counted
  std::uint64_t emptyRows = 0;  // rows whose fields are all empty
  std::uint64_t keysWritten = 0;
  std::uint64_t rowsWithoutKey = 0, rowsWithWarning = 0, rowsWithAccents = 0;
  std::array<std::uint64_t, RowIssueCount> byIssue{};

  void Add(const ListTally& other);
};

struct RowMessage {
  std::uint64_t line;  // the row's line in the file
  RowIssue issue;
  std::string text;  // Spanish, UTF-8
};

struct BatchOutput {
  std::string bytes;  // the rows, in the list's encoding
  std::vector<RowMessage> messages;
  ListTally tally;
};

// WorkOutBatch() writes every record of the batch: a blank line as it is;
// a row with its fields as they are and its keys where the layout puts
// them, a short row filled with empty fields up to the header's width; a
// row whose fields are all empty with empty keys; a row with more fields
// than the header as it is, without keys. A key column of the list keeps
// the old key where the row gives none.
BatchOutput WorkOutBatch(const CsvBatch& batch, const ListLayout& layout);

// WriteField() appends a field as a CSV writer writes it: quoted when it
// holds the separator, a quote, CR or LF, with its quotes doubled.
void WriteField(std::string& out, std::string_view field, char separator);

}  // namespace claves

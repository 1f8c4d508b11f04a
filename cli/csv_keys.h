// The keys of a whole list: a CSV file with the persons' columns comes back
// with two more columns, curp and rfc, row for row and in order, streamed so
// that memory stays flat whatever the length of the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text_encoding.h"

namespace claves {

// Where the list comes from. Read() fills up to size bytes and returns how
// many it gave, 0 at the end and -1 on a read error.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
};

// Where the list goes. Write() returns false when the bytes could not be written.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// What a run reports on its way: in order and one call at a time, though not
// always from the thread that started the run.
class ListListener {
 public:
  virtual ~ListListener() = default;
  // A row that gave no key or fewer keys than it should, by its line in the
  // file (the header is line 1), with the reason in Spanish (UTF-8).
  virtual void RowProblem(std::uint64_t line, std::string_view reason) = 0;
  // After each stretch of rows written: the bytes read and the rows done.
  virtual void Progress(std::uint64_t bytesRead, std::uint64_t rows) = 0;
};

enum class ListOutcome {
  AllRowsGood,
  SomeRowsBad,
  // Nothing usable came out: unreadable input, an unusable header, a write
  // failure. The error says which.
  Failed,
};

struct ListResult {
  ListOutcome outcome;
  std::string error;  // Spanish, UTF-8; empty unless Failed
  std::uint64_t rows = 0;
};

// WriteKeysForList() reads the CSV in encoding (a leading UTF-8 byte-order
// mark is kept), finds its separator (comma, semicolon or tab) on the header
// line and its columns by name in any case: paterno, materno, nombre,
// nacimiento, sexo, entidad. It writes every row with its fields as read and
// the keys behind them, in the input's separator, line ending and encoding;
// without a sexo column there is no curp column. Rows are worked out in
// batches of up to batchRows by up to workers threads (none: all on the
// calling thread), and written in order.
inline constexpr std::size_t ListBatchRows = 4096;
ListResult WriteKeysForList(ByteSource& in, TextEncoding encoding, ByteSink& out, ListListener& listener,
                            unsigned workers, std::size_t batchRows = ListBatchRows);

}  // namespace claves

// The keys of a whole list: a CSV file with the persons' columns comes back
// with its curp and rfc columns filled, row for row and in order, streamed
// so that memory stays flat whatever the length of the list. Standard C++
// only, without exceptions or threads: the command line and the web page
// share it.
//
// ListKeys reads the list and hands out batches of rows, which
// WorkOutBatch() (list_batch.h) turns into output anywhere; a ListReport
// (list_report.h) tells the user of them. ComputeListKeys() does it all for
// a list held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "list_batch.h"
#include "list_encoding.h"
#include "list_header.h"
#include "list_report.h"

namespace claves {

struct ListOptions {
  bool withoutAccents = false;         // --sin-acentos
  std::vector<ColumnChoice> columns;   // --columna CAMPO=ENCABEZADO
};

inline constexpr std::size_t ListBatchRows = 4096;

class ListKeys {
 public:
  // encoding as an EncodingProbe settled it.
  ListKeys(TextEncoding encoding, ListOptions options, std::size_t batchRows = ListBatchRows);

  // Reads the list's bytes on, in pieces split anywhere.
  void Feed(std::string_view bytes);
  void Finish();

  // The list cannot be read on: Error() says why, in Spanish (UTF-8).
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // What goes out before the rows once the header is read: the byte-order
  // mark and the header line, with the names of the key columns it adds.
  // Taken once; empty after that, and before.
  std::string TakeStart();
  // What the header means for every row (no sexo column: no CURP), once.
  std::vector<std::string> TakeNotes();

  // The next batch of rows, in order; false when none is ready.
  bool TakeBatch(CsvBatch& batch);
  const ListLayout& Layout() const { return layout_; }
  std::uint64_t BytesFed() const { return bytesFed_; }

 private:
  void Take(std::string_view bytes);
  void StartReading();
  void ReadHeader(const CsvBatch& batch);
  void ReaderFailed(bool atTheEnd);

  TextEncoding encoding_;
  ListOptions options_;
  std::size_t batchRows_;
  std::optional<Utf16ToWtf8> utf16_;
  std::string start_;  // the first bytes, until the header line is whole
  std::optional<CsvReader> reader_;
  bool headerRead_ = false, finished_ = false;
  ListLayout layout_;
  std::string output_;
  std::vector<std::string> notes_;
  std::string error_;
  std::uint64_t bytesFed_ = 0;
  std::string converted_;  // a UTF-16 piece in WTF-8
};

struct ListKeysResult {
  std::string output;                 // the list with its keys, as claves lote writes it
  std::vector<std::string> messages;  // what claves lote says on its way, without "claves: "
  ListReport report;                  // its Summary() once the time is known
  int status;  // 0 every row with data gave its keys, 1 some row named, 2 the list cannot be read
};

// ComputeListKeys() works out a whole list held in memory, named inputName
// in the messages; progress, if given, hears of the bytes read and the rows
// done after each batch.
ListKeysResult ComputeListKeys(std::string_view input, const ListOptions& options, std::string inputName,
                               const std::function<void(std::uint64_t bytesRead, std::uint64_t rows)>& progress = {});

}  // namespace claves

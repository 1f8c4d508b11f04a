#include "csv_keys.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "csv_dialect.h"
#include "row_keys.h"

namespace claves {
namespace {

// Enough of the start to hold the header line of any sensible list.
constexpr std::size_t HeaderSniffSize = 64 << 10;
// Reads start in small pieces and take pieces sixteen times larger each time
// a read fills one, up to the largest: a short list never takes the large
// buffer, a long one soon reads a mebibyte at a time.
constexpr std::size_t FirstReadSize = 4 << 10, ReadSize = 1 << 20;
// Rows are handed to the workers in batches of the rows asked for, or fewer
// when their bytes pass BatchBytes; at most a few batches are in flight.
constexpr std::size_t BatchBytes = 4 << 20;
// A field beyond this is taken as a quote left open, which would otherwise
// read the rest of the file into one field.
constexpr std::size_t LargestField = 16 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void* LimitedRealloc(void* block, std::size_t size) {
  return size > LargestField ? nullptr : std::realloc(block, size);
}

std::string Utf8(std::u16string_view text) {
  std::string bytes;
  AppendEncoded(bytes, text, TextEncoding::Utf8);
  return bytes;
}

std::string Number(std::uint64_t n) { return std::to_string(n); }

std::u16string Number16(std::uint64_t n) {
  const std::string digits = Number(n);
  return std::u16string(digits.begin(), digits.end());
}

struct FieldRef {
  std::size_t offset, size;
};

// A record, or a blank line (no fields), by the line on which it starts.
struct RowRef {
  std::uint64_t line;
  std::size_t firstField, fieldCount;
};

struct Batch {
  std::string bytes;
  std::vector<FieldRef> fields;
  std::vector<RowRef> rows;

  std::string_view Field(std::size_t i) const { return std::string_view(bytes).substr(fields[i].offset, fields[i].size); }

  // How much a batch holds, to make room for one as large.
  struct Room {
    std::size_t bytes, fields, rows;
  };
  Room Taken() const { return {bytes.size(), fields.size(), rows.size()}; }
  void Reserve(const Room& room) {
    bytes.reserve(room.bytes);
    fields.reserve(room.fields);
    rows.reserve(room.rows);
  }
  // Empties the batch and keeps its room for the next one.
  void Clear() {
    bytes.clear();
    fields.clear();
    rows.clear();
  }
};

// Room for the header and the first rows of a list, taken at once instead
// of in a doubling per field and per row.
constexpr Batch::Room FirstBatchRoom{1 << 10, 64, 16};

struct RowProblem {
  std::uint64_t line;
  std::string reason;
};

struct BatchResult {
  std::uint64_t rows = 0;  // blank lines not counted
  std::string text;
  std::vector<RowProblem> problems;
};

// The header's verdict: where the person's columns are and how to write.
struct Layout {
  CsvDialect dialect;
  TextEncoding encoding;
  std::size_t fieldCount = 0;
  enum Column { Paterno, Materno, Nombre, Nacimiento, Sexo, Entidad, ColumnCount };
  std::array<std::optional<std::size_t>, ColumnCount> columns;
  bool withCurp = false;
};

constexpr std::array<std::string_view, Layout::ColumnCount> ColumnNames{
    "paterno", "materno", "nombre", "nacimiento", "sexo", "entidad"};

bool SameName(std::string_view header, std::string_view name) {
  while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
  while (!header.empty() && header.back() == ' ') header.remove_suffix(1);
  return std::equal(header.begin(), header.end(), name.begin(), name.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + ('a' - 'A') : a) == b; });
}

bool NeedsNoQuotes(std::string_view field, char separator) {
  return std::none_of(field.begin(), field.end(),
                      [separator](char c) { return c == separator || c == '"' || c == '\n' || c == '\r'; });
}

// A field as RFC 4180 writes it: quoted, by the library, only when it holds
// the separator, a quote or a line break.
void AppendField(std::string& out, std::string_view field, char separator) {
  if (NeedsNoQuotes(field, separator)) {
    out += field;
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + field.size() * 2 + 2);
  const std::size_t written = csv_write2(out.data() + start, out.size() - start, field.data(), field.size(), '"');
  out.resize(start + written);
}

// A key is a field like any other: a name can bring a quote or the
// separator into it.
void AppendKey(std::string& out, std::u16string_view key, const Layout& layout, std::u16string& problem) {
  out += layout.dialect.separator;
  const std::size_t start = out.size();
  if (AppendEncoded(out, key, layout.encoding)) {
    if (!NeedsNoQuotes(std::string_view(out).substr(start), layout.dialect.separator)) {
      const std::string encoded = out.substr(start);
      out.resize(start);
      AppendField(out, encoded, layout.dialect.separator);
    }
    return;
  }
  if (!problem.empty()) problem += u"; ";
  problem += u"la clave " + std::u16string(key) + u" tiene un carácter que Windows-1252 no escribe: queda vacía";
}

// Works out and writes the rows of one batch; runs on a worker.
BatchResult WriteBatch(const Batch& batch, const Layout& layout) {
  BatchResult result;
  result.text.reserve(batch.bytes.size() * 3 / 2 + batch.rows.size() * 40);
  const char separator = layout.dialect.separator;
  for (const RowRef& row : batch.rows) {
    for (std::size_t i = 0; i < row.fieldCount; ++i) {
      if (i > 0) result.text += separator;
      AppendField(result.text, batch.Field(row.firstField + i), separator);
    }
    if (row.fieldCount == 0) {  // a blank line stays one
      result.text += layout.dialect.lineEnd;
      continue;
    }
    ++result.rows;
    std::u16string problem;
    RowKeys keys;
    if (row.fieldCount != layout.fieldCount) {
      problem = u"tiene " + Number16(row.fieldCount) + u" campos y la cabecera " + Number16(layout.fieldCount) +
                u": la fila queda sin claves";
    } else {
      const auto cell = [&](Layout::Column column) {
        const auto at = layout.columns[column];
        return at ? Decode(batch.Field(row.firstField + *at), layout.encoding) : std::u16string();
      };
      keys = KeysForRow({cell(Layout::Paterno), cell(Layout::Materno), cell(Layout::Nombre),
                         cell(Layout::Nacimiento), cell(Layout::Sexo), cell(Layout::Entidad)},
                        layout.withCurp);
      problem = std::move(keys.problem);
    }
    if (layout.withCurp) AppendKey(result.text, keys.curp, layout, problem);
    AppendKey(result.text, keys.rfc, layout, problem);
    result.text += layout.dialect.lineEnd;
    if (!problem.empty()) result.problems.push_back({row.line, Utf8(problem)});
  }
  return result;
}

// Feeds the bytes to libcsv, gathers its fields into batches, hands them to
// the workers and writes their results in order.
class ListRun {
 public:
  ListRun(TextEncoding encoding, ByteSink& out, ListListener& listener, unsigned workers, std::size_t batchRows)
      : out_(out), listener_(listener), workers_(workers), batchRows_(std::max<std::size_t>(batchRows, 1)) {
    layout_.encoding = encoding;
    csv_init(&parser_, CSV_REPALL_NL);
    // Spaces and tabs are data: fields pass through as they are.
    csv_set_space_func(&parser_, [](unsigned char) { return 0; });
    csv_set_realloc_func(&parser_, LimitedRealloc);
    SetFieldGrowth();
    batch_.Reserve(FirstBatchRoom);
  }
  ~ListRun() { csv_free(&parser_); }
  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;

  ListResult Run(ByteSource& in) {
    std::size_t bufferSize = FirstReadSize;
    auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    std::string start;
    if (!ReadStart(in, buffer.get(), bufferSize, start)) return Fail("no se puede leer la entrada");
    if (start.empty()) return Fail("la entrada está vacía: falta la cabecera");
    std::string_view data = start;
    if (data.starts_with(ByteOrderMark)) {
      data.remove_prefix(ByteOrderMark.size());
      if (!out_.Write(ByteOrderMark)) return Fail(WriteError);
    }
    layout_.dialect = DetectDialect(data);
    csv_set_delim(&parser_, static_cast<unsigned char>(layout_.dialect.separator));
    bytesRead_ = start.size();
    if (!Parse(data)) return Stop();

    for (;;) {
      const std::ptrdiff_t got = in.Read(buffer.get(), bufferSize);
      if (got < 0) return Fail("no se puede leer la entrada");
      if (got == 0) break;
      bytesRead_ += static_cast<std::uint64_t>(got);
      if (!Parse({buffer.get(), static_cast<std::size_t>(got)})) return Stop();
      if (static_cast<std::size_t>(got) == bufferSize && bufferSize < ReadSize) {
        bufferSize = std::min(bufferSize * 16, ReadSize);
        buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
      }
    }
    csv_fini(&parser_, OnField, OnRowEnd, this);
    if (!error_.empty()) return Stop();
    if (!headerDone_) return Fail("la entrada está vacía: falta la cabecera");
    SubmitBatch();
    for (auto& pending : inFlight_) pending.wait();
    if (outOfMemory_) return Fail(MemoryError);
    if (writeFailed_) return Fail(WriteError);
    return {badRows_ > 0 ? ListOutcome::SomeRowsBad : ListOutcome::AllRowsGood, {}, rows_};
  }

 private:
  static constexpr std::size_t SmallestFieldBlock = 4 << 10, LargestFieldBlock = 1 << 20;
  static constexpr const char* WriteError = "no se puede escribir la salida";
  static constexpr const char* MemoryError = "falta memoria para la lista";

  // Reads until the start holds the header's line break outside quotes,
  // where the header line ends, and the byte after it (a CR may begin a
  // CRLF), or enough bytes, or the input ends: the separator is then the
  // same however the bytes arrive. Each read is searched once, however small
  // the pieces come.
  static bool ReadStart(ByteSource& in, char* buffer, std::size_t bufferSize, std::string& start) {
    std::size_t lineBreak = std::string::npos;
    bool quoted = false;
    while (start.size() < HeaderSniffSize && (lineBreak == std::string::npos || lineBreak + 1 >= start.size())) {
      const std::ptrdiff_t got = in.Read(buffer, std::min(bufferSize, HeaderSniffSize - start.size()));
      if (got < 0) return false;
      if (got == 0) break;
      const std::size_t searched = start.size();
      start.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t i = searched; i < start.size() && lineBreak == std::string::npos; ++i) {
        if (start[i] == '"') quoted = !quoted;
        if (!quoted && (start[i] == '\n' || start[i] == '\r')) lineBreak = i;
      }
    }
    return true;
  }

  // libcsv grows a field's buffer by the block size at a time: by a fixed
  // 128 bytes, its default, a field of megabytes would be copied over and
  // over, and a fixed megabyte would be taken by every list. The block
  // follows the buffer's size, so a long field doubles it chunk by chunk.
  void SetFieldGrowth() {
    csv_set_blk_size(&parser_, std::clamp(parser_.entry_size, SmallestFieldBlock, LargestFieldBlock));
  }

  bool Parse(std::string_view data) {
    SetFieldGrowth();
    if (csv_parse(&parser_, data.data(), data.size(), OnField, OnRowEnd, this) != data.size()) {
      if (error_.empty()) {
        error_ = csv_error(&parser_) == CSV_ENOMEM
                     ? "línea " + Number(nextLine_) + ": un campo de más de 16 MiB (¿unas comillas sin cerrar?)"
                     : std::string("no se puede leer la entrada: ") + csv_strerror(csv_error(&parser_));
      }
      return false;
    }
    if (outOfMemory_ && error_.empty()) error_ = MemoryError;
    if (writeFailed_ && error_.empty()) error_ = WriteError;
    return error_.empty();
  }

  ListResult Fail(std::string error) {
    error_ = std::move(error);
    return Stop();
  }
  // Waits for the batches in flight, so that no worker outlives the run.
  ListResult Stop() {
    for (auto& pending : inFlight_) pending.wait();
    return {ListOutcome::Failed, error_, rows_};
  }

  static void OnField(void* data, std::size_t size, void* self) {
    static_cast<ListRun*>(self)->AddField({static_cast<const char*>(data), size});
  }
  static void OnRowEnd(int terminator, void* self) { static_cast<ListRun*>(self)->EndRow(terminator); }

  void AddField(std::string_view field) {
    // Line breaks inside quoted fields move the line count on.
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (field[i] == '\n' || (field[i] == '\r' && (i + 1 == field.size() || field[i + 1] != '\n'))) {
        ++breaksInRow_;
      }
    }
    batch_.fields.push_back({batch_.bytes.size(), field.size()});
    batch_.bytes += field;
    ++fieldsInRow_;
  }

  void EndRow(int terminator) {
    const bool blank = fieldsInRow_ == 0;
    const bool secondHalfOfCrLf = blank && terminator == '\n' && lastTerminator_ == '\r';
    lastTerminator_ = terminator;
    if (secondHalfOfCrLf || !error_.empty()) return;
    const RowRef row{nextLine_, batch_.fields.size() - fieldsInRow_, fieldsInRow_};
    nextLine_ += breaksInRow_ + 1;
    breaksInRow_ = 0;
    fieldsInRow_ = 0;
    if (!headerDone_) {
      TakeHeader(row);
      return;
    }
    batch_.rows.push_back(row);
    if (!blank) ++rows_;
    if (batch_.rows.size() >= batchRows_ || batch_.bytes.size() >= BatchBytes) {
      // The next batch is likely as large as this one.
      const Batch::Room room = batch_.Taken();
      SubmitBatch();
      batch_.Reserve(room);
    }
  }

  void TakeHeader(const RowRef& header) {
    headerDone_ = true;
    if (header.fieldCount == 0) {
      error_ = "la primera línea, la cabecera, está vacía";
      return;
    }
    layout_.fieldCount = header.fieldCount;
    std::string text;
    for (std::size_t i = 0; i < header.fieldCount; ++i) {
      const std::string_view name = batch_.Field(header.firstField + i);
      for (std::size_t column = 0; column < ColumnNames.size(); ++column) {
        if (!layout_.columns[column] && SameName(name, ColumnNames[column])) layout_.columns[column] = i;
      }
      if (i > 0) text += layout_.dialect.separator;
      AppendField(text, name, layout_.dialect.separator);
    }
    for (const auto column : {Layout::Paterno, Layout::Nacimiento}) {
      if (!layout_.columns[column]) {
        error_ = "la cabecera no tiene la columna «" + std::string(ColumnNames[column]) + "»";
        return;
      }
    }
    layout_.withCurp = layout_.columns[Layout::Sexo].has_value();
    if (layout_.withCurp) text += std::string(1, layout_.dialect.separator) + "curp";
    text += std::string(1, layout_.dialect.separator) + "rfc" + layout_.dialect.lineEnd;
    batch_.Clear();
    if (!out_.Write(text)) error_ = WriteError;
  }

  // Each batch is worked out on a worker, which then waits for the batch
  // before it to be written and writes its own: the order holds, and the
  // calling thread does nothing but read and parse.
  void SubmitBatch() {
    if (batch_.rows.empty()) return;
    if (workers_ == 0) {
      Deliver(WriteBatch(batch_, layout_), bytesRead_);
      batch_.Clear();
      return;
    }
    if (inFlight_.size() >= workers_) {
      inFlight_.front().wait();
      inFlight_.erase(inFlight_.begin());
    }
    lastWritten_ = std::async(std::launch::async, [batch = std::move(batch_), before = lastWritten_,
                                                   bytesRead = bytesRead_, this]() mutable {
                     std::optional<BatchResult> result;
                     try {
                       result = WriteBatch(batch, layout_);
                     } catch (...) {
                       outOfMemory_ = true;  // a batch lost would be rows lost
                     }
                     // The task's state outlives it: let go of the rows and
                     // of the batch before, or every batch would stay alive.
                     batch = {};
                     if (before.valid()) before.wait();
                     before = {};
                     if (result) Deliver(*result, bytesRead);
                   }).share();
    inFlight_.push_back(lastWritten_);
    batch_ = {};
  }

  void Deliver(const BatchResult& result, std::uint64_t bytesRead) {
    if (writeFailed_ || outOfMemory_) return;
    if (!out_.Write(result.text)) {
      writeFailed_ = true;
      return;
    }
    for (const RowProblem& problem : result.problems) listener_.RowProblem(problem.line, problem.reason);
    badRows_ += result.problems.size();
    rowsWritten_ += result.rows;
    listener_.Progress(bytesRead, rowsWritten_);
  }

  ByteSink& out_;
  ListListener& listener_;
  const unsigned workers_;
  const std::size_t batchRows_;
  csv_parser parser_{};
  Layout layout_;
  Batch batch_;
  std::vector<std::shared_future<void>> inFlight_;  // a few at most
  std::shared_future<void> lastWritten_;
  std::atomic<bool> writeFailed_ = false, outOfMemory_ = false;
  std::string error_;
  bool headerDone_ = false;
  std::uint64_t bytesRead_ = 0, rows_ = 0, rowsWritten_ = 0, badRows_ = 0;
  std::uint64_t nextLine_ = 1, breaksInRow_ = 0;
  std::size_t fieldsInRow_ = 0;
  int lastTerminator_ = 0;
};

}  // namespace

ListResult WriteKeysForList(ByteSource& in, TextEncoding encoding, ByteSink& out, ListListener& listener,
                            unsigned workers, std::size_t batchRows) {
  ListRun run(encoding, out, listener, workers, batchRows);
  return run.Run(in);
}

}  // namespace claves

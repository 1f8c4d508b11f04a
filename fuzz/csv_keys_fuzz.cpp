// The list path of claves lote on any bytes: the first byte picks the
// encoding, the size of the pieces the list arrives in and of the batches,
// the rest is the list. It must never crash; the CSV reader reads what a
// plain reader written from the rules reads; every record read gives one
// record written, with its fields as they came; and the output, the messages
// and the status, or the failure, are the same however the bytes arrive.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_keys.h"
#include "require.h"

namespace claves::fuzz {
namespace {

// Whole reads, as from a file, and small ones, as from a pipe, which split
// records and sequences between them.
constexpr std::size_t Pieces[] = {SIZE_MAX, 7, 3, 64};
constexpr std::size_t BatchRows[] = {ListBatchRows, 1, 2};
constexpr TextEncoding Encodings[] = {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Utf16LE,
                                      TextEncoding::Utf16BE};

// A record as the rules read it, one byte at a time: its fields' texts, or
// none for a blank line.
using PlainRecord = std::vector<std::string>;

std::optional<std::vector<PlainRecord>> PlainRead(std::string_view bytes, char separator) {
  std::vector<PlainRecord> records;
  PlainRecord record;
  std::string field;
  enum { FieldStart, Unquoted, Quoted, AfterQuote } state = FieldStart;
  bool recordBegun = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (state == Quoted) {
      if (c == '"') state = AfterQuote; else field += c;
      continue;
    }
    if (state == AfterQuote) {
      if (c == '"') {
        field += '"';
        state = Quoted;
        continue;
      }
      state = Unquoted;
    }
    if (c == separator) {
      record.push_back(field);
      field.clear();
      state = FieldStart;
      recordBegun = true;
    } else if (c == '\r' || c == '\n') {
      if (recordBegun) record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      state = FieldStart;
      recordBegun = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (c == '"' && state == FieldStart) {
      state = Quoted;
      recordBegun = true;
    } else {
      field += c;
      state = Unquoted;
      recordBegun = true;
    }
  }
  if (state == Quoted) return std::nullopt;
  if (recordBegun) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}

// What the fast reader reads, in pieces and batches.
std::optional<std::vector<PlainRecord>> FastRead(std::string_view bytes, char separator, std::size_t piece,
                                                 std::size_t batchRows) {
  CsvReader reader(separator, batchRows, 1 << 20);
  std::vector<PlainRecord> records;
  CsvBatch batch;
  std::string scratch;
  const auto take = [&] {
    while (reader.TakeBatch(batch)) {
      for (const CsvRecord& record : batch.records) {
        PlainRecord fields;
        for (std::size_t i = 0; i < record.fieldCount; ++i) {
          const CsvField& field = batch.Field(record, i);
          fields.emplace_back(FieldText(batch.Raw(field), field.quoted, scratch));
        }
        records.push_back(fields);
      }
    }
  };
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    if (!reader.Feed(bytes.substr(at, piece))) return std::nullopt;
    take();
  }
  if (!reader.Finish()) return std::nullopt;
  take();
  return records;
}

struct Run {
  std::string out, messages, error;
  bool failed;
  int status;
  std::size_t width = 0;
  char separator = ',';
};

Run RunList(std::string_view bytes, TextEncoding encoding, std::size_t piece, std::size_t batchRows) {
  ListKeys keys(encoding, {}, batchRows);
  ListReport report("lista", false);
  Run run;
  std::vector<std::string> lines;
  CsvBatch batch;
  const auto take = [&] {
    run.out += keys.TakeStart();
    for (const std::string& note : keys.TakeNotes()) lines.push_back(note);
    while (keys.TakeBatch(batch)) {
      const BatchOutput output = WorkOutBatch(batch, keys.Layout());
      run.out += output.bytes;
      report.Add(output, lines);
    }
  };
  for (std::size_t at = 0; at < bytes.size() && !keys.Failed(); at += piece) {
    keys.Feed(bytes.substr(at, piece));
    take();
  }
  keys.Finish();
  take();
  run.failed = keys.Failed();
  Require(run.failed == !keys.Error().empty(), "a failure says why, and only a failure has an error");
  for (const std::string& line : lines) run.messages += line + "\n";
  run.error = keys.Error();
  run.status = run.failed ? 2 : report.AllRowsGood() ? 0 : 1;
  run.width = keys.Layout().width;
  run.separator = keys.Layout().dialect.separator;
  return run;
}

}  // namespace
}  // namespace claves::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace claves;
  using namespace claves::fuzz;
  if (size == 0) return 0;
  const TextEncoding encoding = Encodings[data[0] % std::size(Encodings)];
  const std::size_t piece = Pieces[data[0] / 4 % std::size(Pieces)];
  const std::size_t batchRows = BatchRows[data[0] / 16 % std::size(BatchRows)];
  const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Run whole = RunList(list, encoding, SIZE_MAX, ListBatchRows);
  const Run pieces = RunList(list, encoding, piece, batchRows);
  // What a failed run wrote before it failed depends on the batches it had
  // handed out: a failure must be the same one, its output no list.
  Require(whole.failed == pieces.failed && whole.error == pieces.error,
          "the same list fails the same way however it arrives");
  Require(whole.failed || (whole.out == pieces.out && whole.messages == pieces.messages && whole.status == pieces.status),
          "the same list gives the same output, messages and status however it arrives");
  if (IsUtf16(encoding)) return 0;

  // The rest reads the bytes as they are: the list past its mark.
  const std::string_view text = list.starts_with(Utf8Mark) ? list.substr(Utf8Mark.size()) : list;
  for (const char separator : {',', ';'}) {
    const auto plain = PlainRead(text, separator);
    const auto fast = FastRead(text, separator, piece, batchRows);
    Require(plain.has_value() == fast.has_value() || text.size() > CsvReader::LargestRecord,
            "the reader refuses a list as the rules do");
    Require(!plain || !fast || *plain == *fast, "the reader reads the fields that the rules read");
  }
  if (whole.failed) return 0;
  const std::string_view out = whole.out.starts_with(Utf8Mark) ? std::string_view(whole.out).substr(3) : whole.out;
  const auto read = PlainRead(text, whole.separator);
  const auto written = PlainRead(out, whole.separator);
  Require(read && written && read->size() == written->size(), "every record read gives one record written");
  for (std::size_t i = 0; i < read->size(); ++i) {
    const PlainRecord &in = (*read)[i], &again = (*written)[i];
    if (i == 0 || in.empty() || in.size() > whole.width) continue;
    // The person's fields as they came; curp and rfc columns of the list
    // itself may hold new keys.
    Require(again.size() >= in.size(), "a row keeps its fields");
  }
  return 0;
}

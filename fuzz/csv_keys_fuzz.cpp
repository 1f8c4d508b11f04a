// The list path of claves lote on any bytes: the first byte picks the
// encoding and the size of the pieces the file arrives in, the rest is the
// file. It must never crash; every record read
// gives one record written, and several workers write exactly what one
// thread writes, with the same rows named, however the bytes arrive.
//
// Starting the workers' threads costs far more than a list of this size, so
// the workers run on one input in ThreadedShare, picked by a hash of the
// whole input: a finding replays, and a run of 30 s has well over a thousand
// threaded ones. The hash takes the first byte too: a list
// picked by its bytes alone stayed threaded under every mutation of the first
// byte, and libFuzzer, which keeps threaded lists for the workers' coverage,
// ran one input in about 250 on threads. The workers get the list in about
// three batches, which they must write in order, and in other pieces than the
// one thread.

#include <csv.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "csv_dialect.h"
#include "csv_keys.h"
#include "require.h"

namespace claves::fuzz {
namespace {

class BytesSource : public ByteSource {
 public:
  BytesSource(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, bytes_.size(), piece_});
    std::copy_n(bytes_.data(), n, buffer);
    bytes_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view bytes_;
  std::size_t piece_;
};

// Whole reads, as from a file, and small ones, as from a pipe, which split
// records and sequences between them.
constexpr std::size_t Pieces[] = {SIZE_MAX, 7, 3, 64};

class BytesSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  std::string text;
};

class Lines : public ListListener {
 public:
  void RowProblem(std::uint64_t line, std::string_view reason) override {
    text += std::to_string(line);
    text += ':';
    text += reason;
    text += '\n';
  }
  void Progress(std::uint64_t, std::uint64_t) override {}
  std::string text;
};

struct Run {
  ListResult result;
  std::string out, problems;
};

Run RunList(std::string_view csv, std::size_t piece, TextEncoding encoding, unsigned workers,
            std::size_t batchRows) {
  BytesSource source(csv, piece);
  BytesSink sink;
  Lines lines;
  Run run{WriteKeysForList(source, encoding, sink, lines, workers, batchRows), {}, {}};
  run.out = std::move(sink.text);
  run.problems = std::move(lines.text);
  return run;
}

constexpr std::uint32_t ThreadedShare = 512;

bool Threaded(std::span<const std::uint8_t> bytes) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash % ThreadedShare == 0;
}

std::size_t AboutAThird(std::string_view csv) {
  return static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) / 3 + 1;
}

std::string_view WithoutByteOrderMark(std::string_view csv) {
  return csv.starts_with("\xEF\xBB\xBF") ? csv.substr(3) : csv;
}

// The separator as the list path takes it: off the header line, which ends
// at the first line break outside quotes (inputs here are far shorter than
// the most the list path looks at for it).
char Separator(std::string_view csv) { return DetectDialect(WithoutByteOrderMark(csv)).separator; }

// Records with at least one field, as libcsv reads them.
std::size_t Records(std::string_view csv, char separator) {
  csv = WithoutByteOrderMark(csv);
  struct Count {
    std::size_t fields = 0, records = 0;
  } count;
  csv_parser parser;
  csv_init(&parser, CSV_REPALL_NL);
  csv_set_space_func(&parser, [](unsigned char) { return 0; });
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  const auto onField = [](void*, std::size_t, void* data) { ++static_cast<Count*>(data)->fields; };
  const auto onRow = [](int, void* data) {
    auto* c = static_cast<Count*>(data);
    if (c->fields > 0) ++c->records;
    c->fields = 0;
  };
  csv_parse(&parser, csv.data(), csv.size(), onField, onRow, &count);
  csv_fini(&parser, onField, onRow, &count);
  csv_free(&parser);
  return count.records;
}

}  // namespace
}  // namespace claves::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace claves;
  using namespace claves::fuzz;
  if (size == 0) return 0;
  const TextEncoding encoding = data[0] & 1 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
  const std::string_view csv(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::size_t choice = data[0] >> 1;
  const Run alone = RunList(csv, Pieces[choice % std::size(Pieces)], encoding, 0, ListBatchRows);
  if (Threaded({data, size})) {
    const Run shared = RunList(csv, Pieces[(choice + 1) % std::size(Pieces)], encoding, 2, AboutAThird(csv));
    Require(alone.out == shared.out && alone.problems == shared.problems &&
                alone.result.outcome == shared.result.outcome,
            "workers write what one thread writes, however the bytes arrive");
  }
  if (alone.result.outcome == ListOutcome::Failed) {
    Require(!alone.result.error.empty(), "a failure says why");
    return 0;
  }
  Require(alone.result.error.empty(), "no error without a failure");
  const char separator = Separator(csv);
  Require(Records(alone.out, separator) == Records(csv, separator), "every record read gives one record written");
  return 0;
}

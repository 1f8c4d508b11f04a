// The list path of claves lote on any bytes: the first byte picks the
// encoding, the rest is the file. It must never crash; every record read
// gives one record written, and several workers write exactly what one
// thread writes, with the same rows named.

#include <csv.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "csv_dialect.h"
#include "csv_keys.h"
#include "require.h"

namespace claves::fuzz {
namespace {

class BytesSource : public ByteSource {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    // Small reads, so that records and sequences are split between them.
    const std::size_t n = std::min({size, bytes_.size(), std::size_t{7}});
    std::copy_n(bytes_.data(), n, buffer);
    bytes_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view bytes_;
};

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
    text += std::to_string(line) + ":" + std::string(reason) + "\n";
  }
  void Progress(std::uint64_t, std::uint64_t) override {}
  std::string text;
};

struct Run {
  ListResult result;
  std::string out, problems;
};

Run RunList(std::string_view csv, TextEncoding encoding, unsigned workers) {
  BytesSource source(csv);
  BytesSink sink;
  Lines lines;
  Run run{WriteKeysForList(source, encoding, sink, lines, workers), {}, {}};
  run.out = std::move(sink.text);
  run.problems = std::move(lines.text);
  return run;
}

std::string_view WithoutByteOrderMark(std::string_view csv) {
  return csv.starts_with("\xEF\xBB\xBF") ? csv.substr(3) : csv;
}

// The separator as the list path takes it: from the start of the file up to
// its first line break and the byte after it.
char Separator(std::string_view csv) {
  csv = WithoutByteOrderMark(csv);
  return DetectDialect(csv.substr(0, csv.find_first_of("\r\n") + 2)).separator;
}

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

  const Run alone = RunList(csv, encoding, 0);
  const Run shared = RunList(csv, encoding, 2);
  Require(alone.out == shared.out && alone.problems == shared.problems &&
              alone.result.outcome == shared.result.outcome,
          "workers write what one thread writes");
  if (alone.result.outcome == ListOutcome::Failed) {
    Require(!alone.result.error.empty(), "a failure says why");
    return 0;
  }
  Require(alone.result.error.empty(), "no error without a failure");
  const char separator = Separator(csv);
  Require(Records(alone.out, separator) == Records(csv, separator), "every record read gives one record written");
  return 0;
}

/*
 * Feeds short texts to the CSV reader and flattens what comes out into strings, so that one
 * comparison covers fields, record bounds and line numbers. ReadAll() does the driving: Feed()
 * piece by piece, the ready batches drained after each, then Finish() and a last drain.
 * ExpectRecords() repeats that for several piece and batch sizes, since neither may change the
 * result. The tests on an open quote and an overlong record check the reported problem as well.
 */
#include "csv_reader.h"

#include <gtest/gtest.h>

namespace claves {
namespace {

struct Read {
  std::string records;  // "line:[field|field]" each, "line:blank" for a blank line
  std::string raw;      // each record's bytes as read, between "<" and ">"
  CsvReader::Problem problem = CsvReader::Problem::None;
  std::uint64_t problemLine = 0;
  std::string problemStart;
};

// piece must be above zero, or the loop would never move on. The byte limit of 1 MiB is far above
// the short cases, so there batchRows alone decides when a batch after the first is full.
Read ReadAll(std::string_view bytes, char separator, std::size_t piece, std::size_t batchRows) {
  CsvReader reader(separator, batchRows, 1 << 20);
  Read read;
  CsvBatch batch;
  std::string scratch;
  // Runs after a failed Feed() too, so records completed before the fault still count. Each text
  // is appended at once, because the next quoted field may overwrite scratch.
  const auto take = [&] {
    while (reader.TakeBatch(batch)) {
      for (const CsvRecord& record : batch.records) {
        read.raw.append("<").append(batch.Raw(record)).append(">");
        read.records += std::to_string(record.line) + ":";
        if (record.fieldCount == 0) read.records += "blank";
        for (std::size_t i = 0; i < record.fieldCount; ++i) {
          const CsvField& field = batch.Field(record, i);
          read.records.append(i == 0 ? "[" : "|").append(FieldText(batch.Raw(field), field.quoted, scratch));
        }
        read.records += record.fieldCount > 0 ? "] " : " ";
      }
    }
  };
  bool going = true;
  for (std::size_t at = 0; at < bytes.size() && going; at += piece) {
    going = reader.Feed(bytes.substr(at, piece));
    take();
  }
  if (going && reader.Finish()) take();
  read.problem = reader.problem();
  read.problemLine = reader.ProblemLine();
  // Copied, because the view points into reader, which ends with this function.
  read.problemStart = std::string(reader.ProblemStart().substr(0, 12));
  return read;
}

struct Case {
  const char* name;
  std::string bytes;
  std::string records;
};

// Every input read in pieces of every size and in batches of every size
// gives the same records, fields and lines.
void ExpectRecords(const Case& c, char separator = ',') {
  // Pieces of one byte put every CR LF and every doubled quote across two calls; size + 1 gives
  // the whole input in one.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, c.bytes.size() + 1}) {
    // 4096 is more records than any case has, so those after the first wait for Finish().
    for (const std::size_t batchRows : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece) + ", batches of " +
                   std::to_string(batchRows));
      const Read read = ReadAll(c.bytes, separator, piece, batchRows);
      EXPECT_EQ(read.problem, CsvReader::Problem::None);
      EXPECT_EQ(read.records, c.records);
    }
  }
}

TEST(CsvReader, ReadsRecordsFieldsAndTheirLines) {
  const Case kCases[] = {
      {"plain", "a,b\nc,d\n", "1:[a|b] 2:[c|d] "},
      {"no line break at the end", "a,b\nc,d", "1:[a|b] 2:[c|d] "},
      {"CR LF, lone CR and LF alike", "a\r\nb\rc\nd", "1:[a] 2:[b] 3:[c] 4:[d] "},
      {"blank lines", "a\n\n\r\n\rb\n", "1:[a] 2:blank 3:blank 4:blank 5:[b] "},
      {"empty fields", ",,\n,\n", "1:[||] 2:[|] "},
      {"a separator at the very end", "a,b\nc,\"d\",", "1:[a|b] 2:[c|d|] "},
      {"quoted separators and quotes", "\"a,b\",\"say \"\"hi\"\"\"\n", "1:[a,b|say \"hi\"] "},
      {"quoted line breaks move the lines on", "\"a\r\nb\",\"c\nd\re\"\nx\n", "1:[a\r\nb|c\nd\re] 5:[x] "},
      {"a CR at the end of a quoted field", "\"a\r\",b\nc\nd\n", "1:[a\r|b] 3:[c] 4:[d] "},
      {"a CR LF split by the quote", "\"a\r\"\nb\n", "1:[a\r] 3:[b] "},
      {"an empty quoted field is no blank line", "\"\"\n", "1:[] "},
      {"a quote inside an unquoted field is text", "O\"NEIL,b\"\n", "1:[O\"NEIL|b\"] "},
      {"text after the closing quote stays in the field", "\"ab\"c,d\n", "1:[abc|d] "},
      {"spaces, tabs and NUL bytes are text", std::string(" a \t,\0b\0\n", 9), std::string("1:[ a \t|\0b\0] ", 13)},
      {"bytes beyond ASCII are text", "MU\xD1OZ,\xC3\x91\n", "1:[MU\xD1OZ|\xC3\x91] "},
  };
  for (const Case& c : kCases) ExpectRecords(c);
  ExpectRecords({"semicolons", "a;\"b;c\",d\n", "1:[a|b;c,d] "}, ';');
  ExpectRecords({"tabs", "a\t\"b\tc\"\n", "1:[a|b\tc] "}, '\t');
}

// A record's bytes are the bytes it was read from, quotes and all, without
// its line break: a row passes through as it came.
TEST(CsvReader, KeepsEachRecordsBytesAsTheyCame) {
  const Read read = ReadAll("\"DE LA\" BARRENA,\"x\"\"y\"\r\n\r\n a ,b", ',', 3, 1);
  EXPECT_EQ(read.raw, "<\"DE LA\" BARRENA,\"x\"\"y\"><>< a ,b>");
}

TEST(CsvReader, StopsAtAQuoteLeftOpen) {
  const std::string bytes = "a,b\nc,\"ROBLEDO,MU\xC3\x91OZ\nELVIRA\n";
  // The input is far below LargestRecord, so Finish() reports the quote, not Feed(). The line is
  // 2, where the quote opened, although two more line breaks follow inside it.
  for (const std::size_t piece : {std::size_t{1}, bytes.size()}) {
    const Read read = ReadAll(bytes, ',', piece, 1);
    EXPECT_EQ(read.problem, CsvReader::Problem::UnclosedQuote);
    EXPECT_EQ(read.problemLine, 2u);
    EXPECT_EQ(read.problemStart, "ROBLEDO,MU\xC3\x91");
    EXPECT_EQ(read.records, "1:[a|b] ");
  }
}

TEST(CsvReader, StopsAtARecordBeyondSixteenMebibytes) {
  // Feed() measures the open record after each piece. After 16 pieces of 1 MiB it holds 16 MiB
  // less the two bytes of "a\n"; the short 17th piece takes it over the limit.
  std::string open = "a\n\"" + std::string(CsvReader::LargestRecord + 10, 'x');
  Read read = ReadAll(open, ',', 1 << 20, 4096);
  EXPECT_EQ(read.problem, CsvReader::Problem::UnclosedQuote);
  EXPECT_EQ(read.problemLine, 2u);
  open[2] = 'y';  // no quote: one endless line
  read = ReadAll(open, ',', 1 << 20, 4096);
  EXPECT_EQ(read.problem, CsvReader::Problem::RecordTooLong);
  EXPECT_EQ(read.problemLine, 2u);
}

TEST(FieldText, UnquotesOnlyQuotedFields) {
  std::string scratch;
  EXPECT_EQ(FieldText("\"a\"\"b\"", false, scratch), "\"a\"\"b\"");
  EXPECT_EQ(FieldText("\"a\"\"b\"", true, scratch), "a\"b");
  // The only other quote is the last byte, so this takes the short way and leaves scratch alone.
  EXPECT_EQ(FieldText("\"ab\"", true, scratch), "ab");
  EXPECT_EQ(FieldText("\"\"", true, scratch), "");
  EXPECT_EQ(FieldText("\"a\" b", true, scratch), "a b");
}

}  // namespace
}  // namespace claves

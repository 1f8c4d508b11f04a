// A CSV reader of our own, for lists of any length: it reads bytes in
// pieces split anywhere and hands out batches of whole records, each field
// and each record as a stretch of the batch's bytes, so that a record can be
// written out again byte for byte. The first record, a list's header, comes
// in a batch of its own, as soon as it is whole.
//
// The rules, those of RFC 4180 as spreadsheets write it: fields are
// separated by the separator and records end at a line break (CR LF, LF or a
// lone CR) outside quotes. A field that begins with a quote is quoted: up to
// the next lone quote, separators and line breaks are text, and a doubled
// quote is one quote; what follows the closing quote up to the next
// separator or line break is text of the field as it stands. A quote
// anywhere else is text. Every byte that is none of these (NUL, a tab, any
// byte of 0x80 and up) is text; so the reader serves every encoding in which
// the separator, the quote, CR and LF are single ASCII bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace claves {

struct CsvField {
  std::uint32_t begin, end;  // its bytes, quotes included
  bool quoted;
};

struct CsvRecord {
  std::uint64_t line;  // the line of the file on which it begins, from 1
  std::uint32_t firstField, fieldCount;  // no fields: a blank line
  std::uint32_t begin, end;              // its bytes, without the line break
};

struct CsvBatch {
  std::string bytes;
  std::vector<CsvField> fields;
  std::vector<CsvRecord> records;

  std::string_view Raw(const CsvField& field) const {
    return std::string_view(bytes).substr(field.begin, field.end - field.begin);
  }
  std::string_view Raw(const CsvRecord& record) const {
    return std::string_view(bytes).substr(record.begin, record.end - record.begin);
  }
  const CsvField& Field(const CsvRecord& record, std::size_t i) const { return fields[record.firstField + i]; }
};

// FieldText() is the text of a field: its bytes as they stand, or, for a
// quoted one, without its quotes and with each doubled quote made single
// (written into scratch).
std::string_view UnquotedText(std::string_view raw, std::string& scratch);
inline std::string_view FieldText(std::string_view raw, bool quoted, std::string& scratch) {
  return quoted ? UnquotedText(raw, scratch) : raw;  // inline: most fields are not quoted
}

class CsvReader {
 public:
  // A batch is handed out once it holds batchRows records or batchBytes bytes.
  CsvReader(char separator, std::size_t batchRows, std::size_t batchBytes);

  // Reads bytes on from where the last piece ended. False once the input
  // cannot be read on: Problem() says why.
  bool Feed(std::string_view bytes);
  // The end of the input: the last record, which needs no line break.
  bool Finish();

  // The next batch of whole records, in order; false when none is ready.
  bool TakeBatch(CsvBatch& batch);

  enum class Problem {
    None,
    // A quoted field still open at the end of the input, or beyond
    // LargestRecord: a quote that was never closed.
    UnclosedQuote,
    // A record beyond LargestRecord without an open quote: no CSV list.
    RecordTooLong,
  };
  static constexpr std::size_t LargestRecord = 16 << 20;
  Problem problem() const { return problem_; }
  // Where the problem lies: the line on which the quoted field or the record
  // begins, and the first bytes of the field after its quote, or of the
  // record.
  std::uint64_t ProblemLine() const { return problemLine_; }
  std::string_view ProblemStart() const { return problemStart_; }

 private:
  enum class State { RecordStart, FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCarriageReturn };
  void EndField(std::uint32_t end);
  void EndRecord(std::uint32_t end);
  bool BatchFull() const;
  void Fail(Problem problem, std::uint64_t line, std::uint32_t from);

  const char separator_;
  const std::size_t batchRows_, batchBytes_;
  // Bytes that end an unquoted field; in a quoted one, the quote and the
  // line breaks (which move the line count on).
  bool endsUnquoted_[256] = {}, stopsQuoted_[256] = {};

  State state_ = State::RecordStart;
  CsvBatch current_;
  std::deque<CsvBatch> ready_;
  std::uint64_t line_ = 1;
  bool lastWasCarriageReturn_ = false;  // the last byte of the last piece
  bool handedOut_ = false;              // the first batch, the first record alone
  // The record and the field being read.
  std::uint64_t recordLine_ = 1, quoteLine_ = 1;
  std::uint32_t recordBegin_ = 0, fieldBegin_ = 0, recordFields_ = 0;
  bool fieldQuoted_ = false;

  Problem problem_ = Problem::None;
  std::uint64_t problemLine_ = 0;
  std::string problemStart_;
};

}  // namespace claves

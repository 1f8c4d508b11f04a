#include "csv_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace claves {
namespace {

constexpr std::uint64_t EachByte = 0x0101010101010101ULL;

// The high bit of each byte of word that is the byte that pattern repeats:
// the test for a zero byte in a word, on word ^ pattern. Bits above the
// lowest may be wrong; the lowest is always right.
std::uint64_t HoldsByte(std::uint64_t word, std::uint64_t pattern) {
  const std::uint64_t x = word ^ pattern;
  return (x - EachByte) & ~x & (EachByte << 7);
}

// The first byte from i on that is one of the three, or n: eight bytes at a
// time (little-endian: the lowest bit found is the first byte), the last
// few one at a time through the table.
std::size_t NextOf(const char* p, std::size_t i, std::size_t n, char a, char b, char c, const bool (&stops)[256]) {
  const std::uint64_t aa = EachByte * static_cast<unsigned char>(a), bb = EachByte * static_cast<unsigned char>(b),
                      cc = EachByte * static_cast<unsigned char>(c);
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    const std::uint64_t found = HoldsByte(word, aa) | HoldsByte(word, bb) | HoldsByte(word, cc);
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  while (i < n && !stops[static_cast<unsigned char>(p[i])]) ++i;
  return i;
}

}  // namespace

std::string_view UnquotedText(std::string_view raw, std::string& scratch) {
  // Most quoted fields hold no quote of their own and end at their quote.
  const std::size_t next = raw.find('"', 1);
  if (next == raw.size() - 1) return raw.substr(1, raw.size() - 2);
  scratch.clear();
  bool inQuotes = true;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (inQuotes && raw[i] == '"') {
      if (i + 1 < raw.size() && raw[i + 1] == '"') {
        scratch += '"';
        ++i;
      } else {
        inQuotes = false;
      }
      continue;
    }
    scratch += raw[i];
  }
  return scratch;
}

CsvReader::CsvReader(char separator, std::size_t batchRows, std::size_t batchBytes)
    : separator_(separator), batchRows_(std::max<std::size_t>(batchRows, 1)), batchBytes_(batchBytes) {
  for (const char c : {separator, '\r', '\n'}) endsUnquoted_[static_cast<unsigned char>(c)] = true;
  for (const char c : {'"', '\r', '\n'}) stopsQuoted_[static_cast<unsigned char>(c)] = true;
}

void CsvReader::EndField(std::uint32_t end) {
  current_.fields.push_back({fieldBegin_, end, fieldQuoted_});
  ++recordFields_;
}

void CsvReader::EndRecord(std::uint32_t end) {
  CsvRecord record{recordLine_, static_cast<std::uint32_t>(current_.fields.size() - recordFields_), recordFields_,
                   recordBegin_, end};
  if (recordFields_ == 1 && end == recordBegin_) {  // nothing between two line breaks
    current_.fields.pop_back();
    record.fieldCount = 0;
  }
  current_.records.push_back(record);
  recordFields_ = 0;
}

void CsvReader::Fail(Problem problem, std::uint64_t line, std::uint32_t from) {
  problem_ = problem;
  problemLine_ = line;
  // Enough bytes for 40 characters of any encoding, and one more to tell
  // that the field goes on.
  problemStart_ = current_.bytes.substr(from, 41 * 4);
}

bool CsvReader::Feed(std::string_view bytes) {
  if (problem_ != Problem::None) return false;
  const char* const p = bytes.data();
  const std::size_t n = bytes.size();
  // The bytes from segment on are not yet in the current batch; an offset in
  // the batch is that of a byte of this piece once they are.
  std::size_t segment = 0;
  const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(current_.bytes.size() + (i - segment)); };
  std::size_t i = 0;
  while (i < n) {
    switch (state_) {
      case State::AfterCarriageReturn:
        state_ = State::RecordStart;
        if (p[i] == '\n') ++i;  // the line break was CR LF
        continue;
      case State::RecordStart:
        recordBegin_ = at(i);
        recordLine_ = line_;
        [[fallthrough]];
      case State::FieldStart:
        fieldBegin_ = at(i);
        fieldQuoted_ = p[i] == '"';
        if (fieldQuoted_) {
          quoteLine_ = line_;
          state_ = State::Quoted;
          ++i;
          continue;
        }
        state_ = State::Unquoted;
        [[fallthrough]];
      case State::Unquoted: {
        // The unquoted fields of a record one after another, without going
        // back through the states: most fields of most lists.
        bool atLineBreak = false;
        for (;;) {
          i = NextOf(p, i, n, separator_, '\r', '\n', endsUnquoted_);
          if (i == n) break;
          EndField(at(i));
          if (p[i] != separator_) {
            atLineBreak = true;
            break;
          }
          ++i;
          if (i == n || p[i] == '"') {
            state_ = State::FieldStart;
            break;
          }
          fieldBegin_ = at(i);
          fieldQuoted_ = false;
        }
        if (!atLineBreak) continue;
        EndRecord(at(i));
        ++line_;  // an unquoted line break follows no CR: that one ended the record
        state_ = p[i] == '\r' ? State::AfterCarriageReturn : State::RecordStart;
        ++i;
        const bool full = current_.records.size() >= (handedOut_ ? batchRows_ : 1) || at(i) >= batchBytes_;
        if (full) {
          current_.bytes.append(p + segment, i - segment);
          segment = i;
          const std::size_t fields = current_.fields.size(), records = current_.records.size();
          ready_.push_back(std::move(current_));
          handedOut_ = true;
          current_ = CsvBatch();
          current_.bytes.reserve(ready_.back().bytes.size() + (ready_.back().bytes.size() >> 3));
          current_.fields.reserve(fields + (fields >> 3));
          current_.records.reserve(records + 1);
        }
        continue;
      }
      case State::Quoted: {
        i = NextOf(p, i, n, '"', '\r', '\n', stopsQuoted_);
        if (i == n) continue;
        if (p[i] == '"') {
          state_ = State::QuoteInQuoted;
        } else if (p[i] == '\r' || !(i > 0 ? p[i - 1] == '\r' : lastWasCarriageReturn_)) {
          ++line_;  // a line break inside the quotes; the LF of a CR LF counts with its CR
        }
        ++i;
        continue;
      }
      case State::QuoteInQuoted:
        if (p[i] == '"') {  // a doubled quote
          state_ = State::Quoted;
          ++i;
        } else {
          state_ = State::Unquoted;  // the byte after the closing quote
        }
        continue;
    }
  }
  current_.bytes.append(p + segment, n - segment);
  if (n > 0) lastWasCarriageReturn_ = p[n - 1] == '\r';
  const bool inRecord = state_ != State::RecordStart && state_ != State::AfterCarriageReturn;
  if (inRecord && current_.bytes.size() - recordBegin_ > LargestRecord) {
    if (state_ == State::Quoted) {
      Fail(Problem::UnclosedQuote, quoteLine_, fieldBegin_ + 1);
    } else {
      Fail(Problem::RecordTooLong, recordLine_, recordBegin_);
    }
    return false;
  }
  return true;
}

bool CsvReader::Finish() {
  if (problem_ != Problem::None) return false;
  if (state_ == State::Quoted) {
    Fail(Problem::UnclosedQuote, quoteLine_, fieldBegin_ + 1);
    return false;
  }
  if (state_ != State::RecordStart && state_ != State::AfterCarriageReturn) {
    const auto end = static_cast<std::uint32_t>(current_.bytes.size());
    if (state_ == State::FieldStart) {  // a separator last: an empty field after it
      fieldBegin_ = end;
      fieldQuoted_ = false;
    }
    EndField(end);
    EndRecord(end);
    state_ = State::RecordStart;
  }
  if (!current_.records.empty()) ready_.push_back(std::move(current_));
  current_ = CsvBatch();
  return true;
}

bool CsvReader::TakeBatch(CsvBatch& batch) {
  if (ready_.empty()) return false;
  batch = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

}  // namespace claves

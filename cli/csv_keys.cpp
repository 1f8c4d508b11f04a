/*
 * Turns the bytes of a CSV list into batches of rows, plus an output header with the missing key
 * columns added. Bytes gather in start_ until the header line is whole and fixes the separator;
 * from then on they go to a CsvReader, whose first batch supplies the header. Nothing can be taken
 * out before that header is read, nor after an error. ComputeListKeys() drives it all in memory:
 * it probes the encoding, feeds piece by piece, takes what is ready after each, and finishes.
 */
#include "csv_keys.h"

#include <algorithm>
#include <utility>

#include "csv_dialect.h"

namespace claves {
namespace {

// Enough of the start to hold the header line of any sensible list.
constexpr std::size_t HeaderSniffSize = 64 << 10;
// A batch is handed out at ListBatchRows rows or at this many bytes.
constexpr std::size_t BatchBytes = 4 << 20;
// The pieces in which ComputeListKeys() reads a list held in memory.
constexpr std::size_t PieceSize = 1 << 20;
// Counted in UTF-16 units after decoding, not in bytes of the list.
constexpr std::size_t CharactersShown = 40;

// The start holds the header's line break outside quotes and the byte after
// it (a CR may begin a CR LF): the separator is then the same however the
// bytes arrive.
bool HoldsHeaderLine(std::string_view start) {
  bool quoted = false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (start[i] == '"') quoted = !quoted;
    // A break that is the last byte so far gives false, even an LF, so the header waits for one
    // more byte or for Finish().
    if (!quoted && (start[i] == '\n' || start[i] == '\r')) return i + 1 < start.size();
  }
  return false;
}

// The first characters of a field, on one line, for a message.
std::string Beginning(std::string_view bytes, TextEncoding encoding) {
  std::u16string text = Decode(bytes, encoding);
  const bool cut = text.size() > CharactersShown;
  text.resize(std::min(text.size(), CharactersShown));
  std::replace_if(text.begin(), text.end(), [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\t'; }, u' ');
  return "«" + Utf8(text) + (cut ? "…»" : "»");
}

}  // namespace

ListKeys::ListKeys(TextEncoding encoding, ListOptions options, std::size_t batchRows)
    : encoding_(encoding), options_(std::move(options)), batchRows_(batchRows) {
  // A UTF-16 list is converted to WTF-8 first, so that quotes, separators and line breaks are
  // single bytes for all the code after it.
  if (IsUtf16(encoding)) utf16_.emplace(encoding);
}

void ListKeys::Feed(std::string_view bytes) {
  if (Failed() || finished_) return;
  bytesFed_ += bytes.size();
  if (!utf16_) {
    Take(bytes);
    return;
  }
  converted_.clear();
  utf16_->Convert(bytes, converted_);
  Take(converted_);
}

void ListKeys::Take(std::string_view bytes) {
  if (!reader_) {
    start_.append(bytes);
    // At HeaderSniffSize the wait ends and the separator is judged from what has come, so start_
    // cannot grow with a list that has no line break.
    if (HoldsHeaderLine(start_) || start_.size() >= HeaderSniffSize) StartReading();
    return;
  }
  if (!reader_->Feed(bytes)) {
    ReaderFailed(false);
    return;
  }
  CsvBatch batch;
  // ReadHeader() looks only at the first record and the batch is then dropped, so this relies on
  // the reader handing out the header in a batch of its own.
  if (!headerRead_ && reader_->TakeBatch(batch)) ReadHeader(batch);
}

void ListKeys::StartReading() {
  std::string_view data = start_;
  // The mark goes to the output ahead of the header line. In UTF-8 it is also cut from data, or it
  // would stick to the first column's name.
  if (IsUtf16(encoding_)) {
    const std::string_view mark = encoding_ == TextEncoding::Utf16LE ? Utf16LEMark : Utf16BEMark;
    output_.append(mark.data(), mark.size());
  } else if (data.starts_with(Utf8Mark)) {
    data.remove_prefix(Utf8Mark.size());
    output_ = Utf8Mark;
  }
  layout_.dialect = DetectDialect(data);
  reader_.emplace(layout_.dialect.separator, batchRows_, BatchBytes);
  // data is a view into start_, so the bytes are moved out first and the mark is skipped by
  // length: with 100 bytes and a 3-byte mark, data.size() is 97 and reading starts at 3. reader_
  // is set by now, so this Take() goes to the reader and not back into start_.
  const std::string start = std::move(start_);
  start_ = std::string();
  Take(std::string_view(start).substr(start.size() - data.size()));
}

void ListKeys::ReadHeader(const CsvBatch& batch) {
  headerRead_ = true;
  const CsvRecord& header = batch.records.front();
  if (header.fieldCount == 0) {
    error_ = "la primera línea, la cabecera, está vacía";
    return;
  }
  std::vector<std::u16string> names;
  std::string scratch;
  for (std::size_t i = 0; i < header.fieldCount; ++i) {
    const CsvField& field = batch.Field(header, i);
    names.push_back(Decode(FieldText(batch.Raw(field), field.quoted, scratch), encoding_));
  }
  const HeaderColumns columns = FindColumns(names, options_.columns);
  if (!columns.error.empty()) {
    error_ = columns.error;
    return;
  }
  const auto at = [&](ListColumn column) { return columns.at[static_cast<std::size_t>(column)]; };
  layout_.encoding = encoding_;
  layout_.width = header.fieldCount;
  layout_.at = columns.at;
  layout_.rules = {at(ListColumn::Sexo).has_value(), at(ListColumn::Entidad).has_value(), options_.withoutAccents};

  std::string line(batch.Raw(header));
  // Gives the index of a key's column. A missing column is appended to the header line and
  // numbered past the list's own: with 7 columns and neither key, curp becomes field 7 and rfc
  // field 8, counting from 0. The calls must therefore come in output order, and before the line
  // ending is added.
  const auto keyField = [&](ListColumn column) {
    if (at(column)) return *at(column);
    line += layout_.dialect.separator;
    line += ListColumnNames[static_cast<std::size_t>(column)];
    return layout_.width + layout_.addedFields++;
  };
  if (layout_.rules.withCurp) {
    layout_.curpField = keyField(ListColumn::Curp);
    if (!layout_.rules.withEntidad) {
      notes_.push_back("sin columna «entidad»: las CURP quedan de 15 caracteres, sin entidad ni dígito verificador");
    }
  } else {
    notes_.push_back(std::string("sin columna «sexo»: no se calcula la CURP") +
                     (at(ListColumn::Curp) ? "; la columna «curp» queda como está" : ""));
  }
  layout_.rfcField = keyField(ListColumn::Rfc);
  line += layout_.dialect.lineEnd;
  if (IsUtf16(encoding_)) {
    AppendUtf16Bytes(output_, line, encoding_);
  } else {
    output_ += line;
  }
}

void ListKeys::Finish() {
  if (Failed() || finished_) return;
  finished_ = true;
  if (utf16_) {
    converted_.clear();
    utf16_->Finish(converted_);
    Take(converted_);
  }
  if (!reader_) {
    // A list that holds only a UTF-8 mark gets past this test; it yields no header and is caught
    // by the last check below.
    if (start_.empty()) {
      error_ = "la entrada está vacía: falta la cabecera";
      return;
    }
    // The list ended while the header was still waiting for its line break or the byte after it.
    StartReading();
  }
  if (Failed()) return;
  if (!reader_->Finish()) {
    ReaderFailed(true);
    return;
  }
  CsvBatch batch;
  if (!headerRead_ && reader_->TakeBatch(batch)) ReadHeader(batch);
  if (!headerRead_) error_ = "la entrada está vacía: falta la cabecera";
}

void ListKeys::ReaderFailed(bool atTheEnd) {
  const std::string line = "línea " + std::to_string(reader_->ProblemLine()) + ": ";
  if (reader_->problem() == CsvReader::Problem::UnclosedQuote) {
    error_ = line + "unas comillas sin cerrar: el campo que empieza " + Beginning(reader_->ProblemStart(), encoding_) +
             (atTheEnd ? " sigue hasta el final de la lista" : " pasa de 16 MiB");
  } else {
    error_ = line + "más de 16 MiB sin un salto de línea: no parece una lista CSV";
  }
}

std::string ListKeys::TakeStart() {
  // After a bad header output_ may already hold the byte-order mark; the test for failure keeps it
  // from going out alone.
  if (!headerRead_ || Failed()) return {};
  return std::exchange(output_, std::string());
}

std::vector<std::string> ListKeys::TakeNotes() {
  if (!headerRead_ || Failed()) return {};
  return std::exchange(notes_, {});
}

bool ListKeys::TakeBatch(CsvBatch& batch) {
  if (!headerRead_ || Failed()) return false;
  return reader_->TakeBatch(batch);
}

ListKeysResult ComputeListKeys(std::string_view input, const ListOptions& options, std::string inputName,
                               const std::function<void(std::uint64_t bytesRead, std::uint64_t rows)>& progress) {
  ListKeysResult result{{}, {}, ListReport(std::move(inputName), options.withoutAccents), 0};
  // Drops the rows written so far but keeps the messages. It moves result away, so the caller must
  // return at once.
  const auto fail = [&result](const std::string& error) {
    result.messages.push_back(result.report.Line(error));
    result.output.clear();
    result.status = 2;
    return std::move(result);
  };
  EncodingProbe probe;
  probe.Feed(input);
  const EncodingProbe::Verdict verdict = probe.Settle();
  if (!verdict.encoding) return fail(verdict.error);
  if (!verdict.note.empty()) result.messages.push_back(result.report.Line(verdict.note));

  ListKeys keys(*verdict.encoding, options);
  CsvBatch batch;
  // The start is taken before any batch, so the header leads the output and the notes come before
  // messages about rows.
  const auto takeWhatIsReady = [&] {
    result.output += keys.TakeStart();
    for (const std::string& note : keys.TakeNotes()) result.messages.push_back(result.report.Line(note));
    while (keys.TakeBatch(batch)) {
      const BatchOutput output = WorkOutBatch(batch, keys.Layout());
      result.output += output.bytes;
      result.report.Add(output, result.messages);
      if (progress) progress(keys.BytesFed(), result.report.Tally().rows);
    }
  };
  for (std::size_t at = 0; at < input.size() && !keys.Failed(); at += PieceSize) {
    keys.Feed(input.substr(at, PieceSize));
    takeWhatIsReady();
  }
  keys.Finish();
  takeWhatIsReady();
  // An error ends the loop early and makes Finish() return at once, so both kinds of failure
  // arrive here.
  if (keys.Failed()) return fail(keys.Error());
  result.status = result.report.AllRowsGood() ? 0 : 1;
  return result;
}

}  // namespace claves

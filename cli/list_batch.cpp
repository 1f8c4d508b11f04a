/*
 * Turns a batch of parsed CSV records into output bytes, row messages and a tally. WorkOutBatch
 * hands each record to one RowWriter, which decodes the cells the layout has located, lets
 * KeysForRow work out the keys, composes the row from its raw bytes and the keys, and reports
 * last, because composing can still add problems. Cells, keys and text buffers are members so that
 * their memory is reused from row to row. A UTF-16 list is converted in one go after the last row.
 */
#include "list_batch.h"

#include <algorithm>

#include "key_check.h"
#include "list_encoding.h"
#include "text_capitals.h"

namespace claves {
namespace {

// The bytes that may call for quotes: the quote, CR, LF and the three
// separators; the separator in use is told apart only for these.
constexpr auto MayNeedQuotes = [] {
  // Built at compile time with one entry per byte value. The index is cast to unsigned char
  // because char may be signed, and a byte of an accented letter would then give a negative index.
  std::array<bool, 256> bytes{};
  for (const char c : {'"', '\r', '\n', ',', ';', '\t'}) bytes[static_cast<unsigned char>(c)] = true;
  return bytes;
}();

// The table settles most bytes with one lookup, and the comparisons decide the rest. With ';' as
// separator, the comma in "A,B" passes the table but matches none of them, so the field stays
// unquoted.
bool NeedsQuotes(std::string_view field, char separator) {
  return std::any_of(field.begin(), field.end(), [separator](char c) {
    return MayNeedQuotes[static_cast<unsigned char>(c)] && (c == separator || c == '"' || c == '\n' || c == '\r');
  });
}

// True for an empty field as well; only spaces and tabs count as blank.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::u16string Number(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string Fields(std::size_t n) { return Number(n) + (n == 1 ? u" campo" : u" campos"); }

// What a batch's rows share: the layout, and room kept from row to row.
class RowWriter {
 public:
  // Holds references only, so the batch, the layout and the output must outlive the writer. out_
  // is output.bytes under a shorter name.
  RowWriter(const CsvBatch& batch, const ListLayout& layout, BatchOutput& output)
      : batch_(batch), layout_(layout), out_(output.bytes), output_(output) {}

  void Write(const CsvRecord& record) {
    if (record.fieldCount == 0) {  // a blank line stays one
      out_ += layout_.dialect.lineEnd;
      return;
    }
    ++output_.tally.rows;
    keys_.problems.clear();
    // With a header of 4 fields, a row of 5 cannot be matched to columns. It is copied raw,
    // followed by one separator per added column, so two added columns come out as two empty
    // fields.
    if (record.fieldCount > layout_.width) {
      keys_.problems.push_back({RowIssue::ExtraFields, u"tiene " + Fields(record.fieldCount) + u" y la cabecera " +
                                                           Fields(layout_.width) +
                                                           u": la fila queda como está, sin claves"});
      out_ += batch_.Raw(record);
      out_.append(layout_.addedFields, layout_.dialect.separator);
      out_ += layout_.dialect.lineEnd;
      Report(record);
      return;
    }
    // KeysForRow is skipped here, so the keys are cleared by hand; otherwise Compose would write
    // those of the row before.
    if (AllFieldsEmpty(record)) {
      ++output_.tally.emptyRows;
      keys_.curp.clear();
      keys_.rfc.clear();
    } else {
      Cell(record, ListColumn::Paterno, cells_.paterno);
      Cell(record, ListColumn::Materno, cells_.materno);
      Cell(record, ListColumn::Nombre, cells_.nombre);
      Cell(record, ListColumn::Nacimiento, cells_.nacimiento);
      Cell(record, ListColumn::Sexo, cells_.sexo);
      Cell(record, ListColumn::Entidad, cells_.entidad);
      KeysForRow(cells_, layout_.rules, keys_);
    }
    Compose(record);
    Report(record);
  }

 private:
  // Null both when the list lacks the column and when a short row ends before it; callers treat
  // the two alike, as an empty cell.
  const CsvField* FieldOf(const CsvRecord& record, std::optional<std::size_t> at) const {
    return at && *at < record.fieldCount ? &batch_.Field(record, *at) : nullptr;
  }

  // The view may point into scratch_, so it holds only until the next TextOf call. Callers decode
  // or test it at once.
  std::string_view TextOf(const CsvField& field) { return FieldText(batch_.Raw(field), field.quoted, scratch_); }

  void Cell(const CsvRecord& record, ListColumn column, std::u16string& cell) {
    const CsvField* field = FieldOf(record, layout_.at[static_cast<std::size_t>(column)]);
    if (field == nullptr) {
      cell.clear();
    } else {
      DecodeInto(cell, TextOf(*field), layout_.encoding);
    }
  }

  bool AllFieldsEmpty(const CsvRecord& record) {
    for (std::size_t i = 0; i < record.fieldCount; ++i) {
      if (!IsBlank(TextOf(batch_.Field(record, i)))) return false;
    }
    return true;
  }

  // The key in the list's encoding, or nothing when the encoding lacks one of
  // its characters, which is then named.
  // name comes as a pointer, measured only for a message.
  void AppendKey(const std::u16string& key, const CsvField* old, const char16_t* name) {
    if (key.empty()) {
      if (old != nullptr) out_ += batch_.Raw(*old);  // the old key stays where the row gives none
      return;
    }
    if (old != nullptr) {
      DecodeInto(oldKey_, TextOf(*old), layout_.encoding);
      // Both keys are compared through BareKey, the old one also in capitals, so an old key in
      // lower case is not announced as a change. The message still quotes it as the list had it.
      const std::u16string before = BareKey(TextInCapitals(oldKey_));
      if (!before.empty() && before != BareKey(key)) {
        keys_.problems.push_back(
            {RowIssue::ChangedKey, std::u16string(u"aviso: ") + name + u" cambia: era «" + oldKey_ + u"», ahora «" + key + u"»"});
      }
    }
    const std::size_t start = out_.size();
    if (!AppendEncoded(out_, key, layout_.encoding)) {
      keys_.problems.push_back({RowIssue::Unwritable, u"la clave " + key +
                                                          u" tiene un carácter que Windows-1252 no escribe: queda vacía"});
      return;
    }
    ++output_.tally.keysWritten;
    if (NeedsQuotes(std::string_view(out_).substr(start), layout_.dialect.separator)) {
      // Copied out first because WriteField appends to the same string that the view would point
      // into, after its end has been cut off.
      const std::string encoded = out_.substr(start);
      out_.resize(start);
      WriteField(out_, encoded, layout_.dialect.separator);
    }
  }

  void Compose(const CsvRecord& record) {
    const char separator = layout_.dialect.separator;
    const std::size_t written = layout_.width + layout_.addedFields;
    // True when both keys go after the header's fields. An absent rfcField compares as less than
    // any width and makes this false, while an absent curpField does not matter.
    const bool keysAdded = layout_.rfcField >= layout_.width && (!layout_.curpField || layout_.curpField >= layout_.width);
    std::size_t i = 0;
    // With width 5, curpField 5 and rfcField 6, a full row is copied whole and the loop adds only
    // fields 5 and 6. A row of 3 fields takes the loop from 0 instead, which writes fields 3 and 4
    // empty.
    if (keysAdded && record.fieldCount == layout_.width) {
      out_ += batch_.Raw(record);  // the row as it came, and its keys after it
      i = layout_.width;
    }
    for (; i < written; ++i) {
      if (i > 0) out_ += separator;
      const CsvField* field = i < record.fieldCount ? &batch_.Field(record, i) : nullptr;
      if (i == layout_.curpField) {
        AppendKey(keys_.curp, field, u"la CURP");
      } else if (i == layout_.rfcField) {
        AppendKey(keys_.rfc, field, u"el RFC");
      } else if (field != nullptr) {
        out_ += batch_.Raw(*field);
      }
    }
    out_ += layout_.dialect.lineEnd;
  }

  void Report(const CsvRecord& record) {
    ListTally& tally = output_.tally;
    bool withoutKey = false, withWarning = false;
    // byIssue counts rows, not problems: two problems of the same issue in a row give two messages
    // but raise the count by one.
    std::array<bool, RowIssueCount> seen{};
    for (const RowProblem& problem : keys_.problems) {
      output_.messages.push_back({record.line, problem.issue, Utf8(problem.text)});
      (IsWarning(problem.issue) ? withWarning : withoutKey) = true;
      auto& once = seen[static_cast<std::size_t>(problem.issue)];
      if (!once) ++tally.byIssue[static_cast<std::size_t>(problem.issue)];
      once = true;
    }
    // The flags add 0 or 1, and a row with both kinds of problem counts in both totals.
    tally.rowsWithoutKey += withoutKey;
    tally.rowsWithWarning += withWarning;
    tally.rowsWithAccents += keys_.accentsInTheWay;
  }

  const CsvBatch& batch_;
  const ListLayout& layout_;
  std::string& out_;
  BatchOutput& output_;
  PersonCells cells_;
  RowKeys keys_;
  std::string scratch_;
  std::u16string oldKey_;
};

}  // namespace

// Sums field by field, so a counter added to ListTally must be added here too or the joined totals
// will miss it.
void ListTally::Add(const ListTally& other) {
  rows += other.rows;
  emptyRows += other.emptyRows;
  keysWritten += other.keysWritten;
  rowsWithoutKey += other.rowsWithoutKey;
  rowsWithWarning += other.rowsWithWarning;
  rowsWithAccents += other.rowsWithAccents;
  for (std::size_t i = 0; i < byIssue.size(); ++i) byIssue[i] += other.byIssue[i];
}

// A field a"b is written as "a""b", and an empty one is written as nothing, without quotes. field
// must not point into out, which may move as it grows.
void WriteField(std::string& out, std::string_view field, char separator) {
  if (!NeedsQuotes(field, separator)) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

BatchOutput WorkOutBatch(const CsvBatch& batch, const ListLayout& layout) {
  BatchOutput output;
  // 40 bytes per record is a guess at the room for keys and separators that saves reallocations;
  // the string still grows if it falls short.
  output.bytes.reserve(batch.bytes.size() + batch.records.size() * 40);
  RowWriter writer(batch, layout, output);
  for (const CsvRecord& record : batch.records) writer.Write(record);
  if (IsUtf16(layout.encoding)) {
    // Needs a string of its own, since the conversion reads output.bytes while it writes.
    std::string utf16;
    AppendUtf16Bytes(utf16, output.bytes, layout.encoding);
    output.bytes = std::move(utf16);
  }
  return output;
}

}  // namespace claves

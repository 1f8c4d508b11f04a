/*
 * Settles the separator and line ending in one pass that counts candidates outside quotes and
 * stops at the first unquoted line break.
 */
#include "csv_dialect.h"

namespace claves {

CsvDialect DetectDialect(std::string_view start) {
  CsvDialect dialect;
  std::size_t commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char c = start[i];
    if (c == '"') {
      quoted = !quoted;  // a doubled quote toggles twice
    } else if (quoted) {
      continue;
    } else if (c == ',') {
      ++commas;
    } else if (c == ';') {
      ++semicolons;
    } else if (c == '\t') {
      ++tabs;
    } else if (c == '\n' || c == '\r') {
      dialect.lineEnd = c == '\n' ? "\n" : i + 1 < start.size() && start[i + 1] == '\n' ? "\r\n" : "\r";
      break;
    }
  }
  // A semicolon wins a tie with the tab but not with the comma: a;b<tab>c gives ';', a,b;c gives
  // ','.
  if (semicolons > commas && semicolons >= tabs) dialect.separator = ';';
  if (tabs > commas && tabs > semicolons) dialect.separator = '\t';
  return dialect;
}

}  // namespace claves

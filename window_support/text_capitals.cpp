#include "text_capitals.h"

namespace claves {
namespace {

bool IsLoneSurrogate(const QString& text, qsizetype i) {
  if (text[i].isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
  if (text[i].isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
  return false;
}

}  // namespace

// Upper-cases the runs between lone surrogates and copies each of them as it is.
QString TextInCapitals(const QString& text) {
  QString capitals;
  capitals.reserve(text.size());
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLoneSurrogate(text, i)) continue;
    capitals += text.sliced(runStart, i - runStart).toUpper();
    capitals += text[i];
    runStart = i + 1;
  }
  capitals += text.sliced(runStart).toUpper();
  return capitals;
}

}  // namespace claves

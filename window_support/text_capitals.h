// The capitals in which the key routines read a name: shared by the windows'
// calculate handlers and the command line, so the rule lives in one place.
// Needs Qt Core only.
#pragma once

#include <QString>

namespace claves {

// TextInCapitals() is a whole text upper-cased by the Unicode rules, as the
// calculate handlers read a box. A lone surrogate has no case and stays as it
// is, where QString::toUpper() would turn it into U+FFFD.
QString TextInCapitals(const QString& text);

}  // namespace claves

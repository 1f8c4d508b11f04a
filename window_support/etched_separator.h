// The etched line between a window's inputs and its result row: a shadow line
// with a highlight line one pixel below it.
#pragma once

class QWidget;

namespace claves {

// Adds Line1 and Line2 across window, Line1 at topTwips.
void AddEtchedSeparator(QWidget& window, int topTwips);

}  // namespace claves

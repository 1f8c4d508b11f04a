/*
 * Builds the separator from two child widgets one pixel high, a dark one and a light one below it,
 * placed in twips converted to pixels.
 */
#include "etched_separator.h"

#include <QPalette>
#include <QWidget>

#include "twips.h"

namespace claves {
namespace {

constexpr int LineLeftTwips = 120;
constexpr int LineRightTwips = 5040;

void AddLine(QWidget& window, const char* name, int topTwips, QPalette::ColorRole colour) {
  auto* line = new QWidget(&window);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(TwipsToPixels(LineLeftTwips), TwipsToPixels(topTwips),
                    TwipsToPixels(LineRightTwips - LineLeftTwips), 1);
  line->setBackgroundRole(colour);
  // Without this the widget would not paint its background role and the line could not be seen.
  line->setAutoFillBackground(true);
}

}  // namespace

void AddEtchedSeparator(QWidget& window, int topTwips) {
  AddLine(window, "Line1", topTwips, QPalette::Dark);
  AddLine(window, "Line2", topTwips + TwipsPerPixel, QPalette::Light);
}

}  // namespace claves

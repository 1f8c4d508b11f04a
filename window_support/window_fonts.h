// The two font families the windows use; where a family is missing, the
// system's substitute stands in.
#pragma once

#include <QFont>

namespace claves {

inline QFont SizedFont(const char* family, double points) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  return font;
}

inline QFont TahomaFont(double points) { return SizedFont("Tahoma", points); }
inline QFont ArialFont(double points) { return SizedFont("Arial", points); }

}  // namespace claves

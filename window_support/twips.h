// Window layouts are written in twips; 15 twips make one device-independent
// pixel, so the windows follow the screen's scale factor.
#pragma once

#include <QRect>

namespace claves {

inline constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / TwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace claves

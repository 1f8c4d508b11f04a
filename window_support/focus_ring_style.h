// The platform's widget style, with a focus ring on the push button that
// holds the focus: styles such as Fusion draw a default button exactly as a
// focused one, so that the focus on the calculate button could not be seen.
#pragma once

#include <QProxyStyle>

namespace claves {

class FocusRingStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace claves

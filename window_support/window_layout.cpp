/*
 * Applies layout numbers in twips to Qt widgets, centres frames and chains the focus order.
 */
#include "window_layout.h"

#include <QLabel>

#include "twips.h"

namespace claves {

void PlaceControl(QWidget& control, const QString& name, int leftTwips, int topTwips,
                  int widthTwips, int heightTwips) {
  control.setObjectName(name);
  control.setGeometry(TwipsRect(leftTwips, topTwips, widthTwips, heightTwips));
}

void PlaceLabel(QLabel& label, const QString& name, int leftTwips, int topTwips) {
  label.setObjectName(name);
  label.move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
  label.adjustSize();
}

QPoint CentredPosition(const QRect& area, const QSize& frameSize) {
  // An area 1920 wide and a frame 347 wide leave 1573, halved to 786 on the left and 787 on the
  // right.
  return area.topLeft() + QPoint((area.width() - frameSize.width()) / 2, (area.height() - frameSize.height()) / 2);
}

void SetFocusOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    // Chains each control to the one before it, so a list of fewer than two changes nothing.
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace claves

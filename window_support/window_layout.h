// Placing controls from layouts written in twips, and the focus order.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace claves {

// Names a control and gives it its rectangle in twips.
void PlaceControl(QWidget& control, const QString& name, int leftTwips, int topTwips,
                  int widthTwips, int heightTwips);

// Names a label and puts it at a position in twips; it sizes itself to its
// text, so its font must be set first.
void PlaceLabel(QLabel& label, const QString& name, int leftTwips, int topTwips);

// The top-left corner that centres a frame of frameSize on area; a pixel left
// over goes to the right and bottom.
QPoint CentredPosition(const QRect& area, const QSize& frameSize);

// Makes Tab visit controls in the given order, and Shift+Tab the reverse.
void SetFocusOrder(std::initializer_list<QWidget*> controls);

}  // namespace claves

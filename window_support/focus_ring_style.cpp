#include "focus_ring_style.h"

#include <QStyleOptionFocusRect>

namespace claves {

// The ring is the style's own focus frame, drawn inside the button's face,
// whether the focus came by the keyboard or by the mouse, as text boxes and
// lists show theirs.
void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  QStyleOptionFocusRect ring;
  ring.QStyleOption::operator=(*option);
  ring.state |= State_KeyboardFocusChange;
  ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
  drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
}

}  // namespace claves

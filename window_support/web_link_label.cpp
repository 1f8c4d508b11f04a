#include "web_link_label.h"

#include <QMouseEvent>

#include "module1.h"
#include "window_assets.h"

namespace claves {

WebLinkLabel::WebLinkLabel(const QString& caption, const QString& target, QWidget* parent)
    : QLabel(caption, parent), target_(target) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(palette);
  setCursor(PointingHandCursor());
}

// A click is a left press and release over the label.
void WebLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Module1::OpenWebPage(target_);
  }
}

}  // namespace claves

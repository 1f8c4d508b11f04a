// A label that shows a web address in the link style, takes the pointing-hand
// cursor, and opens its target when clicked.
#pragma once

#include <QLabel>

namespace claves {

class WebLinkLabel : public QLabel {
  Q_OBJECT

 public:
  WebLinkLabel(const QString& caption, const QString& target, QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString target_;
};

}  // namespace claves

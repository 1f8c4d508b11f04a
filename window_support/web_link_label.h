// A label that shows a web address in the link style, takes the pointing-hand
// cursor, and opens its target when clicked. Screen readers meet it as a
// link named by its caption, whose press action opens the target as a click
// does; like any label, it takes no focus.
#pragma once

#include <QLabel>

namespace claves {

class WebLinkLabel : public QLabel {
  Q_OBJECT

 public:
  WebLinkLabel(const QString& caption, const QString& target, QWidget* parent);

  // Hands the target to the desktop, as a click does.
  void Open() const;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString target_;
};

}  // namespace claves

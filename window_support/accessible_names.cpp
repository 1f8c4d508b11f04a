/*
 * Sets the texts that screen readers announce; a caption's text is copied once, so changing the
 * label later needs another call.
 */
#include "accessible_names.h"

#include <QLabel>

namespace claves {

void CaptionControl(QLabel& label, QWidget& control, const QString& description) {
  label.setBuddy(&control);
  NameControl(control, label.text(), description);
}

void NameControl(QWidget& control, const QString& name, const QString& description) {
  control.setAccessibleName(name);
  control.setAccessibleDescription(description);
}

}  // namespace claves

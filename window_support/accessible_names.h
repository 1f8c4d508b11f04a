// Names and descriptions that screen readers announce for a window's controls.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace claves {

// CaptionControl() makes label the caption of control: the label becomes
// its buddy, and the control takes the label's text as its accessible name.
void CaptionControl(QLabel& label, QWidget& control, const QString& description);

// NameControl() gives a control without a caption label its accessible name.
void NameControl(QWidget& control, const QString& name, const QString& description);

}  // namespace claves

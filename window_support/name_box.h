// A box for one name part: typed characters become capitals as they are
// typed, and entering the box selects its text for overtyping.
#pragma once

#include <QLineEdit>

#include "text_capitals.h"

namespace claves {

// How much of its text a name box selects, from the start, on entry.
enum class FocusSelection {
  First1000Characters,
  WholeText,
};

// FocusSelectionLength() is the selection length that rule sets for text; a
// length past the end of the text selects up to the end.
int FocusSelectionLength(FocusSelection rule, const QString& text);

// TypedInCapitals() turns every typed character into its capital; one whose
// capital is not a single character (such as ß) stays as typed.
QString TypedInCapitals(const QString& typed);

class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  NameBox(FocusSelection rule, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  FocusSelection rule_;
};

}  // namespace claves

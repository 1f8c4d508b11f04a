// A box for one name part: typed characters become capitals as they are
// typed, and entering the box selects its text for overtyping.
#pragma once

#include <QLineEdit>

namespace claves {

// How much of its text a name box selects, from the start, on entry.
enum class FocusSelection {
  First1000Characters,
  WholeText,
};

// FocusSelectionLength() is the selection length that rule sets for text; a
// length past the end of the text selects up to the end. A selection that
// would end between the two halves of a character beyond the BMP takes in
// the whole character.
int FocusSelectionLength(FocusSelection rule, const QString& text);

// TypesItsText() tells whether a key press with printable text types that
// text: a plain or shifted key does, and so does AltGr, which the X server
// reports as the group switch (and other platforms as Ctrl+Alt giving a
// character of its own); a key held with Alt, Ctrl or Meta does not.
bool TypesItsText(Qt::KeyboardModifiers modifiers, int key, const QString& text);

// TypedInCapitals() turns every typed character into its capital; one whose
// capital is not a single character (such as ß) stays as typed.
QString TypedInCapitals(const QString& typed);

// TextInCapitals() is a box's whole text upper-cased by the Unicode rules, as
// the calculate handlers read it. A lone surrogate has no case and stays as it
// is, where QString::toUpper() would turn it into U+FFFD.
QString TextInCapitals(const QString& text);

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

// A box for one name part: typed characters become capitals as they are
// typed, a key held with Alt or Ctrl types nothing, entering the box selects
// its text for overtyping, and a text of millions of characters stays cheap.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "held_text.h"
#include "text_capitals.h"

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

// TypedInCapitals() turns every typed character into its capital; one whose
// capital is not a single character (such as ß) stays as typed.
QString TypedInCapitals(const QString& typed);

// A name box is a QLineEdit while its text is of ordinary length. A longer
// text (more than HeldAbove code units, from a paste or setText()) is held by
// the box itself, and the line edit shows only the stretch around the
// cursor: QLineEdit lays out its whole text on every change and selection
// step, paints all of it on every cursor blink, and records one undo step
// per code unit. text(), setText() and the selection functions below see
// the whole text in both cases; QLineEdit's own see the shown stretch.
class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  NameBox(FocusSelection rule, QWidget* parent);

  static constexpr int HeldAbove = 10000;

  QString text() const;
  void setText(const QString& text);
  int cursorPosition() const;
  bool hasSelectedText() const;
  QString selectedText() const;
  int selectionStart() const;
  void setSelection(int start, int length);
  // QLineEdit's menu, acting on the whole text.
  QMenu* createStandardContextMenu();
  // Whether the box holds its text itself.
  bool holdsText() const { return held_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void KeyPressOnHeldText(QKeyEvent* event, const QString& typed);
  void Paste(QClipboard::Mode mode);
  void CopySelection(QClipboard::Mode mode) const;
  void Hold(HeldText text);
  void EditHeld(const std::function<void(HeldText&)>& edit);
  void ReadBackFromLineEdit(bool keepAnchor);
  void TakeLineEditChange();
  void ShowHeld(bool textChanged);

  FocusSelection rule_;
  bool held_ = false;
  HeldText heldText_;
  ShownStretch shown_;
  QString shownText_;            // what the line edit was last given
  bool showing_ = false;         // the line edit's changes come from ShowHeld()
  bool lineEditEdited_ = false;  // the line edit's coming change is a user's edit
};

}  // namespace claves

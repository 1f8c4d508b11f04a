#include "name_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <limits>

namespace claves {

int FocusSelectionLength(FocusSelection rule, const QString& text) {
  switch (rule) {
    case FocusSelection::First1000Characters:
      return 1000;
    case FocusSelection::WholeText:
      return static_cast<int>(text.size());
  }
  return 0;
}

QString TypedInCapitals(const QString& typed) {
  QString capitals = typed;
  for (QChar& c : capitals) c = c.toUpper();
  return capitals;
}

NameBox::NameBox(FocusSelection rule, QWidget* parent) : QLineEdit(parent), rule_(rule) {
  // A name has no length limit; QLineEdit would cut at 32767 characters.
  setMaxLength(std::numeric_limits<int>::max());
}

void NameBox::keyPressEvent(QKeyEvent* event) {
  const QString capitals = TypedInCapitals(event->text());
  if (capitals == event->text()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), capitals,
                  event->isAutoRepeat(), event->count());
  QLineEdit::keyPressEvent(&upper);
  event->setAccepted(upper.isAccepted());
}

// Dead keys and input methods deliver their characters as a commit.
void NameBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString capitals = TypedInCapitals(event->commitString());
  if (capitals == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent upper(event->preeditString(), event->attributes());
  upper.setCommitString(capitals, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&upper);
  event->setAccepted(upper.isAccepted());
}

void NameBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back from the box's own context menu is not an entry.
  if (event->reason() == Qt::PopupFocusReason) return;
  setSelection(0, FocusSelectionLength(rule_, text()));
}

}  // namespace claves

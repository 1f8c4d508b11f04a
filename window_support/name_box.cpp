#include "name_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <limits>

namespace claves {

int FocusSelectionLength(FocusSelection rule, const QString& text) {
  switch (rule) {
    case FocusSelection::First1000Characters: {
      constexpr int length = 1000;
      const bool splitsPair = text.size() > length && text[length - 1].isHighSurrogate() &&
                              text[length].isLowSurrogate();
      return splitsPair ? length + 1 : length;
    }
    case FocusSelection::WholeText:
      return static_cast<int>(text.size());
  }
  return 0;
}

bool TypesItsText(Qt::KeyboardModifiers modifiers, int key, const QString& text) {
  if (modifiers & Qt::GroupSwitchModifier) return true;
  const Qt::KeyboardModifiers held = modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  if (held == Qt::NoModifier) return true;
  // Ctrl+Alt stands for AltGr only where it gives a character other than the
  // key's own: Ctrl+Alt+X giving x is a shortcut, AltGr+Q giving @ is typing.
  if (held == (Qt::AltModifier | Qt::ControlModifier)) {
    return text.size() != 1 || text[0].toUpper().unicode() != key;
  }
  return false;
}

QString TypedInCapitals(const QString& typed) {
  QString capitals = typed;
  for (QChar& c : capitals) c = c.toUpper();
  return capitals;
}

namespace {

bool IsLoneSurrogate(const QString& text, qsizetype i) {
  if (text[i].isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
  if (text[i].isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
  return false;
}

}  // namespace

// Upper-cases the runs between lone surrogates and copies each of them as it is.
QString TextInCapitals(const QString& text) {
  QString capitals;
  capitals.reserve(text.size());
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLoneSurrogate(text, i)) continue;
    capitals += text.sliced(runStart, i - runStart).toUpper();
    capitals += text[i];
    runStart = i + 1;
  }
  capitals += text.sliced(runStart).toUpper();
  return capitals;
}

NameBox::NameBox(FocusSelection rule, QWidget* parent) : QLineEdit(parent), rule_(rule) {
  // A name has no length limit; QLineEdit would cut at 32767 characters.
  setMaxLength(std::numeric_limits<int>::max());
}

void NameBox::keyPressEvent(QKeyEvent* event) {
  const bool printable = !event->text().isEmpty() && event->text()[0].isPrint();
  if (printable && !TypesItsText(event->modifiers(), event->key(), event->text())) {
    event->ignore();  // left to the window, where Alt+letter may be an access key
    return;
  }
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

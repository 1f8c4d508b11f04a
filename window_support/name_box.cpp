#include "name_box.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

#include "key_press_modifiers.h"

namespace claves {

int FocusSelectionLength(FocusSelection rule, const QString& text) {
  switch (rule) {
    case FocusSelection::First1000Characters: {
      constexpr int length = 1000;
      return SplitsPair(text, length) ? length + 1 : length;
    }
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
  WatchKeyPressModifiers();
  // The line edit reports a user's edit before the change itself.
  connect(this, &QLineEdit::textEdited, this, [this] { lineEditEdited_ = true; });
  connect(this, &QLineEdit::textChanged, this, &NameBox::TakeLineEditChange);
}

QString NameBox::text() const { return held_ ? heldText_.text() : QLineEdit::text(); }

void NameBox::setText(const QString& text) {
  if (text.size() > HeldAbove) {
    Hold(HeldText(text));
    return;
  }
  held_ = false;
  heldText_ = HeldText();
  QLineEdit::setText(text);
}

int NameBox::cursorPosition() const {
  return held_ ? heldText_.cursor() : QLineEdit::cursorPosition();
}

bool NameBox::hasSelectedText() const {
  return held_ ? heldText_.hasSelection() : QLineEdit::hasSelectedText();
}

QString NameBox::selectedText() const {
  return held_ ? heldText_.selectedText() : QLineEdit::selectedText();
}

int NameBox::selectionStart() const {
  if (!held_) return QLineEdit::selectionStart();
  return heldText_.hasSelection() ? heldText_.selectionStart() : -1;
}

void NameBox::setSelection(int start, int length) {
  if (!held_) {
    QLineEdit::setSelection(start, length);
    return;
  }
  heldText_.Select(start, start + length);
  ShowHeld(false);
}

namespace {

bool MatchesAny(QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys) {
  return std::any_of(keys.begin(), keys.end(), [event](auto key) { return event->matches(key); });
}

// The Ctrl shortcuts that edit a line, some of which carry their letter as
// text.
bool IsEditingShortcut(QKeyEvent* event) {
  using Key = QKeySequence;
  return MatchesAny(event, {Key::Undo, Key::Redo, Key::Cut, Key::Copy, Key::Paste, Key::SelectAll,
                            Key::DeleteEndOfLine, Key::DeleteCompleteLine});
}

}  // namespace

void NameBox::keyPressEvent(QKeyEvent* event) {
  const bool printable = !event->text().isEmpty() && event->text()[0].isPrint();
  const bool types = printable && TypesItsText(event->modifiers(), event->key(), event->text());
  if (printable && !types && !IsEditingShortcut(event)) {
    event->ignore();  // left to the window, where Alt+letter may be an access key
    return;
  }
  const QString capitals = TypedInCapitals(event->text());
  if (held_) {
    KeyPressOnHeldText(event, types ? capitals : QString());
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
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

namespace {

// The position one character before or after position, a surrogate pair
// counting as one character.
int CharacterBefore(const QString& text, int position) {
  return position - (SplitsPair(text, position - 1) ? 2 : 1);
}

int CharacterAfter(const QString& text, int position) {
  return position + (SplitsPair(text, position + 1) ? 2 : 1);
}

}  // namespace

// The keys whose effect reaches beyond the shown stretch act on the held
// text; the others (arrows, word steps, Enter) go to the line edit, and the
// cursor it ends with is read back.
void NameBox::KeyPressOnHeldText(QKeyEvent* event, const QString& typed) {
  using Key = QKeySequence;
  HeldText& held = heldText_;
  const int end = static_cast<int>(held.text().size());
  const bool backspace =
      event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier);
  const bool selectionToCollapse =
      held.hasSelection() && MatchesAny(event, {Key::MoveToNextChar, Key::MoveToPreviousChar});
  event->accept();
  if (event->matches(Key::Undo)) {
    EditHeld([](HeldText& t) { t.Undo(); });
  } else if (event->matches(Key::Redo)) {
    EditHeld([](HeldText& t) { t.Redo(); });
  } else if (event->matches(Key::Paste)) {
    Paste(QClipboard::Clipboard);
  } else if (event->matches(Key::Copy)) {
    CopySelection(QClipboard::Clipboard);
  } else if (event->matches(Key::Cut)) {
    CopySelection(QClipboard::Clipboard);
    EditHeld([](HeldText& t) { t.ReplaceSelection({}, EditKind::Other); });
  } else if (event->matches(Key::SelectAll)) {
    held.Select(0, end);
    ShowHeld(false);
  } else if (held.hasSelection() &&
             (backspace ||
              MatchesAny(event, {Key::Delete, Key::DeleteStartOfWord, Key::DeleteEndOfWord}))) {
    EditHeld([](HeldText& t) { t.ReplaceSelection({}, EditKind::Other); });
  } else if (backspace) {
    const int from = held.cursor() > 0 ? CharacterBefore(held.text(), held.cursor()) : 0;
    EditHeld([from](HeldText& t) { t.Replace(from, t.cursor(), {}, EditKind::Other); });
  } else if (event->matches(Key::Delete)) {
    const int to = held.cursor() < end ? CharacterAfter(held.text(), held.cursor()) : end;
    EditHeld([to](HeldText& t) { t.Replace(t.cursor(), to, {}, EditKind::Other); });
  } else if (event->matches(Key::DeleteEndOfLine)) {
    EditHeld([end](HeldText& t) { t.Replace(t.cursor(), end, {}, EditKind::Other); });
  } else if (event->matches(Key::DeleteCompleteLine)) {
    EditHeld([end](HeldText& t) { t.Replace(0, end, {}, EditKind::Other); });
  } else if (MatchesAny(event, {Key::MoveToStartOfLine, Key::MoveToStartOfBlock,
                                Key::MoveToStartOfDocument, Key::SelectStartOfLine,
                                Key::SelectStartOfBlock, Key::SelectStartOfDocument})) {
    held.MoveCursor(0, event->modifiers() & Qt::ShiftModifier);
    ShowHeld(false);
  } else if (MatchesAny(event,
                        {Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::MoveToEndOfDocument,
                         Key::SelectEndOfLine, Key::SelectEndOfBlock, Key::SelectEndOfDocument})) {
    held.MoveCursor(end, event->modifiers() & Qt::ShiftModifier);
    ShowHeld(false);
  } else if (selectionToCollapse) {
    held.MoveCursor(
        event->matches(Key::MoveToNextChar) ? held.selectionEnd() : held.selectionStart(), false);
    ShowHeld(false);
  } else if (!typed.isEmpty()) {
    EditHeld([&typed](HeldText& t) { t.ReplaceSelection(typed, EditKind::Typing); });
  } else {
    const int cursorBefore = QLineEdit::cursorPosition();
    const int selectedBefore = QLineEdit::selectionLength();
    QLineEdit::keyPressEvent(event);
    if (QLineEdit::cursorPosition() == cursorBefore &&
        QLineEdit::selectionLength() == selectedBefore)
      return;
    ReadBackFromLineEdit(event->modifiers() & Qt::ShiftModifier);
    ShowHeld(false);
  }
}

// A paste that leaves the text long hands it to the box first, so the line
// edit never lays it out nor records it unit by unit.
void NameBox::Paste(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (!held_) {
    const qsizetype after =
        QLineEdit::text().size() - QLineEdit::selectedText().size() + pasted.size();
    if (after <= HeldAbove) {
      if (mode == QClipboard::Clipboard) {
        QLineEdit::paste();
      } else {
        insert(pasted);
      }
      return;
    }
    HeldText taken(QLineEdit::text());
    const int cursor = QLineEdit::cursorPosition();
    const int start = QLineEdit::selectionStart();
    const int anchor = start < 0 ? cursor : (cursor == start ? start + selectionLength() : start);
    taken.Select(anchor, cursor);
    Hold(std::move(taken));
  }
  EditHeld([&pasted](HeldText& t) { t.ReplaceSelection(pasted, EditKind::Other); });
}

void NameBox::CopySelection(QClipboard::Mode mode) const {
  if (heldText_.hasSelection())
    QGuiApplication::clipboard()->setText(heldText_.selectedText(), mode);
}

void NameBox::Hold(HeldText text) {
  held_ = true;
  heldText_ = std::move(text);
  shown_ = {};
  ShowHeld(true);
}

void NameBox::EditHeld(const std::function<void(HeldText&)>& edit) {
  edit(heldText_);
  ShowHeld(true);
}

// The line edit's anchor is the held one cut to the stretch, unless the line
// edit set an anchor of its own (a click, a double click, a collapse).
void NameBox::ReadBackFromLineEdit(bool keepAnchor) {
  const int cursor = shown_.start + QLineEdit::cursorPosition();
  if (keepAnchor || !QLineEdit::hasSelectedText()) {
    heldText_.MoveCursor(cursor, keepAnchor);
    return;
  }
  const int start = shown_.start + QLineEdit::selectionStart();
  const int end = start + QLineEdit::selectionLength();
  const int anchor = cursor == start ? end : start;
  const int shownAnchor =
      std::clamp(heldText_.anchor(), shown_.start, shown_.start + shown_.length);
  heldText_.Select(anchor == shownAnchor ? heldText_.anchor() : anchor, cursor);
}

// The line edit changed its own text. A user's edit there (a drop, an input
// method's preedit, a word deleted) applies to the shown stretch of a held
// text; a text set through QLineEdit's own functions replaces the whole
// text; and a text grown long is taken over.
void NameBox::TakeLineEditChange() {
  const bool edited = std::exchange(lineEditEdited_, false);
  if (showing_) return;
  const QString now = QLineEdit::text();
  if (held_ && !edited) {
    held_ = false;
    heldText_ = HeldText();
  }
  if (!held_) {
    if (now.size() <= HeldAbove) return;
    HeldText taken(now);
    taken.MoveCursor(QLineEdit::cursorPosition(), false);
    held_ = true;
    heldText_ = std::move(taken);
    shown_ = {};
  } else {
    const qsizetype common = std::min(now.size(), shownText_.size());
    qsizetype prefix = 0;
    while (prefix < common && now[prefix] == shownText_[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix &&
           now[now.size() - 1 - suffix] == shownText_[shownText_.size() - 1 - suffix])
      ++suffix;
    const int from = shown_.start + static_cast<int>(prefix);
    heldText_.Replace(from, from + static_cast<int>(shownText_.size() - prefix - suffix),
                      now.mid(prefix, now.size() - prefix - suffix), EditKind::Other);
    shown_.length = static_cast<int>(now.size());
    ReadBackFromLineEdit(false);
  }
  shownText_ = now;
  // The line edit is still inside its own change: it is given the stretch
  // to show once that is over.
  QTimer::singleShot(0, this, [this] {
    if (held_) ShowHeld(true);
  });
}

// Gives the line edit the stretch around the cursor and the part of the
// selection that lies in it.
void NameBox::ShowHeld(bool textChanged) {
  const ShownStretch stretch = StretchAround(heldText_.text(), heldText_.cursor(), shown_);
  showing_ = true;
  if (textChanged || stretch != shown_) {
    shown_ = stretch;
    shownText_ = heldText_.text().mid(stretch.start, stretch.length);
    QLineEdit::setText(shownText_);
  }
  const int cursor = heldText_.cursor() - shown_.start;
  const int anchor = std::clamp(heldText_.anchor() - shown_.start, 0, shown_.length);
  if (anchor == cursor) {
    QLineEdit::setCursorPosition(cursor);
  } else {
    QLineEdit::setSelection(anchor, cursor - anchor);
  }
  showing_ = false;
}

// Dead keys and input methods deliver their characters as a commit. One that
// a key held with Alt or Ctrl completes (a dead key, then Alt+X) types
// nothing either.
void NameBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString& committed = event->commitString();
  if (!committed.isEmpty() && event->preeditString().isEmpty() &&
      !TypesItsText(ModifiersOfLastKeyPress(), 0, committed)) {
    event->accept();
    return;
  }
  const QString capitals = TypedInCapitals(committed);
  if (held_ && !capitals.isEmpty() && event->preeditString().isEmpty() &&
      event->replacementLength() == 0) {
    EditHeld([&capitals](HeldText& t) { t.ReplaceSelection(capitals, EditKind::Typing); });
    event->accept();
    return;
  }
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

// The line edit places the cursor and selects in the shown stretch; a Shift
// click extends the whole selection from its anchor.
void NameBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (held_) ReadBackFromLineEdit(event->modifiers() & Qt::ShiftModifier);
}

void NameBox::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (held_ && (event->buttons() & Qt::LeftButton)) ReadBackFromLineEdit(false);
}

void NameBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (held_) ReadBackFromLineEdit(false);
}

// A middle click pastes the X selection where the press put the cursor.
void NameBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool pastesSelection = event->button() == Qt::MiddleButton && !isReadOnly() &&
                               QGuiApplication::clipboard()->supportsSelection() &&
                               rect().contains(event->position().toPoint());
  if (pastesSelection) {
    if (held_) {
      heldText_.MoveCursor(heldText_.cursor(), false);
    } else {
      deselect();
    }
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  if (!held_) return;
  if (event->button() == Qt::LeftButton) {
    ReadBackFromLineEdit(false);
    CopySelection(QClipboard::Selection);
  }
  ShowHeld(false);
}

namespace {

// A text of QLineEdit's own menu, in the language of Qt's installed
// translations, with the shortcut shown where the desktop shows them.
QString MenuText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
  QString shown = QCoreApplication::translate("QLineEdit", text);
  if (key != QKeySequence::UnknownKey &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus())
    shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  return shown;
}

}  // namespace

// QLineEdit's entries in its order and words, each acting on the whole text,
// held or not, so that a paste that makes the text long is held at once.
QMenu* NameBox::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  const auto add = [this, menu](const char* name, const QString& text, bool enabled, auto act) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, act);
  };
  const bool selected = hasSelectedText();
  const bool undoable = held_ ? heldText_.CanUndo() : isUndoAvailable();
  const bool redoable = held_ ? heldText_.CanRedo() : isRedoAvailable();
  add("edit-undo", MenuText("&Undo", QKeySequence::Undo), undoable, [this] {
    if (!held_) return undo();
    EditHeld([](HeldText& t) { t.Undo(); });
  });
  add("edit-redo", MenuText("&Redo", QKeySequence::Redo), redoable, [this] {
    if (!held_) return redo();
    EditHeld([](HeldText& t) { t.Redo(); });
  });
  menu->addSeparator();
  add("edit-cut", MenuText("Cu&t", QKeySequence::Cut), selected, [this] {
    if (!held_) return cut();
    CopySelection(QClipboard::Clipboard);
    EditHeld([](HeldText& t) { t.ReplaceSelection({}, EditKind::Other); });
  });
  add("edit-copy", MenuText("&Copy", QKeySequence::Copy), selected, [this] {
    if (!held_) return copy();
    CopySelection(QClipboard::Clipboard);
  });
  add("edit-paste", MenuText("&Paste", QKeySequence::Paste),
      !QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(QClipboard::Clipboard); });
  add("edit-delete", MenuText("Delete"), selected, [this] {
    if (!held_) return del();
    EditHeld([](HeldText& t) { t.ReplaceSelection({}, EditKind::Other); });
  });
  menu->addSeparator();
  const int length = static_cast<int>(text().size());
  add("select-all", MenuText("Select All", QKeySequence::SelectAll),
      length > 0 && selectedText().size() < length,
      [this] { setSelection(0, static_cast<int>(text().size())); });
  return menu;
}

void NameBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace claves

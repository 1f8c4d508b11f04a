/*
 * Edits a text while recording each change as the stretch taken out and the stretch put in, so
 * undo and redo replay only those stretches. Recorded edits go through Replace, which clears the
 * redo list, changes the text, places the cursor and then trims the oldest edits. Undo and Redo
 * move one edit between the two lists and keep the unit count in step with the undo list. The free
 * functions at the end choose which part of a long text to show.
 */
#include "held_text.h"

#include <utility>

namespace claves {

// text_ has to stay declared before cursor_, and cursor_ before anchor_: members are initialised
// in that order and each reads the one before.
HeldText::HeldText(QString text)
    : text_(std::move(text)), cursor_(static_cast<int>(text_.size())), anchor_(cursor_) {}

QString HeldText::selectedText() const {
  return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void HeldText::MoveCursor(int position, bool keepAnchor) {
  cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  if (!keepAnchor) anchor_ = cursor_;
}

void HeldText::Select(int anchor, int cursor) {
  anchor_ = std::clamp(anchor, 0, static_cast<int>(text_.size()));
  MoveCursor(cursor, true);
}

void HeldText::Replace(int from, int to, const QString& inserted, EditKind kind) {
  from = std::clamp(from, 0, static_cast<int>(text_.size()));
  // The lower bound is from, so a reversed range becomes an empty one at from instead of a
  // negative length.
  to = std::clamp(to, from, static_cast<int>(text_.size()));
  if (from == to && inserted.isEmpty()) return;
  redo_.clear();
  Edit* last = undo_.empty() ? nullptr : &undo_.back();
  // With c typed at 2 in "ab", the edit ends at 2 + 1 = 3, so a d typed at 3 joins it; typing over
  // a selection starts a new edit.
  const bool continuesTyping = kind == EditKind::Typing && from == to && last &&
                               last->kind == EditKind::Typing &&
                               last->position + last->inserted.size() == from;
  if (continuesTyping) {
    last->inserted += inserted;
  } else {
    undo_.push_back({from, text_.mid(from, to - from), inserted, cursor_, anchor_, kind});
    historyUnits_ += to - from;
  }
  historyUnits_ += inserted.size();
  text_.replace(from, to - from, inserted);
  MoveCursor(from + static_cast<int>(inserted.size()), false);
  TrimHistory();
}

void HeldText::ReplaceSelection(const QString& inserted, EditKind kind) {
  Replace(selectionStart(), selectionEnd(), inserted, kind);
}

void HeldText::Undo() {
  if (undo_.empty()) return;
  Edit edit = std::move(undo_.back());
  undo_.pop_back();
  historyUnits_ -= edit.removed.size() + edit.inserted.size();
  text_.replace(edit.position, edit.inserted.size(), edit.removed);
  // Comes after the text is put back, because Select clamps to the current length.
  Select(edit.anchorBefore, edit.cursorBefore);
  redo_.push_back(std::move(edit));
}

void HeldText::Redo() {
  if (redo_.empty()) return;
  Edit edit = std::move(redo_.back());
  redo_.pop_back();
  historyUnits_ += edit.removed.size() + edit.inserted.size();
  text_.replace(edit.position, edit.removed.size(), edit.inserted);
  MoveCursor(edit.position + static_cast<int>(edit.inserted.size()), false);
  undo_.push_back(std::move(edit));
  TrimHistory();
}

// Drops the oldest edits first; the newest always stays undoable.
void HeldText::TrimHistory() {
  qsizetype dropped = 0;
  qsizetype units = historyUnits_;
  while (undo_.size() - dropped > 1 && units > HistoryUnits) {
    units -= undo_[dropped].removed.size() + undo_[dropped].inserted.size();
    ++dropped;
  }
  undo_.erase(undo_.begin(), undo_.begin() + dropped);
  historyUnits_ = units;
}

bool SplitsPair(const QString& text, int at) {
  return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

ShownStretch StretchAround(const QString& text, int position, ShownStretch current) {
  const int size = static_cast<int>(text.size());
  if (size <= StretchUnits) return {0, size};
  const int end = current.start + current.length;
  // One unit over StretchUnits still fits, since keeping a pair whole at the end can give 4097.
  const bool fits = current.length > 0 && current.length <= StretchUnits + 1 && end <= size &&
                    !SplitsPair(text, current.start) && !SplitsPair(text, end);
  const bool roomBefore = current.start == 0 || position - current.start >= StretchMargin;
  const bool roomAfter = end == size || end - position >= StretchMargin;
  if (fits && position >= current.start && position <= end && roomBefore && roomAfter)
    return current;
  int start = std::clamp(position - StretchUnits / 2, 0, size - StretchUnits);
  if (SplitsPair(text, start)) --start;
  int length = std::min(StretchUnits, size - start);
  if (SplitsPair(text, start + length)) ++length;
  return {start, length};
}

}  // namespace claves

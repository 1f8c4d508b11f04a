// A text too long for a line edit to lay out on every change, held beside
// it: the text, the cursor, the selection anchor and an undo history that
// stores each edit once, as the stretch it removed and the one it inserted.
#pragma once

#include <QString>
#include <algorithm>
#include <vector>

namespace claves {

// How an edit joins the undo history: typed characters that follow each
// other undo together, anything else undoes on its own.
enum class EditKind { Typing, Other };

class HeldText {
 public:
  HeldText() = default;
  // The text with the cursor at its end, nothing selected, no history.
  explicit HeldText(QString text);

  const QString& text() const { return text_; }
  int cursor() const { return cursor_; }
  int anchor() const { return anchor_; }
  int selectionStart() const { return std::min(cursor_, anchor_); }
  int selectionEnd() const { return std::max(cursor_, anchor_); }
  bool hasSelection() const { return cursor_ != anchor_; }
  QString selectedText() const;

  // Moves the cursor to position, clamped to the text; keepAnchor extends
  // the selection, otherwise nothing stays selected.
  void MoveCursor(int position, bool keepAnchor);
  void Select(int anchor, int cursor);

  // Replaces the stretch from..to (the selection when none is given) with
  // inserted and leaves the cursor after it.
  void Replace(int from, int to, const QString& inserted, EditKind kind);
  void ReplaceSelection(const QString& inserted, EditKind kind);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

  // The history keeps at least the last edit, and older ones while all of
  // them hold no more than this many code units.
  static constexpr qsizetype HistoryUnits = qsizetype{1} << 22;

 private:
  struct Edit {
    int position;
    QString removed;
    QString inserted;
    int cursorBefore;
    int anchorBefore;
    EditKind kind;
  };

  void TrimHistory();

  QString text_;
  int cursor_ = 0;
  int anchor_ = 0;
  std::vector<Edit> undo_;
  std::vector<Edit> redo_;
  qsizetype historyUnits_ = 0;  // removed and inserted units in undo_
};

// SplitsPair() tells whether position at of text falls between the two
// halves of a character beyond the BMP.
bool SplitsPair(const QString& text, int at);

// The stretch of a long text that its line edit shows.
struct ShownStretch {
  int start = 0;
  int length = 0;
  friend bool operator==(const ShownStretch&, const ShownStretch&) = default;
};

// StretchAround() is the stretch to show with the cursor at position: the
// current one while the position stays at least StretchMargin units inside
// it (or the text ends there), it still fits the text and has not grown
// beyond StretchUnits (an edit inside it can make it longer), otherwise one of
// StretchUnits units centred on the position. Neither end splits a
// surrogate pair.
inline constexpr int StretchUnits = 4096;
inline constexpr int StretchMargin = 1024;
ShownStretch StretchAround(const QString& text, int position, ShownStretch current);

}  // namespace claves

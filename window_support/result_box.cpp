#include "result_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "key_mask.h"

namespace claves {
namespace {

// QLineEdit's margins around its text line, in pixels.
constexpr int HorizontalMargin = 2;

constexpr QChar LeftToRightOverride = u'\u202D';
constexpr QChar PopDirectionalFormatting = u'\u202C';
constexpr QChar WordJoiner = u'\u2060';

// The explicit direction controls: embeddings, overrides, isolates and their
// ends, which could end or undo the override around the drawn text.
bool IsDirectionControl(QChar c) {
  return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

// The text as it is drawn: wrapped in a left-to-right override, so that no
// character is reordered, with the direction controls inside it drawn as the
// invisible word joiner, and control characters other than the tab, and line
// and paragraph separators, drawn as spaces, as QLineEdit draws them. The
// drawn text's position p + 1 is the text's position p.
QString DrawnText(const QString& text) {
  QString drawn = LeftToRightOverride + text + PopDirectionalFormatting;
  for (qsizetype i = 1; i <= text.size(); ++i) {
    QChar& c = drawn[i];
    if (IsDirectionControl(c)) {
      c = WordJoiner;
    } else if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return drawn;
}

}  // namespace

ResultBox::ResultBox(std::u16string_view mask, QWidget* parent)
    : QLineEdit(parent), mask_(mask), copyBareKey_(new QAction(QStringLiteral("Copiar sin guiones"), this)) {
  setReadOnly(true);
  setLayoutDirection(Qt::LeftToRight);
  copyBareKey_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyBareKey_->setShortcutContext(Qt::WidgetShortcut);
  copyBareKey_->setEnabled(false);
  addAction(copyBareKey_);
  connect(copyBareKey_, &QAction::triggered, this, &ResultBox::CopyBareKey);
  connect(this, &QLineEdit::textChanged, this, [this] { copyBareKey_->setEnabled(!BareKey().isEmpty()); });
}

QString ResultBox::BareKey() const {
  return QString::fromStdU16String(StripKeyMask(text().toStdU16String(), mask_));
}

void ResultBox::CopyBareKey() const { QApplication::clipboard()->setText(BareKey()); }

// The drawn text in one left-to-right line. QLineEdit's own layout would take
// the direction from the first strong character and reorder runs of
// right-to-left characters and the digits next to them.
void ResultBox::LayOutText(QTextLayout& layout) const {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

// Where QLineEdit puts its text line: left-aligned, centred in height, with
// the baseline where the font's ascent puts it. A shown key always fits the
// box, so the text is never scrolled.
QPoint ResultBox::TextOrigin(const QTextLayout& layout) const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = std::max(metrics.boundingRect(text()).height(), metrics.height());
  const int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
  const int ascent = qRound(layout.lineAt(0).ascent());
  return {contents.x() + HorizontalMargin, top - (ascent - metrics.ascent())};
}

int ResultBox::PositionAt(QPoint point) const {
  QTextLayout layout(DrawnText(text()), font(), this);
  LayOutText(layout);
  const int drawnPosition = layout.lineAt(0).xToCursor(point.x() - TextOrigin(layout).x());
  return std::clamp(drawnPosition - 1, 0, static_cast<int>(text().size()));
}

void ResultBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  painter.setClipRect(contents);

  QTextLayout layout(DrawnText(text()), font(), this);
  LayOutText(layout);
  QList<QTextLayout::FormatRange> selection;
  if (hasSelectedText()) {
    QTextLayout::FormatRange range;
    range.start = selectionStart() + 1;
    range.length = selectionLength();
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    selection.append(range);
  }
  painter.setPen(palette().text().color());
  layout.draw(&painter, TextOrigin(layout), selection, contents);
}

// The mouse selects by the positions drawn here, not by QLineEdit's own
// layout, which places right-to-left text elsewhere. A press starts a
// selection (Shift+press extends it) and dragging extends it, as in any text
// box; a double click selects the whole key, whose dashes would split it into
// words, and a third click the whole text.
void ResultBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLineEdit::mousePressEvent(event);
    return;
  }
  event->accept();
  keyHeldByDoubleClick_ = false;
  if (sinceDoubleClick_.isValid() && sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval()) {
    sinceDoubleClick_.invalidate();
    selectAll();
    return;
  }
  const int position = PositionAt(event->position().toPoint());
  if (event->modifiers() & Qt::ShiftModifier) {
    anchor_ = !hasSelectedText() ? cursorPosition()
              : cursorPosition() == selectionStart() ? selectionEnd()
                                                     : selectionStart();
  } else {
    anchor_ = position;
  }
  setSelection(anchor_, position - anchor_);
}

// While the button that double-clicked is held, the key stays selected: a
// hand that shakes a pixel does not shrink it.
void ResultBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    QLineEdit::mouseMoveEvent(event);
    return;
  }
  event->accept();
  if (!keyHeldByDoubleClick_) setSelection(anchor_, PositionAt(event->position().toPoint()) - anchor_);
}

// The key starts after the spaces that pad a short one.
void ResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLineEdit::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  const QString shown = text();
  int start = 0;
  while (start < shown.size() && shown[start] == u' ') ++start;
  setSelection(start, static_cast<int>(shown.size()) - start);
  keyHeldByDoubleClick_ = true;
  sinceDoubleClick_.start();
}

// Qt's standard menu of a locked box, "Copiar" then "Seleccionar todo" behind
// a separator, with the bare key's entry after "Copiar".
void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QList<QAction*> entries = menu->actions();
  const auto separator = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) { return entry->isSeparator(); });
  menu->insertAction(separator == entries.end() ? nullptr : *separator, copyBareKey_);
  menu->popup(event->globalPos());
}

}  // namespace claves

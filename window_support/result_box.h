// The box that shows a key: the user can focus it, select and copy, but only
// the window's calculate handler changes its text. The key is always drawn
// left to right, in the order of its characters, whatever their direction;
// a double click selects the whole key; its menu and Ctrl+Shift+C copy the
// bare key, without the mask.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <string_view>

class QAction;
class QTextLayout;

namespace claves {

class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  // mask is the one the shown key is laid out in; it must outlive the box.
  ResultBox(std::u16string_view mask, QWidget* parent);

  // The key that the box shows, without dashes and leading spaces; empty for
  // the bare mask.
  QString BareKey() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LayOutText(QTextLayout& layout) const;
  QPoint TextOrigin(const QTextLayout& layout) const;
  int PositionAt(QPoint point) const;
  void CopyBareKey() const;

  std::u16string_view mask_;
  QAction* copyBareKey_;
  int anchor_ = 0;
  bool keyHeldByDoubleClick_ = false;
  QElapsedTimer sinceDoubleClick_;
};

}  // namespace claves

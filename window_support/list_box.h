// A drop-down list in which the user only picks an entry. Enter presses the
// window's default button under every platform theme (GTK's opens the list
// instead); Alt+Down, F4 and Space still open it. The wheel changes the entry
// only while the list has the focus, so that scrolling past the form changes
// nothing. Typed text picks an entry by the list's own look-up rule when it
// has one, open or closed, and by Qt's search of the entries' beginnings
// otherwise.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <functional>
#include <optional>

namespace claves {

class ListBox : public QComboBox {
  Q_OBJECT

 public:
  // The row that a typed text picks, or none.
  using LookUp = std::function<std::optional<int>(const QString& typed)>;

  explicit ListBox(QWidget* parent, LookUp lookUp = {});

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The row that text, typed after what came shortly before, picks.
  std::optional<int> LookUpTyped(const QString& text);
  bool TypesIntoLookUp(const QKeyEvent& event) const;

  LookUp lookUp_;
  QString typed_;
  QElapsedTimer sinceTyped_;
  bool watchingPopup_ = false;
};

}  // namespace claves

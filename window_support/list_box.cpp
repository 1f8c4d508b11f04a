#include "list_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace claves {
namespace {

bool IsEnter(const QKeyEvent& event) {
  const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

}  // namespace

ListBox::ListBox(QWidget* parent, LookUp lookUp) : QComboBox(parent), lookUp_(std::move(lookUp)) {
  setFocusPolicy(Qt::StrongFocus);
}

// The open list's keys reach its view first; they are watched from the first
// time it opens, so that a list never opened costs nothing at start.
void ListBox::showPopup() {
  if (lookUp_ && !watchingPopup_) {
    view()->installEventFilter(this);
    watchingPopup_ = true;
  }
  QComboBox::showPopup();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(*event)) {
    event->ignore();  // on to the window, which presses its default button
    return;
  }
  if (TypesIntoLookUp(*event)) {
    if (const auto row = LookUpTyped(event->text()); row && *row != currentIndex()) {
      setCurrentIndex(*row);
      emit activated(*row);
    }
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void ListBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (TypesIntoLookUp(key)) {
      if (const auto row = LookUpTyped(key.text())) view()->setCurrentIndex(model()->index(*row, modelColumn()));
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// Printable text without Ctrl, Alt or Meta; a space only inside a look-up
// already begun, since on its own it opens the list.
bool ListBox::TypesIntoLookUp(const QKeyEvent& event) const {
  if (!lookUp_ || event.text().isEmpty() || !event.text().at(0).isPrint()) return false;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool lookingUp = !typed_.isEmpty() && sinceTyped_.isValid() &&
                         sinceTyped_.elapsed() < QApplication::keyboardInputInterval();
  return event.text() != QLatin1String(" ") || lookingUp;
}

// Keys typed in quick succession look up their whole text, as Qt's own search
// does; a text that picks nothing starts again from its last key.
std::optional<int> ListBox::LookUpTyped(const QString& text) {
  if (!sinceTyped_.isValid() || sinceTyped_.elapsed() >= QApplication::keyboardInputInterval()) typed_.clear();
  sinceTyped_.start();
  typed_ += text;
  if (const auto row = lookUp_(typed_)) return row;
  typed_ = text;
  return lookUp_(typed_);
}

}  // namespace claves

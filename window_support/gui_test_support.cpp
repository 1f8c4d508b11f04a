#include "gui_test_support.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace claves::testing {
namespace {

QWidget* FocusedWidget() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) qFatal("no widget has the keyboard focus");
  return focused;
}

// The key code of a typed character: its capital for Latin-1 letters, as a
// keyboard reports it.
Qt::Key KeyOf(QChar character) {
  const char16_t capital = character.toUpper().unicode();
  return capital <= 0xFF ? static_cast<Qt::Key>(capital) : Qt::Key_unknown;
}

}  // namespace

QString FocusedControlName(const QWidget& window) {
  for (const QWidget* w = window.focusWidget(); w && w != &window; w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      return w->objectName();
    }
  }
  return {};
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeText(const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, FocusedWidget(), KeyOf(character), QString(character),
                        Qt::NoModifier);
  }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FocusedWidget(), key, modifiers);
}

void CommitText(const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(FocusedWidget(), &commit);
}

void FillInWithTab(const QStringList& texts) {
  for (const QString& text : texts) {
    TypeText(text);
    PressKey(Qt::Key_Tab);
  }
}

QStringList FocusVisits(const QWidget& window, int presses, bool backward) {
  QStringList visited{FocusedControlName(window)};
  for (int i = 0; i < presses; ++i) {
    PressKey(backward ? Qt::Key_Backtab : Qt::Key_Tab);
    visited << FocusedControlName(window);
  }
  return visited;
}

}  // namespace claves::testing

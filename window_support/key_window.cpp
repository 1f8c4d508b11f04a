#include "key_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "banner.h"
#include "twips.h"
#include "window_layout.h"
#include "window_assets.h"

namespace claves {

KeyWindow::KeyWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips,
                     const QFont& windowFont)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(caption);
  setWindowIcon(WindowIcon());
  setFont(windowFont);
  setFixedSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
  // Centred here rather than by QDialog, whose guess at the frame size puts
  // the window off centre when no window manager draws a frame. A window
  // manager's frame is known only once the window is on the screen.
  move(CentredPosition(screen()->availableGeometry(), size()));
  AddBanner(*this);
}

// The first time the window manager's frame shows (when it places the framed
// window), the whole frame is centred; later moves are the user's.
bool KeyWindow::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // A window manager activates a newly shown window; without one the window
  // would take keys but never the focus, so that no control saw itself
  // entered or left. Asking for it is harmless where a manager decides.
  if (event->type() == QEvent::Show) {
    activateWindow();
    windowHandle()->installEventFilter(this);
  }
  const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Show ||
                      event->type() == QEvent::WindowActivate;
  if (placed && !frameCentred_ && windowHandle() && !windowHandle()->frameMargins().isNull()) {
    frameCentred_ = true;
    const QMargins frame = windowHandle()->frameMargins();
    const QSize frameSize = size().grownBy(frame);
    windowHandle()->setFramePosition(CentredPosition(screen()->availableGeometry(), frameSize));
  }
  return handled;
}

// The window system reports its states to the native window, before the
// dialog hears of them.
bool KeyWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::WindowStateChange) {
    LeaveMaximisedState(static_cast<QWindowStateChangeEvent*>(event)->oldState());
  }
  return QDialog::eventFilter(watched, event);
}

// Some window systems maximise a window of fixed size all the same: Qt's own
// title bar on Wayland draws a maximise button whatever the window asks, and
// weston's desktop shell maximises on it or on its keyboard shortcut. The
// window asks at once to be normal again. On Wayland that is not enough: once
// the compositor holds the window maximised, every frame drawn must fill the
// screen, or the compositor ends the program, and the compositor does not
// answer a request to leave that state until a frame has been drawn. So the
// window draws nothing more and, once the window system's event is handled,
// is shown anew as a window of its own size; what the controls hold stays.
// Only a change into the maximised state is undone, so that a window system
// that keeps its windows maximised gets the window shown anew once, not
// again and again.
void KeyWindow::LeaveMaximisedState(Qt::WindowStates oldState) {
  QWindow* native = windowHandle();
  if (!(native->windowStates() & Qt::WindowMaximized) || (oldState & Qt::WindowMaximized)) return;
  native->setWindowStates(native->windowStates() & ~Qt::WindowMaximized);
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  setUpdatesEnabled(false);
  QMetaObject::invokeMethod(this, [this] {
    hide();
    show();
    setUpdatesEnabled(true);
  }, Qt::QueuedConnection);
}

// QDialog closes on Escape; these windows close only from the title bar.
void KeyWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace claves

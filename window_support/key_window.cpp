#include "key_window.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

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
  if (event->type() == QEvent::Show) activateWindow();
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

// QDialog closes on Escape; these windows close only from the title bar.
void KeyWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace claves

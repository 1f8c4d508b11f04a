#include "key_window.h"

#include <QKeyEvent>
#include <QScreen>

#include "banner.h"
#include "twips.h"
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
  // the window off centre when no window manager draws a frame.
  move(screen()->availableGeometry().center() - rect().center());
  AddBanner(*this);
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

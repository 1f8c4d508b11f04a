// The frame both windows share: a fixed-size dialog without minimise or
// maximise buttons, centred on the screen, with the shared icon and banner.
// Enter presses the default button; Escape does nothing.
#pragma once

#include <QDialog>

namespace claves {

class KeyWindow : public QDialog {
  Q_OBJECT

 public:
  KeyWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips,
            const QFont& windowFont);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace claves

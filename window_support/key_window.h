// The frame both windows share: a fixed-size dialog without minimise or
// maximise buttons, centred on the screen's available area, title bar and
// borders included, with the shared icon and banner. A maximise that the
// window system makes all the same is undone. Enter presses the default
// button; Escape does nothing.
#pragma once

#include <QDialog>

namespace claves {

class KeyWindow : public QDialog {
  Q_OBJECT

 public:
  KeyWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips,
            const QFont& windowFont);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LeaveMaximisedState(Qt::WindowStates oldState);

  bool frameCentred_ = false;
};

}  // namespace claves

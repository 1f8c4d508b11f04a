// Test helpers that show a window with the keyboard focus and drive its
// focused widget with key events, as the X server delivers them.
#pragma once

#include <QAbstractSpinBox>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <Qt>
#include <functional>

namespace claves::testing {

// The window's control with the given object name; a missing one ends the
// test run, since every later step would need it.
template <class Control = QWidget>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (!control) qFatal("no control named %s", qPrintable(name));
  return control;
}

// The object name of the window's control that has the focus, looking
// through the inner parts of composite controls such as the date picker.
QString FocusedControlName(const QWidget& window);

// Shows window and gives it the keyboard focus, as a window manager would;
// false when the X server did not activate it in time.
[[nodiscard]] bool ShowActive(QWidget& window);

// Types text into the focused widget one character at a time
// (QTest::keyClicks accepts ASCII text only).
void TypeText(const QString& text);

// Presses and releases key, with modifiers, in the focused widget.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses keys on the X server itself, as a keyboard does (xdotool's key
// names: "alt+x", "ISO_Level3_Shift+q", "dead_acute"), and waits until the
// server has taken them; the window still has to read them from its queue.
void PressRealKeys(const QStringList& keys);

// Sends input to the X server with xdotool's commands ("key", "type",
// "mousemove", "click"), ends it with a press of Shift, and waits until the
// program has seen that press let go: by then it has handled all the input.
void SendRealInput(const QStringList& xdotoolCommands);

// The xdotool key names that type text: digits, letters, "/", "-", "." and
// spaces, as a keyboard under the current layout types them.
QStringList RealKeysFor(const QString& text);

// xdotool commands that move the pointer to point in widget and click
// button there (1 left, 2 middle, 3 right; 4 and 5 turn the wheel one notch
// up and down).
QStringList RealClickAt(const QWidget& widget, QPoint point, int button = 1);

// Switches the X server's keyboard layout (setxkbmap: "us", "latam", "es").
// The server keeps it for every later client until it is switched back.
void UseKeyboardLayout(const QString& layout);

// The X server's keymap as it was when the object was made (xkbcomp), so
// that a test which switches layouts leaves the user's own as it found it.
class SavedKeymap {
 public:
  SavedKeymap();
  void Restore() const;

 private:
  QTemporaryDir folder_;
};

// Delivers text as a dead key or an input method commits it.
void CommitText(const QString& text);

// Pastes text into the focused widget as a user does: through the clipboard
// and Ctrl+V.
void PasteText(const QString& text);

// Presses key in the focused widget and lets the window handle everything
// that the press queued, repaints included; returns the milliseconds it took.
qint64 MillisecondsToPressKey(Qt::Key key);

// The top-level windows of the program that are on the screen.
QList<QWindow*> VisibleTopLevelWindows();

// What the user can see in window's controls: every named text box, date
// picker and list as "name=value", and which control has the focus.
QStringList ControlStates(const QWidget& window);

// While an object lives, the desktop finds no browser to start: PATH holds
// only an empty folder, so neither xdg-open nor any known browser is found,
// and BROWSER names a program that does not exist.
class NoBrowserAvailable {
 public:
  NoBrowserAvailable();
  ~NoBrowserAvailable();
  NoBrowserAvailable(const NoBrowserAvailable&) = delete;
  NoBrowserAvailable& operator=(const NoBrowserAvailable&) = delete;

 private:
  struct Saved {
    const char* name;
    bool wasSet;
    QByteArray value;
  };
  QTemporaryDir emptyFolder_;
  QList<Saved> saved_;
};

// Clicks window's web link while no browser can be started, and lists what
// the click changed: other windows, popups, the activation, the controls'
// states. The empty text when nothing changed.
QString ChangesFromWebLinkClickWithoutBrowser(QWidget& window);

// Types each text into the focused control and moves on with Tab, as a user
// filling in a form does.
void FillInWithTab(const QStringList& texts);

// Clicks into the date picker's text on the first character of the section
// that starts at character position (0 day, 3 month, 6 year in dd/MM/yyyy).
void ClickDateSection(QAbstractSpinBox& picker, int position);

// The point just after the first character of the date picker's section that
// starts at character position (0 day, 3 month, 6 year in dd/MM/yyyy), in
// the picker's text.
QPoint DateSectionPoint(const QAbstractSpinBox& picker, int position);

// Carries out steps, separated by ", ", as a user at the date picker does,
// with real key presses and clicks on the X server: "Tab", "Shift+Tab" and
// "Ctrl+A" pressed where the focus is, "click day", "click month" or "click
// year" on that section of picker, "pause" for longer than a double click
// takes, and anything else typed as text.
void DriveDatePicker(QAbstractSpinBox& picker, const QString& steps);

// The names of the controls that the focus visits from where it is, then
// after each of presses Tab (or Shift+Tab) presses.
QStringList FocusVisits(const QWidget& window, int presses, bool backward);

// The https addresses that the desktop is asked to open while act runs; no
// browser is started.
QList<QUrl> UrlsOpenedDuring(const std::function<void()>& act);

}  // namespace claves::testing

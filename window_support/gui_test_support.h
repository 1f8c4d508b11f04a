// Test helpers that show a window with the keyboard focus and drive its
// focused widget with key events, as the X server delivers them.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace claves::testing {

// Shows window and gives it the keyboard focus, as a window manager would;
// false when the X server did not activate it in time.
[[nodiscard]] bool ShowActive(QWidget& window);

// Types text into the focused widget one character at a time
// (QTest::keyClicks accepts ASCII text only).
void TypeText(const QString& text);

// Presses and releases key, with modifiers, in the focused widget.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Delivers text as a dead key or an input method commits it.
void CommitText(const QString& text);

}  // namespace claves::testing

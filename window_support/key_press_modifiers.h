// Which key presses type their text, for the name boxes and the date picker
// alike, and the modifiers of the last key press the X server sent. An input
// method (the compose tables of dead keys among them) turns a key press into
// a commit before the window sees that press, so the commit alone does not
// tell whether Alt or Ctrl was held.
#pragma once

#include <QString>
#include <Qt>

namespace claves {

// TypesItsText() tells whether a key press with printable text types that
// text: a plain or shifted key does, and so does AltGr, which the X server
// reports as the group switch (and other platforms as Ctrl+Alt giving a
// character other than the letter of key, its Qt::Key); a key held with
// Alt, Ctrl or Meta does not.
bool TypesItsText(Qt::KeyboardModifiers modifiers, int key, const QString& text);

// Starts watching the X server's key presses; the first call must come
// after the application object exists. Does nothing off X11.
void WatchKeyPressModifiers();

// Alt (Mod1), Ctrl, Meta (Mod4) and AltGr (Mod5, as the group switch) held
// at the last key press while no key has been let go since; none before the
// first press or off X11.
Qt::KeyboardModifiers ModifiersOfLastKeyPress();

}  // namespace claves

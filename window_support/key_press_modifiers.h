// The modifiers of the last key press the X server sent. An input method
// (the compose tables of dead keys among them) turns a key press into a
// commit before the window sees that press, so the commit alone does not
// tell whether Alt or Ctrl was held.
#pragma once

#include <Qt>

namespace claves {

// Starts watching the X server's key presses; the first call must come
// after the application object exists. Does nothing off X11.
void WatchKeyPressModifiers();

// Alt (Mod1), Ctrl, Meta (Mod4) and AltGr (Mod5, as the group switch) held
// at the last key press while no key has been let go since; none before the
// first press or off X11.
Qt::KeyboardModifiers ModifiersOfLastKeyPress();

}  // namespace claves

// The Spanish (Mexico) locale of all three programs: Qt Core only, so that
// the command line shares it with the windows.
#pragma once

class QCoreApplication;

namespace claves {

// UseSpanishMexico() makes Spanish (Mexico) the default locale, whatever the
// environment's, and installs Qt's own Spanish messages (the option parser's,
// the text boxes' context menus) when its translations are installed.
void UseSpanishMexico(QCoreApplication& app);

}  // namespace claves

// What both programs set up before they build their window.
#pragma once

class QApplication;

namespace claves {

// SetUpApplication() makes the interface Spanish (Mexico): dates, the
// calendar popup and, when Qt's Spanish translations are installed, the text
// boxes' context menus. It also sets the program's version, and the widget
// style that shows the focus on every control (FocusRingStyle).
void SetUpApplication(QApplication& app);

}  // namespace claves

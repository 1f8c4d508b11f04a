// The banner at the top of both windows: emblem, brand caption, tagline and
// the web link.
#pragma once

class QWidget;

namespace claves {

// Adds Image1, lblvesk(0), lblvesk(1) and lblweb to window.
void AddBanner(QWidget& window);

}  // namespace claves

#include "application_setup.h"

#include <QApplication>

#include "build_settings.h"
#include "focus_ring_style.h"
#include "spanish_locale.h"

namespace claves {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
  // The environment's locale is not used: the windows are Spanish everywhere.
  UseSpanishMexico(app);
  QApplication::setStyle(new FocusRingStyle);
}

}  // namespace claves

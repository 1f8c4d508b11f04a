#include "application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "build_settings.h"

namespace claves {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
  // The environment's locale is not used: the windows are Spanish everywhere.
  const QLocale spanishMexico(QLocale::Spanish, QLocale::Mexico);
  QLocale::setDefault(spanishMexico);
  auto* translator = new QTranslator(&app);
  if (translator->load(spanishMexico, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace claves

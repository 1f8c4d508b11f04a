/*
 * Makes Mexican Spanish the default locale and installs Qt's own translations for it, with a
 * translator that app owns.
 */
#include "spanish_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace claves {

void UseSpanishMexico(QCoreApplication& app) {
  const QLocale spanishMexico(QLocale::Spanish, QLocale::Mexico);
  QLocale::setDefault(spanishMexico);
  auto* translator = new QTranslator(&app);
  if (translator->load(spanishMexico, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    // Without a matching translation file Qt's built-in texts stay untranslated, but the default
    // locale still applies.
    delete translator;
  }
}

}  // namespace claves

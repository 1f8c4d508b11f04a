// The two programs' windows, made by name, for tests that check both alike.
#pragma once

#include <QString>
#include <memory>

#include "frm_CURP.h"
#include "frm_RFC.h"

namespace claves::testing {

// MakeWindow() builds the window of program "morvik" or "taldor".
inline std::unique_ptr<KeyWindow> MakeWindow(const QString& program) {
  if (program == QLatin1String("morvik")) return std::make_unique<frm_CURP>();
  if (program == QLatin1String("taldor")) return std::make_unique<frm_RFC>();
  qFatal("no window for program %s", qPrintable(program));
}

// The name of the box that shows program's key.
inline QString ResultBoxName(const QString& program) {
  return program == QLatin1String("taldor") ? QStringLiteral("TxtRFC") : QStringLiteral("txtCURP");
}

}  // namespace claves::testing

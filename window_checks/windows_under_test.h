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

}  // namespace claves::testing

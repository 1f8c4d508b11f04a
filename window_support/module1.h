// Module1: hands a web address to the desktop.
#pragma once

#include <QString>

namespace claves::Module1 {

// OpenWebPage() asks the desktop to open address in the user's browser and
// returns at once; whether it opens or not, nothing is reported.
void OpenWebPage(const QString& address);

}  // namespace claves::Module1

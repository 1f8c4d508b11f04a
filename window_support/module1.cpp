#include "module1.h"

#include <QDesktopServices>
#include <QUrl>

namespace claves::Module1 {

void OpenWebPage(const QString& address) {
  // The outcome is deliberately unused: a missing browser or a bad address
  // leaves the window as it was.
  static_cast<void>(QDesktopServices::openUrl(QUrl(address)));
}

}  // namespace claves::Module1

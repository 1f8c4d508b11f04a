#include "window_assets.h"

#include <QString>

namespace claves {

QPixmap BrandEmblem() { return QPixmap(QStringLiteral(":/window_support/emblem.xpm")); }

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap(QStringLiteral(":/window_support/icon16.xpm")));
  icon.addPixmap(BrandEmblem());
  return icon;
}

QCursor PointingHandCursor() {
  constexpr int HotSpotColumn = 12;
  constexpr int HotSpotRow = 2;
  return QCursor(QPixmap(QStringLiteral(":/window_support/hand_cursor.xpm")), HotSpotColumn,
                 HotSpotRow);
}

}  // namespace claves

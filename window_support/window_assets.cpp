#include "window_assets.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QString>

namespace claves {
namespace {

// A picture built into the program, read with the format its name gives
// rather than by asking every image plugin, and decoded once.
QPixmap BuiltInPicture(const QString& name) {
  const QString path = QStringLiteral(":/window_support/") + name;
  QPixmap picture;
  if (QPixmapCache::find(path, &picture)) return picture;
  QImageReader reader(path, name.section(u'.', -1).toLatin1());
  reader.setAutoDetectImageFormat(false);
  picture = QPixmap::fromImage(reader.read());
  QPixmapCache::insert(path, picture);
  return picture;
}

// Screens scaled by 1.5 or more get pictures drawn at twice the size, so that
// nothing is blown up into a blur.
bool ScaledScreen() { return qGuiApp->devicePixelRatio() >= 1.5; }

}  // namespace

// The emblem is the window icon's 32-pixel picture; its 48- and 64-pixel
// pictures serve screens at 1.5 and 2 times the size.
QPixmap BrandEmblem() { return WindowIcon().pixmap(QSize(32, 32), qGuiApp->devicePixelRatio()); }

QIcon WindowIcon() {
  QIcon icon;
  for (const char* picture : {"icon16.xpm", "emblem.xpm", "emblem48.png", "emblem64.png"})
    icon.addPixmap(BuiltInPicture(QString::fromLatin1(picture)));
  return icon;
}

// Qt's X11 platform takes the hot spot in the picture's own pixels, so the
// picture drawn twice the size has it twice as far in.
QCursor PointingHandCursor() {
  constexpr int HotSpotColumn = 12;
  constexpr int HotSpotRow = 2;
  if (!ScaledScreen()) {
    return QCursor(BuiltInPicture(QStringLiteral("hand_cursor.xpm")), HotSpotColumn, HotSpotRow);
  }
  QPixmap hand = BuiltInPicture(QStringLiteral("hand_cursor@2x.xpm"));
  hand.setDevicePixelRatio(2);
  return QCursor(hand, 2 * HotSpotColumn, 2 * HotSpotRow);
}

}  // namespace claves

// The pictures that both windows share, built into the programs as a Qt
// resource.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace claves {

// The 32 x 32 brand emblem, transparent around its disc.
QPixmap BrandEmblem();

// The window icon, with a 16 x 16 and a 32 x 32 picture.
QIcon WindowIcon();

// A 32 x 32 pointing hand whose hot spot is the tip of the index finger.
QCursor PointingHandCursor();

}  // namespace claves

/*
 * Builds the banner out of child widgets of the window: an emblem, then three labels that share
 * one left edge and differ in top, font and text.
 */
#include "banner.h"

#include <QLabel>

#include "build_settings.h"
#include "web_link_label.h"
#include "window_assets.h"
#include "window_fonts.h"
#include "window_layout.h"

namespace claves {
namespace {

void AddBannerLabel(QLabel* label, const char* name, int topTwips, const QFont& font) {
  // The emblem ends at 120 + 480 = 600 twips, which leaves a gap of 120 before the labels.
  constexpr int LabelLeftTwips = 720;
  label->setFont(font);
  PlaceLabel(*label, QString::fromLatin1(name), LabelLeftTwips, topTwips);
}

}  // namespace

void AddBanner(QWidget& window) {
  // The window is the emblem's parent and deletes it, so no pointer is kept.
  auto* emblem = new QLabel(&window);
  emblem->setPixmap(BrandEmblem());
  PlaceControl(*emblem, QStringLiteral("Image1"), 120, 120, 480, 480);

  QFont captionFont = ArialFont(12);
  captionFont.setBold(true);
  AddBannerLabel(new QLabel(QStringLiteral("Quorvane"), &window), "lblvesk(0)", 120, captionFont);
  AddBannerLabel(new QLabel(QStringLiteral("Sus claves personales, listas para copiar"), &window),
                 "lblvesk(1)", 360, TahomaFont(8.25));

  QFont linkFont = TahomaFont(8.25);
  linkFont.setUnderline(true);
  AddBannerLabel(new WebLinkLabel(QString::fromUtf8(LinkCaption), QString::fromUtf8(LinkTarget),
                                  &window),
                 "lblweb", 540, linkFont);
}

}  // namespace claves

/*
 * Shows a caption as a dark blue link that opens its target on a left click, and presents it to
 * assistive technology as a link. The first label constructed installs an accessibility factory,
 * through which Qt gets the adapter for such labels. The adapter's press action and the mouse
 * release both end in the label's Open(), which hands the stored target to Module1.
 */
#include "web_link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

#include "module1.h"
#include "window_assets.h"

namespace claves {
namespace {

// What assistive technology sees of the label: a link, named by its caption,
// whose one action, the press, opens the target.
class AccessibleWebLink : public QAccessibleWidget {
 public:
  explicit AccessibleWebLink(WebLinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the widget wins; only an empty one falls back to the caption.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State linkState = QAccessibleWidget::state();
    linkState.linked = true;
    return linkState;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) Label()->Open();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const WebLinkLabel* Label() const { return static_cast<const WebLinkLabel*>(widget()); }
};

// Qt offers objects of other classes here too; null leaves those to other factories.
QAccessibleInterface* AccessibleWebLinkFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<WebLinkLabel*>(object);
  return label ? new AccessibleWebLink(label) : nullptr;
}

}  // namespace

WebLinkLabel::WebLinkLabel(const QString& caption, const QString& target, QWidget* parent)
    : QLabel(caption, parent), target_(target) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AccessibleWebLinkFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(palette);
  setCursor(PointingHandCursor());
}

void WebLinkLabel::Open() const { Module1::OpenWebPage(target_); }

// A click is a left press and release over the label.
void WebLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The widget that took the press also gets the release, even outside its rectangle, so dragging
  // off the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Open();
}

}  // namespace claves

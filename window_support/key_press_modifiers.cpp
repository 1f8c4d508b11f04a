#include "key_press_modifiers.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

namespace claves {
namespace {

// Seen before Qt hands the press to the input method; lets every event pass.
class KeyPressWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7F;
    // Forgotten once a key is let go, so a later commit that no key press
    // made (a mouse pick from an input method's list) is not judged by it.
    if (kind == XCB_KEY_PRESS) state = static_cast<const xcb_key_press_event_t*>(message)->state;
    if (kind == XCB_KEY_RELEASE) state = 0;
    return false;
  }

  uint16_t state = 0;
};

KeyPressWatch& Watch() {
  static KeyPressWatch* const watch = [] {
    auto* installed = new KeyPressWatch;  // lives as long as the program
    QCoreApplication::instance()->installNativeEventFilter(installed);
    return installed;
  }();
  return *watch;
}

}  // namespace

bool TypesItsText(Qt::KeyboardModifiers modifiers, int key, const QString& text) {
  if (modifiers & Qt::GroupSwitchModifier) return true;
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  if (held == Qt::NoModifier) return true;
  // Ctrl+Alt stands for AltGr only where it gives a character other than the
  // key's own: Ctrl+Alt+X giving x is a shortcut, AltGr+Q giving @ is typing.
  if (held == (Qt::AltModifier | Qt::ControlModifier)) {
    return text.size() != 1 || text[0].toUpper().unicode() != key;
  }
  return false;
}

void WatchKeyPressModifiers() { Watch(); }

Qt::KeyboardModifiers ModifiersOfLastKeyPress() {
  const uint16_t state = Watch().state;
  Qt::KeyboardModifiers modifiers;
  if (state & XCB_MOD_MASK_CONTROL) modifiers |= Qt::ControlModifier;
  if (state & XCB_MOD_MASK_1) modifiers |= Qt::AltModifier;
  if (state & XCB_MOD_MASK_4) modifiers |= Qt::MetaModifier;
  if (state & XCB_MOD_MASK_5) modifiers |= Qt::GroupSwitchModifier;
  return modifiers;
}

}  // namespace claves

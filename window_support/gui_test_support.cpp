#include "gui_test_support.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace claves::testing {
namespace {

QWidget* FocusedWidget() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) qFatal("no widget has the keyboard focus");
  return focused;
}

// The key code of a typed character: its capital for Latin-1 letters, as a
// keyboard reports it.
Qt::Key KeyOf(QChar character) {
  const char16_t capital = character.toUpper().unicode();
  return capital <= 0xFF ? static_cast<Qt::Key>(capital) : Qt::Key_unknown;
}

}  // namespace

QString FocusedControlName(const QWidget& window) {
  for (const QWidget* w = window.focusWidget(); w && w != &window; w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      return w->objectName();
    }
  }
  return {};
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeText(const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, FocusedWidget(), KeyOf(character), QString(character),
                        Qt::NoModifier);
  }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FocusedWidget(), key, modifiers);
}

namespace {

// Runs an X tool to its end; a tool that fails leaves the test without its
// keys or layout, so it ends the run.
void RunXTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedChannels);
  tool.start(program, arguments);
  if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0)
    qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
}

}  // namespace

void PressRealKeys(const QStringList& keys) {
  RunXTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "15"} + keys);
}

void UseKeyboardLayout(const QString& layout) {
  RunXTool(QStringLiteral("setxkbmap"), {layout});
}

SavedKeymap::SavedKeymap() {
  if (!folder_.isValid()) qFatal("no temporary folder for the keymap");
  RunXTool(QStringLiteral("xkbcomp"),
           {"-w", "0", qEnvironmentVariable("DISPLAY"), folder_.filePath("keymap.xkb")});
}

void SavedKeymap::Restore() const {
  RunXTool(QStringLiteral("xkbcomp"),
           {"-w", "0", folder_.filePath("keymap.xkb"), qEnvironmentVariable("DISPLAY")});
}

void CommitText(const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(FocusedWidget(), &commit);
}

void PasteText(const QString& text) {
  QApplication::clipboard()->setText(text);
  PressKey(Qt::Key_V, Qt::ControlModifier);
}

qint64 MillisecondsToPressKey(Qt::Key key) {
  QElapsedTimer timer;
  timer.start();
  PressKey(key);
  QCoreApplication::processEvents();
  return timer.elapsed();
}

QList<QWindow*> VisibleTopLevelWindows() {
  QList<QWindow*> visible;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible()) visible << window;
  }
  return visible;
}

QStringList ControlStates(const QWidget& window) {
  QStringList states;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
      states << name + '=' + box->text();
    } else if (const auto* picker = qobject_cast<const QAbstractSpinBox*>(control)) {
      states << name + '=' + picker->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
      states << name + '=' + QString::number(list->currentIndex());
    }
  }
  states << "focus=" + FocusedControlName(window);
  return states;
}

NoBrowserAvailable::NoBrowserAvailable() {
  if (!emptyFolder_.isValid()) qFatal("no temporary folder for an empty PATH");
  for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
    saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  qputenv("PATH", QFile::encodeName(emptyFolder_.path()));
  qputenv("BROWSER", QFile::encodeName(emptyFolder_.filePath("no-such-browser")));
  qunsetenv("DEFAULT_BROWSER");
}

NoBrowserAvailable::~NoBrowserAvailable() {
  for (const Saved& variable : saved_) {
    if (variable.wasSet) {
      qputenv(variable.name, variable.value);
    } else {
      qunsetenv(variable.name);
    }
  }
}

QString ChangesFromWebLinkClickWithoutBrowser(QWidget& window) {
  const QStringList before = ControlStates(window);
  const QList<QWindow*> windows = VisibleTopLevelWindows();
  // Qt's own note on the error stream shows that the click reached the
  // desktop's open operation and that nothing could be started.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect a web browser"));
  {
    NoBrowserAvailable noBrowser;
    QTest::mouseClick(Find(window, "lblweb"), Qt::LeftButton);
    QTest::qWait(300);
  }
  QStringList changes;
  if (VisibleTopLevelWindows() != windows) changes << QStringLiteral("other windows appeared");
  if (QApplication::activeModalWidget()) changes << QStringLiteral("a modal widget is active");
  if (QApplication::activePopupWidget()) changes << QStringLiteral("a popup is open");
  if (!window.isActiveWindow()) changes << QStringLiteral("the window lost the activation");
  const QStringList after = ControlStates(window);
  if (after != before) changes << QStringLiteral("controls now: ") + after.join(QStringLiteral(", "));
  return changes.join(QStringLiteral("; "));
}

void FillInWithTab(const QStringList& texts) {
  for (const QString& text : texts) {
    TypeText(text);
    PressKey(Qt::Key_Tab);
  }
}

void ClickDateSection(QAbstractSpinBox& picker, int position) {
  auto* text = picker.findChild<QLineEdit*>();
  if (!text) qFatal("the date picker has no text");
  // The point where the cursor would land just after the section's first
  // character, found as the line edit itself places the cursor.
  const int y = text->height() / 2;
  for (int x = 0; x < text->width(); ++x) {
    if (text->cursorPositionAt(QPoint(x, y)) == position + 1) {
      QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
      return;
    }
  }
  qFatal("no point of the date picker's text lies in its section at %d", position);
}

void DriveDatePicker(QAbstractSpinBox& picker, const QString& steps) {
  for (const QString& step : steps.split(QStringLiteral(", "))) {
    if (step == QLatin1String("Tab")) {
      PressKey(Qt::Key_Tab);
    } else if (step == QLatin1String("Shift+Tab")) {
      PressKey(Qt::Key_Backtab);
    } else if (step == QLatin1String("Ctrl+A")) {
      PressKey(Qt::Key_A, Qt::ControlModifier);
    } else if (step == QLatin1String("click day")) {
      ClickDateSection(picker, 0);
    } else if (step == QLatin1String("click month")) {
      ClickDateSection(picker, 3);
    } else if (step == QLatin1String("click year")) {
      ClickDateSection(picker, 6);
    } else {
      TypeText(step);
    }
  }
}

QStringList FocusVisits(const QWidget& window, int presses, bool backward) {
  QStringList visited{FocusedControlName(window)};
  for (int i = 0; i < presses; ++i) {
    PressKey(backward ? Qt::Key_Backtab : Qt::Key_Tab);
    visited << FocusedControlName(window);
  }
  return visited;
}

namespace {

// Records the addresses that the desktop is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

QList<QUrl> UrlsOpenedDuring(const std::function<void()>& act) {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  act();
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  return recorder.opened;
}

}  // namespace claves::testing

#include "gui_test_support.moc"

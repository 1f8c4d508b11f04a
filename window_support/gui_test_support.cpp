/*
 * Drives a window as a user would and reports the state it is left in. Input takes two routes: Qt
 * events sent straight to the focused widget, or xdotool input that passes through the X server
 * and reaches the program only when its event loop runs. On the first route the window has to hold
 * the focus already, which ShowActive arranges. A missing focus or a failed tool ends the run
 * through qFatal, so callers get no error to check.
 */
#include "gui_test_support.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStyleHints>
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
  // Qt's key codes equal the Latin-1 codes of the capitals: a gives 0x41, Qt::Key_A. The capital
  // of ÿ lies at 0x178, beyond Latin-1, so it gives Key_unknown, and TypeText still sends the
  // character itself as the event's text.
  const char16_t capital = character.toUpper().unicode();
  return capital <= 0xFF ? static_cast<Qt::Key>(capital) : Qt::Key_unknown;
}

}  // namespace

QString FocusedControlName(const QWidget& window) {
  // The window's own focus widget is known even while the window is inactive. The focus may sit on
  // an inner part, such as the line edit of a spin box, which Qt names with qt_; the climb then
  // finds the named control around it. The result is empty when there is none below the window.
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
  // Activation is only a request to the window system, so keys sent before it is granted could
  // find no focused widget.
  return QTest::qWaitForWindowActive(&window);
}

void TypeText(const QString& text) {
  for (const QChar character : text) {
    // The focus is looked up anew for each character, so the text follows a focus that moves
    // during typing.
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
  // A tool that could not start also fails here, as does one still running after ten seconds. The
  // wait does not run the program's event loop, so input sent by the tool stays queued until the
  // test next handles events.
  if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0)
    qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
}

}  // namespace

void PressRealKeys(const QStringList& keys) {
  // Returns once the keys are sent, not once they are handled; SendRealInput is the one that
  // waits.
  RunXTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "15"} + keys);
}

namespace {

// Counts the releases of Shift that the program handles.
class ShiftReleases : public QObject {
 public:
  int seen = 0;

 protected:
  // Returning false lets the event go on to its receiver, so counting changes nothing in the
  // program.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat())
      ++seen;
    return false;
  }
};

}  // namespace

void SendRealInput(const QStringList& xdotoolCommands) {
  // A click soon after the last one, where the pointer still is, would be a
  // double click: each run's first click waits until it cannot be.
  static QElapsedTimer sinceLastClick;
  QStringList commands = xdotoolCommands;
  if (commands.contains(QStringLiteral("click"))) {
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
    // The timer is invalid until a first click has been sent, and that one needs no wait. With a
    // double-click interval of 400 ms and 200 ms gone, the run starts by sleeping 0.25 s.
    if (sinceLastClick.isValid() && sinceLastClick.elapsed() < interval)
      commands = QStringList{"sleep", QString::number((interval - sinceLastClick.elapsed()) / 1000.0)} + commands;
  }
  ShiftReleases releases;
  QCoreApplication::instance()->installEventFilter(&releases);
  // The added Shift types nothing and marks the end: the X server keeps the order, so its release
  // arrives after the input sent before it. The filter is installed earlier so that the release
  // cannot be missed.
  RunXTool(QStringLiteral("xdotool"), commands + QStringList{"key", "--delay", "15", "shift"});
  if (commands.contains(QStringLiteral("click"))) sinceLastClick.start();
  // Releases reach each widget on the way to the window: one seen is enough.
  QElapsedTimer waited;
  waited.start();
  while (releases.seen == 0 && waited.elapsed() < 10000) QTest::qWait(5);
  QCoreApplication::instance()->removeEventFilter(&releases);
  if (releases.seen == 0) qFatal("the program never saw the input sent to the X server");
}

QStringList RealKeysFor(const QString& text) {
  QStringList keys;
  for (const QChar c : text) {
    // xdotool takes key names, not characters: 9/3 becomes 9, slash, 3. ASCII letters and digits
    // are their own names.
    if (c == u'/') keys << QStringLiteral("slash");
    else if (c == u'-') keys << QStringLiteral("minus");
    else if (c == u'.') keys << QStringLiteral("period");
    else if (c == u' ') keys << QStringLiteral("space");
    else if (c.isLetterOrNumber() && c.unicode() < 0x80) keys << QString(c);
    else qFatal("no key name for %s", qPrintable(QString(c)));
  }
  return keys;
}

QStringList RealClickAt(const QWidget& widget, QPoint point, int button) {
  // xdotool moves the pointer in screen coordinates, while point is relative to the widget.
  const QPoint global = widget.mapToGlobal(point);
  return {"mousemove", QString::number(global.x()), QString::number(global.y()),
          "click", QString::number(button)};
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
  // xkbcomp takes its source first and its destination second, so this is the constructor's call
  // with the file and the display exchanged.
  RunXTool(QStringLiteral("xkbcomp"),
           {"-w", "0", folder_.filePath("keymap.xkb"), qEnvironmentVariable("DISPLAY")});
}

void CommitText(const QString& text) {
  QInputMethodEvent commit;
  // The text arrives as from an input method, without key events, so it may hold characters that
  // the keyboard layout lacks.
  commit.setCommitString(text);
  QApplication::sendEvent(FocusedWidget(), &commit);
}

void PasteText(const QString& text) {
  // This replaces what the clipboard held, and nothing puts it back.
  QApplication::clipboard()->setText(text);
  PressKey(Qt::Key_V, Qt::ControlModifier);
}

qint64 MillisecondsToPressKey(Qt::Key key) {
  QElapsedTimer timer;
  timer.start();
  PressKey(key);
  // Events that the key press left in the queue, such as repaints, belong to the measured time.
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
    // Qt's inner widgets are skipped; otherwise the line edit inside a picker would be listed
    // beside the picker itself.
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
  // Saved before the first change, with a flag for each, since qgetenv returns an empty value both
  // for an empty variable and for one not set.
  for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
    saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  // With an empty folder as PATH, neither a desktop opener nor a browser can be found by name.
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
    // The block ends the object's life, and so restores the environment, before the states are
    // compared. The wait inside it gives a window or message box time to appear.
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
  // An empty result means that the click changed nothing that is checked here.
  return changes.join(QStringLiteral("; "));
}

void FillInWithTab(const QStringList& texts) {
  for (const QString& text : texts) {
    TypeText(text);
    PressKey(Qt::Key_Tab);
  }
}

QPoint DateSectionPoint(const QAbstractSpinBox& picker, int position) {
  auto* text = picker.findChild<QLineEdit*>();
  if (!text) qFatal("the date picker has no text");
  // The point where the cursor would land just after the section's first
  // character, found as the line edit itself places the cursor.
  const int y = text->height() / 2;
  for (int x = 0; x < text->width(); ++x) {
    // The scan stops at the leftmost x that gives this cursor position. For the month, at 3, it
    // looks for 4, which lies within the section, since 3 is the edge it shares with the
    // separator. The point is mapped to the picker because RealClickAt starts from the picker's
    // coordinates.
    if (text->cursorPositionAt(QPoint(x, y)) == position + 1) return text->mapTo(&picker, QPoint(x, y));
  }
  qFatal("no point of the date picker's text lies in its section at %d", position);
}

void DriveDatePicker(QAbstractSpinBox& picker, const QString& steps) {
  QStringList input;
  for (const QString& step : steps.split(QStringLiteral(", "))) {
    if (step == QLatin1String("Tab")) {
      input << "key" << "Tab";
    } else if (step == QLatin1String("Shift+Tab")) {
      input << "key" << "shift+Tab";
    } else if (step == QLatin1String("Ctrl+A")) {
      input << "key" << "ctrl+a";
    } else if (step == QLatin1String("pause")) {
      // Long enough that the next click is no double click.
      input << "sleep" << QString::number((QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100) / 1000.0);
    } else if (step.startsWith(QLatin1String("click "))) {
      // The offsets fit a text of the form 01/01/1980: the day starts at 0, the month at 3, the
      // year at 6.
      const int position = step == QLatin1String("click day") ? 0 : step == QLatin1String("click month") ? 3 : 6;
      input << RealClickAt(picker, DateSectionPoint(picker, position));
    } else {
      input << "key" << "--delay" << "15" << RealKeysFor(step);
    }
  }
  // All steps go in one xdotool run, so click points are computed from the picker as it was before
  // the first step.
  SendRealInput(input);
}

QStringList FocusVisits(const QWidget& window, int presses, bool backward) {
  // The list starts with the control focused at the outset, so it has presses + 1 names.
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
  // The slot is called by name, which is why UrlRecorder needs Q_OBJECT. Only https addresses are
  // caught; other schemes still go to the desktop.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  act();
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  return recorder.opened;
}

}  // namespace claves::testing

#include "gui_test_support.moc"

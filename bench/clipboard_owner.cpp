// Holds COUNT characters on the X clipboard until it is ended, as another
// program that the user copied from would: ordinary words, "robledo " over
// and over, cut to COUNT. Prints "ready" once the clipboard is its own.
//
// Usage: clipboard_owner COUNT
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s COUNT\n", argv[0]);
    return 2;
  }
  const qsizetype count = std::atoll(argv[1]);
  QString text = QStringLiteral("robledo ").repeated(count / 8 + 1);
  text.truncate(count);
  QApplication::clipboard()->setText(text);
  QTimer::singleShot(0, [] {
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return QApplication::exec();
}

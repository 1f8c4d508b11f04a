// lote: opens the input and the output, settles the input's encoding, and
// hands both to the list writer; reports rows, progress and errors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "command_line.h"
#include "csv_keys.h"
#include "progress_line.h"
#include "replacing_file.h"

namespace claves {
namespace {

const char* const ListHelp = R"(Uso: claves lote [ENTRADA] [-o SALIDA]

Lee una lista CSV y la escribe con dos columnas más, curp y rfc. Las columnas
se buscan por el nombre de la cabecera, en mayúsculas o minúsculas: paterno,
materno, nombre, nacimiento, sexo, entidad; las demás pasan sin cambios. Sin
columna sexo no hay columna curp. Separador (coma, punto y coma o tabulador),
UTF-8 con o sin BOM, o Windows-1252: como en la entrada.

  ENTRADA             el archivo CSV; sin él, o con -, la entrada estándar
  -o, --salida SALIDA el archivo que escribir, completo al terminar (nunca la
                      propia entrada); sin él, la salida estándar
  -h, --help          muestra esta ayuda

Cada fila con un problema se nombra en la salida de errores por su línea (la
cabecera es la 1). Sale con 0 si todas las filas dan sus claves, con 1 si
alguna no, y con 2 si la entrada no se puede leer.)";

constexpr std::size_t ReadSize = 1 << 20;

// Reads a descriptor through QFile, which retries interrupted reads.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) {
    file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
  }
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    if (!file_.isOpen()) return -1;
    return static_cast<std::ptrdiff_t>(file_.read(buffer, static_cast<qint64>(size)));
  }

 private:
  QFile file_;
};

class StandardOutput : public ByteSink {
 public:
  bool Write(std::string_view bytes) override { return WriteAll(STDOUT_FILENO, bytes); }
};

class FileOutput : public ByteSink {
 public:
  explicit FileOutput(ReplacingFile& file) : file_(file) {}
  bool Write(std::string_view bytes) override { return file_.Write(bytes); }

 private:
  ReplacingFile& file_;
};

// Rows' problems on standard error, and the progress bar when it is wanted.
class ErrorLines : public ListListener {
 public:
  ErrorLines(QString inputName, std::uint64_t totalBytes, bool withBar)
      : inputName_(std::move(inputName)), totalBytes_(totalBytes), withBar_(withBar) {}
  ~ErrorLines() override { ClearBar(); }

  void RowProblem(std::uint64_t line, std::string_view reason) override {
    ClearBar();
    PrintError(QStringLiteral("%1: línea %2: %3")
                   .arg(inputName_)
                   .arg(line)
                   .arg(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()))));
  }

  void Progress(std::uint64_t bytesRead, std::uint64_t rows) override {
    if (!withBar_) return;
    const auto now = std::chrono::steady_clock::now();
    if (barShown_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    const double seconds = std::chrono::duration<double>(now - started_).count();
    std::string line = "\r";
    line.append(ProgressLine(bytesRead, totalBytes_, rows, seconds, 30)).append("\033[K");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    barShown_ = true;
  }

 private:
  void ClearBar() {
    if (!barShown_) return;
    std::fputs("\r\033[K", stderr);
    barShown_ = false;
  }

  QString inputName_;
  std::uint64_t totalBytes_;
  bool withBar_, barShown_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now(), lastDrawn_;
};

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Reads the whole input once to learn whether it is valid UTF-8, and leaves
// a descriptor at its start: the file itself rewound, or, for a pipe, a
// temporary copy made on the way. -1 when it cannot be read.
int ReadForEncoding(int fd, bool seekable, bool& validUtf8, std::unique_ptr<std::FILE, int (*)(std::FILE*)>& copy) {
  const off_t start = seekable ? lseek(fd, 0, SEEK_CUR) : 0;
  if (!seekable) {
    copy.reset(std::tmpfile());
    if (!copy) return -1;
  }
  Utf8Validator validator;
  std::vector<char> buffer(ReadSize);
  FdSource source(fd);
  for (;;) {
    const std::ptrdiff_t got = source.Read(buffer.data(), buffer.size());
    if (got < 0) return -1;
    if (got == 0) break;
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    validator.Feed(bytes);
    if (copy && !WriteAll(fileno(copy.get()), bytes)) return -1;
  }
  validUtf8 = validator.Valid();
  const int readFrom = copy ? fileno(copy.get()) : fd;
  return lseek(readFrom, copy ? 0 : start, SEEK_SET) < 0 ? -1 : readFrom;
}

unsigned Workers() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1u, 8u);
}

}  // namespace

int RunListCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("salida")}, QString(),
                                 QStringLiteral("SALIDA"));
  parser.addOption(output);
  if (const int status = ParseCommand(parser, arguments, QString::fromUtf8(ListHelp)); status >= 0) return status;
  if (parser.positionalArguments().size() > 1) {
    PrintError(QStringLiteral("una sola entrada, no %1").arg(parser.positionalArguments().size()));
    return UsageError;
  }
  const QString inputPath = parser.positionalArguments().value(0, QStringLiteral("-"));
  const QString outputPath = parser.isSet(output) ? parser.value(output) : QStringLiteral("-");
  const bool fromStandardInput = inputPath == QLatin1String("-");
  const QString inputName = fromStandardInput ? QStringLiteral("entrada estándar") : inputPath;

  const int inputFd = fromStandardInput ? STDIN_FILENO : open(inputPath.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
  if (inputFd < 0) {
    PrintError(QStringLiteral("no se puede abrir «%1»: %2").arg(inputPath, ErrnoText()));
    return UsageError;
  }
  struct stat input {};
  fstat(inputFd, &input);
  const bool inputIsFile = S_ISREG(input.st_mode);

  if (outputPath != QLatin1String("-")) {
    struct stat existing {};
    if (stat(outputPath.toLocal8Bit().constData(), &existing) == 0 && existing.st_dev == input.st_dev &&
        existing.st_ino == input.st_ino) {
      PrintError(QStringLiteral("la salida «%1» es la misma entrada: escriba a otro archivo").arg(outputPath));
      return UsageError;
    }
  }

  bool validUtf8 = true;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> copy(nullptr, std::fclose);
  const int readFd = ReadForEncoding(inputFd, inputIsFile, validUtf8, copy);
  if (readFd < 0) {
    PrintError(QStringLiteral("no se puede leer «%1»: %2").arg(inputName, ErrnoText()));
    return UsageError;
  }
  if (!validUtf8) PrintError(QStringLiteral("%1 no es UTF-8 válido: se lee como Windows-1252").arg(inputName));

  std::unique_ptr<ReplacingFile> file;
  std::unique_ptr<ByteSink> sink;
  if (outputPath == QLatin1String("-")) {
    sink = std::make_unique<StandardOutput>();
  } else {
    file = std::make_unique<ReplacingFile>(outputPath.toLocal8Bit().toStdString());
    if (!file->IsOpen()) {
      PrintError(QStringLiteral("no se puede escribir junto a «%1»: %2")
                     .arg(outputPath, QString::fromLocal8Bit(file->error().c_str())));
      return UsageError;
    }
    sink = std::make_unique<FileOutput>(*file);
  }

  FdSource source(readFd);
  ListResult result;
  {
    ErrorLines listener(inputName, static_cast<std::uint64_t>(input.st_size), inputIsFile && isatty(STDERR_FILENO));
    result = WriteKeysForList(source, validUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252, *sink, listener,
                              Workers());
  }
  if (result.outcome == ListOutcome::Failed) {
    PrintError(QStringLiteral("%1: %2").arg(inputName, QString::fromUtf8(result.error.c_str())));
    return UsageError;
  }
  if (file && !file->Commit()) {
    PrintError(QStringLiteral("no se puede escribir «%1»: %2").arg(outputPath, QString::fromLocal8Bit(file->error().c_str())));
    return UsageError;
  }
  return result.outcome == ListOutcome::SomeRowsBad ? NoResult : Success;
}

}  // namespace claves

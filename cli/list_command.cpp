// lote: opens the input and the output, settles the input's encoding, feeds
// the list path with the input and works its batches out on several threads;
// tells the user of rows, progress, errors and the summary.
#include <fcntl.h>
#include <sys/ioctl.h>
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
#include "list_workers.h"
#include "output_target.h"
#include "progress_line.h"

namespace claves {
namespace {

const char* const ListHelp = R"(Uso: claves lote [ENTRADA] [-o SALIDA] [--sin-acentos] [--columna CAMPO=ENCABEZADO]...

Lee una lista CSV y la escribe con las claves de cada fila en las columnas
curp y rfc: las suyas, si la lista ya las tiene, o dos añadidas al final.
Las columnas se buscan por su encabezado, sin distinguir mayúsculas, acentos,
espacios, «_» ni «-»:

  paterno     apellido paterno, primer apellido, apellido1
  materno     apellido materno, segundo apellido, apellido2
  nombre      nombres, nombre(s)
  nacimiento  fecha de nacimiento, fecha nacimiento, fecha_nac
  sexo        género
  entidad     estado, entidad de nacimiento, lugar de nacimiento

Hacen falta paterno y nacimiento; sin sexo no hay CURP, y sin entidad las
CURP quedan de 15 caracteres. Las demás columnas pasan tal cual. La fecha, el
sexo y la entidad se leen como en claves curp. Separador (coma, punto y coma
o tabulador), fin de línea y codificación (UTF-8 con o sin BOM, Windows-1252,
UTF-16 con BOM): los de la entrada.

  ENTRADA                    el archivo CSV; sin él, o con -, la entrada estándar
  -o, --salida SALIDA        el archivo que escribir, completo al terminar (nunca
                             la propia entrada); un dispositivo o una tubería se
                             escriben directamente; sin él, la salida estándar
  --sin-acentos              lee Á É Í Ó Ú Ü de los nombres como A E I O U (la Ñ
                             se queda): para listas de nombres con acentos, que
                             la CURP y el RFC no llevan
  --columna CAMPO=ENCABEZADO la columna ENCABEZADO es CAMPO (paterno, materno,
                             nombre, nacimiento, sexo, entidad, curp o rfc); se
                             puede repetir
  -h, --help                 muestra esta ayuda

Cada fila que se queda sin alguna clave, o cuya clave no es válida o cambia,
se nombra en la salida de errores por su línea (la cabecera es la 1), hasta
20 por razón; al final, un resumen. Sale con 0 si todas las filas con datos
dan sus claves sin aviso, con 1 si no, y con 2 si la lista no se puede leer.)";

// One MiB per read, for the encoding pass and the working pass alike.
constexpr std::size_t ReadSize = 1 << 20;

// Reads a descriptor through QFile, which retries interrupted reads.
class Input {
 public:
  // DontCloseHandle leaves the descriptor with the caller, which matters because the first pass
  // ends before the same descriptor is read again. Unbuffered avoids a second copy beside the
  // caller's own large buffer.
  explicit Input(int fd) { file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle); }
  // Up to size bytes; 0 at the end, -1 on a read error.
  qint64 Read(char* buffer, std::size_t size) {
    return file_.isOpen() ? file_.read(buffer, static_cast<qint64>(size)) : -1;
  }

 private:
  QFile file_;
};

// Messages, the progress bar when it is wanted, and the summary in its
// place at the end, on standard error.
class Terminal {
 public:
  // The clock starts when the object is built, so the elapsed time leaves out the earlier encoding
  // pass.
  Terminal(std::uint64_t totalBytes, bool withBar) : totalBytes_(totalBytes), withBar_(withBar) {}
  ~Terminal() { ClearBar(); }

  // The bar is wiped first, or the message would be written over it. The next Progress call then
  // draws it again at once, since barShown_ is false.
  void Print(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    ClearBar();
    for (const std::string& line : lines) PrintError(line);
  }

  void Progress(std::uint64_t bytesRead, std::uint64_t rows) {
    if (!withBar_) return;
    const auto now = std::chrono::steady_clock::now();
    // At most ten drawings a second while the bar is visible. lastDrawn_ has no meaning before the
    // first one, and barShown_ keeps it from being read until then.
    if (barShown_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    // The width is asked each time: the bar follows a resized terminal.
    winsize size{};
    // Falls back to 80 columns when the terminal does not tell its width or gives zero.
    const int columns = ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
    // The carriage return goes back to the start of the line and the closing sequence erases what
    // a longer earlier bar left behind.
    std::string line = "\r";
    line.append(ProgressLine(bytesRead, totalBytes_, rows, Seconds(), columns)).append("\033[K");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    barShown_ = true;
  }

  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

 private:
  void ClearBar() {
    if (!barShown_) return;
    std::fputs("\r\033[K", stderr);
    barShown_ = false;
  }

  std::uint64_t totalBytes_;
  bool withBar_, barShown_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now(), lastDrawn_;
};

// Reads errno at the time of the call, so it has to come before any other call that could change
// it.
QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Reads the whole input once to settle its encoding, and leaves a
// descriptor at its start: the file itself rewound, or, for a pipe, a
// temporary copy made on the way. -1 when it cannot be read.
int ReadForEncoding(int fd, bool seekable, EncodingProbe& probe, std::unique_ptr<std::FILE, int (*)(std::FILE*)>& copy) {
  // Standard input may be a file that is already partly read, so the place where it stands is
  // remembered and restored, rather than going back to byte 0.
  const off_t start = seekable ? lseek(fd, 0, SEEK_CUR) : 0;
  if (!seekable) {
    // The temporary file vanishes when it is closed. The caller therefore has to keep copy alive
    // for as long as it reads from the returned descriptor.
    copy.reset(std::tmpfile());
    if (!copy) return -1;
  }
  std::vector<char> buffer(ReadSize);
  Input input(fd);
  // Runs to the end of the input, so with a pipe no output appears until its writer has finished.
  for (;;) {
    const qint64 got = input.Read(buffer.data(), buffer.size());
    if (got < 0) return -1;
    if (got == 0) break;
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    probe.Feed(bytes);
    // Writes straight to the descriptor, past the buffer of the FILE, so nothing needs flushing
    // before the same descriptor is rewound and read.
    if (copy && !WriteAll(fileno(copy.get()), bytes)) return -1;
  }
  const int readFrom = copy ? fileno(copy.get()) : fd;
  return lseek(readFrom, copy ? 0 : start, SEEK_SET) < 0 ? -1 : readFrom;
}

// Leaves one core for the thread that reads and feeds the list, with limits: 1 core gives 1
// worker, 4 give 3, and 16 give 8. hardware_concurrency() may return 0 when it cannot tell, which
// counts as one core.
unsigned Workers() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1u, 8u);
}

// The columns that --columna names; a usage error says what is wrong.
std::optional<std::vector<ColumnChoice>> ColumnChoices(const QStringList& values) {
  std::vector<ColumnChoice> choices;
  for (const QString& value : values) {
    const auto equals = value.indexOf(u'=');
    // equals > 0 turns down both a missing sign, where indexOf gives -1, and an empty CAMPO, where
    // it gives 0. "nombre=" has its sign at 6 and a size of 7, so the empty heading is refused as
    // well. Only the first sign splits, so a heading may contain others.
    const auto column = equals > 0 ? ColumnByName(value.left(equals).toStdU16String()) : std::nullopt;
    if (!column || equals + 1 == value.size()) {
      PrintError(QStringLiteral("«--columna %1»: se espera CAMPO=ENCABEZADO, con CAMPO paterno, materno, nombre, "
                                "nacimiento, sexo, entidad, curp o rfc")
                     .arg(value));
      return std::nullopt;
    }
    choices.push_back({*column, value.mid(equals + 1).toStdU16String()});
  }
  return choices;
}

}  // namespace

// Arguments and input are settled before the output is opened, so a wrong option or an input
// without a settled encoding ends the command before an OutputTarget exists. After that, reading
// and feeding happen in this function while ListWorkers works the batches out.
int RunListCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("salida")}, QString(),
                                  QStringLiteral("SALIDA"));
  const QCommandLineOption withoutAccents(QStringLiteral("sin-acentos"));
  const QCommandLineOption column(QStringLiteral("columna"), QString(), QStringLiteral("CAMPO=ENCABEZADO"));
  if (const int status = ParseCommand(parser, {output, withoutAccents, column}, arguments, QString::fromUtf8(ListHelp));
      status >= 0) {
    return status;
  }
  if (parser.positionalArguments().size() > 1) {
    PrintError(QStringLiteral("una sola entrada, no %1").arg(parser.positionalArguments().size()));
    return UsageError;
  }
  ListOptions options;
  options.withoutAccents = parser.isSet(withoutAccents);
  if (auto choices = ColumnChoices(parser.values(column))) {
    options.columns = std::move(*choices);
  } else {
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
  // Only a regular file can be rewound and has a size worth measuring progress against; anything
  // else goes through the temporary copy and gets no bar.
  const bool inputIsFile = S_ISREG(input.st_mode);

  if (outputPath != QLatin1String("-")) {
    struct stat existing {};
    // Device and inode together identify a file, so this also catches a link or another spelling
    // of the same path. An output that does not exist yet fails stat() and passes.
    if (inputIsFile && stat(outputPath.toLocal8Bit().constData(), &existing) == 0 && existing.st_dev == input.st_dev &&
        existing.st_ino == input.st_ino) {
      PrintError(QStringLiteral("la salida «%1» es la misma entrada: escriba a otro archivo").arg(outputPath));
      return UsageError;
    }
  }

  EncodingProbe probe;
  // Declared here so that it lasts until the function returns: for a pipe, readFd is this file's
  // descriptor.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> copy(nullptr, std::fclose);
  const int readFd = ReadForEncoding(inputFd, inputIsFile, probe, copy);
  if (readFd < 0) {
    PrintError(QStringLiteral("no se puede leer «%1»: %2").arg(inputName, ErrnoText()));
    return UsageError;
  }
  ListReport report(inputName.toStdString(), options.withoutAccents);
  const EncodingProbe::Verdict verdict = probe.Settle();
  if (!verdict.encoding) {
    PrintError(report.Line(verdict.error));
    return UsageError;
  }
  if (!verdict.note.empty()) PrintError(report.Line(verdict.note));

  // Stays null for standard output; the write, commit and error steps below all test for that.
  std::unique_ptr<OutputTarget> file;
  if (outputPath != QLatin1String("-")) {
    file = std::make_unique<OutputTarget>(outputPath.toLocal8Bit().toStdString());
    if (!file->IsOpen()) {
      PrintError(QStringLiteral("no se puede escribir «%1»: %2")
                     .arg(outputPath, QString::fromLocal8Bit(file->error().c_str())));
      return UsageError;
    }
  }
  const auto write = [&file](std::string_view bytes) { return file ? file->Write(bytes) : WriteAll(STDOUT_FILENO, bytes); };

  ListKeys keys(*verdict.encoding, options);
  Terminal terminal(static_cast<std::uint64_t>(input.st_size), inputIsFile && isatty(STDERR_FILENO));
  bool writeFailed = false;
  // Declared after write, report, terminal and writeFailed, which deliver uses by reference, so
  // the workers are destroyed while those still exist.
  std::unique_ptr<ListWorkers> workers;
  const auto deliver = [&](const BatchOutput& batch, std::uint64_t bytesRead) {
    // The assignment sets the flag and its negation returns false in one expression. Rows are
    // reported only once their bytes have been written.
    if (!write(batch.bytes)) return !(writeFailed = true);
    std::vector<std::string> lines;
    report.Add(batch, lines);
    terminal.Print(lines);
    terminal.Progress(bytesRead, report.Tally().rows);
    return true;
  };
  CsvBatch batch;
  // The start of the output has to be written before any batch is submitted, or rows could come
  // ahead of it. Called after each feed and once more after Finish().
  const auto takeWhatIsReady = [&] {
    if (const std::string start = keys.TakeStart(); !start.empty() && !write(start)) writeFailed = true;
    for (const std::string& note : keys.TakeNotes()) terminal.Print({report.Line(note)});
    while (!writeFailed && keys.TakeBatch(batch)) {
      // Created with the first batch, because the layout is known only once the header has been
      // read; a list that yields no batch never starts any workers.
      if (!workers) workers = std::make_unique<ListWorkers>(keys.Layout(), Workers(), deliver);
      // The batch is moved away and the emptied variable is filled again by the next TakeBatch.
      // The byte count travels with it, so the bar shows how far reading had come for that batch.
      workers->Submit(std::move(batch), keys.BytesFed());
    }
  };

  std::vector<char> buffer(ReadSize);
  Input source(readFd);
  bool readFailed = false;
  while (!keys.Failed() && !writeFailed) {
    const qint64 got = source.Read(buffer.data(), buffer.size());
    // Zero is the end of the input and a negative count an error; both leave the loop, and only
    // the error sets the flag.
    if (got <= 0) {
      readFailed = got < 0;
      break;
    }
    keys.Feed({buffer.data(), static_cast<std::size_t>(got)});
    takeWhatIsReady();
  }
  // After a read error Finish() is skipped, so a row cut off in the middle is not taken for the
  // last one.
  if (!readFailed) {
    keys.Finish();
    takeWhatIsReady();
  }
  // Comes before the errors are weighed, since batches still under way can fail to be delivered.
  // Without workers there was nothing to deliver, which counts as success.
  const bool allDelivered = !workers || workers->Finish();
  const double seconds = terminal.Seconds();

  QString error;
  // Each later test replaces the message of an earlier one, so when several things went wrong a
  // failed write is the one the user sees.
  if (readFailed) error = QStringLiteral("no se puede leer «%1»: %2").arg(inputName, ErrnoText());
  if (keys.Failed()) error = QString::fromStdString(report.Line(keys.Error()));
  if (workers && workers->OutOfMemory()) error = QStringLiteral("falta memoria para la lista");
  if (writeFailed || !allDelivered) error = QStringLiteral("no se puede escribir la salida");
  if (!error.isEmpty()) {
    terminal.Print({error.toStdString()});
    return UsageError;
  }
  // Reached only when no error was found, so an output file is never committed after a failed run.
  // Standard output has nothing to commit.
  if (file && !file->Commit()) {
    terminal.Print({QStringLiteral("no se puede escribir «%1»: %2")
                        .arg(outputPath, QString::fromLocal8Bit(file->error().c_str()))
                        .toStdString()});
    return UsageError;
  }
  // Printing clears the bar first, so the summary takes its place. The exit status depends on the
  // rows alone from here on: one row that is not good gives NoResult although the list was
  // written.
  terminal.Print(report.Summary(seconds));
  return report.AllRowsGood() ? Success : NoResult;
}

}  // namespace claves

// The built program run as a user runs it: arguments, standard input and
// files in, standard output, standard error, files and the exit status out.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run left behind: exit status, standard output and standard error, each captured whole.
// The status stays -1 when the pipes cannot be made, a value that no expectation in the tests
// uses, so such a run shows up as a mismatch.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs claves with args in folder, feeding input through a pipe.
Outcome RunClaves(const std::vector<std::string>& args, const std::string& input = "",
                  const fs::path& folder = fs::current_path()) {
  // One pipe per standard stream; in each pair index 0 is the read end and index 1 the write end.
  // The program gets in[0], out[1] and err[1], the test keeps the other three.
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0), dup2(out[1], 1), dup2(err[1], 2);
    // After dup2 the child closes all six originals. Were its copy of in[1] left open, the program
    // would hold a writer of its own standard input and would not see the end of it.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    // 127 marks a run that never reached the program, as in a shell; it also follows a failed
    // execv below. _exit skips the exit handlers and buffers that the child inherited from the
    // test process.
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(ClavesProgram)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(ClavesProgram, argv.data());
    _exit(127);
  }
  // The parent must drop the child's ends: as long as it held out[1] or err[1] itself, read would
  // not report the end of those streams and the loop below would not finish.
  close(in[0]), close(out[1]), close(err[1]);
  Outcome outcome;
  std::size_t written = 0;
  // With nothing to feed, standard input is closed at once, so a program that reads it meets the
  // end immediately instead of waiting. Runs without input therefore look like a run with an empty
  // standard input.
  if (input.empty()) close(in[1]);
  bool inOpen = !input.empty(), outOpen = true, errOpen = true;
  // The loop runs until both output streams have ended, not until the input is used up. Both are
  // polled together, because waiting on one alone could leave the program stuck on a full pipe of
  // the other. The list is rebuilt on each pass, so closed descriptors drop out of it.
  while (outOpen || errOpen) {
    std::vector<pollfd> fds;
    if (inOpen) fds.push_back({in[1], POLLOUT, 0});
    if (outOpen) fds.push_back({out[0], POLLIN, 0});
    if (errOpen) fds.push_back({err[0], POLLIN, 0});
    poll(fds.data(), fds.size(), -1);
    for (const pollfd& p : fds) {
      // Tests for any event, not just POLLIN: when the writer is gone poll may report POLLHUP
      // alone, and the read that follows must still happen to return 0 and mark the stream as
      // ended.
      if (p.revents == 0) continue;
      if (p.fd == in[1]) {
        const ssize_t n = write(in[1], input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        // Closing in[1] after the last byte is what tells the program that its input is over; a
        // command that reads to the end of standard input would otherwise not finish.
        if (n <= 0 || written == input.size()) close(in[1]), inOpen = false;
        continue;
      }
      char buffer[65536];
      const ssize_t n = read(p.fd, buffer, sizeof buffer);
      std::string& target = p.fd == out[0] ? outcome.out : outcome.err;
      if (n > 0) {
        target.append(buffer, static_cast<std::size_t>(n));
      } else {
        close(p.fd);
        (p.fd == out[0] ? outOpen : errOpen) = false;
      }
    }
  }
  // The program may end its output without having taken all of its input; the write end is then
  // still open here.
  if (inOpen) close(in[1]);
  int status = 0;
  waitpid(child, &status, 0);
  // A signal death becomes 128 plus the signal number, as shells report it: an abort (signal 6)
  // gives 134, which cannot be mistaken for the expected statuses 0, 1 and 2.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

// Reads the bytes as they are, so byte order marks, CR LF and Windows-1252 text survive for exact
// comparison. A file that cannot be opened reads as an empty string, with no error. On a FIFO it
// blocks until a writer has come and gone.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Fixture(const std::string& name) { return ReadFile(fs::path(FixtureFolder) / name); }

// Arguments in guillemets for the trace of a failing case, so that an empty or blank argument is
// still visible.
std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += " «" + arg + "»";
  return text;
}

// One command line with everything it must produce; the texts are compared in full, line ends
// included.
struct KeyCase {
  std::vector<std::string> args;
  int status;
  std::string out, err;
};

// Runs each case in a process of its own, without input, in the current folder. The checks are
// EXPECT, so a failing case does not keep the later ones from running, and the trace names the
// arguments at fault.
void ExpectRuns(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Outcome outcome = RunClaves(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// Arguments of a curp call. The state "-" means leave --entidad out altogether, whereas "" passes
// the option with an empty value; the tests need both, since both must give the 15-character key
// without a state.
std::vector<std::string> Curp(const std::string& ap, const std::string& am, const std::string& nm,
                              const std::string& date, const std::string& sex, const std::string& state = "-") {
  std::vector<std::string> args{"curp", "--paterno", ap, "--materno", am, "--nombre", nm, "--nacimiento", date,
                                "--sexo", sex};
  if (state != "-") args.insert(args.end(), {"--entidad", state});
  return args;
}

std::vector<std::string> Rfc(const std::string& ap, const std::string& am, const std::string& nm,
                             const std::string& date) {
  return {"rfc", "--paterno", ap, "--materno", am, "--nombre", nm, "--nacimiento", date};
}

// Takes the arguments by value and appends to that copy, so a Curp or Rfc call can be extended in
// place inside a table of cases.
std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

// The second line of standard error when the character that spoils a key is an accented vowel.
// Cases spoiled by a full stop, a space or a wrong length expect the warning without it.
const std::string AccentHint = "claves: --sin-acentos lee los nombres sin acentos ni diéresis\n";

// ROME870309MJCBXL07 reads as RO from ROBLEDO, M from MUÑOZ, E from ELVIRA, the date 87-03-09, sex
// M, state JC, the inner consonants B, X (for Ñ) and L, then 0 and the check digit 7. A "¥" in
// place of the Ñ must give the same key. A missing second surname gives X among the consonants, as
// in BXX, and RAMOS TORRES ANA must begin RATX, not RATA.
TEST(ClavesCurp, GivesTheWindowsWorkedExamples) {
  // Without a state the key has 4+6+1+3+1 = 15 characters and no check digit. With --guiones it is
  // set flush right in the 18 places of the mask, so three spaces lead and the dashes fall at the
  // mask's places: "   R-OME870-3-09-MBX-L-0".
  ExpectRuns({
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 0, "ROME870309MJCBXL07\n", ""},
      {Curp("robledo", "muñoz", "elvira", "09/03/1987", "m", "jc: jalisco"), 0, "ROME870309MJCBXL07\n", ""},
      {With(Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC: JALISCO"), {"--guiones"}), 0,
       "ROME-870309-M-JC-BXL-0-7\n", ""},
      {Curp("ROBLEDO", "MU¥OZ", "ELVIRA", "1987-03-09", "M", "JC"), 0, "ROME870309MJCBXL07\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-02", "M", "JC"), 0, "ROME870302MJCBXL00\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M"), 0, "ROME870309MBXL0\n", ""},
      {With(Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M"), {"--guiones"}), 0,
       "   R-OME870-3-09-MBX-L-0\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", ""), 0, "ROME870309MBXL0\n", ""},
      {Curp("OU", "ROBLEDO", "AL", "1987-03-09", "H", "DF: DISTRITO FEDERAL"), 0, "ORAL870309HDFXBX09\n", ""},
      {Curp("ROBLEDO", "", "EUA", "1999-11-30", "H", "CH"), 0, "ROEU991130HCHBXX01\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "JOSE LUIS", "1987-03-09", "H", "JC"), 0, "ROML870309HJCBXS08\n", ""},
      {Curp("RAMOS", "TORRES", "ANA", "1990-05-15", "M", "DF"), 0, "RATX900515MDFMRN02\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "mc: méxico"), 0, "ROME870309MMCBXL06\n", ""},
      // A birth from 2000 on keeps the "0" at position 17.
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "2001-03-09", "M", "JC"), 0, "ROME010309MJCBXL07\n", ""},
  });
}

// A date is read day first unless a four-digit year leads, so 9-3-87 is 9 March 1987, and a time
// after the date is ignored. M alone is mujer, yet Masculino gives H, so sexes cannot be told
// apart by their first letter. CDMX and Ciudad de Mexico both give DF.
TEST(ClavesCurp, ReadsDatesSexesAndStatesAsPeopleWriteThem) {
  ExpectRuns({
      {Curp("Robledo", "Muñoz", "Elvira", "09/03/1987 00:00", "Mujer", "Jalisco"), 0, "ROME870309MJCBXL07\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "9-3-87", "femenino", "JALISCO"), 0, "ROME870309MJCBXL07\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09 00:00:00", "M", "Jc"), 0, "ROME870309MJCBXL07\n", ""},
      {Curp("OU", "ROBLEDO", "AL", "09031987", "hombre", "CDMX"), 0, "ORAL870309HDFXBX09\n", ""},
      {Curp("OU", "ROBLEDO", "AL", "1987/03/09", "Masculino", "Ciudad de Mexico"), 0, "ORAL870309HDFXBX09\n", ""},
  });
}

// A key that validar would not call valid is written, named, and exit 1.
TEST(ClavesCurp, NamesAKeyThatIsNotValid) {
  // The key still goes to standard output and the warning to standard error, so both are checked
  // beside status 1. The warning names the first bad position: in PELJ900101HJCÉÓS08 both É (14)
  // and Ó (15) are wrong and 14 is reported. Without a state the two letters JC are gone, and the
  // same É is at position 12. An apostrophe as surname yields no initials at all: 6+1+2+3+1 = 13
  // characters.
  ExpectRuns({
      {Curp("pérez", "lópez", "josé", "1990-01-01", "H", "JC"), 1, "PELJ900101HJCÉÓS08\n",
       "claves: aviso: la CURP PELJ900101HJCÉÓS08 no es válida: el carácter 14 («É») debería ser una consonante\n" +
           AccentHint},
      {With(Curp("pérez", "lópez", "josé", "1990-01-01", "H", "JC"), {"--sin-acentos"}), 0, "PELJ900101HJCRPS05\n", ""},
      {Curp("IBARRA", "", "noé", "31/12/2001", "H", "ne"), 1, "IANO011231HNEBXÉ08\n",
       "claves: aviso: la CURP IANO011231HNEBXÉ08 no es válida: el carácter 16 («É») debería ser una consonante\n" +
           AccentHint},
      {Curp("ROBLEDO", "MUÑOZ", "Ma. Guadalupe", "1987-03-09", "M", "JC"), 1, "ROMM870309MJCBX.03\n",
       "claves: aviso: la CURP ROMM870309MJCBX.03 no es válida: el carácter 16 («.») debería ser una consonante\n"},
      {Curp("DA SILVA", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 1, "DAME870309MJC XL02\n",
       "claves: aviso: la CURP DAME870309MJC XL02 no es válida: el carácter 14 (« ») debería ser una consonante\n"},
      {Curp("'", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 1, "870309MJCXXL0\n",
       "claves: aviso: la CURP 870309MJCXXL0 no es válida: tiene 13 caracteres y una CURP tiene 18\n"},
      // Without a state the 15 characters left are checked all the same.
      {Curp("pérez", "lópez", "josé", "1990-01-01", "H"), 1, "PELJ900101HÉÓS0\n",
       "claves: aviso: la CURP PELJ900101HÉÓS0 no es válida: el carácter 12 («É») debería ser una consonante\n" +
           AccentHint},
      {Curp("ROBLEDO", "MUÑOZ", "Ma. Guadalupe", "1987-03-09", "M"), 1, "ROMM870309MBX.0\n",
       "claves: aviso: la CURP ROMM870309MBX.0 no es válida: el carácter 14 («.») debería ser una consonante\n"},
      {Curp("'", "MUÑOZ", "ELVIRA", "1987-03-09", "M"), 1, "870309MXXL0\n",
       "claves: aviso: la CURP 870309MXXL0 no es válida: tiene 11 caracteres y una CURP sin entidad tiene 15\n"},
  });
}

// Unlike the keys that are written with a warning, these inputs leave standard output empty. A
// surname of blanks counts as missing. The emoji is spelled as its four UTF-8 bytes; a hex escape
// swallows every hex digit that follows, which works here because the next letter is O, not one
// from A to F.
TEST(ClavesCurp, NoKeyIsStatusOneWithTheReason) {
  ExpectRuns({
      {Curp("ROBLEDO", "MUÑOZ", "", "1987-03-09", "M", "JC"), 1, "",
       "claves: los datos no dan CURP: falta el nombre\n"},
      {Curp("  ", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 1, "",
       "claves: los datos no dan CURP: falta el apellido paterno\n"},
      {Curp("\xF0\x9F\x98\x80OBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 1, "",
       "claves: los datos no dan CURP: el carácter «\xF0\x9F\x98\x80» no cabe en una CURP: los caracteres fuera del "
       "plano básico, como los emojis, no se escriben en ella\n"},
  });
}

// BAQE comes from BARRENA, QUINTERO and ELIAS: the joining words DE LA and the first name JOSE are
// passed over. With the six digits of the date and three closing characters the key has 13.
// SALDÍVAR with --sin-acentos must give the same key as SALDIVAR.
TEST(ClavesRfc, GivesTheWindowsWorkedExamples) {
  ExpectRuns({
      {Rfc("DE LA BARRENA", "QUINTERO", "JOSE ELIAS", "1983-09-07"), 0, "BAQE830907TT6\n", ""},
      {With(Rfc("de la barrena", "quintero", "jose elias", "07/09/1983"), {"--guiones"}), 0, "BAQE-830907-TT6\n", ""},
      {Rfc("BARRENA", "QUINTERO", "OLGA", "1983-09-07"), 0, "BAQO8309071Y6\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "RUBEN", "1983-09-07"), 0, "BASR830907J11\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "ELIAS", "1983-09-07"), 0, "BASE8309076UA\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "OLGA", "1983-09-07"), 0, "BASO8309074R0\n", ""},
      {With(Rfc("BARRENA", "SALDÍVAR", "OLGA", "7/9/83"), {"--sin-acentos"}), 0, "BASO8309074R0\n", ""},
  });
}

// Short keys of the worked examples are written as the window shows them,
// and named: no person's RFC has fewer than 13 characters.
TEST(ClavesRfc, NamesAShortKey) {
  // Common middle of the warnings. They quote the bare key even when --guiones puts a padded one
  // on standard output: OA830907FM has 10 of the mask's 13 characters, so three spaces lead and
  // the dashes split it as "   O-A83090-7FM".
  const std::string shortKey = " no es válido: tiene ";
  ExpectRuns({
      {With(Rfc("OU", "PEREZ", "A", "1983-09-07"), {"--guiones"}), 1, " OPA-830907-RT1\n",
       "claves: aviso: el RFC OPA830907RT1" + shortKey + "12 caracteres y el RFC de una persona tiene 13\n"},
      {Rfc("OU", "", "A", "1983-09-07"), 1, "OA830907FM\n",
       "claves: aviso: el RFC OA830907FM" + shortKey + "10 caracteres y el RFC de una persona tiene 13\n"},
      {With(Rfc("OU", "", "A", "1983-09-07"), {"--guiones"}), 1, "   O-A83090-7FM\n",
       "claves: aviso: el RFC OA830907FM" + shortKey + "10 caracteres y el RFC de una persona tiene 13\n"},
      {Rfc("DE LOS ", "PEREZ", "LUIS", "1983-09-07"), 1, "830907UB\n",
       "claves: aviso: el RFC 830907UB" + shortKey + "8 caracteres y el RFC de una persona tiene 13\n"},
  });
}

// An accent that the CURP carries into its key with a warning stops the RFC entirely: no key on
// standard output, and the accent hint after the reason.
TEST(ClavesRfc, NoKeyIsStatusOneWithTheReason) {
  ExpectRuns({
      {Rfc("PÉREZ", "", "ANA", "1983-09-07"), 1, "",
       "claves: los datos no dan RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni "
       "diéresis, sin guiones ni puntos\n" + AccentHint},
      {Rfc("", "", "", "1983-09-07"), 1, "", "claves: los datos no dan RFC: faltan los nombres\n"},
  });
}

// Status 2 is for a command line that cannot be used, as against 1 for data that give no key or a
// doubtful one. The table pins exact wording, including which messages put the help hint on a line
// of its own and which append it after a semicolon. --version is the one success in it.
TEST(ClavesUsage, BadDateSexStateOrOptionIsStatusTwo) {
  const std::string curpHint = "claves: claves curp --help muestra el uso\n";
  ExpectRuns({
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-02-30", "M", "JC"), 2, "",
       "claves: la fecha «1987-02-30» no existe: el mes 2 de 1987 no tiene día 30\n"},
      {Rfc("BARRENA", "", "OLGA", "31/12/1600"), 2, "", "claves: la fecha «31/12/1600» queda fuera de los años 1601 a 9999\n"},
      {Rfc("BARRENA", "", "OLGA", "ayer"), 2, "",
       "claves: la fecha «ayer» no se lee como fecha: se espera el día, el mes y el año (09/03/1987, 9-3-87, "
       "09031987) o el año primero (1987-03-09)\n"},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "F", "JC"), 2, "",
       "claves: el sexo «F» no es válido: H o M, hombre o mujer, masculino o femenino\n"},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JL"), 2, "",
       "claves: la entidad «JL» no es de la lista: su clave de dos letras (JC, NE para el extranjero, ...), su "
       "nombre (Jalisco) o su texto («JC: JALISCO»)\n"},
      {With(Rfc("BARRENA", "", "OLGA", "1983-09-07"), {"--sexo", "M"}), 2, "",
       "claves: opción desconocida «--sexo»\nclaves: claves rfc --help muestra el uso\n"},
      {{"curp", "--paterno", "ROBLEDO", "--nombre", "ELVIRA", "--sexo", "M"}, 2, "",
       "claves: falta «--nacimiento»; claves curp --help muestra el uso\n"},
      {{"curp", "--nombre", "ELVIRA", "--paterno"}, 2, "", "claves: falta el valor de «--paterno»\n" + curpHint},
      {{"curp", "--guiones=3"}, 2, "", "claves: «--guiones» no lleva valor\n" + curpHint},
      {{"lote", "-o"}, 2, "", "claves: falta el valor de «-o»\nclaves: claves lote --help muestra el uso\n"},
      {{"lote", "--columna", "apellido=Apellido"}, 2, "",
       "claves: «--columna apellido=Apellido»: se espera CAMPO=ENCABEZADO, con CAMPO paterno, materno, nombre, "
       "nacimiento, sexo, entidad, curp o rfc\n"},
      {{"rfc", "--nacimiento", "1983-09-07"}, 2, "", "claves: falta «--paterno»; claves rfc --help muestra el uso\n"},
      {With(Rfc("BARRENA", "", "OLGA", "1983-09-07"), {"ROBLEDO"}), 2, "", "claves: argumento de más «ROBLEDO»\n"},
      {{}, 2, "", "claves: falta la orden: curp, rfc, validar o lote\nclaves: claves --help muestra el uso\n"},
      {{"crup"}, 2, "", "claves: orden desconocida «crup»: curp, rfc, validar o lote\nclaves: claves --help muestra el uso\n"},
      {{"validar"}, 2, "", "claves: falta la clave; claves validar --help muestra el uso\n"},
      {{"--version"}, 0, "claves 1.00\n", ""},
  });
}

TEST(ClavesUsage, EachCommandHasItsHelp) {
  for (const std::string command : {"curp", "rfc", "validar", "lote"}) {
    SCOPED_TRACE(command);
    const Outcome outcome = RunClaves({command, "--help"});
    EXPECT_EQ(outcome.status, 0);
    // rfind with position 0 can match at the start alone, so this asks whether the help begins
    // with the usage line of its own command.
    EXPECT_EQ(outcome.out.rfind("Uso: claves " + command, 0), 0u) << outcome.out;
  }
  const Outcome general = RunClaves({"--help"});
  EXPECT_EQ(general.status, 0);
  EXPECT_NE(general.out.find("claves lote [ENTRADA] [-o SALIDA]"), std::string::npos) << general.out;
}

// Keys are read in either case, with dashes or spaces between the groups, and echoed bare in
// capitals. A wrong check character makes a CURP "no válida" but an RFC merely "dudosa", and a
// 12-character RFC is "sin comprobar". One key that is not valid is enough for status 1, while the
// valid ones beside it keep their lines. In the key written with dashes the space at position 14
// is kept and reported.
TEST(ClavesValidar, OneLinePerKeyAndStatusOneUnlessAllValid) {
  ExpectRuns({
      {{"validar", "ROME870309MJCBXL07", "rome-870309-m-jc-bxl-0-7", "BAQE 830907 TT6", "baso8309074r0"}, 0,
       "ROME870309MJCBXL07: válida\nROME870309MJCBXL07: válida\nBAQE830907TT6: válida\nBASO8309074R0: válida\n",
       ""},
      {{"validar", "ROME870309MJCBXL08", "BAQE-830907-TT7", "ROME870309MJCBXL07"}, 1,
       "ROME870309MJCBXL08: no válida: el dígito verificador es 8 y se esperaba 7\n"
       "BAQE830907TT7: dudosa: el carácter verificador es 7 y se esperaba 6; algunas claves emitidas no cumplen "
       "esta regla\n"
       "ROME870309MJCBXL07: válida\n",
       ""},
      {{"validar", "ROME870309MZZBXL07", "IANO-011231-H-NE-BXÉ-0-8", "OPA830907RT1", "ROME870309MBXL0"}, 1,
       "ROME870309MZZBXL07: no válida: los caracteres 12 y 13 («ZZ») deberían ser la clave de una entidad\n"
       "IANO011231HNEBXÉ08: no válida: el carácter 16 («É») debería ser una consonante\n"
       "OPA830907RT1: sin comprobar: 12 caracteres: el RFC de una persona moral; este tipo de clave no se "
       "comprueba\n"
       "ROME870309MBXL0: no válida: tiene 15 caracteres; una CURP tiene 18 y el RFC de una persona 13\n",
       ""},
      {{"validar", "nu\xC3\xB1o870309mjcbxl08"}, 0, "NUÑO870309MJCBXL08: válida\n", ""},
      {{"validar", "DAME-870309-M-JC- XL-0-2"}, 1,
       "DAME870309MJC XL02: no válida: el carácter 14 (« ») debería ser una consonante\n", ""},
      // 31 June, 31 November, a sex letter between H and M; a letter at
      // position 17, which the registry gives births from 2000 on.
      {{"validar", "ROME000631MJCBXL09", "BAQE000631TT8", "ROME001131MJCBXL09", "ROME870309IJCBXL09",
        "ROME870309MJCBXLA7"},
       1,
       "ROME000631MJCBXL09: no válida: los caracteres 5 a 10 («000631») no son una fecha real, AAMMDD\n"
       "BAQE000631TT8: no válida: los caracteres 5 a 10 («000631») no son una fecha real, AAMMDD\n"
       "ROME001131MJCBXL09: no válida: los caracteres 5 a 10 («001131») no son una fecha real, AAMMDD\n"
       "ROME870309IJCBXL09: no válida: el carácter 11 («I») debería ser H o M, el sexo\n"
       "ROME870309MJCBXLA7: válida\n",
       ""},
  });
}

TEST(ClavesValidar, ReadsOneKeyPerLineFromStandardInput) {
  // Mixes CR LF and LF, an empty line, a line of blanks and a last line without a line end. Five
  // lines go in and three verdicts must come out, with no CR left in them.
  const std::string keys = "ROME870309MJCBXL07\r\nbaqe-830907-tt6\n\n  \nROME870309MJCBXL08";
  const std::string out =
      "ROME870309MJCBXL07: válida\nBAQE830907TT6: válida\n"
      "ROME870309MJCBXL08: no válida: el dígito verificador es 8 y se esperaba 7\n";
  // "-" and no argument at all must behave alike. With no argument and an empty standard input,
  // validar instead reports a missing key, as the usage table expects.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"validar", "-"}, std::vector<std::string>{"validar"}}) {
    SCOPED_TRACE(Joined(args));
    const Outcome outcome = RunClaves(args, keys);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, out);
    EXPECT_EQ(outcome.err, "");
  }
  // A "-" among keys stands for the lines of standard input at that very place, so the verdicts
  // keep the order of the arguments.
  const Outcome between = RunClaves({"validar", "OPA830907RT1", "-", "BAQE830907TT6"}, "ROME870309MJCBXL07\n");
  EXPECT_EQ(between.out,
            "OPA830907RT1: sin comprobar: 12 caracteres: el RFC de una persona moral; este tipo de clave no se "
            "comprueba\nROME870309MJCBXL07: válida\nBAQE830907TT6: válida\n");
}

// A scratch folder with copies of fixtures, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the chosen name over the six X in place, hence a modifiable string and
    // data(). Each object gets a fresh folder, so tests cannot see one another's files.
    std::string pattern = (fs::temp_directory_path() / "claves-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  // Runs also when an ASSERT leaves the test early. Symbolic links inside are removed as links;
  // what they point to is not followed.
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  void Copy(const std::string& fixture) const { fs::copy_file(fs::path(FixtureFolder) / fixture, path_ / fixture); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before tests compare them
    // with a literal list, which must itself be in sorted order. Subfolders and links appear under
    // their own names, their contents do not.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct ListCase {
  std::string input;  // fixture copied into the scratch folder
  std::vector<std::string> args;
  // When true the fixture's bytes are piped in, and the messages must say "entrada estándar" where
  // they would otherwise give the file name.
  bool throughStandardInput;
  int status;
  std::string wantFixture;  // the output expected on standard output
  std::string err;          // the time in the summary as "T"
};

// The summary's time, which no test can know, as "T".
std::string WithoutTime(const std::string& err) {
  // Turns " en 0,3 s," into " en T,", and likewise forms such as "2 min 5 s" and "1 h 3 min". The
  // decimal mark is a comma, and the comma after the time is part of the match, so the text that
  // follows is left as it was.
  return std::regex_replace(err, std::regex(" en [0-9]+(,[0-9])? (s|min [0-9]+ s|h [0-9]+ min),"), " en T,");
}

TEST(ClavesLote, WritesTheListWithItsKeys) {
  // The file name that starts each message is kept apart because one case expects many lines;
  // every line of standard error carries it.
  const std::string bad = "claves: malas_filas.csv: ";
  const std::string excel = "claves: excel_windows1252.csv: ";
  const std::vector<ListCase> cases = {
      {"comillas.csv", {"lote", "comillas.csv"}, false, 1, "comillas.salida.csv",
       "claves: comillas.csv: línea 5: aviso: la entidad está vacía: la CURP queda de 15 caracteres, sin entidad ni "
       "dígito verificador\n"
       "claves: comillas.csv: 3 filas leídas en T, 6 claves escritas\n"
       "claves: comillas.csv: 1 fila con aviso: 1 sin entidad (CURP de 15 caracteres)\n"},
      {"bom.csv", {"lote", "bom.csv"}, false, 0, "bom.salida.csv",
       "claves: bom.csv: 2 filas leídas en T, 4 claves escritas\n"},
      {"windows1252.csv", {"lote", "windows1252.csv"}, false, 0, "windows1252.salida.csv",
       "claves: windows1252.csv: no es UTF-8 válido: se lee como Windows-1252\n"
       "claves: windows1252.csv: 2 filas leídas en T, 4 claves escritas\n"},
      {"windows1252.csv", {"lote"}, true, 0, "windows1252.salida.csv",
       "claves: entrada estándar: no es UTF-8 válido: se lee como Windows-1252\n"
       "claves: entrada estándar: 2 filas leídas en T, 4 claves escritas\n"},
      {"punto_y_coma.csv", {"lote", "-"}, true, 0, "punto_y_coma.salida.csv",
       "claves: entrada estándar: 2 filas leídas en T, 4 claves escritas\n"},
      {"tabuladores_sin_sexo.csv", {"lote", "tabuladores_sin_sexo.csv"}, false, 1, "tabuladores_sin_sexo.salida.csv",
       "claves: tabuladores_sin_sexo.csv: sin columna «sexo»: no se calcula la CURP\n"
       "claves: tabuladores_sin_sexo.csv: línea 3: aviso: el RFC OA830907FM se escribe, pero no es válido: tiene 10 "
       "caracteres y el RFC de una persona tiene 13\n"
       "claves: tabuladores_sin_sexo.csv: 2 filas leídas en T, 2 claves escritas\n"
       "claves: tabuladores_sin_sexo.csv: 1 fila con aviso: 1 con una clave no válida\n"},
      {"malas_filas.csv", {"lote", "malas_filas.csv"}, false, 1, "malas_filas.salida.csv",
       bad + "línea 3: la fecha «1987-02-30» no existe: el mes 2 de 1987 no tiene día 30: la fila queda sin claves\n" +
           bad + "línea 4: el sexo «X» no es H ni M (hombre o mujer): la fila queda sin CURP\n" + bad +
           "línea 5: la entidad «JL» no es de la lista (JC, Jalisco, NE para el extranjero, ...): la fila queda sin "
           "CURP\n" +
           bad + "línea 9: aviso: la CURP IANO011231HNEBXÉ08 se escribe, pero no es válida: el carácter 16 («É») "
                 "debería ser una consonante\n" +
           bad + "línea 9: sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni diéresis, "
                 "sin guiones ni puntos\n" +
           bad + "línea 10: sin CURP: falta el nombre\n" + bad + "línea 10: sin RFC: faltan los nombres\n" + bad +
           "8 filas leídas en T, 9 claves escritas\n" + bad +
           "5 filas sin alguna clave: 1 con la fecha no válida, 1 con el sexo no válido, 1 con la entidad no válida, "
           "1 sin CURP, 2 sin RFC\n" +
           bad + "1 fila con aviso: 1 con una clave no válida\n" + bad +
           "1 fila lleva acentos o diéresis en los nombres, que las claves no admiten: --sin-acentos los quita\n"},
      // Saved by Excel as "CSV (delimitado por comas)": Windows-1252, ";",
      // CR LF, Spanish headers, blank rows at the end.
      {"excel_windows1252.csv", {"lote", "excel_windows1252.csv"}, false, 1, "excel_windows1252.salida.csv",
       excel + "no es UTF-8 válido: se lee como Windows-1252\n" + excel +
           "línea 4: sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin "
           "guiones ni puntos\n" +
           excel + "línea 5: sin RFC: el carácter «Í» no cuenta en el RFC: escriba las letras sin acento ni "
                   "diéresis, sin guiones ni puntos\n" +
           excel + "línea 6: el sexo «F» no es H ni M (hombre o mujer): la fila queda sin CURP\n" + excel +
           "7 filas leídas en T, 5 claves escritas\n" + excel +
           "3 filas sin alguna clave: 1 con el sexo no válido, 2 sin RFC\n" + excel +
           "2 filas llevan acentos o diéresis en los nombres, que las claves no admiten: --sin-acentos los quita\n"},
      {"excel_windows1252.csv", {"lote", "--sin-acentos", "excel_windows1252.csv"}, false, 1,
       "excel_windows1252.sin_acentos.csv",
       excel + "no es UTF-8 válido: se lee como Windows-1252\n" + excel +
           "línea 6: el sexo «F» no es H ni M (hombre o mujer): la fila queda sin CURP\n" + excel +
           "7 filas leídas en T, 7 claves escritas\n" + excel + "1 fila sin alguna clave: 1 con el sexo no válido\n"},
      // Excel's "CSV UTF-8" and LibreOffice's dates with their time.
      {"excel_utf8.csv", {"lote", "excel_utf8.csv"}, false, 0, "excel_utf8.salida.csv",
       "claves: excel_utf8.csv: 4 filas leídas en T, 6 claves escritas\n"},
      // Its own output, run again, comes out the same.
      {"excel_utf8.salida.csv", {"lote", "excel_utf8.salida.csv"}, false, 0, "excel_utf8.salida.csv",
       "claves: excel_utf8.salida.csv: 4 filas leídas en T, 6 claves escritas\n"},
      // Excel's "Texto Unicode": UTF-16 with its mark, tabs, CR LF.
      {"texto_unicode.csv", {"lote", "texto_unicode.csv"}, false, 0, "texto_unicode.salida.csv",
       "claves: texto_unicode.csv: 3 filas leídas en T, 4 claves escritas\n"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.input + Joined(c.args));
    ScratchFolder folder;
    folder.Copy(c.input);
    const Outcome outcome = RunClaves(c.args, c.throughStandardInput ? Fixture(c.input) : "", folder.path());
    EXPECT_EQ(outcome.status, c.status);
    // Compared byte for byte, so the output's encoding, separator, quoting and line ends are under
    // test along with the keys.
    EXPECT_TRUE(outcome.out == Fixture(c.wantFixture)) << outcome.out;
    EXPECT_EQ(WithoutTime(outcome.err), c.err);
    // Without -o the list goes to standard output and the folder must hold the input alone, with
    // no temporary file left.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{c.input});
  }
}

TEST(ClavesLote, WritesToAFileWholeAndNeverOntoItsInput) {
  ScratchFolder folder;
  folder.Copy("comillas.csv");
  const std::string original = Fixture("comillas.csv");

  // Three ways to name the input as the output: the same name, another spelling of its path, and a
  // symbolic link to it. All must be refused, so comparing the two names as text would not do.
  Outcome outcome = RunClaves({"lote", "comillas.csv", "-o", "comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "claves: la salida «comillas.csv» es la misma entrada: escriba a otro archivo\n");
  outcome = RunClaves({"lote", "comillas.csv", "-o", "./comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  fs::create_symlink("comillas.csv", folder.path() / "enlace.csv");
  outcome = RunClaves({"lote", "enlace.csv", "-o", "comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  // The refusal has to come before anything is opened for writing; a truncated input would show
  // here.
  EXPECT_EQ(ReadFile(folder.path() / "comillas.csv"), original);

  outcome = RunClaves({"lote", "comillas.csv", "--salida", "con_claves.csv"}, "", folder.path());
  // Status 1 comes from the row without a state in this fixture, not from the writing: the output
  // file is complete all the same.
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(ReadFile(folder.path() / "con_claves.csv"), Fixture("comillas.salida.csv"));
  // Run again over the existing output: replaced, with nothing left beside it.
  outcome = RunClaves({"lote", "-o", "con_claves.csv"}, original, folder.path());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(ReadFile(folder.path() / "con_claves.csv"), Fixture("comillas.salida.csv"));
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"comillas.csv", "con_claves.csv", "enlace.csv"}));
}

// A list of personal data stays as private as the file it replaces, and
// the file behind a symbolic link is replaced, the link kept.
TEST(ClavesLote, ReplacesAFileWithItsPermissionsAndThroughItsLinks) {
  ScratchFolder folder;
  folder.Copy("bom.csv");
  // The stream is a temporary that closes at the end of the statement, so the old content is on
  // disk before the program runs.
  std::ofstream(folder.path() / "privada.csv") << "vieja\n";
  // Owner read and write only. A new file put in its place would carry its own mode, so the
  // program has to carry this one over, which is checked after the run.
  fs::permissions(folder.path() / "privada.csv", fs::perms::owner_read | fs::perms::owner_write);
  Outcome outcome = RunClaves({"lote", "bom.csv", "-o", "privada.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(ReadFile(folder.path() / "privada.csv"), Fixture("bom.salida.csv"));
  EXPECT_EQ(fs::status(folder.path() / "privada.csv").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directory(folder.path() / "datos");
  std::ofstream(folder.path() / "datos" / "destino.csv") << "vieja\n";
  fs::create_symlink("datos/destino.csv", folder.path() / "enlace.csv");
  // This link points to a file that does not exist yet; the run must create datos/nueva.csv behind
  // it. Both links are relative, so they resolve from the folder that holds the link.
  fs::create_symlink("datos/nueva.csv", folder.path() / "colgante.csv");
  for (const std::string link : {"enlace.csv", "colgante.csv"}) {
    outcome = RunClaves({"lote", "bom.csv", "-o", link}, "", folder.path());
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(fs::is_symlink(folder.path() / link));
  }
  EXPECT_EQ(ReadFile(folder.path() / "datos" / "destino.csv"), Fixture("bom.salida.csv"));
  EXPECT_EQ(ReadFile(folder.path() / "datos" / "nueva.csv"), Fixture("bom.salida.csv"));
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"bom.csv", "colgante.csv", "datos", "enlace.csv", "privada.csv"}));
}

// The temporary file goes beside the destination, not into the working
// folder or the temporary one: across file systems a rename cannot move it.
TEST(ClavesLote, WritesIntoAnotherFileSystem) {
  ScratchFolder folder;
  folder.Copy("bom.csv");
  const fs::path shm = "/dev/shm";
  struct stat here {}, there {};
  // Different st_dev values prove that the two folders lie on different file systems. If the
  // temporary folder is itself on the same one as /dev/shm, the test would prove nothing and is
  // skipped.
  if (stat(folder.path().c_str(), &here) != 0 || stat(shm.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at " << shm;
  }
  std::string pattern = (shm / "claves-test-XXXXXX").string();
  const fs::path elsewhere = mkdtemp(pattern.data());
  const Outcome outcome = RunClaves({"lote", "bom.csv", "-o", (elsewhere / "salida.csv").string()}, "", folder.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(ReadFile(elsewhere / "salida.csv"), Fixture("bom.salida.csv"));
  // Exactly one entry: the finished list, with no temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
  // This folder has no ScratchFolder to remove it. The checks above are EXPECT, which do not leave
  // the test, so this line is reached even when they fail.
  fs::remove_all(elsewhere);
}

// What is no regular file is written straight into: a device, a FIFO, the
// standard output by its name.
TEST(ClavesLote, WritesStraightIntoDevicesFifosAndDescriptors) {
  ScratchFolder folder;
  folder.Copy("bom.csv");
  // In the child /dev/stdout is the pipe of RunClaves, so the list must arrive in outcome.out as
  // if -o had not been given.
  Outcome outcome = RunClaves({"lote", "bom.csv", "-o", "/dev/stdout"}, "", folder.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, Fixture("bom.salida.csv"));
  outcome = RunClaves({"lote", "bom.csv", "-o", "/dev/null"}, "", folder.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // Renaming a finished file over the destination would turn the device into a regular file; it
  // must still be a device afterwards.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  const fs::path fifo = folder.path() / "tuberia";
  // ASSERT must come before the thread starts: leaving the test with a thread not yet joined would
  // end the whole test program.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string read;
  // Opening a FIFO blocks until the other side opens it too, so the reader needs its own thread
  // while the main one runs the program. The join below must come before the text is compared,
  // since the thread writes it.
  std::thread reader([&] { read = ReadFile(fifo); });
  outcome = RunClaves({"lote", "bom.csv", "-o", "tuberia"}, "", folder.path());
  reader.join();
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(read, Fixture("bom.salida.csv"));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(ClavesLote, UnreadableOrUnusableInputIsStatusTwoAndWritesNothing) {
  ScratchFolder folder;
  for (const std::string fixture : {"sin_nacimiento.csv", "comillas_sin_cerrar.csv", "utf16_sin_bom.csv"}) {
    folder.Copy(fixture);
  }
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The first and the "." case carry the system's own error text; a folder can be opened but not
  // read, hence the different wording. Two inputs are refused by their number before either is
  // opened: neither a.csv nor b.csv exists, yet no message says so.
  const Case kCases[] = {
      {{"lote", "no_existe.csv", "-o", "salida.csv"},
       "claves: no se puede abrir «no_existe.csv»: No such file or directory\n"},
      {{"lote", "sin_nacimiento.csv", "-o", "salida.csv"},
       "claves: sin_nacimiento.csv: la cabecera no tiene la columna «nacimiento» (ni «fecha de nacimiento», «fecha "
       "nacimiento» o «fecha_nac»); tiene «paterno», «nombre», «fecha»; --columna nacimiento=ENCABEZADO "
       "elige otra\n"},
      {{"lote", "comillas_sin_cerrar.csv", "-o", "salida.csv"},
       "claves: comillas_sin_cerrar.csv: línea 3: unas comillas sin cerrar: el campo que empieza «una nota que "
       "nunca se cierra RAMOS,TORRE…» sigue hasta el final de la lista\n"},
      {{"lote", "utf16_sin_bom.csv", "-o", "salida.csv"},
       "claves: utf16_sin_bom.csv: parece UTF-16 sin marca de orden de bytes (BOM), que no se puede leer con "
       "certeza: guárdela como «CSV UTF-8» o como «Texto Unicode», que la lleva\n"},
      {{"lote", ".", "-o", "salida.csv"}, "claves: no se puede leer «.»: Is a directory\n"},
      {{"lote", "a.csv", "b.csv"}, "claves: una sola entrada, no 2\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Joined(c.args));
    const Outcome outcome = RunClaves(c.args, "", folder.path());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
    // The folder holds just the three fixtures, so no salida.csv, not even an empty or partial
    // one, was made.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"comillas_sin_cerrar.csv", "sin_nacimiento.csv", "utf16_sin_bom.csv"}));
  }
  // --columna names the header that the list gives the date.
  const Outcome chosen = RunClaves({"lote", "sin_nacimiento.csv", "--columna", "nacimiento=Fecha"}, "", folder.path());
  EXPECT_EQ(chosen.status, 0);
  EXPECT_EQ(chosen.out.substr(0, chosen.out.find('\n')), "paterno,nombre,fecha,rfc");
}

}  // namespace

namespace {

// Output that cannot be written is no success, for a key as for a list; the
// help that cannot be written is a failure too.
TEST(ClavesOutput, AFullDeviceIsAFailure) {
  const std::string program = ClavesProgram;
  struct Case {
    std::string args;
    int status;
  };
  // Failed writes give 2 for keys, lists and the version but 1 for the help texts. The fourth case
  // fails at the file named by -o, the others at standard output.
  const Case kCases[] = {
      {"validar ROME870309MJCBXL07", 2},
      {"rfc --paterno BARRENA --materno SALDIVAR --nombre OLGA --nacimiento 1983-09-07", 2},
      {"lote " + std::string(FixtureFolder) + "/bom.csv", 2},
      {"lote " + std::string(FixtureFolder) + "/bom.csv -o /dev/full", 2},
      {"--help", 1},
      {"curp --help", 1},
      {"lote --help", 1},
      {"--version", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args);
    // Each write to /dev/full fails for lack of space; with buffered output that may show only at
    // the flush, which the program must check too. A shell does the redirection and splits the
    // line, so the program and fixture paths must hold no spaces. The messages are discarded and
    // the status alone is compared.
    const int status = std::system((program + " " + c.args + " >/dev/full 2>/dev/null").c_str());
    // system returns a wait status, not the exit code, so it has to be checked and unpacked before
    // the comparison.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
  }
}

}  // namespace

// The built program run as a user runs it: arguments, standard input and
// files in, standard output, standard error, files and the exit status out.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs claves with args in folder, feeding input through a pipe.
Outcome RunClaves(const std::vector<std::string>& args, const std::string& input = "",
                  const fs::path& folder = fs::current_path()) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0), dup2(out[1], 1), dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(ClavesProgram)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(ClavesProgram, argv.data());
    _exit(127);
  }
  close(in[0]), close(out[1]), close(err[1]);
  Outcome outcome;
  std::size_t written = 0;
  if (input.empty()) close(in[1]);
  bool inOpen = !input.empty(), outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    std::vector<pollfd> fds;
    if (inOpen) fds.push_back({in[1], POLLOUT, 0});
    if (outOpen) fds.push_back({out[0], POLLIN, 0});
    if (errOpen) fds.push_back({err[0], POLLIN, 0});
    poll(fds.data(), fds.size(), -1);
    for (const pollfd& p : fds) {
      if (p.revents == 0) continue;
      if (p.fd == in[1]) {
        const ssize_t n = write(in[1], input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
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
  if (inOpen) close(in[1]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Fixture(const std::string& name) { return ReadFile(fs::path(FixtureFolder) / name); }

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += " «" + arg + "»";
  return text;
}

struct KeyCase {
  std::vector<std::string> args;
  int status;
  std::string out, err;
};

void ExpectRuns(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const Outcome outcome = RunClaves(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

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

std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

TEST(ClavesCurp, GivesTheWindowsWorkedExamples) {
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
      {Curp("IBARRA", "", "noé", "31/12/2001", "H", "ne"), 0, "IANO011231HNEBXÉ08\n", ""},
      {Curp("OU", "ROBLEDO", "AL", "1987-03-09", "H", "DF: DISTRITO FEDERAL"), 0, "ORAL870309HDFXBX09\n", ""},
      {Curp("ROBLEDO", "", "EUA", "1999-11-30", "H", "CH"), 0, "ROEU991130HCHBXX01\n", ""},
      {Curp("DA SILVA", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 0, "DAME870309MJC XL02\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "JOSE LUIS", "1987-03-09", "H", "JC"), 0, "ROML870309HJCBXS08\n", ""},
      {Curp("RAMOS", "TORRES", "ANA", "1990-05-15", "M", "DF"), 0, "RATX900515MDFMRN02\n", ""},
      {Curp("'", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 0, "870309MJCXXL0\n", ""},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "mc: méxico"), 0, "ROME870309MMCBXL06\n", ""},
  });
}

TEST(ClavesCurp, NoKeyIsStatusOneWithTheReason) {
  ExpectRuns({
      {Curp("ROBLEDO", "MUÑOZ", "", "1987-03-09", "M", "JC"), 1, "",
       "claves: los datos no dan CURP: falta el nombre\n"},
      {Curp("  ", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JC"), 1, "",
       "claves: los datos no dan CURP: falta el apellido paterno\n"},
  });
}

TEST(ClavesRfc, GivesTheWindowsWorkedExamples) {
  ExpectRuns({
      {Rfc("DE LA BARRENA", "QUINTERO", "JOSE ELIAS", "1983-09-07"), 0, "BAQE830907TT6\n", ""},
      {With(Rfc("de la barrena", "quintero", "jose elias", "07/09/1983"), {"--guiones"}), 0, "BAQE-830907-TT6\n", ""},
      {Rfc("BARRENA", "QUINTERO", "OLGA", "1983-09-07"), 0, "BAQO8309071Y6\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "RUBEN", "1983-09-07"), 0, "BASR830907J11\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "ELIAS", "1983-09-07"), 0, "BASE8309076UA\n", ""},
      {Rfc("BARRENA", "SALDIVAR", "OLGA", "1983-09-07"), 0, "BASO8309074R0\n", ""},
      {With(Rfc("OU", "PEREZ", "A", "1983-09-07"), {"--guiones"}), 0, " OPA-830907-RT1\n", ""},
      {Rfc("OU", "", "A", "1983-09-07"), 0, "OA830907FM\n", ""},
      {With(Rfc("OU", "", "A", "1983-09-07"), {"--guiones"}), 0, "   O-A83090-7FM\n", ""},
      {Rfc("DE LOS ", "PEREZ", "LUIS", "1983-09-07"), 0, "830907UB\n", ""},
  });
}

TEST(ClavesRfc, NoKeyIsStatusOneWithTheReason) {
  ExpectRuns({
      {Rfc("PÉREZ", "", "ANA", "1983-09-07"), 1, "",
       "claves: los datos no dan RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni "
       "diéresis, sin guiones ni puntos\n"},
      {Rfc("", "", "", "1983-09-07"), 1, "", "claves: los datos no dan RFC: faltan los nombres\n"},
  });
}

TEST(ClavesUsage, BadDateSexStateOrOptionIsStatusTwo) {
  const std::string dateError = "no es válida: se espera AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999\n";
  ExpectRuns({
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-02-30", "M", "JC"), 2, "",
       "claves: la fecha «1987-02-30» " + dateError},
      {Rfc("BARRENA", "", "OLGA", "31/12/1600"), 2, "", "claves: la fecha «31/12/1600» " + dateError},
      {Rfc("BARRENA", "", "OLGA", "1983-9-7"), 2, "", "claves: la fecha «1983-9-7» " + dateError},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "F", "JC"), 2, "",
       "claves: el sexo «F» no es válido: H (hombre) o M (mujer)\n"},
      {Curp("ROBLEDO", "MUÑOZ", "ELVIRA", "1987-03-09", "M", "JL"), 2, "",
       "claves: la entidad «JL» no es de la lista: su clave de dos letras (JC, NE, ...) o su texto («JC: JALISCO»)\n"},
      {With(Rfc("BARRENA", "", "OLGA", "1983-09-07"), {"--sexo", "M"}), 2, "",
       "claves: opción desconocida «--sexo»\nclaves: claves rfc --help muestra el uso\n"},
      {{"curp", "--paterno", "ROBLEDO", "--nombre", "ELVIRA", "--sexo", "M"}, 2, "",
       "claves: falta --nacimiento; claves curp --help muestra el uso\n"},
      {{"rfc", "--nacimiento", "1983-09-07"}, 2, "", "claves: falta --paterno; claves rfc --help muestra el uso\n"},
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
    EXPECT_EQ(outcome.out.rfind("Uso: claves " + command, 0), 0u) << outcome.out;
  }
  const Outcome general = RunClaves({"--help"});
  EXPECT_EQ(general.status, 0);
  EXPECT_NE(general.out.find("claves lote [ENTRADA] [-o SALIDA]"), std::string::npos) << general.out;
}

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
  });
}

// A scratch folder with copies of fixtures, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "claves-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  void Copy(const std::string& fixture) const { fs::copy_file(fs::path(FixtureFolder) / fixture, path_ / fixture); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct ListCase {
  std::string input;  // fixture copied into the scratch folder
  std::vector<std::string> args;
  bool throughStandardInput;
  int status;
  std::string wantFixture;  // the output expected on standard output
  std::string err;
};

TEST(ClavesLote, WritesTheListWithItsKeys) {
  const std::string bad = "claves: malas_filas.csv: línea ";
  const std::vector<ListCase> cases = {
      {"comillas.csv", {"lote", "comillas.csv"}, false, 0, "comillas.salida.csv", ""},
      {"bom.csv", {"lote", "bom.csv"}, false, 0, "bom.salida.csv", ""},
      {"windows1252.csv", {"lote", "windows1252.csv"}, false, 0, "windows1252.salida.csv",
       "claves: windows1252.csv no es UTF-8 válido: se lee como Windows-1252\n"},
      {"windows1252.csv", {"lote"}, true, 0, "windows1252.salida.csv",
       "claves: entrada estándar no es UTF-8 válido: se lee como Windows-1252\n"},
      {"punto_y_coma.csv", {"lote", "-"}, true, 0, "punto_y_coma.salida.csv", ""},
      {"tabuladores_sin_sexo.csv", {"lote", "tabuladores_sin_sexo.csv"}, false, 0, "tabuladores_sin_sexo.salida.csv",
       ""},
      {"malas_filas.csv", {"lote", "malas_filas.csv"}, false, 1, "malas_filas.salida.csv",
       bad + "3: la fecha «1987-02-30» no es válida (AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999): la fila queda sin "
             "claves\n" +
           bad + "4: el sexo «X» no es H ni M: la fila queda sin CURP\n" + bad +
           "5: la entidad «JL» no es una del catálogo: la fila queda sin CURP\n" + bad +
           "6: tiene 6 campos y la cabecera 7: la fila queda sin claves\n" + bad +
           "9: sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones "
           "ni puntos\n" +
           bad + "10: sin CURP: falta el nombre; sin RFC: faltan los nombres\n"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.input + Joined(c.args));
    ScratchFolder folder;
    folder.Copy(c.input);
    const Outcome outcome = RunClaves(c.args, c.throughStandardInput ? Fixture(c.input) : "", folder.path());
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, Fixture(c.wantFixture));
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{c.input});
  }
}

TEST(ClavesLote, WritesToAFileWholeAndNeverOntoItsInput) {
  ScratchFolder folder;
  folder.Copy("comillas.csv");
  const std::string original = Fixture("comillas.csv");

  Outcome outcome = RunClaves({"lote", "comillas.csv", "-o", "comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "claves: la salida «comillas.csv» es la misma entrada: escriba a otro archivo\n");
  outcome = RunClaves({"lote", "comillas.csv", "-o", "./comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  fs::create_symlink("comillas.csv", folder.path() / "enlace.csv");
  outcome = RunClaves({"lote", "enlace.csv", "-o", "comillas.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(ReadFile(folder.path() / "comillas.csv"), original);

  outcome = RunClaves({"lote", "comillas.csv", "--salida", "con_claves.csv"}, "", folder.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(ReadFile(folder.path() / "con_claves.csv"), Fixture("comillas.salida.csv"));
  // Run again over the existing output: replaced, with nothing left beside it.
  outcome = RunClaves({"lote", "-o", "con_claves.csv"}, original, folder.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(ReadFile(folder.path() / "con_claves.csv"), Fixture("comillas.salida.csv"));
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"comillas.csv", "con_claves.csv", "enlace.csv"}));
}

TEST(ClavesLote, UnreadableOrUnusableInputIsStatusTwoAndWritesNothing) {
  ScratchFolder folder;
  folder.Copy("sin_nacimiento.csv");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case kCases[] = {
      {{"lote", "no_existe.csv", "-o", "salida.csv"},
       "claves: no se puede abrir «no_existe.csv»: No such file or directory\n"},
      {{"lote", "sin_nacimiento.csv", "-o", "salida.csv"},
       "claves: sin_nacimiento.csv: la cabecera no tiene la columna «nacimiento»\n"},
      {{"lote", ".", "-o", "salida.csv"}, "claves: no se puede leer «.»: Is a directory\n"},
      {{"lote", "a.csv", "b.csv"}, "claves: una sola entrada, no 2\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Joined(c.args));
    const Outcome outcome = RunClaves(c.args, "", folder.path());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"sin_nacimiento.csv"});
  }
}

}  // namespace

namespace {

// Output that cannot be written is no success, for a key as for a list.
TEST(ClavesOutput, AFullDeviceIsStatusTwo) {
  const std::string program = ClavesProgram;
  for (const std::string& args : {std::string("validar ROME870309MJCBXL07"),
                                  std::string("rfc --paterno OU --nombre A --nacimiento 1983-09-07"),
                                  "lote " + std::string(FixtureFolder) + "/comillas.csv"}) {
    SCOPED_TRACE(args);
    const int status = std::system((program + " " + args + " >/dev/full 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
  }
}

}  // namespace

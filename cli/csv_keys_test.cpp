#include "csv_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rfc_key.h"

namespace claves {
namespace {

// Gives its text in pieces of at most piece bytes.
class TextSource : public ByteSource {
 public:
  TextSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, piece_, text_.size()});
    std::copy_n(text_.data(), n, buffer);
    text_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view text_;
  std::size_t piece_;
};

class TextSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  std::string text;
};

class Problems : public ListListener {
 public:
  void RowProblem(std::uint64_t line, std::string_view reason) override {
    text += std::to_string(line) + ": " + std::string(reason) + "\n";
  }
  void Progress(std::uint64_t, std::uint64_t) override {}
  std::string text;
};

struct Outcome {
  ListResult result;
  std::string out, problems;
};

Outcome RunList(std::string_view in, std::size_t piece, unsigned workers,
            TextEncoding encoding = TextEncoding::Utf8) {
  TextSource source(in, piece);
  TextSink sink;
  Problems problems;
  Outcome run{WriteKeysForList(source, encoding, sink, problems, workers), {}, {}};
  run.out = sink.text;
  run.problems = problems.text;
  return run;
}

// Line numbers count the file's lines: quoted line breaks, CRLF and blank
// lines included; the same however the bytes arrive.
TEST(WriteKeysForList, NamesBadRowsByTheirLineInTheFile) {
  const std::string in =
      "nombre,paterno,nacimiento,nota\r\n"
      "ANA,PEREZ,1990-05-15,\"dos\r\nlíneas\"\r\n"
      "\r\n"
      "ANA,PEREZ,1990-02-30,x\r\n"
      "ANA,PEREZ\r\n"
      "ANA,P\xC3\x89REZ,15/05/1990,\"a\nb\rc\"\r\n"
      "ANA,PEREZ,1990-05-15,fin";
  const std::string want =
      "nombre,paterno,nacimiento,nota,rfc\r\n"
      "ANA,PEREZ,1990-05-15,\"dos\r\nlíneas\",PEAN900515IR8\r\n"
      "\r\n"
      "ANA,PEREZ,1990-02-30,x,\r\n"
      "ANA,PEREZ,\r\n"
      "ANA,P\xC3\x89REZ,15/05/1990,\"a\nb\rc\",\r\n"
      "ANA,PEREZ,1990-05-15,fin,PEAN900515IR8\r\n";
  const std::string wantProblems =
      "5: la fecha «1990-02-30» no es válida (AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999): la fila queda sin claves\n"
      "6: tiene 2 campos y la cabecera 4: la fila queda sin claves\n"
      "7: sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin guiones ni puntos\n";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, in.size()}) {
    for (const unsigned workers : {0u, 3u}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece) + ", " + std::to_string(workers) + " workers");
      const Outcome run = RunList(in, piece, workers);
      EXPECT_EQ(run.result.outcome, ListOutcome::SomeRowsBad);
      EXPECT_EQ(run.result.rows, 5u);
      EXPECT_EQ(run.out, want);
      EXPECT_EQ(run.problems, wantProblems);
    }
  }
}

// The separator is read off the whole header line, up to its first line
// break outside quotes, however the bytes arrive.
TEST(WriteKeysForList, FindsTheSeparatorPastALineBreakInAQuotedHeaderName) {
  const std::string in =
      "\"nota\nlarga\";nombre;paterno;nacimiento\n"
      "x;ANA;PEREZ;1990-05-15\n";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, in.size()}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    const Outcome run = RunList(in, piece, 0);
    EXPECT_EQ(run.result.outcome, ListOutcome::AllRowsGood) << run.result.error;
    EXPECT_EQ(run.out,
              "\"nota\nlarga\";nombre;paterno;nacimiento;rfc\n"
              "x;ANA;PEREZ;1990-05-15;PEAN900515IR8\n");
  }
}

// Many batches through several workers come out in the order they went in.
TEST(WriteKeysForList, KeepsTheOrderOfManyRowsAcrossWorkers) {
  std::u16string ap = u"ROBLEDO", am = u"MU\u00D1OZ", nm = u"ELVIRA";
  const std::u16string rfc = Calc_RFC(ap, am, nm, std::chrono::year_month_day{std::chrono::year{1987}, std::chrono::month{3}, std::chrono::day{9}});
  ASSERT_EQ(rfc.size(), 13u);
  std::string in = "id;paterno;materno;nombre;nacimiento;sexo;entidad\n";
  std::string want = "id;paterno;materno;nombre;nacimiento;sexo;entidad;curp;rfc\n";
  for (int i = 0; i < 30000; ++i) {
    const std::string id = std::to_string(i);
    if (i % 2 == 0) {
      in += id + ";ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC\n";
      want += id + ";ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC;ROME870309MJCBXL07;" + std::string(rfc.begin(), rfc.end()) + "\n";
    } else {
      in += id + ";DE LA BARRENA;QUINTERO;JOSE ELIAS;07/09/1983;h;\n";
      want += id + ";DE LA BARRENA;QUINTERO;JOSE ELIAS;07/09/1983;h;;BAQE830907HRNL0;BAQE830907TT6\n";
    }
  }
  const Outcome run = RunList(in, 1 << 16, 4);
  EXPECT_EQ(run.result.outcome, ListOutcome::AllRowsGood) << run.problems;
  EXPECT_EQ(run.result.rows, 30000u);
  EXPECT_TRUE(run.out == want) << "the output differs from the input's order or keys";
}

// The keys go out in the list's own encoding; a key that Windows-1252
// cannot write (the capital of µ is Greek) is left empty and named.
TEST(WriteKeysForList, WritesKeysInTheListsEncodingOrNamesThoseItCannot) {
  const std::string in =
      "paterno;materno;nombre;nacimiento;sexo;entidad\n"
      "NU\xD1" "EZ;;\xD1O\xD1O;1990-01-01;H;NE\n"
      "A\xB5" "B;;ANA;1990-01-01;H;NE\n";
  const Outcome run = RunList(in, 5, 2, TextEncoding::Windows1252);
  EXPECT_EQ(run.result.outcome, ListOutcome::SomeRowsBad);
  EXPECT_EQ(run.out,
            "paterno;materno;nombre;nacimiento;sexo;entidad;curp;rfc\n"
            "NU\xD1" "EZ;;\xD1O\xD1O;1990-01-01;H;NE;NU\xD1O900101HNEXXX05;NU\xD1O900101DR4\n"
            "A\xB5" "B;;ANA;1990-01-01;H;NE;;\n");
  EXPECT_EQ(run.problems,
            "3: sin RFC: el carácter «\xCE\x9C» no cuenta en el RFC: escriba las letras sin acento ni diéresis, sin "
            "guiones ni puntos; la clave A\xCE\x9C" "AN900101HNE\xCE\x9C" "XN05 tiene un carácter que Windows-1252 no "
            "escribe: queda vacía\n");
}

// A name can bring the separator or a quote into its key, which is then
// quoted like any other field.
TEST(WriteKeysForList, QuotesAKeyThatHoldsTheSeparatorOrAQuote) {
  const Outcome run = RunList(
      "paterno,nombre,nacimiento,sexo\n"
      "\"O,NEIL\",ANA,1990-05-15,M\n"
      "\"O\"\"NEIL\",ANA,1990-05-15,M\n",
      64, 0);
  EXPECT_EQ(run.out,
            "paterno,nombre,nacimiento,sexo,curp,rfc\n"
            "\"O,NEIL\",ANA,1990-05-15,M,\"OEAN900515M,XN0\",\n"
            "\"O\"\"NEIL\",ANA,1990-05-15,M,\"OEAN900515M\"\"XN0\",\n");
}

TEST(WriteKeysForList, RefusesInputWithoutAUsableHeader) {
  struct Case {
    std::string_view in, error;
  };
  const Case kCases[] = {
      {"", "la entrada está vacía: falta la cabecera"},
      {"\nPEREZ,1990-05-15\n", "la primera línea, la cabecera, está vacía"},
      {"apellido,nacimiento\nPEREZ,1990-05-15\n", "la cabecera no tiene la columna «paterno»"},
      {"paterno;fecha\nPEREZ;1990-05-15\n", "la cabecera no tiene la columna «nacimiento»"},
  };
  for (const Case& c : kCases) {
    const Outcome run = RunList(c.in, 64, 2);
    EXPECT_EQ(run.result.outcome, ListOutcome::Failed);
    EXPECT_EQ(run.result.error, c.error);
    EXPECT_EQ(run.out, "");
  }
}

// A quote left open would read the rest of the file into one field.
TEST(WriteKeysForList, StopsAtAFieldBeyondSixteenMebibytes) {
  std::string in = "paterno,nacimiento\nPEREZ,1990-05-15\n\"";
  in += std::string(17 << 20, 'A');
  const Outcome run = RunList(in, 1 << 20, 2);
  EXPECT_EQ(run.result.outcome, ListOutcome::Failed);
  EXPECT_EQ(run.result.error, "línea 3: un campo de más de 16 MiB (¿unas comillas sin cerrar?)");
}

}  // namespace
}  // namespace claves

// Whole lists through the list path: the reader, the header, the rows'
// keys, the report; in pieces of any size and on threads, as claves lote
// runs it, and in memory, as the web page does.
#include "csv_keys.h"

#include <gtest/gtest.h>

#include "list_workers.h"
#include "rfc_key.h"

namespace claves {
namespace {

// What one run leaves to compare. The summary stays empty when the list cannot be read, as both
// early returns come before it is set.
struct ListRun {
  std::string out;
  std::string messages;  // one a line
  int status = 0;
  std::vector<std::string> summary;
};

// Drives the list path the way the command does, in pieces of piece bytes
// and on threads workers.
ListRun RunInPieces(std::string_view in, std::size_t piece, unsigned workers, const ListOptions& options = {},
                std::size_t batchRows = ListBatchRows) {
  ListRun run;
  EncodingProbe probe;
  // The probe sees the whole list at once; only the reading after it is cut into pieces. The steps
  // and their order follow ComputeListKeys(), so that the messages can be compared line by line.
  probe.Feed(in);
  const EncodingProbe::Verdict verdict = probe.Settle();
  ListReport report("lista.csv", options.withoutAccents);
  const auto say = [&run](const std::string& line) { run.messages += line + "\n"; };
  if (!verdict.encoding) {
    say(report.Line(verdict.error));
    run.status = 2;
    return run;
  }
  if (!verdict.note.empty()) say(report.Line(verdict.note));
  ListKeys keys(*verdict.encoding, options, batchRows);
  std::unique_ptr<ListWorkers> threads;
  // Called with each worked-out batch. It writes to run and report, which the main code reads
  // again only after Finish().
  const auto deliver = [&](const BatchOutput& batch, std::uint64_t) {
    run.out += batch.bytes;
    std::vector<std::string> lines;
    report.Add(batch, lines);
    for (const std::string& line : lines) say(line);
    return true;
  };
  CsvBatch batch;
  const auto take = [&] {
    // Once the threads write, the output is theirs: the start comes before.
    if (const std::string start = keys.TakeStart(); !start.empty()) run.out += start;
    for (const std::string& note : keys.TakeNotes()) say(report.Line(note));
    while (keys.TakeBatch(batch)) {
      // The layout is complete only once the header is read, and no batch comes before that, so
      // the workers are made at the first batch. A list without rows makes none, which is why
      // threads is tested before Finish().
      if (!threads) threads = std::make_unique<ListWorkers>(keys.Layout(), workers, deliver);
      // The batch is moved to the workers; the next TakeBatch() fills the variable anew.
      threads->Submit(std::move(batch), keys.BytesFed());
    }
  };
  // There is no test for failure here: Feed() and the Take functions do nothing after an error.
  for (std::size_t at = 0; at < in.size(); at += piece) {
    keys.Feed(in.substr(at, piece));
    take();
  }
  keys.Finish();
  take();
  if (threads) {
    EXPECT_TRUE(threads->Finish());
  }
  if (keys.Failed()) {
    say(report.Line(keys.Error()));
    run.status = 2;
    return run;
  }
  run.status = report.AllRowsGood() ? 0 : 1;
  // A time of 0 keeps the summary's text fixed, as in «0,0 s».
  run.summary = report.Summary(0);
  return run;
}

// The same list read in pieces of every size, on one thread and on three,
// and in memory at once, gives the same output and messages.
ListRun RunEveryWay(std::string_view in, const ListOptions& options = {}) {
  const ListKeysResult whole = ComputeListKeys(in, options, "lista.csv");
  ListRun first;
  bool firstRun = true;
  // Pieces of one byte split every CR LF and every character of several bytes; in.size() + 1 hands
  // over the whole list in one call.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, in.size() + 1}) {
    for (const unsigned workers : {0u, 3u}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece) + ", " + std::to_string(workers) + " threads");
      // Two rows to a batch make even these short lists span several batches, while
      // ComputeListKeys() uses the full ListBatchRows.
      const ListRun run = RunInPieces(in, piece, workers, options, 2);
      if (firstRun) {
        first = run;
        firstRun = false;
        std::string messages;
        for (const std::string& line : whole.messages) messages += line + "\n";
        // On failure ComputeListKeys() clears its output, while RunInPieces() keeps whatever went
        // out before the error, so only messages and status must agree.
        if (run.status != 2) {  // a failed run's output is no list
          EXPECT_EQ(whole.output, run.out);
        }
        EXPECT_EQ(messages, run.messages);
        EXPECT_EQ(whole.status, run.status);
        continue;
      }
      EXPECT_EQ(run.out, first.out);
      EXPECT_EQ(run.messages, first.messages);
      EXPECT_EQ(run.status, first.status);
    }
  }
  return first;
}

TEST(ListKeys, NamesRowsByTheirLineInTheFile) {
  const std::string in =
      "nombre,paterno,nacimiento,nota\r\n"
      "ANA,PEREZ,1990-05-15,\"dos\r\nlíneas\"\r\n"
      "\r\n"
      "ANA,PEREZ,1990-02-30,\"acaba en CR\r\"\r\n"
      "ANA,PEREZ,1990-05-15,x,de más\r\n"
      "ANA,P\xC3\x89REZ,15/05/1990,\"a\nb\rc\"\r\n"
      "ANA,PEREZ,1990-05-15,fin";
  const ListRun run = RunEveryWay(in);
  // Without a sexo column only rfc is added. Rows that give no key still end in an empty field,
  // the blank line stays blank, and the last row, which had no line break, gets the header's CR
  // LF.
  EXPECT_EQ(run.out,
            "nombre,paterno,nacimiento,nota,rfc\r\n"
            "ANA,PEREZ,1990-05-15,\"dos\r\nlíneas\",PEAN900515IR8\r\n"
            "\r\n"
            "ANA,PEREZ,1990-02-30,\"acaba en CR\r\",\r\n"
            "ANA,PEREZ,1990-05-15,x,de más,\r\n"
            "ANA,P\xC3\x89REZ,15/05/1990,\"a\nb\rc\",\r\n"
            "ANA,PEREZ,1990-05-15,fin,PEAN900515IR8\r\n");
  EXPECT_EQ(run.messages,
            "lista.csv: sin columna «sexo»: no se calcula la CURP\n"
            "lista.csv: línea 5: la fecha «1990-02-30» no existe: el mes 2 de 1990 no tiene día 30: la fila queda sin "
            "claves\n"
            "lista.csv: línea 7: tiene 5 campos y la cabecera 4 campos: la fila queda como está, sin claves\n"
            "lista.csv: línea 8: sin RFC: el carácter «É» no cuenta en el RFC: escriba las letras sin acento ni "
            "diéresis, sin guiones ni puntos\n");
  EXPECT_EQ(run.status, 1);
  // The blank line is not counted among the five rows. The first and the last give the two keys;
  // the other three are each listed under their own reason.
  EXPECT_EQ(run.summary, (std::vector<std::string>{
                             "lista.csv: 5 filas leídas en 0,0 s, 2 claves escritas",
                             "lista.csv: 3 filas sin alguna clave: 1 con la fecha no válida, 1 con más campos que la "
                             "cabecera, 1 sin RFC",
                             "lista.csv: 1 fila lleva acentos o diéresis en los nombres, que las claves no admiten: "
                             "--sin-acentos los quita",
                         }));
}

// Excel's blank rows pass with empty keys and no message; a short row is
// filled up to the header's width before its keys; a long one is named.
TEST(ListKeys, PassesEmptyRowsFillsShortOnesAndNamesLongOnes) {
  const ListRun run = RunEveryWay(
      "paterno;materno;nombre;nacimiento;sexo;entidad;nota\r\n"
      ";;;;;;\r\n"
      "ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC\r\n"
      " ; ;;;;;\r\n"
      ";;\r\n"
      "ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC;nota;otra\r\n");
  // Nine columns take eight separators: the row «;;» has three fields, is filled up to seven and
  // then gets two empty keys. Cells that hold only spaces count as empty but keep their spaces.
  // The long row is not cut: its eight fields stay and two empty keys follow them.
  EXPECT_EQ(run.out,
            "paterno;materno;nombre;nacimiento;sexo;entidad;nota;curp;rfc\r\n"
            ";;;;;;;;\r\n"
            "ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC;;ROME870309MJCBXL07;ROME870309K93\r\n"
            " ; ;;;;;;;\r\n"
            ";;;;;;;;\r\n"
            "ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC;nota;otra;;\r\n");
  EXPECT_EQ(run.messages,
            "lista.csv: línea 6: tiene 8 campos y la cabecera 7 campos: la fila queda como está, sin claves\n");
  // The long row alone makes the status 1; empty rows do not count against the list.
  EXPECT_EQ(run.status, 1);
}

// A header with a space after the comma still names its column.
TEST(ListKeys, FindsAColumnWithASpaceBeforeItsName) {
  const ListRun run = RunEveryWay("paterno,materno,nacimiento, nombre\nROBLEDO,MUÑOZ,1987-03-09,ELVIRA\n");
  // The space is ignored only for finding the column. The header line is copied as it came, so the
  // space is still there.
  EXPECT_EQ(run.out, "paterno,materno,nacimiento, nombre,rfc\nROBLEDO,MUÑOZ,1987-03-09,ELVIRA,ROME870309K93\n");
  EXPECT_EQ(run.status, 0);
}

// Keys go into the list's own curp and rfc columns: run on its own output,
// claves writes the same list again and has nothing to say of it.
TEST(ListKeys, WritesKeysInPlaceAndNamesTheOnesThatChange) {
  // Other headings and spellings must lead to the same keys as the plain ones: Mujer and Jalisco
  // give the key that M and JC give elsewhere. The date is read day first, so 09/03/1987 becomes
  // 870309, and the time after it is ignored.
  const std::string in =
      "Primer apellido,Segundo apellido,Nombres,Fecha de nacimiento,Género,Estado\n"
      "robledo,muñoz,elvira,09/03/1987 00:00,Mujer,Jalisco\n"
      "OU,ROBLEDO,AL,1987-03-09,hombre,CDMX\n";
  const ListRun first = RunEveryWay(in);
  EXPECT_EQ(first.out,
            "Primer apellido,Segundo apellido,Nombres,Fecha de nacimiento,Género,Estado,curp,rfc\n"
            "robledo,muñoz,elvira,09/03/1987 00:00,Mujer,Jalisco,ROME870309MJCBXL07,ROME870309K93\n"
            "OU,ROBLEDO,AL,1987-03-09,hombre,CDMX,ORAL870309HDFXBX09,ORAL870309QWA\n");
  EXPECT_EQ(first.messages, "");
  EXPECT_EQ(first.status, 0);
  // The header now has curp and rfc columns, so none is added and the keys are written over equal
  // ones.
  const ListRun again = RunEveryWay(first.out);
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(again.messages, "");
  EXPECT_EQ(again.status, 0);

  // Old keys: one typed with dashes in small letters, one wrong, one kept
  // where the row gives none.
  const ListRun changed = RunEveryWay(
      "CURP,paterno,materno,nombre,nacimiento,sexo,entidad,RFC\n"
      "rome-870309-m-jc-bxl-0-7,ROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M,JC,ROME870309K93\n"
      "ROME870309MJCBXL08,ROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M,JC,\n"
      "ROME870309MJCBXL07,ROBLEDO,MUÑOZ,ELVIRA,1987-02-30,M,JC,ROME870309K93\n");
  // The keys stay in their own columns, here the first and the last. The CURP with dashes is
  // rewritten in its plain form, the empty RFC is filled in, and the row with the impossible date
  // keeps both its old keys.
  EXPECT_EQ(changed.out,
            "CURP,paterno,materno,nombre,nacimiento,sexo,entidad,RFC\n"
            "ROME870309MJCBXL07,ROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M,JC,ROME870309K93\n"
            "ROME870309MJCBXL07,ROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M,JC,ROME870309K93\n"
            "ROME870309MJCBXL07,ROBLEDO,MUÑOZ,ELVIRA,1987-02-30,M,JC,ROME870309K93\n");
  EXPECT_EQ(changed.messages,
            "lista.csv: línea 3: aviso: la CURP cambia: era «ROME870309MJCBXL08», ahora «ROME870309MJCBXL07»\n"
            "lista.csv: línea 4: la fecha «1987-02-30» no existe: el mes 2 de 1987 no tiene día 30: la fila queda "
            "sin claves\n");
  EXPECT_EQ(changed.status, 1);
}

TEST(ListKeys, SaysOnceWhatAMissingSexOrStateColumnMeans) {
  // Without the state, the 18 characters of ROME870309MJCBXL07 lose JC and the final 7, leaving
  // the 15 of ROME870309MBXL0. A shortened key is no failure, so the status stays 0.
  ListRun run = RunEveryWay("paterno,materno,nombre,nacimiento,sexo\nROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M\n");
  EXPECT_EQ(run.out,
            "paterno,materno,nombre,nacimiento,sexo,curp,rfc\nROBLEDO,MUÑOZ,ELVIRA,1987-03-09,M,ROME870309MBXL0,"
            "ROME870309K93\n");
  EXPECT_EQ(run.messages,
            "lista.csv: sin columna «entidad»: las CURP quedan de 15 caracteres, sin entidad ni dígito verificador\n");
  EXPECT_EQ(run.status, 0);
  // Without a sexo column the CURP is not worked out, so the one ending in 08 passes through
  // unchanged and without a warning. Only the RFC is added.
  run = RunEveryWay("paterno,materno,nombre,nacimiento,curp\nROBLEDO,MUÑOZ,ELVIRA,1987-03-09,ROME870309MJCBXL08\n");
  EXPECT_EQ(run.out,
            "paterno,materno,nombre,nacimiento,curp,rfc\nROBLEDO,MUÑOZ,ELVIRA,1987-03-09,ROME870309MJCBXL08,"
            "ROME870309K93\n");
  EXPECT_EQ(run.messages.substr(0, run.messages.find('\n')),
            "lista.csv: sin columna «sexo»: no se calcula la CURP; la columna «curp» queda como está");
}

// A million bad rows do not bury the terminal: twenty lines per reason,
// then one saying the rest are counted.
TEST(ListKeys, NamesAtMostTwentyRowsPerReason) {
  std::string in = "paterno,nombre,nacimiento,sexo,entidad\n";
  for (int i = 0; i < 25; ++i) in += "ROBLEDO,ELVIRA,1987-02-30,M,JC\nROBLEDO,ELVIRA,1987-03-09,X,JC\n";
  // Seven rows to a batch spread the 50 rows over eight batches, so the limit of twenty has to
  // hold across batches and not within each.
  const ListRun run = RunInPieces(in, 64, 2, {}, 7);
  std::size_t dateLines = 0, sexLines = 0;
  // Counts the messages by a phrase found only in those about the date; the next line does the
  // same for the sex.
  for (std::size_t at = run.messages.find("no existe"); at != std::string::npos; at = run.messages.find("no existe", at + 1)) ++dateLines;
  for (std::size_t at = run.messages.find("el sexo «X»"); at != std::string::npos; at = run.messages.find("el sexo «X»", at + 1)) ++sexLines;
  EXPECT_EQ(dateLines, 20u);
  EXPECT_EQ(sexLines, 20u);
  EXPECT_NE(run.messages.find("lista.csv: línea 40: la fecha"), std::string::npos);
  EXPECT_NE(run.messages.find("lista.csv: hay más filas con la fecha no válida: no se nombran, se cuentan al final\n"),
            std::string::npos);
  EXPECT_NE(run.messages.find("lista.csv: hay más filas con el sexo no válido: no se nombran, se cuentan al final\n"),
            std::string::npos);
  // The summary still counts all 25 rows of each kind, including those not named.
  EXPECT_EQ(run.summary[1], "lista.csv: 50 filas sin alguna clave: 25 con la fecha no válida, 25 con el sexo no válido");
}

// Excel's "Texto Unicode": UTF-16 with its mark, tabs and CR LF, comes out
// in UTF-16 with its keys, every other byte as it came.
TEST(ListKeys, WritesAUtf16ListInUtf16) {
  // The bytes of the text as UTF-16 (the conversion has tests of its own).
  const auto utf16 = [](std::u16string_view text, bool littleEndian) {
    // The text goes through WTF-8, the form the list path uses inside, and then into bytes of the
    // order asked for.
    std::string wtf8, bytes;
    AppendEncoded(wtf8, text, TextEncoding::Utf16LE);
    AppendUtf16Bytes(bytes, wtf8, littleEndian ? TextEncoding::Utf16LE : TextEncoding::Utf16BE);
    return bytes;
  };
  const std::u16string in = u"\uFEFFpaterno\tmaterno\tnombre\tnacimiento\tsexo\tentidad\r\n"
                            u"ROBLEDO\tMUÑOZ\tELVIRA\t09/03/1987\tM\tJalisco\r\nX\xD800\t\t\t\t\t\r\n";
  const std::u16string want = u"\uFEFFpaterno\tmaterno\tnombre\tnacimiento\tsexo\tentidad\tcurp\trfc\r\n"
                              u"ROBLEDO\tMUÑOZ\tELVIRA\t09/03/1987\tM\tJalisco\tROME870309MJCBXL07\tROME870309K93\r\n"
                              u"X\xD800\t\t\t\t\t\t\t\r\n";
  for (const bool littleEndian : {true, false}) {
    SCOPED_TRACE(littleEndian ? "little end first" : "big end first");
    const ListRun run = RunEveryWay(utf16(in, littleEndian));
    EXPECT_TRUE(run.out == utf16(want, littleEndian));
    EXPECT_EQ(run.messages,
              "lista.csv: línea 3: falta la fecha de nacimiento: la fila queda sin claves\n");
  }
  // Dropping the first unit takes the byte-order mark away. The probe then settles on no encoding,
  // so the run ends with status 2 before a ListKeys is made, and nothing is written.
  const ListRun unmarked = RunEveryWay(utf16(in.substr(1), true));
  EXPECT_EQ(unmarked.status, 2);
  EXPECT_EQ(unmarked.out, "");
  EXPECT_EQ(unmarked.messages,
            "lista.csv: parece UTF-16 sin marca de orden de bytes (BOM), que no se puede leer con certeza: guárdela "
            "como «CSV UTF-8» o como «Texto Unicode», que la lleva\n");
}

TEST(ListKeys, StopsAtAnUnclosedQuoteWithItsLineAndStart) {
  const ListRun run = RunEveryWay(
      "paterno,nombre,nacimiento\nROBLEDO,ELVIRA,1987-03-09\n"
      "\"ROBLEDO,ELVIRA,1987-03-09\nOU,AL,1987-03-09\nOU,AL,1987-03-09\n");
  EXPECT_EQ(run.status, 2);
  // The line named is the one where the quote opens, not the end of the list where the error is
  // found. The text shown is 40 characters: 25 for the first row, a space in place of the line
  // break, and 14 of the next row. The note about sexo comes first because the header was read
  // before the error.
  EXPECT_EQ(run.messages,
            "lista.csv: sin columna «sexo»: no se calcula la CURP\n"
            "lista.csv: línea 3: unas comillas sin cerrar: el campo que empieza «ROBLEDO,ELVIRA,1987-03-09 OU,AL,"
            "1987-03-…» sigue hasta el final de la lista\n");
}

TEST(ListKeys, RefusesInputWithoutAUsableHeader) {
  struct Case {
    std::string_view in, messages;
  };
  // A mark alone counts as an empty list. A blank first line is taken as the header and refused,
  // not skipped in search of a later one. The last case has a good header line but no column for a
  // required name.
  const Case kCases[] = {
      {"", "lista.csv: la entrada está vacía: falta la cabecera\n"},
      {"\xEF\xBB\xBF", "lista.csv: la entrada está vacía: falta la cabecera\n"},
      {"\nPEREZ,1990-05-15\n", "lista.csv: la primera línea, la cabecera, está vacía\n"},
      {"apellido;fecha\nPEREZ;1990-05-15\n",
       "lista.csv: la cabecera no tiene la columna «paterno» (ni «apellido paterno», «primer apellido» o "
       "«apellido1»); tiene «apellido», «fecha»; --columna paterno=ENCABEZADO elige otra\n"},
  };
  for (const Case& c : kCases) {
    const ListRun run = RunEveryWay(c.in);
    EXPECT_EQ(run.status, 2);
    // Not even the byte-order mark of the second case goes out.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.messages, c.messages);
  }
  ListOptions options;
  // The chosen headings match whatever their case: «Apellido» finds apellido and «FECHA» finds
  // fecha. The other columns are still found by their usual names.
  options.columns = {{ListColumn::Paterno, u"Apellido"}, {ListColumn::Nacimiento, u"FECHA"}};
  const ListRun chosen = RunEveryWay("apellido;materno;nombre;fecha\nROBLEDO;MUÑOZ;ELVIRA;1987-03-09\n", options);
  EXPECT_EQ(chosen.out, "apellido;materno;nombre;fecha;rfc\nROBLEDO;MUÑOZ;ELVIRA;1987-03-09;ROME870309K93\n");
}

// The keys go out in the list's own encoding; a key that Windows-1252
// cannot write (the capital of µ is Greek) is left empty and named.
TEST(ListKeys, WritesKeysInTheListsEncodingOrNamesThoseItCannot) {
  // The bytes D1 and B5 are Ñ and µ in Windows-1252, and neither is valid UTF-8 here. The literals
  // are split after them because a following E or B would be read as part of the hexadecimal
  // escape.
  const ListRun run = RunEveryWay(
      "paterno;materno;nombre;nacimiento;sexo;entidad\n"
      "NU\xD1" "EZ;;\xD1O\xD1O;1990-01-01;H;NE\n"
      "A\xB5" "B;;ANA;1990-01-01;H;NE\n");
  // The Ñ in the keys is again the single byte D1. In the last row both keys are empty, each for
  // its own reason: the CURP cannot be written in this encoding, and the RFC does not admit the
  // letter.
  EXPECT_EQ(run.out,
            "paterno;materno;nombre;nacimiento;sexo;entidad;curp;rfc\n"
            "NU\xD1" "EZ;;\xD1O\xD1O;1990-01-01;H;NE;NU\xD1O900101HNEXXX05;NU\xD1O900101DR4\n"
            "A\xB5" "B;;ANA;1990-01-01;H;NE;;\n");
  EXPECT_EQ(run.messages,
            "lista.csv: no es UTF-8 válido: se lee como Windows-1252\n"
            "lista.csv: línea 3: aviso: la CURP A\xCE\x9C" "AN900101HNE\xCE\x9C" "XN05 se escribe, pero no es válida: "
            "el carácter 2 («\xCE\x9C») debería ser una letra\n"
            "lista.csv: línea 3: sin RFC: el carácter «\xCE\x9C» no cuenta en el RFC: escriba las letras sin acento "
            "ni diéresis, sin guiones ni puntos\n"
            "lista.csv: línea 3: la clave A\xCE\x9C" "AN900101HNE\xCE\x9C" "XN05 tiene un carácter que Windows-1252 "
            "no escribe: queda vacía\n");
}

// A name can bring the separator or a quote into its key, which is then
// quoted like any other field.
TEST(ListKeys, QuotesAKeyThatHoldsTheSeparatorOrAQuote) {
  const ListRun run = RunEveryWay(
      "paterno,nombre,nacimiento,sexo\n"
      "\"O,NEIL\",ANA,1990-05-15,M\n"
      "\"O\"\"NEIL\",ANA,1990-05-15,M\n");
  // The comma or quote of the name lands in the twelfth place of the CURP. The key is then put in
  // quotes, with a quote inside it doubled, so the row keeps its six fields. The RFC admits
  // neither character and stays empty.
  EXPECT_EQ(run.out,
            "paterno,nombre,nacimiento,sexo,curp,rfc\n"
            "\"O,NEIL\",ANA,1990-05-15,M,\"OEAN900515M,XN0\",\n"
            "\"O\"\"NEIL\",ANA,1990-05-15,M,\"OEAN900515M\"\"XN0\",\n");
}

TEST(WriteField, QuotesFieldsWithASeparatorAQuoteOrALineBreak) {
  struct Case {
    std::string_view field;
    char separator;
    std::string_view want;
  };
  // Only the separator in use calls for quotes: a;b is plain under a comma and quoted under a
  // semicolon. A lone CR is enough to need them, and an empty field gets none.
  const Case kCases[] = {
      {"ROBLEDO", ',', "ROBLEDO"}, {"a;b", ',', "a;b"},       {"a,b", ',', "\"a,b\""}, {"a;b", ';', "\"a;b\""},
      {"a\tb", '\t', "\"a\tb\""}, {"O\"NEIL", ',', "\"O\"\"NEIL\""}, {"a\rb", ',', "\"a\rb\""},
      {"a\nb", ',', "\"a\nb\""},  {"", ',', ""},
  };
  for (const Case& c : kCases) {
    std::string out;
    WriteField(out, c.field, c.separator);
    EXPECT_EQ(out, c.want);
  }
}

// Many batches on several threads come out in the order they went in.
TEST(ListWorkers, KeepsTheOrderOfManyRows) {
  std::u16string ap = u"ROBLEDO", am = u"MU\u00D1OZ", nm = u"ELVIRA";
  std::string in = "id;paterno;materno;nombre;nacimiento;sexo;entidad\n";
  std::string want = "id;paterno;materno;nombre;nacimiento;sexo;entidad;curp;rfc\n";
  // The number at the start makes every row different, so two batches that changed places would
  // show in the output. The rows alternate between two persons, which also shows a key given to
  // the wrong row.
  for (int i = 0; i < 30000; ++i) {
    const std::string id = std::to_string(i);
    if (i % 2 == 0) {
      in += id + ";ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC\n";
      want += id + ";ROBLEDO;MU\xC3\x91OZ;ELVIRA;1987-03-09;M;JC;ROME870309MJCBXL07;ROME870309K93\n";
    } else {
      in += id + ";DE LA BARRENA;QUINTERO;JOSE ELIAS;07/09/1983;h;NE\n";
      want += id + ";DE LA BARRENA;QUINTERO;JOSE ELIAS;07/09/1983;h;NE;BAQE830907HNERNL01;BAQE830907TT6\n";
    }
  }
  // 30000 rows in batches of 100 make 300 batches for four workers, which gives them ample chance
  // to finish out of order.
  const ListRun run = RunInPieces(in, 1 << 16, 4, {}, 100);
  EXPECT_EQ(run.status, 0) << run.messages;
  // Compared as a plain true or false, so a failure prints this sentence and not two lists of
  // 30000 rows.
  EXPECT_TRUE(run.out == want) << "the output differs from the input's order or keys";
}

}  // namespace
}  // namespace claves

// curp, rfc and validar: read the options, call the key routines and the
// checks, print the result.
#include <QCommandLineParser>

#include <optional>

#include "command_line.h"
#include "curp_key.h"
#include "key_check.h"
#include "key_mask.h"
#include "no_key_reason.h"
#include "person_input.h"
#include "rfc_key.h"
#include "text_capitals.h"

namespace claves {
namespace {

const char* const CurpHelp = R"(Uso: claves curp --paterno TEXTO [--materno TEXTO] --nombre TEXTO --nacimiento FECHA --sexo H|M [--entidad CLAVE] [--guiones]

Escribe la CURP de una persona, sin guiones.

  --paterno TEXTO     apellido paterno
  --materno TEXTO     apellido materno
  --nombre TEXTO      nombre o nombres de pila
  --nacimiento FECHA  fecha de nacimiento, AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999
  --sexo H|M          H hombre, M mujer
  --entidad CLAVE     entidad de nacimiento: su clave de dos letras (JC, NE para
                      el extranjero) o el texto de la lista («JC: JALISCO»);
                      sin ella, la CURP de 15 caracteres, sin entidad ni verificador
  --guiones           la clave con guiones, como la muestra la ventana
  -h, --help          muestra esta ayuda)";

const char* const RfcHelp = R"(Uso: claves rfc --paterno TEXTO [--materno TEXTO] [--nombre TEXTO] --nacimiento FECHA [--guiones]

Escribe el RFC de una persona física, con homoclave y verificador, sin guiones.

  --paterno TEXTO     apellido paterno
  --materno TEXTO     apellido materno
  --nombre TEXTO      nombre o nombres de pila
  --nacimiento FECHA  fecha de nacimiento, AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999
  --guiones           la clave con guiones, como la muestra la ventana
  -h, --help          muestra esta ayuda)";

const char* const ValidateHelp = R"(Uso: claves validar CLAVE...

Comprueba cada clave, con o sin guiones y espacios, en mayúsculas o minúsculas:
una CURP (18 caracteres) por su forma y su dígito verificador, un RFC de
persona física (13) por su forma y su carácter verificador. Escribe una línea
por clave: «CLAVE: válida», «CLAVE: no válida: razón» o, para un RFC cuyo
verificador no sigue la regla, «CLAVE: dudosa: razón». Sale con 0 si todas
son válidas y con 1 si no.

  -h, --help          muestra esta ayuda)";

QString FromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string Capitals(const QString& text) { return TextInCapitals(text.toStdU16String()); }

QCommandLineOption ValueOption(const char* name, const char* valueName) {
  return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

// The options that curp and rfc share.
struct PersonOptions {
  QCommandLineOption paterno = ValueOption("paterno", "TEXTO"), materno = ValueOption("materno", "TEXTO"),
                     nombre = ValueOption("nombre", "TEXTO"), nacimiento = ValueOption("nacimiento", "FECHA");
  QCommandLineOption guiones{QStringLiteral("guiones")};

  void AddTo(QCommandLineParser& parser) const {
    parser.addOptions({paterno, materno, nombre, nacimiento, guiones});
  }
};

// A usage error for a missing required option; nothing when all are given.
std::optional<int> MissingOption(const QCommandLineParser& parser, std::initializer_list<const QCommandLineOption*> required) {
  for (const QCommandLineOption* option : required) {
    if (!parser.isSet(*option)) {
      PrintError(QStringLiteral("falta --%1; claves %2 --help muestra el uso")
                     .arg(option->names().first(), QCoreApplication::arguments().value(1)));
      return UsageError;
    }
  }
  if (!parser.positionalArguments().isEmpty()) {
    PrintError(QStringLiteral("argumento de más «%1»").arg(parser.positionalArguments().first()));
    return UsageError;
  }
  return std::nullopt;
}

std::optional<std::chrono::year_month_day> BirthDate(const QString& text) {
  const auto FB = ParseBirthDate(text.toStdU16String());
  if (!FB) {
    PrintError(QStringLiteral("la fecha «%1» no es válida: se espera AAAA-MM-DD o DD/MM/AAAA, de 1601 a 9999")
                   .arg(text));
  }
  return FB;
}

int PrintKey(const std::u16string& key, std::u16string_view mask, bool withDashes, const char* what,
             const std::u16string& whyNone) {
  if (key.empty()) {
    PrintError(QStringLiteral("los datos no dan %1: %2").arg(QLatin1String(what), FromUtf16(whyNone)));
    return NoResult;
  }
  PrintLine(FromUtf16(withDashes ? FormatKeyMask(key, mask) : key));
  return Success;
}

}  // namespace

int RunCurpCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const PersonOptions person;
  person.AddTo(parser);
  const QCommandLineOption sexo = ValueOption("sexo", "H|M"), entidad = ValueOption("entidad", "CLAVE");
  parser.addOptions({sexo, entidad});
  if (const int status = ParseCommand(parser, arguments, QString::fromUtf8(CurpHelp)); status >= 0) return status;
  if (const auto status = MissingOption(parser, {&person.paterno, &person.nombre, &person.nacimiento, &sexo})) {
    return *status;
  }

  const auto FB = BirthDate(parser.value(person.nacimiento));
  if (!FB) return UsageError;
  const auto CveSexo = ParseSexCode(Capitals(parser.value(sexo)));
  if (!CveSexo) {
    PrintError(QStringLiteral("el sexo «%1» no es válido: H (hombre) o M (mujer)").arg(parser.value(sexo)));
    return UsageError;
  }
  const auto CveEnt = ParseStateCode(Capitals(parser.value(entidad)));
  if (!CveEnt) {
    PrintError(QStringLiteral("la entidad «%1» no es de la lista: su clave de dos letras (JC, NE, ...) "
                              "o su texto («JC: JALISCO»)")
                   .arg(parser.value(entidad)));
    return UsageError;
  }

  const std::u16string Ap = Capitals(parser.value(person.paterno)), Am = Capitals(parser.value(person.materno)),
                       Nm = Capitals(parser.value(person.nombre));
  std::u16string ap = Ap, am = Am, nm = Nm;
  const std::u16string key = Calc_CURP(ap, am, nm, *FB, *CveSexo, *CveEnt);
  return PrintKey(key, CurpMask, parser.isSet(person.guiones), "CURP", key.empty() ? WhyNoCurp(Ap, Am, Nm) : u"");
}

int RunRfcCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const PersonOptions person;
  person.AddTo(parser);
  if (const int status = ParseCommand(parser, arguments, QString::fromUtf8(RfcHelp)); status >= 0) return status;
  if (const auto status = MissingOption(parser, {&person.paterno, &person.nacimiento})) return *status;

  const auto FB = BirthDate(parser.value(person.nacimiento));
  if (!FB) return UsageError;
  const std::u16string Ap = Capitals(parser.value(person.paterno)), Am = Capitals(parser.value(person.materno)),
                       Nm = Capitals(parser.value(person.nombre));
  std::u16string ap = Ap, am = Am, nm = Nm;
  const std::u16string key = Calc_RFC(ap, am, nm, *FB);
  return PrintKey(key, RfcMask, parser.isSet(person.guiones), "RFC", key.empty() ? WhyNoRfc(Ap, Am, Nm) : u"");
}

int RunValidateCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  // Keys that begin with a dash are keys, not options.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  if (const int status = ParseCommand(parser, arguments, QString::fromUtf8(ValidateHelp)); status >= 0) return status;
  const QStringList keys = parser.positionalArguments();
  if (keys.isEmpty()) {
    PrintError(QStringLiteral("falta la clave; claves validar --help muestra el uso"));
    return UsageError;
  }
  bool allValid = true;
  for (const QString& typed : keys) {
    const std::u16string key = BareKey(Capitals(typed));
    const KeyCheck check = CheckKey(key);
    QString line = FromUtf16(key) + QStringLiteral(": ");
    switch (check.verdict) {
      case KeyVerdict::Valid:
        line += QStringLiteral("válida");
        break;
      case KeyVerdict::Invalid:
        line += QStringLiteral("no válida: ") + FromUtf16(check.reason);
        break;
      case KeyVerdict::Doubtful:
        line += QStringLiteral("dudosa: ") + FromUtf16(check.reason);
        break;
      case KeyVerdict::NotChecked:
        line += QStringLiteral("sin comprobar: ") + FromUtf16(check.reason);
        break;
    }
    allValid = allValid && check.verdict == KeyVerdict::Valid;
    PrintLine(line);
  }
  return allValid ? Success : NoResult;
}

}  // namespace claves

// curp, rfc and validar: read the options, call the key routines and the
// checks, print the result.
#include <unistd.h>

#include <QCommandLineParser>
#include <QFile>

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

// Kept as UTF-8 bytes and decoded with fromUtf8 by the commands, so accented letters survive. Its
// promises are kept in the code below: RunCurpCommand handles the 15-character case and PrintKey
// the warning and exit status, so change the text and the code together.
const char* const CurpHelp = R"(Uso: claves curp --paterno TEXTO [--materno TEXTO] --nombre TEXTO --nacimiento FECHA --sexo H|M [--entidad ENTIDAD] [--guiones] [--sin-acentos]

Escribe la CURP de una persona, sin guiones.

  --paterno TEXTO     apellido paterno
  --materno TEXTO     apellido materno
  --nombre TEXTO      nombre o nombres de pila
  --nacimiento FECHA  fecha de nacimiento, de 1601 a 9999: el día, el mes y el
                      año (09/03/1987, 9-3-87, 09031987) o el año primero
                      (1987-03-09); una hora después no cuenta
  --sexo H|M          H o M, hombre o mujer, masculino o femenino
  --entidad ENTIDAD   entidad de nacimiento: su clave de dos letras (JC, NE para
                      el extranjero), su nombre (Jalisco, CDMX) o el texto de la
                      lista («JC: JALISCO»); sin ella, la CURP de 15 caracteres,
                      sin entidad ni verificador
  --guiones           la clave con guiones, como la muestra la ventana
  --sin-acentos       lee Á É Í Ó Ú Ü de los nombres como A E I O U (la Ñ se
                      queda): la CURP y el RFC no llevan acentos
  -h, --help          muestra esta ayuda

Una clave que no pasa la comprobación de claves validar se escribe igual,
con un aviso, y sale con 1; sin entidad se comprueba lo demás.)";

const char* const RfcHelp = R"(Uso: claves rfc --paterno TEXTO [--materno TEXTO] [--nombre TEXTO] --nacimiento FECHA [--guiones] [--sin-acentos]

Escribe el RFC de una persona física, con homoclave y verificador, sin guiones.

  --paterno TEXTO     apellido paterno
  --materno TEXTO     apellido materno
  --nombre TEXTO      nombre o nombres de pila
  --nacimiento FECHA  fecha de nacimiento, de 1601 a 9999: el día, el mes y el
                      año (09/03/1987, 9-3-87, 09031987) o el año primero
                      (1987-03-09); una hora después no cuenta
  --guiones           la clave con guiones, como la muestra la ventana
  --sin-acentos       lee Á É Í Ó Ú Ü de los nombres como A E I O U (la Ñ se
                      queda): el RFC no se calcula con letras acentuadas
  -h, --help          muestra esta ayuda

Un RFC que no pasa la comprobación de claves validar se escribe igual, con
un aviso, y sale con 1.)";

const char* const ValidateHelp = R"(Uso: claves validar [CLAVE...]

Comprueba cada clave, con o sin guiones y espacios, en mayúsculas o minúsculas:
una CURP (18 caracteres) por su forma y su dígito verificador, un RFC de
persona física (13) por su forma y su carácter verificador. Escribe una línea
por clave: «CLAVE: válida», «CLAVE: no válida: razón» o, para un RFC cuyo
verificador no sigue la regla, «CLAVE: dudosa: razón». Sale con 0 si todas
son válidas y con 1 si no.

  CLAVE               la clave que comprobar; con -, o sin claves cuando la
                      entrada estándar no es una terminal, una clave por línea
                      de la entrada estándar
  -h, --help          muestra esta ayuda)";

// char16_t and QChar are both 16-bit code units, so the cast only relabels them. The length comes
// from the view, so no terminator is needed, and QString copies the units, so the view may point
// at a temporary.
QString FromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The non-empty value name is what makes the parser expect a value after the option; without it
// the option would be a plain flag.
QCommandLineOption ValueOption(const char* name, const char* valueName) {
  return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

// The options that curp and rfc share.
struct PersonOptions {
  QCommandLineOption paterno = ValueOption("paterno", "TEXTO"), materno = ValueOption("materno", "TEXTO"),
                     nombre = ValueOption("nombre", "TEXTO"), nacimiento = ValueOption("nacimiento", "FECHA");
  // These two have no value name, so they are flags and are asked for with isSet().
  QCommandLineOption guiones{QStringLiteral("guiones")}, sinAcentos{QStringLiteral("sin-acentos")};

  // Returns copies for the parser. It looks options up by name, so the members still work as keys
  // for isSet() and value() afterwards.
  QList<QCommandLineOption> All() const { return {paterno, materno, nombre, nacimiento, guiones, sinAcentos}; }

  // A name option's text in capitals, as the key routines read it.
  std::u16string Name(const QCommandLineParser& parser, const QCommandLineOption& option) const {
    // An option that was not given yields empty text, which is how an omitted --materno becomes an
    // empty name. Accents go before capitals, so WithoutAccents sees the text as typed, in either
    // case.
    const std::u16string text = parser.value(option).toStdU16String();
    return TextInCapitals(parser.isSet(sinAcentos) ? WithoutAccents(text) : text);
  }
};

// A usage error for a missing required option; nothing when all are given.
std::optional<int> MissingOption(const QCommandLineParser& parser, std::initializer_list<const QCommandLineOption*> required) {
  // The first missing option in list order is the one reported, so the caller's order decides the
  // message. An option given with an empty value counts as set and passes here; the key routine
  // then meets the empty name.
  for (const QCommandLineOption* option : required) {
    if (!parser.isSet(*option)) {
      PrintError(QStringLiteral("falta «--%1»; %2").arg(option->names().first(), UsageHint()));
      return UsageError;
    }
  }
  // These commands take no free words. An unquoted surname such as --paterno De León would
  // otherwise lose its second word unnoticed: De is the value and León is left over as a
  // positional argument.
  if (!parser.positionalArguments().isEmpty()) {
    PrintError(QStringLiteral("argumento de más «%1»").arg(parser.positionalArguments().first()));
    return UsageError;
  }
  return std::nullopt;
}

// When this returns nothing the message has already been printed, so callers just return
// UsageError. The text is examined a second time for the explanation, and only after parsing
// failed.
std::optional<std::chrono::year_month_day> BirthDate(const QString& text) {
  const std::u16string date = text.toStdU16String();
  const auto FB = ParseBirthDate(date);
  if (!FB) PrintError(FromUtf16(BirthDateProblem(date)));
  return FB;
}

// Prints the key, and names it when validar would not call it valid.
int PrintKey(const std::u16string& key, KeyKind kind, bool withDashes, const std::u16string& whyNone,
             const std::u16string& fault, bool accentsInNames) {
  // There are three outcomes: no key gives the reason and NoResult, a key with a fault is printed
  // with a warning and gives NoResult, and a key without one gives Success. whyNone is read only
  // when key is empty, and fault only when it is not.
  const char* const what = kind == KeyKind::Curp ? "CURP" : "RFC";
  if (key.empty()) {
    PrintError(QStringLiteral("los datos no dan %1: %2").arg(QLatin1String(what), FromUtf16(whyNone)));
    if (accentsInNames) PrintError("--sin-acentos lee los nombres sin acentos ni diéresis");
    return NoResult;
  }
  // Dashes are added to the printed line alone; the warning further down quotes the key without
  // them.
  PrintLine(FromUtf16(withDashes ? FormatKeyMask(key, kind == KeyKind::Curp ? CurpMask : RfcMask) : key));
  if (fault.empty()) return Success;
  // The fragment "válid" takes its ending from %3, to agree with "la CURP" or "el RFC". All four
  // texts go into a single arg() call, so a percent sign inside the fault would not be taken for
  // another placeholder.
  PrintError(QStringLiteral("aviso: %1 %2 no es válid%3: %4")
                 .arg(QLatin1String(kind == KeyKind::Curp ? "la CURP" : "el RFC"), FromUtf16(key),
                      QLatin1String(kind == KeyKind::Curp ? "a" : "o"), FromUtf16(fault)));
  if (accentsInNames) PrintError("--sin-acentos lee los nombres sin acentos ni diéresis");
  return NoResult;
}

// Takes pointers because an initializer_list of strings would copy each name. The callers pass
// names that Name() has already treated, so the test concerns what the key routine received, not
// what was typed.
bool AnyAccented(std::initializer_list<const std::u16string*> names) {
  return std::any_of(names.begin(), names.end(), [](const std::u16string* name) { return HoldsAccentedVowel(*name); });
}

// The keys to check: the arguments, and for "-" (or none, from a pipe or a
// file) the lines of standard input.
QStringList KeysToCheck(const QStringList& arguments) {
  QStringList keys;
  // Without arguments, input is read only if it is not a terminal; at a terminal the list stays
  // empty and the caller reports a missing key instead of waiting for typing. With arguments,
  // input is read only if one of them is "-".
  const bool fromInput = arguments.isEmpty() ? !isatty(STDIN_FILENO) : arguments.contains(QStringLiteral("-"));
  QStringList lines;
  if (fromInput) {
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    // Handles both line endings: "A\r\nB\n" splits into "A\r", "B" and "", from which the carriage
    // return is cut and the blank piece dropped, leaving A and B.
    for (const QString& line : QString::fromUtf8(input.readAll()).split(u'\n')) {
      const QString key = line.endsWith(u'\r') ? line.chopped(1) : line;
      if (!key.trimmed().isEmpty()) lines.append(key);
    }
  }
  if (arguments.isEmpty()) return lines;
  // The lines take the place of the first "-", so the results keep the order of the command line:
  // X - Y - checks X, then the input's lines, then Y, and the second dash adds nothing.
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("-")) {
      keys += lines;
      lines.clear();  // standard input is read once
    } else {
      keys.append(argument);
    }
  }
  return keys;
}

}  // namespace

// Each step depends on the one before: options first, then the required ones, then date, sex and
// state, each of which ends the command with its own message. Calc_CURP is reached only with
// values that parsed.
int RunCurpCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const PersonOptions person;
  const QCommandLineOption sexo = ValueOption("sexo", "H|M"), entidad = ValueOption("entidad", "ENTIDAD");
  // A status of 0 or more ends the command and is its exit status; a negative one means that
  // parsing is done and the command goes on.
  if (const int status = ParseCommand(parser, person.All() + QList{sexo, entidad}, arguments, QString::fromUtf8(CurpHelp));
      status >= 0) {
    return status;
  }
  if (const auto status = MissingOption(parser, {&person.paterno, &person.nombre, &person.nacimiento, &sexo})) {
    return *status;
  }

  const auto FB = BirthDate(parser.value(person.nacimiento));
  if (!FB) return UsageError;
  const auto CveSexo = ParseSexCode(parser.value(sexo).toStdU16String());
  if (!CveSexo) {
    PrintError(QStringLiteral("el sexo «%1» no es válido: H o M, hombre o mujer, masculino o femenino")
                   .arg(parser.value(sexo)));
    return UsageError;
  }
  // Without --entidad the text is empty. A result that holds an empty code means that no state was
  // given, which is different from no result at all, the error reported here; the choice of check
  // further down relies on that difference.
  const auto CveEnt = ParseStateCode(parser.value(entidad).toStdU16String());
  if (!CveEnt) {
    PrintError(QStringLiteral("la entidad «%1» no es de la lista: su clave de dos letras (JC, NE para el "
                              "extranjero, ...), su nombre (Jalisco) o su texto («JC: JALISCO»)")
                   .arg(parser.value(entidad)));
    return UsageError;
  }

  const std::u16string Ap = person.Name(parser, person.paterno), Am = person.Name(parser, person.materno),
                       Nm = person.Name(parser, person.nombre);
  // Calc_CURP gets working copies, so whatever it does to its arguments, WhyNoCurp and AnyAccented
  // still read the names as they were given.
  std::u16string ap = Ap, am = Am, nm = Nm;
  const std::u16string key = Calc_CURP(ap, am, nm, *FB, *CveSexo, *CveEnt);
  // Without a state the key is the 15-character CURP that the help promises,
  // whose other pieces are checked all the same.
  const std::u16string fault = key.empty()        ? u""
                               : CveEnt->empty() ? StatelessCurpFault(key)
                                                 : ComputedKeyFault(key, KeyKind::Curp);
  return PrintKey(key, KeyKind::Curp, parser.isSet(person.guiones), key.empty() ? WhyNoCurp(Ap, Am, Nm) : u"",
                  fault, AnyAccented({&Ap, &Am, &Nm}));
}

// Follows the same path as RunCurpCommand without sex and state. The given name is not among the
// required options here, so an omitted --nombre reaches Calc_RFC as an empty string.
int RunRfcCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const PersonOptions person;
  if (const int status = ParseCommand(parser, person.All(), arguments, QString::fromUtf8(RfcHelp)); status >= 0) {
    return status;
  }
  if (const auto status = MissingOption(parser, {&person.paterno, &person.nacimiento})) return *status;

  const auto FB = BirthDate(parser.value(person.nacimiento));
  if (!FB) return UsageError;
  const std::u16string Ap = person.Name(parser, person.paterno), Am = person.Name(parser, person.materno),
                       Nm = person.Name(parser, person.nombre);
  std::u16string ap = Ap, am = Am, nm = Nm;
  const std::u16string key = Calc_RFC(ap, am, nm, *FB);
  // ComputedKeyFault is called only with a key in hand and WhyNoRfc only without one, so PrintKey
  // receives at most one of the two explanations.
  return PrintKey(key, KeyKind::PersonRfc, parser.isSet(person.guiones), key.empty() ? WhyNoRfc(Ap, Am, Nm) : u"",
                  key.empty() ? u"" : ComputedKeyFault(key, KeyKind::PersonRfc), AnyAccented({&Ap, &Am, &Nm}));
}

int RunValidateCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  // Keys that begin with a dash are keys, not options.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  // validar adds no options of its own. Once a first key has been read, later words are keys even
  // if they look like options: after one key, -h is checked as a key and does not show the help.
  if (const int status = ParseCommand(parser, {}, arguments, QString::fromUtf8(ValidateHelp)); status >= 0) {
    return status;
  }
  const QStringList keys = KeysToCheck(parser.positionalArguments());
  // Reached at a terminal without arguments, and also when the input holds nothing but blank
  // lines.
  if (keys.isEmpty()) {
    PrintError(QStringLiteral("falta la clave; %1").arg(UsageHint()));
    return UsageError;
  }
  bool allValid = true;
  for (const QString& typed : keys) {
    // The result line shows this bare form in capitals, not the text as typed.
    const std::u16string key = BareKey(TextInCapitals(typed.toStdU16String()));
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
    // Doubtful and unchecked keys also lower the exit status, not just invalid ones. The loop
    // never stops early, so every key gets its line.
    allValid = allValid && check.verdict == KeyVerdict::Valid;
    PrintLine(line);
  }
  return allValid ? Success : NoResult;
}

}  // namespace claves

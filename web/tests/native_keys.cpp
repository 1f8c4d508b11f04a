// The native side of the web page's comparisons: random cases and what the
// windows' handlers make of them, one JSON object a line, for the page's
// module to compute again.
//
//   native_keys cases COUNT SEED   the fixed cases, then COUNT random ones
//   native_keys states             the state list, as a JSON array
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>


#include "curp_key.h"
#include "date_typing.h"
#include "key_mask.h"
#include "rfc_key.h"
#include "state_list.h"
#include "text_capitals.h"

namespace {

using namespace claves;

// A JSON string: every code unit outside printable ASCII as \uXXXX, lone
// surrogates included, which JSON.parse() gives back as they are.
std::string Json(std::u16string_view text) {
  std::string json = "\"";
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      json += static_cast<char>(c);
    } else {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      json += escaped;
    }
  }
  return json + "\"";
}

struct Case {
  std::u16string ap, am, nm;
  int year, month, day;
  int sex;    // position in the sex list
  int state;  // position in the state list, -1 for none
  std::u16string dateText;
};

// What the windows show for the case, and what the date field makes of its text.
void PrintCase(const Case& c) {
  std::u16string ap = TextInCapitals(c.ap), am = TextInCapitals(c.am), nm = TextInCapitals(c.nm);
  const auto date = std::chrono::year{c.year} / std::chrono::month{static_cast<unsigned>(c.month)} /
                    std::chrono::day{static_cast<unsigned>(c.day)};
  const std::u16string CveSexo = c.sex == 0 ? u"H" : u"M";
  const std::u16string CveEnt = c.state >= 0 ? CveStr(StateList[c.state]) : std::u16string();
  const std::u16string curp = FormatKeyMask(Calc_CURP(ap, am, nm, date, CveSexo, CveEnt), CurpMask);
  ap = TextInCapitals(c.ap), am = TextInCapitals(c.am), nm = TextInCapitals(c.nm);
  const std::u16string rfc = FormatKeyMask(Calc_RFC(ap, am, nm, date), RfcMask);

  const auto fields = ReadDateText(c.dateText);
  const auto picked = fields ? PickerDate(*fields) : std::nullopt;
  const int birthDate = picked ? static_cast<int>(picked->year()) * 10000 +
                                     static_cast<int>(static_cast<unsigned>(picked->month())) * 100 +
                                     static_cast<int>(static_cast<unsigned>(picked->day()))
                               : 0;

  std::printf("{\"ap\":%s,\"am\":%s,\"nm\":%s,\"year\":%d,\"month\":%d,\"day\":%d,\"sex\":%d,\"state\":%d,"
              "\"dateText\":%s,\"curp\":%s,\"bareCurp\":%s,\"rfc\":%s,\"bareRfc\":%s,\"birthDate\":%d}\n",
              Json(c.ap).c_str(), Json(c.am).c_str(), Json(c.nm).c_str(), c.year, c.month, c.day, c.sex, c.state,
              Json(c.dateText).c_str(), Json(curp).c_str(), Json(StripKeyMask(curp, CurpMask)).c_str(),
              Json(rfc).c_str(), Json(StripKeyMask(rfc, RfcMask)).c_str(), birthDate);
}

// Cases that every run holds: the worked examples, and the inputs on which
// the core fails inside (a first vowel beyond 32767, half a character).
std::vector<Case> FixedCases() {
  const std::u16string farVowel = std::u16string(40000, u'B') + u"A";
  return {
      {u"ROBLEDO", u"MU\u00D1OZ", u"ELVIRA", 1987, 3, 9, 1, 13, u"09031987"},
      {u"robledo", u"mu\u00F1oz", u"elvira", 1987, 3, 9, 1, -1, u"9/3/87"},
      {u"DE LA BARRENA", u"QUINTERO", u"JOSE ELIAS", 1983, 9, 7, 0, 32, u"1983-09-07"},
      {u"OU", u"PEREZ", u"A", 1983, 9, 7, 0, 0, u"07.09.1983"},
      {u"OU", u"", u"A", 1983, 9, 7, 0, 0, u" 070983\n"},
      {u"P\u00C9REZ", u"L\u00D3PEZ", u"JUAN", 1990, 1, 1, 0, 5, u"31022001"},
      {farVowel, u"LOPEZ", u"JUAN", 1990, 1, 1, 0, 5, u"15132001"},
      {u"LOPEZ", farVowel, farVowel, 1990, 1, 1, 0, 5, u"31121600"},
      {u"\U0001F600LOPEZ", u"\xD800", u"\xDC00JUAN", 1990, 1, 1, 1, 5, u""},
  };
}

// Random cases: name parts made of names, joining words, leading given
// names, accents, Ñ and ¥, apostrophes, emoji, lone surrogates and stray
// characters, in any case, now and then a very long one; dates that exist
// and dates that do not; dates written in every form and some that are no
// date.
class CaseMaker {
 public:
  explicit CaseMaker(std::uint32_t seed) : random_(seed) {}

  Case Make() {
    Case c{Part(), Part(), Part(), 0, 0, 0, Below(2), Below(StateList.size() + 1) - 1, {}};
    const bool real = Below(5) != 0;
    c.year = real ? 1601 + Below(8399) : Below(12000);
    c.month = real ? 1 + Below(12) : Below(15);
    c.day = real ? 1 + Below(28) : Below(34);
    c.dateText = DateText();
    return c;
  }

 private:
  int Below(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)); }

  template <std::size_t N>
  std::u16string_view Pick(const std::u16string_view (&from)[N]) {
    return from[Below(N)];
  }

  std::u16string Part() {
    static constexpr std::u16string_view Words[] = {
        u"ROBLEDO", u"MU\u00D1OZ", u"ELVIRA", u"BARRENA", u"QUINTERO", u"P\u00C9REZ", u"IB\u00C1\u00D1EZ",
        u"O'BRIEN", u"D'ARTAGNAN", u"MAR\u00CDA", u"JOS\u00C9", u"ARG\u00DCELLO", u"MU\u00A5OZ", u"OU",
        u"WU", u"A", u"CACA", u"PUTO", u"BUEY", u"LUIS", u"ANA", u"EVA", u"YOLANDA", u"UBALDO", u"IRMA",
        u"\u00D1U\u00D1EZ", u"STRA\u00DFE", u"\u00C7ELIK", u"M\u00FCLLER", u"GARC\u00CDA"};
    static constexpr std::u16string_view Joining[] = {
        u"DE ", u"DEL ", u"DE LA ", u"DE LOS ", u"DE LAS ", u"DE EL ", u"Y ", u"JOSE ", u"MARIA ", u"MC ",
        u"VON ", u"MA. ", u"J. ", u" ", u"  "};
    static constexpr std::u16string_view Strays[] = {
        u"'", u"\u2019", u"-", u".", u"&", u"0", u"7", u"\u00A5", u"\u00F1", u"\u00E1", u"\u00FC", u"\u00DF",
        u"\U0001F600", u"\U0001F1F2\U0001F1FD", u"\xD83D", u"\xDE00", u"\t", u"\u00A0", u"\u0301", u"\u0130"};

    if (Below(100) == 0) return LongPart();
    std::u16string part;
    const int pieces = Below(5);
    for (int i = 0; i < pieces; ++i) {
      switch (Below(4)) {
        case 0: part += Pick(Joining); break;
        case 1: part += Pick(Strays); break;
        default: part += Pick(Words); part += u' ';
      }
    }
    if (Below(2) == 0 && !part.empty()) part.pop_back();  // mostly without the last space
    for (char16_t& c : part) {
      if (Below(4) == 0 && c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return part;
  }

  // Tens of thousands of characters, the first vowel before or beyond 32767.
  std::u16string LongPart() {
    std::u16string part(20000 + Below(30000), u'R');
    part[static_cast<std::size_t>(Below(part.size()))] = u'E';
    return part + u" DE LA " + part;
  }

  std::u16string DateText() {
    const auto digits = [this](int value, int width) {
      std::u16string text;
      for (int i = 0; i < width; ++i, value /= 10) text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
      return text;
    };
    const int day = Below(33), month = Below(14), year = Below(10001);
    static constexpr std::u16string_view Separators[] = {u"/", u"-", u"."};
    const std::u16string_view s = Pick(Separators);
    switch (Below(8)) {
      case 0: return digits(day, 2) + digits(month, 2) + digits(year, 4);
      case 1: return digits(day, 2) + digits(month, 2) + digits(year % 100, 2);
      case 2: return digits(day, 1 + Below(2)) + std::u16string(s) + digits(month, 1 + Below(2)) + std::u16string(s) +
                     digits(year % 100, 2);
      case 3: return digits(day, 2) + std::u16string(s) + digits(month, 2) + std::u16string(s) + digits(year, 4);
      case 4: return digits(year, 4) + std::u16string(s) + digits(month, 1 + Below(2)) + std::u16string(s) +
                     digits(day, 1 + Below(2));
      case 5: return u" \t" + digits(day, 2) + u"/" + digits(month, 2) + u"/" + digits(year, 4) + u"\r\n";
      case 6: return digits(day, 2) + digits(month, 2) + digits(year, 1 + Below(5));
      default: return std::u16string(Pick(Separators)) + u"9 de marzo" + digits(year, Below(5));
    }
  }

  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "states") {
    const char* separator = "[";
    for (const std::u16string_view entry : StateList) {
      std::printf("%s%s", separator, Json(entry).c_str());
      separator = ",";
    }
    std::puts("]");
    return 0;
  }
  if (mode != "cases" || argc != 4) {
    std::fputs("usage: native_keys cases COUNT SEED | native_keys states\n", stderr);
    return 2;
  }
  for (const Case& c : FixedCases()) PrintCase(c);
  CaseMaker maker(static_cast<std::uint32_t>(std::stoul(argv[3])));
  for (long i = std::stol(argv[2]); i > 0; --i) PrintCase(maker.Make());
  return 0;
}

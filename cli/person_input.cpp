/*
 * Turns birth dates, sexes and states as people type them into the values the key routines take,
 * with nullopt for what cannot be read. Dates in the two common forms take a short path; others
 * lose any time of day and go to ReadDateText(), and ExactDate() has the last word on both. Sex
 * and state likewise try the exact code before the costlier folding or look-up by name. The state
 * codes are worked out once and shared by the look-ups.
 */
#include "person_input.h"

#include <algorithm>
#include <array>

#include "curp_key.h"
#include "date_piece.h"
#include "date_typing.h"
#include "state_list.h"
#include "state_lookup.h"

namespace claves {
namespace {

struct SexWord {
  std::u16string_view word, code;
};

// The words for each sex, compared in capitals without accents.
constexpr std::array<SexWord, 6> SexWords{{
    {u"H", u"H"},
    {u"HOMBRE", u"H"},
    {u"MASCULINO", u"H"},
    {u"M", u"M"},
    {u"MUJER", u"M"},
    {u"FEMENINO", u"M"},
}};

// The ways spreadsheets write the half of the day after a time, in small
// letters.
constexpr std::array<std::u16string_view, 6> HalfOfDay{u"a. m.", u"p. m.", u"a.m.", u"p.m.", u"am", u"pm"};

struct AccentedVowel {
  char16_t accented, plain;
};

// Single code units only: a vowel followed by a separate combining accent is not in the table and
// stays as it is.
constexpr std::array<AccentedVowel, 12> AccentedVowels{{
    {u'\u00C1', u'A'}, {u'\u00C9', u'E'}, {u'\u00CD', u'I'}, {u'\u00D3', u'O'}, {u'\u00DA', u'U'}, {u'\u00DC', u'U'},
    {u'\u00E1', u'a'}, {u'\u00E9', u'e'}, {u'\u00ED', u'i'}, {u'\u00F3', u'o'}, {u'\u00FA', u'u'}, {u'\u00FC', u'u'},
}};

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The result is a view into the same text, so it is valid only as long as that text is.
std::u16string_view WithoutBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Changes A to Z only, which is enough for the endings in HalfOfDay.
char16_t Small(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Only text is folded, so smallEnd must already be in small letters.
bool EndsWithInAnyCase(std::u16string_view text, std::u16string_view smallEnd) {
  return text.size() >= smallEnd.size() &&
         std::equal(smallEnd.begin(), smallEnd.end(), text.end() - static_cast<std::ptrdiff_t>(smallEnd.size()),
                    [](char16_t a, char16_t b) { return a == Small(b); });
}

// A number of one or two digits up to most, as times write them.
bool IsTimeNumber(std::u16string_view digits, int most) {
  // The limit of two digits also bounds the sum below at 99, so it cannot overflow whatever the
  // length of the text.
  if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return false;
  int number = 0;
  for (const char16_t c : digits) number = number * 10 + (c - u'0');
  return number <= most;
}

// H:MM, H:MM:SS or H:MM:SS.fff, the hour of one or two digits.
bool IsTimeOfDay(std::u16string_view text) {
  // The fraction is checked and cut off first, which leaves only H:MM or H:MM:SS for the colons
  // below.
  const auto fraction = text.find(u'.');
  if (fraction != std::u16string_view::npos) {
    const std::u16string_view digits = text.substr(fraction + 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return false;
    text = text.substr(0, fraction);
  }
  const auto first = text.find(u':');
  if (first == std::u16string_view::npos || !IsTimeNumber(text.substr(0, first), 23)) return false;
  const auto second = text.find(u':', first + 1);
  const std::u16string_view minutes = text.substr(first + 1, second == std::u16string_view::npos ? text.npos : second - first - 1);
  // Minutes need both digits, unlike the hour: "9:05" is a time and "9:5" is not.
  if (minutes.size() != 2 || !IsTimeNumber(minutes, 59)) return false;
  // A fraction belongs to seconds, so "9:05.5" is refused.
  if (second == std::u16string_view::npos) return fraction == std::u16string_view::npos;
  const std::u16string_view seconds = text.substr(second + 1);
  return seconds.size() == 2 && IsTimeNumber(seconds, 59);
}

// The text without a time of day after the date: blanks or a "T", then the
// time, maybe followed by a. m. or p. m.
std::u16string_view WithoutTimeOfDay(std::u16string_view text) {
  text = WithoutBlanks(text);
  std::u16string_view rest = text;
  // The ending goes before the split below, because "a. m." holds a blank itself: in "09/03/1987
  // 12:00:00 a. m." the last blank would otherwise leave "m." as the time.
  for (const std::u16string_view half : HalfOfDay) {
    if (EndsWithInAnyCase(rest, half)) {
      rest = WithoutBlanks(rest.substr(0, rest.size() - half.size()));
      break;
    }
  }
  const auto split = rest.find_last_of(u" \tT");
  // If what follows the last blank or T is no time, the text is returned with its ending still on,
  // so that nothing unread is silently dropped. "09/03/1987 0:00" splits into the date and "0:00".
  if (split == std::u16string_view::npos || !IsTimeOfDay(rest.substr(split + 1))) return text;
  return WithoutBlanks(rest.substr(0, split));
}

// Each state entry's code as the window's CveStr() takes it, worked out once.
const std::array<std::u16string, StateList.size()>& EntryCodes() {
  // A static local is initialised once even when several threads arrive together. The codes keep
  // the order of StateList, so an index into one is an index into the other.
  static const auto codes = [] {
    std::array<std::u16string, StateList.size()> list;
    std::transform(StateList.begin(), StateList.end(), list.begin(), CveStr);
    return list;
  }();
  return codes;
}

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted = u"«";
  quoted.append(text).append(u"»");
  return quoted;
}

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Checks shape and digits only: "99/99/9999" gives day 99 and month 99, and the caller must still
// ask ExactDate() whether such a day exists.
std::optional<DateFields> CommonDateFields(std::u16string_view text) {
  // Gives -1 as soon as a character is no digit; real values are never negative, so the mark is
  // unambiguous.
  const auto number = [text](std::size_t at, std::size_t digits) {
    int n = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (!IsDigit(text[i])) return -1;
      n = n * 10 + (text[i] - u'0');
    }
    return n;
  };
  // The fixed length makes every index below valid, and must be checked before them.
  if (text.size() != 10) return std::nullopt;
  if (text[4] == u'-' && text[7] == u'-') {
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year >= 0 && month >= 0 && day >= 0) return DateFields{day, month, year};
  }
  if (text[2] == u'/' && text[5] == u'/') {
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    if (year >= 0 && month >= 0 && day >= 0) return DateFields{day, month, year};
  }
  return std::nullopt;
}

std::optional<std::chrono::year_month_day> ParseBirthDate(std::u16string_view text) {
  // A text in a common form is settled here, even when the day does not exist: the general reader
  // would find the same fields.
  if (const auto common = CommonDateFields(text)) return ExactDate(*common);
  const auto fields = ReadDateText(WithoutTimeOfDay(text));
  if (!fields) return std::nullopt;
  return ExactDate(*fields);
}

// Meant for a text that ParseBirthDate() refused. The causes are excluded one by one, and the last
// message is what remains; a valid date would wrongly be told that its month lacks the day.
std::u16string BirthDateProblem(std::u16string_view text) {
  if (WithoutBlanks(text).empty()) return u"falta la fecha de nacimiento";
  const auto fields = ReadDateText(WithoutTimeOfDay(text));
  // Quotes the text as it was given, with its blanks and time of day, so that the user can find it
  // in the input.
  const std::u16string date = std::u16string(u"la fecha ").append(Quoted(text));
  if (!fields) {
    return date + u" no se lee como fecha: se espera el día, el mes y el año (09/03/1987, 9-3-87, 09031987) o "
                  u"el año primero (1987-03-09)";
  }
  // The year comes first: "31/12/1600" is a real day, and only its year is at fault.
  if (fields->year < static_cast<int>(FirstBirthDate.year()) || fields->year > static_cast<int>(LastBirthDate.year())) {
    return date + u" queda fuera de los años 1601 a 9999";
  }
  if (fields->month < 1 || fields->month > 12) return date + u" no existe: no hay mes " + Number(fields->month);
  if (fields->day < 1) return date + u" no existe: no hay día 0";
  // "1987-02-30" arrives here: year and month are in range and the day is at least 1, so the day
  // must be too high for month 2.
  return date + u" no existe: el mes " + Number(fields->month) + u" de " + Number(fields->year) +
         u" no tiene día " + Number(fields->day);
}

std::optional<std::u16string> ParseSexCode(std::u16string_view text) {
  // Most lists write one letter: no folding.
  if (text.size() == 1 && (text[0] == u'H' || text[0] == u'M')) return std::u16string(text);
  const std::u16string folded = FoldedForLookUp(WithoutBlanks(text));
  // The whole folded text must equal a word, so "HM" or "0:Masculino" gives nothing.
  for (const SexWord& entry : SexWords) {
    if (folded == entry.word) return std::u16string(entry.code);
  }
  return std::nullopt;
}

std::optional<std::u16string> ParseStateCode(std::u16string_view text) {
  text = WithoutBlanks(text);
  // An empty code is an answer, "no state given", and differs from the nullopt of a state that is
  // not recognised.
  if (text.empty()) return std::u16string();
  // Most lists write the code in capitals: no look-up among the names.
  if (IsStateCode(text)) return std::u16string(text);
  const auto entry = FindStateByName(text);
  if (!entry) return std::nullopt;
  return EntryCodes()[*entry];
}

bool IsStateCode(std::u16string_view code) {
  // Every code is two capital letters: one flag for each pair of them.
  static const auto isCode = [] {
    // The index is first letter times 26 plus second: for "JC", 9 * 26 + 2 = 236 of 676. A code in
    // the list that was not two capitals would index wrongly.
    std::array<bool, 26 * 26> flags{};
    for (const std::u16string& each : EntryCodes()) flags[(each[0] - u'A') * 26 + (each[1] - u'A')] = true;
    return flags;
  }();
  const auto capital = [](char16_t c) { return c >= u'A' && c <= u'Z'; };
  // The size and both letters are tested before the index is formed, which keeps it within the
  // table.
  return code.size() == 2 && capital(code[0]) && capital(code[1]) && isCode[(code[0] - u'A') * 26 + (code[1] - u'A')];
}

std::optional<std::u16string> StateCodes::Code(std::u16string_view text) {
  if (IsStateCode(text)) return std::u16string(text);
  // Compares the text exactly as written, so "Jalisco" and "jalisco" are remembered separately.
  // Failures are remembered too, which spares a repeated unknown name its look-up.
  for (const auto& [asked, code] : known_) {
    if (asked == text) return code;
  }
  // Forgetting everything at 256 entries bounds both the memory and this linear search when a
  // column holds many different texts. Nothing is locked, so threads must not share one object
  // unguarded.
  if (known_.size() == MostRemembered) known_.clear();
  known_.emplace_back(std::u16string(text), ParseStateCode(text));
  return known_.back().second;
}

std::u16string WithoutAccents(std::u16string_view text) {
  std::u16string plain(text);
  for (char16_t& c : plain) {
    // A quick way past plain letters. Ñ lies inside the range but has no table entry, so it passes
    // through the loop unchanged.
    if (c < u'\u00C1' || c > u'\u00FC') continue;
    for (const AccentedVowel& vowel : AccentedVowels) {
      if (c == vowel.accented) c = vowel.plain;
    }
  }
  return plain;
}

// Stops at the first match and builds no string, so it is cheaper than comparing a text with its
// WithoutAccents() form.
bool HoldsAccentedVowel(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return std::any_of(AccentedVowels.begin(), AccentedVowels.end(),
                       [c](const AccentedVowel& vowel) { return vowel.accented == c; });
  });
}

}  // namespace claves

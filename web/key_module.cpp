// The calls that the web page makes into the key core, compiled to
// WebAssembly. The page writes its texts as UTF-16 into the input buffer, one
// after another, and passes their lengths; a call that gives a text leaves it
// in the output buffer and returns its length. Everything else is the core's:
// the key routines, the names' capitals, the mask, the date forms and the
// state list.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "curp_key.h"
#include "date_typing.h"
#include "key_mask.h"
#include "rfc_key.h"
#include "state_list.h"
#include "text_capitals.h"

#define PAGE_CALL(name) extern "C" __attribute__((export_name(#name)))

namespace {

using namespace claves;

std::u16string input;
std::u16string output;

// The texts written into the input buffer, taken one after another.
class InputTexts {
 public:
  std::u16string Next(std::uint32_t units) {
    std::u16string text = input.substr(at_, units);
    at_ += units;
    return text;
  }
  // The next text in capitals, as the windows' handlers read a name box.
  std::u16string NextInCapitals(std::uint32_t units) { return TextInCapitals(Next(units)); }

 private:
  std::size_t at_ = 0;
};

std::uint32_t Give(std::u16string text) {
  output = std::move(text);
  return static_cast<std::uint32_t>(output.size());
}

std::chrono::year_month_day DateOf(std::int32_t year, std::int32_t month, std::int32_t day) {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
         std::chrono::day{static_cast<unsigned>(day)};
}

}  // namespace

// Room for units UTF-16 characters, where the page writes a call's texts.
PAGE_CALL(InputBuffer) char16_t* InputBuffer(std::uint32_t units) {
  input.resize(units);
  return input.data();
}

PAGE_CALL(OutputBuffer) const char16_t* OutputBuffer() { return output.data(); }

// The CURP window's handler: the sex code from the position of the sex
// entry (0 is "0:Masculino"), the state code from the chosen entry of the
// state list, none for -1. The three names come as typed.
PAGE_CALL(CurpShown)
std::uint32_t CurpShown(std::uint32_t apUnits, std::uint32_t amUnits, std::uint32_t nmUnits, std::int32_t year,
                        std::int32_t month, std::int32_t day, std::int32_t sexIndex, std::int32_t stateIndex) {
  InputTexts texts;
  std::u16string Ap = texts.NextInCapitals(apUnits), Am = texts.NextInCapitals(amUnits),
                 Nm = texts.NextInCapitals(nmUnits);
  const std::u16string CveSexo = sexIndex == 0 ? u"H" : u"M";
  const bool stateChosen = stateIndex >= 0 && static_cast<std::size_t>(stateIndex) < StateList.size();
  const std::u16string CveEnt = stateChosen ? CveStr(StateList[stateIndex]) : std::u16string();
  return Give(FormatKeyMask(Calc_CURP(Ap, Am, Nm, DateOf(year, month, day), CveSexo, CveEnt), CurpMask));
}

// The RFC window's handler; the three names come as typed.
PAGE_CALL(RfcShown)
std::uint32_t RfcShown(std::uint32_t apUnits, std::uint32_t amUnits, std::uint32_t nmUnits, std::int32_t year,
                       std::int32_t month, std::int32_t day) {
  InputTexts texts;
  std::u16string Ap = texts.NextInCapitals(apUnits), Am = texts.NextInCapitals(amUnits),
                 Nm = texts.NextInCapitals(nmUnits);
  return Give(FormatKeyMask(Calc_RFC(Ap, Am, Nm, DateOf(year, month, day)), RfcMask));
}

// What a name box shows of typed characters: each one's capital, or the
// character as typed where its capital is more than one character (ß).
PAGE_CALL(TypedInCapitals) std::uint32_t TypedInCapitals(std::uint32_t units) {
  std::u16string shown;
  for (const char16_t typed : InputTexts().Next(units)) {
    const std::u16string capital = TextInCapitals(std::u16string_view(&typed, 1));
    shown += capital.size() == 1 ? capital.front() : typed;
  }
  return Give(std::move(shown));
}

// The date that the picker makes of a written date, as year * 10000 +
// month * 100 + day; 0 when the text gives none.
PAGE_CALL(BirthDate) std::int32_t BirthDate(std::uint32_t units) {
  const auto fields = ReadDateText(InputTexts().Next(units));
  const auto date = fields ? PickerDate(*fields) : std::nullopt;
  if (!date) return 0;
  return static_cast<int>(date->year()) * 10000 + static_cast<int>(static_cast<unsigned>(date->month())) * 100 +
         static_cast<int>(static_cast<unsigned>(date->day()));
}

// What the result box shows for the empty key: 0 for the CURP mask, 1 for
// the RFC mask.
PAGE_CALL(EmptyKeyShown) std::uint32_t EmptyKeyShown(std::int32_t mask) {
  return Give(FormatKeyMask(u"", mask == 0 ? CurpMask : RfcMask));
}

// The bare key of a shown one: 0 for the CURP mask, 1 for the RFC mask.
PAGE_CALL(BareKey) std::uint32_t BareKey(std::uint32_t units, std::int32_t mask) {
  return Give(StripKeyMask(InputTexts().Next(units), mask == 0 ? CurpMask : RfcMask));
}

PAGE_CALL(StateCount) std::uint32_t StateCount() { return StateList.size(); }

// Entry index of the state list, from 0; the empty text past its end.
PAGE_CALL(StateEntry) std::uint32_t StateEntry(std::uint32_t index) {
  return Give(index < StateList.size() ? std::u16string(StateList[index]) : std::u16string());
}

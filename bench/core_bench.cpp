// Per-key cost of the key routines, with the inputs copied on every call as a
// caller must (the routines rewrite the name parts), and a floor that does
// only the copying and builds an output string of the key's length.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "curp_key.h"
#include "key_mask.h"
#include "rfc_key.h"

namespace claves {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

struct Person {
  std::u16string ap, am, nm;
  year_month_day fb;
};

const std::array<Person, 8> kPeople{{
    {u"ROBLEDO", u"MUÑOZ", u"ELVIRA", year_month_day{year{1987}, month{3}, day{9}}},
    {u"DE LA BARRENA", u"QUINTERO", u"JOSE ELIAS", year_month_day{year{1983}, month{9}, day{7}}},
    {u"HERNANDEZ", u"GARCIA", u"MARIA GUADALUPE", year_month_day{year{1975}, month{12}, day{12}}},
    {u"MARTINEZ", u"LOPEZ", u"JUAN CARLOS", year_month_day{year{2001}, month{1}, day{31}}},
    {u"DEL VALLE", u"Y SANCHEZ", u"MARIA DE LOS ANGELES", year_month_day{year{1990}, month{6}, day{15}}},
    {u"IBARRA", u"", u"NOE", year_month_day{year{1968}, month{2}, day{29}}},
    {u"GONZALEZ", u"RAMIREZ", u"FRANCISCO JAVIER", year_month_day{year{1959}, month{8}, day{4}}},
    {u"O'CONNOR", u"DE LA O", u"ANA SOFIA", year_month_day{year{2010}, month{10}, day{10}}},
}};

const std::u16string kSexo = u"M";
const std::u16string kEnt = u"JC";

// One person whose three name parts each hold about `length` characters of
// ordinary words and joining words.
Person LongPerson(std::size_t length) {
  const auto fill = [length](std::u16string_view words) {
    std::u16string part;
    while (part.size() < length) part.append(words);
    part.resize(length);
    return part;
  };
  return {fill(u"DE LA ROSA "), fill(u"MUNOZ Y "), fill(u"JOSE MARIA LUIS "),
          year_month_day{year{1987}, month{3}, day{9}}};
}

template <typename Compute>
void OverPeople(benchmark::State& state, Compute compute) {
  std::size_t next = 0;
  for (auto _ : state) {
    const Person& p = kPeople[next];
    next = (next + 1) % kPeople.size();
    std::u16string ap = p.ap, am = p.am, nm = p.nm;
    benchmark::DoNotOptimize(compute(ap, am, nm, p.fb));
  }
}

template <typename Compute>
void OverLongPerson(benchmark::State& state, Compute compute) {
  const Person p = LongPerson(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::u16string ap = p.ap, am = p.am, nm = p.nm;
    benchmark::DoNotOptimize(compute(ap, am, nm, p.fb));
  }
  state.SetComplexityN(state.range(0));
}

auto Curp = [](std::u16string& ap, std::u16string& am, std::u16string& nm, year_month_day fb) {
  return Calc_CURP(ap, am, nm, fb, kSexo, kEnt);
};
auto Rfc = [](std::u16string& ap, std::u16string& am, std::u16string& nm, year_month_day fb) {
  return Calc_RFC(ap, am, nm, fb);
};
// The work no implementation can skip: the copies above and a key-sized result.
auto Floor = [](std::u16string&, std::u16string&, std::u16string&, year_month_day) {
  return std::u16string(18, u'X');
};

void BM_Floor(benchmark::State& state) { OverPeople(state, Floor); }
void BM_Calc_CURP(benchmark::State& state) { OverPeople(state, Curp); }
void BM_Calc_RFC(benchmark::State& state) { OverPeople(state, Rfc); }
void BM_Calc_CURP_Long(benchmark::State& state) { OverLongPerson(state, Curp); }
void BM_Calc_RFC_Long(benchmark::State& state) { OverLongPerson(state, Rfc); }

void BM_FormatKeyMask(benchmark::State& state) {
  const std::array<std::u16string_view, 4> keys{u"ROME870309MJCBXL07", u"ROME870309MBXL0",
                                                u"BAQE830907TT6", u""};
  std::size_t next = 0;
  for (auto _ : state) {
    const auto key = keys[next];
    next = (next + 1) % keys.size();
    benchmark::DoNotOptimize(FormatKeyMask(key, key.size() == 13 ? RfcMask : CurpMask));
  }
}

BENCHMARK(BM_Floor);
BENCHMARK(BM_Calc_CURP);
BENCHMARK(BM_Calc_RFC);
BENCHMARK(BM_FormatKeyMask);
BENCHMARK(BM_Calc_CURP_Long)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calc_RFC_Long)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace claves

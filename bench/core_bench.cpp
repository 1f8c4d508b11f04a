// Per-key cost of the key routines, with the inputs copied on every call as
// the windows copy their boxes' texts, and a floor that does only the copying
// and builds an output string of the key's length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench_people.h"
#include "curp_key.h"
#include "key_mask.h"
#include "rfc_key.h"

namespace claves {
namespace {

using std::chrono::year_month_day;

const std::u16string kSexo = u"M";
const std::u16string kEnt = u"JC";

template <typename Compute>
void OverPeople(benchmark::State& state, Compute compute) {
  std::size_t next = 0;
  for (auto _ : state) {
    const Person& p = People[next];
    next = (next + 1) % People.size();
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

template <typename Format>
void OverMaskKeys(benchmark::State& state, Format format) {
  std::size_t next = 0;
  for (auto _ : state) {
    const auto key = MaskKeys[next];
    next = (next + 1) % MaskKeys.size();
    benchmark::DoNotOptimize(format(key, key.size() == 13 ? RfcMask : CurpMask));
  }
}

// The mask's own floor: the key copied into a string as long as the mask.
auto MaskFloor = [](std::u16string_view key, std::u16string_view mask) {
  std::u16string shown(mask.size(), u' ');
  key.copy(shown.data(), std::min(key.size(), shown.size()));
  return shown;
};

void BM_FormatKeyMask(benchmark::State& state) { OverMaskKeys(state, FormatKeyMask); }
void BM_FormatKeyMask_Floor(benchmark::State& state) { OverMaskKeys(state, MaskFloor); }

BENCHMARK(BM_Floor);
BENCHMARK(BM_Calc_CURP);
BENCHMARK(BM_Calc_RFC);
BENCHMARK(BM_FormatKeyMask);
BENCHMARK(BM_FormatKeyMask_Floor);
BENCHMARK(BM_Calc_CURP_Long)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calc_RFC_Long)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace claves

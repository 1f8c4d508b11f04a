// The native side of the page's per-key figure: the windows' handler path
// (names in capitals, the key routine, the mask) over the eight people of
// bench_people.h, timed natively; and the same people as JSON, for the page
// to time the same path through its module (bench/web_bench.sh).
//
//   web_keys_bench people        the people, one JSON array
//   web_keys_bench time ROUNDS   nanoseconds per CURP and per RFC
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>


#include "bench_people.h"
#include "curp_key.h"
#include "key_mask.h"
#include "rfc_key.h"
#include "text_capitals.h"

namespace {

using namespace claves;

std::string Json(std::u16string_view text) {
  std::string json = "\"";
  for (const char16_t c : text) {
    char unit[7];
    std::snprintf(unit, sizeof unit, c < 0x80 && c != u'"' && c != u'\\' ? "%c" : "\\u%04X", static_cast<unsigned>(c));
    json += unit;
  }
  return json + "\"";
}

// Nanoseconds per key of compute over rounds passes through People.
template <typename Compute>
double TimePerKey(long rounds, Compute compute) {
  std::size_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long r = 0; r < rounds; ++r) {
    for (const Person& p : People) total += compute(p).size();
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  if (total == 0) std::puts("no keys");
  return spent.count() / static_cast<double>(rounds * People.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "people") {
    const char* separator = "[";
    for (const Person& p : People) {
      std::printf("%s{\"ap\":%s,\"am\":%s,\"nm\":%s,\"year\":%d,\"month\":%u,\"day\":%u}", separator,
                  Json(p.ap).c_str(), Json(p.am).c_str(), Json(p.nm).c_str(), static_cast<int>(p.fb.year()),
                  static_cast<unsigned>(p.fb.month()), static_cast<unsigned>(p.fb.day()));
      separator = ",";
    }
    std::puts("]");
    return 0;
  }
  if (mode != "time" || argc != 3) {
    std::fputs("usage: web_keys_bench people | web_keys_bench time ROUNDS\n", stderr);
    return 2;
  }
  const long rounds = std::stol(argv[2]);
  const double curp = TimePerKey(rounds, [](const Person& p) {
    std::u16string ap = TextInCapitals(p.ap), am = TextInCapitals(p.am), nm = TextInCapitals(p.nm);
    return FormatKeyMask(Calc_CURP(ap, am, nm, p.fb, u"M", u"JC"), CurpMask);
  });
  const double rfc = TimePerKey(rounds, [](const Person& p) {
    std::u16string ap = TextInCapitals(p.ap), am = TextInCapitals(p.am), nm = TextInCapitals(p.nm);
    return FormatKeyMask(Calc_RFC(ap, am, nm, p.fb), RfcMask);
  });
  std::printf("{\"curp\":%.1f,\"rfc\":%.1f}\n", curp, rfc);
  return 0;
}

// Runs one key routine a given number of times, so that
// valgrind --tool=callgrind can count the instructions of those calls alone
// (bench/core_instructions.sh collects inside RunKeys only).
//
//   core_instructions floor|curp|rfc|mask|mask_floor COUNT [LENGTH]
//
// With LENGTH, every call takes one person whose three name parts hold
// LENGTH characters each; without it, the eight people of core_bench in turn.
// The name parts are copied on every call, as in core_bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench_people.h"
#include "curp_key.h"
#include "key_mask.h"
#include "rfc_key.h"

namespace claves {
namespace {

// Fills a key-sized string: the floor of a mask's output.
std::u16string MaskFloor(std::u16string_view key, std::u16string_view mask) {
  std::u16string shown(mask.size(), u' ');
  key.copy(shown.data(), std::min(key.size(), shown.size()));
  return shown;
}

[[gnu::noinline]] std::size_t RunKeys(std::string_view routine, const std::vector<Person>& people,
                                      std::size_t count) {
  std::size_t total = 0;
  const std::u16string sexo = u"M", ent = u"JC";
  for (std::size_t i = 0; i < count; ++i) {
    const Person& p = people[i % people.size()];
    if (routine == "mask" || routine == "mask_floor") {
      const std::u16string_view key = MaskKeys[i % MaskKeys.size()];
      const auto mask = key.size() == 13 ? RfcMask : CurpMask;
      total += (routine == "mask" ? FormatKeyMask(key, mask) : MaskFloor(key, mask)).size();
      continue;
    }
    std::u16string ap = p.ap, am = p.am, nm = p.nm;
    if (routine == "curp") {
      total += Calc_CURP(ap, am, nm, p.fb, sexo, ent).size();
    } else if (routine == "rfc") {
      total += Calc_RFC(ap, am, nm, p.fb).size();
    } else {
      total += std::u16string(18, u'X').size();
    }
  }
  return total;
}

}  // namespace
}  // namespace claves

int main(int argc, char** argv) {
  using namespace claves;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s floor|curp|rfc|mask|mask_floor COUNT [LENGTH]\n", argv[0]);
    return 2;
  }
  const std::size_t count = std::strtoull(argv[2], nullptr, 10);
  const std::vector<Person> people =
      argc > 3 ? std::vector<Person>{LongPerson(std::strtoull(argv[3], nullptr, 10))}
               : std::vector<Person>(People.begin(), People.end());
  std::printf("%zu\n", RunKeys(argv[1], people, count));
  return 0;
}

// Press to result: one click on a real window's calculate button, from the
// press until the result box holds the new key, with the window shown and
// active. Typical names, and name parts of 1,000,000 characters each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "frm_CURP.h"
#include "frm_RFC.h"
#include "gui_test_support.h"

namespace claves {
namespace {

using testing::Find;

struct Entry {
  QString ap, am, nm;
  QDate fb;
  QString shown;  // what the result box must show afterwards
};

// About `length` characters of ordinary words and joining words.
QString Filled(const QString& words, qsizetype length) {
  QString part;
  part.reserve(length + words.size());
  while (part.size() < length) part += words;
  part.truncate(length);
  return part;
}

Entry LongEntry(qsizetype length) {
  return {Filled(QStringLiteral("DE LA ROSA "), length), Filled(QStringLiteral("MUNOZ Y "), length),
          Filled(QStringLiteral("JOSE MARIA LUIS "), length), QDate(1987, 3, 9), QString()};
}

void Fill(QWidget& window, const Entry& entry) {
  for (int i = 0; i < 3; ++i) {
    const QString& text = i == 0 ? entry.ap : i == 1 ? entry.am : entry.nm;
    Find<QLineEdit>(window, QStringLiteral("Txt(%1)").arg(i))->setText(text);
  }
  Find<QDateEdit>(window, QStringLiteral("DtP"))->setDate(entry.fb);
}

// Clicks `button` once per iteration; the handler sets `result` before
// click() returns.
void Press(benchmark::State& state, QWidget& window, const QString& button, const QString& result,
           const QString& shown) {
  if (!testing::ShowActive(window)) {
    state.SkipWithError("the window did not become active");
    return;
  }
  auto* press = Find<QPushButton>(window, button);
  auto* box = Find<QLineEdit>(window, result);
  for (auto _ : state) {
    press->click();
    benchmark::DoNotOptimize(box->text().constData());
  }
  if (!shown.isEmpty() && box->text() != shown) {
    state.SkipWithError(qPrintable(QStringLiteral("unexpected result: ") + box->text()));
  }
}

void PressCurp(benchmark::State& state, const Entry& entry) {
  frm_CURP window;
  Fill(window, entry);
  Find<QComboBox>(window, QStringLiteral("CmbSexo"))->setCurrentIndex(1);
  Find<QComboBox>(window, QStringLiteral("CmbEnt"))->setCurrentIndex(13);  // JC: JALISCO
  Press(state, window, QStringLiteral("CmdCalc"), QStringLiteral("txtCURP"), entry.shown);
}

void PressRfc(benchmark::State& state, const Entry& entry) {
  frm_RFC window;
  Fill(window, entry);
  Press(state, window, QStringLiteral("CmdGen"), QStringLiteral("TxtRFC"), entry.shown);
}

void BM_Press_CURP(benchmark::State& state) {
  PressCurp(state, {QStringLiteral("ROBLEDO"), QStringLiteral("MUÑOZ"), QStringLiteral("ELVIRA"),
                    QDate(1987, 3, 9), QStringLiteral("ROME-870309-M-JC-BXL-0-7")});
}

void BM_Press_RFC(benchmark::State& state) {
  PressRfc(state,
           {QStringLiteral("DE LA BARRENA"), QStringLiteral("QUINTERO"),
            QStringLiteral("JOSE ELIAS"), QDate(1983, 9, 7), QStringLiteral("BAQE-830907-TT6")});
}

void BM_Press_CURP_Long(benchmark::State& state) { PressCurp(state, LongEntry(state.range(0))); }
void BM_Press_RFC_Long(benchmark::State& state) { PressRfc(state, LongEntry(state.range(0))); }

BENCHMARK(BM_Press_CURP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Press_RFC)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Press_CURP_Long)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Press_RFC_Long)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace claves

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

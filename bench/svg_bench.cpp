// The SVG drawing of a design with a terrain profile of n points (101 to
// 20,001 over 30 miles of rolling ground with ridges and trees): its time,
// the figures and the drawing together, as --svg spends them on a design.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "calc/figures.h"
#include "model/design.h"
#include "report/svg_profile.h"
#include "sessions.h"

namespace {

constexpr double length_mi = 30;

design with_profile(std::size_t points) {
  design d{};
  d.frq = 6.9f;
  d.path = static_cast<float>(length_mi);
  d.tx_elev = 1500;
  d.rx_elev = 1450;
  d.tx_ant = d.rx_ant = 30;
  d.tx_pwr = 30;
  d.rx_sens = -90;
  d.entered = {true, true, true, true, true, true, true, true, true, true};
  const std::size_t n = points - 1;
  for (std::size_t i = 0; i <= n; ++i) {
    const double x = length_mi * static_cast<double>(i) / static_cast<double>(n);
    const double ground = mwbench::rolling_ground_ft(x);
    const double trees = mwbench::trees_ft(x, i > 0 && i < n);
    d.profile.append({x, ground, trees});
  }
  d.profile.set_source(profile_source::pasted);
  return d;
}

void svg_drawing(benchmark::State& state) {
  const design d = with_profile(static_cast<std::size_t>(state.range(0)));
  std::string out;
  for (auto _ : state) {
    out.clear();
    append_svg(out, d, compute_figures(d), {});
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["points"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(svg_drawing)
    ->Arg(101)
    ->Arg(1001)
    ->Arg(5001)
    ->Arg(10001)
    ->Arg(20001)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

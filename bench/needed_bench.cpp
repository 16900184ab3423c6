// The margin needed for an objective, multipath and rain together: the
// time of one design's margin (Google Benchmark), and with --count N a plain
// loop of N rounds that callgrind counts the instructions of. Each design
// starts from its multipath and rain figures, as the page has them, so the
// rain law is built inside what is measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/reliability.h"
#include "calc/verdict.h"
#include "model/analysis.h"

namespace {

struct bench_design {
  const char* what;
  double a, b, ghz, miles, km, rate;
  pol_kind pol;
  double objective_pct;
};

constexpr pol_kind V = pol_kind::vertical;
constexpr pol_kind H = pol_kind::horizontal;

// With rain, each stretch of the total: rain at 1 %, along the rain law
// (where the answer is solved for; the dearest), at its floor, and not
// reachable; one without rain for the closed form alone.
constexpr bench_design designs[] = {
    {"23 GHz 5 km 42 mm/h, 99.99 %, along the law", 1, 0.25, 23, 3.10686, 5, 42, V, 99.99},
    {"23 GHz 5 km 42 mm/h, 99.999 %, along the law", 1, 0.25, 23, 3.10686, 5, 42, V, 99.999},
    {"11 GHz 25 mi 95 mm/h, 99.99 %, along the law", 1, 0.25, 11, 25, 40.2335, 95, V, 99.99},
    {"11 GHz 25 mi 95 mm/h, 99.999 %, along the law", 1, 0.25, 11, 25, 40.2335, 95, V, 99.999},
    {"18 GHz 10 km 42 mm/h H, 99.9 %, along the law", 1, 0.25, 18, 6.21373, 10, 42, H, 99.9},
    {"11 GHz 60 mi 95 mm/h, 90 %, along the law", 4, 0.5, 11, 60, 96.5604, 95, V, 90},
    {"23 GHz 20 mi 95 mm/h, 90 %, rain at 1 %", 1, 0.25, 23, 20, 32.1868, 95, V, 90},
    {"6 GHz 30 km 22 mm/h, 99.999 %, at the floor", 1, 0.25, 6, 18.6412, 30, 22, V, 99.999},
    {"23 GHz 100 mi 250 mm/h H, 99.99 %, not reachable", 1, 0.25, 23, 100, 160.934, 250, H, 99.99},
    {"6 GHz 30 mi, no rain, 99.99 %", 1, 0.25, 6, 30, 48.2802, 0, V, 99.99},
};
constexpr int n_designs = sizeof designs / sizeof designs[0];

struct inputs {
  multipath m;
  rain r;
  double ghz, objective_pct;
};

inputs inputs_for(const bench_design& d) {
  return {multipath_outage(d.a, d.b, d.ghz, d.miles, 30), rain_fade(d.ghz, d.km, d.rate, d.pol, 30),
          d.ghz, d.objective_pct};
}

void needed(benchmark::State& state) {
  inputs in = inputs_for(designs[state.range(0)]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    needed_margin n = margin_needed(in.m, in.r, in.ghz, in.objective_pct);
    benchmark::DoNotOptimize(n);
  }
  state.SetLabel(designs[state.range(0)].what);
}
BENCHMARK(needed)->DenseRange(0, n_designs - 1);

// N rounds of one design (or of all, one after another), for callgrind: the
// difference between two counts is N rounds' instructions and nothing else.
int count(long rounds, int which) {
  inputs in[n_designs];
  for (int i = 0; i < n_designs; ++i) in[i] = inputs_for(designs[i]);
  double sum = 0;
  for (long k = 0; k < rounds; ++k) {
    for (int i = 0; i < n_designs; ++i) {
      if (which >= 0 && i != which) continue;
      const inputs& x = in[i];
      sum += margin_needed(x.m, x.r, x.ghz, x.objective_pct).db;
    }
  }
  std::printf("%.17g\n", sum);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--count") == 0)
    return count(std::atol(argv[2]), argc >= 4 ? std::atoi(argv[3]) : -1);
  if (argc >= 2 && std::strcmp(argv[1], "--designs") == 0) {
    for (const auto& d : designs) std::printf("%s\n", d.what);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

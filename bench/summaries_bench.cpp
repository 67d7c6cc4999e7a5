// The summaries and normals on a 100-year daily data file: the aggregator's monthly and
// weekly runs and the whole normals run (four files), read, computed and written in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "SW/aggregator/aggregation.h"
#include "SW/normal/normals.h"
#include "bench/station_gen.h"

namespace {

// The generated record holds a few blank fields; the summaries refuse a value that is not
// a number, so here every blank field carries the missing-value marker instead.
const std::string& station() {
    static const std::string text = [] {
        std::string s = bench::generateDailyFile(100, 42);
        std::string out;
        out.reserve(s.size() + s.size() / 50);
        for (std::size_t i = 0; i < s.size(); ++i) {
            out += s[i];
            bool fieldEnds = i + 1 < s.size() && (s[i + 1] == ',' || s[i + 1] == '\r');
            if ((s[i] == ',') && fieldEnds) out += "-99";
        }
        return out;
    }();
    return text;
}

void aggregate(benchmark::State& state, aggregator::Mode mode) {
    const std::string& in = station();
    for (auto _ : state) {
        std::string report = aggregator::aggregateText(in, "station.csv", mode);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.size()));
}

void AggregatorMonthly(benchmark::State& state) { aggregate(state, aggregator::Mode::Monthly); }
void AggregatorWeekly(benchmark::State& state) { aggregate(state, aggregator::Mode::Weekly); }

void NormalsRun(benchmark::State& state) {
    const std::string& in = station();
    for (auto _ : state) {
        normal::NormalsFiles files = normal::computeNormals(in, "station.csv");
        benchmark::DoNotOptimize(files.week.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.size()));
}

}  // namespace

BENCHMARK(AggregatorMonthly)->Unit(benchmark::kMillisecond);
BENCHMARK(AggregatorWeekly)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalsRun)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

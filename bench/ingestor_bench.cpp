// The ingestor's run on a 100-year daily data file: the weekly series file (weekly rain
// totals) and the single-variable daily file (one temperature column), built in memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "SW/ingestor/ingest.h"
#include "bench/station_gen.h"
#include "frame/platform/files.h"
#include "shared/module_list.h"

namespace {

// The names passed to run() below are listed here with their variables: RF for markovchanceWeekly,
// MAXT for peakthermo, MAXT and MINT for heatsum.
const char* kModules =
    "Rainfall Analysis\r\nmarkovchanceWeekly,RF,&\r\nrainshortfall,RF,&\r\n"
    "Temperature Analysis\r\npeakthermo,MAXT,&\r\nheatsum,MAXT,MINT,&\r\n&\r\nx\r\n";

struct Station {
    // Held beside the path so that the folder object lives as long as the path into it.
    frame::fs::ScratchDir dir;
    std::string path;
    std::size_t bytes = 0;
    Station() {
        const std::string file = bench::generateDailyFile(100, 42);
        bytes = file.size();
        path = dir.path() + "station.csv";
        // Binary mode keeps the CR LF endings as generated. The temporary stream closes at the end
        // of this statement, so the file is complete before a run reads it.
        std::ofstream(path, std::ios::binary) << file;
    }
};

const Station& station() {
    // Built at the first call, which run() makes before its timed loop, and then shared by the
    // benchmarks.
    static const Station s;
    return s;
}

void run(benchmark::State& state, const char* application) {
    const Station& s = station();
    const shared::ModuleList list(kModules, "MSCOPE ini.txt");
    std::size_t written = 0;
    for (auto _ : state) {
        // A new Run for each pass, so its construction is timed along with build().
        ingestor::Run r(list, application, s.path, "/unused/output/");
        std::string result = r.build();
        written = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    // Throughput is measured on the input's size, not the result's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.bytes));
    state.counters["result bytes"] = static_cast<double>(written);
}

void IngestorWeekly(benchmark::State& state) { run(state, "markovchanceWeekly"); }
void IngestorSingleVariable(benchmark::State& state) { run(state, "peakthermo"); }
void IngestorDegreeDay(benchmark::State& state) { run(state, "heatsum"); }

BENCHMARK(IngestorWeekly)->Unit(benchmark::kMillisecond);
BENCHMARK(IngestorSingleVariable)->Unit(benchmark::kMillisecond);
BENCHMARK(IngestorDegreeDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

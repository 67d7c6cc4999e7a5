// Reading a 100-year daily data file into numbers, and writing numbers by format patterns.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/station_gen.h"
#include "frame/text/field_reader.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"

namespace {

const std::string& hundredYears() {
    // Built on the first call and then shared. The benchmarks call this before their timing loop,
    // so generating the text is not measured.
    static const std::string file = bench::generateDailyFile(100, 42);
    return file;
}

void RecordReaderToNumbers(benchmark::State& state) {
    const std::string& file = hundredYears();
    long records = 0;
    for (auto _ : state) {
        // The reader takes its text over, as from a file read; the copy that lets each
        // round start afresh is not part of the reading.
        state.PauseTiming();
        std::string text = file;
        state.ResumeTiming();
        frame::RecordReader r(std::move(text), "bench.csv");
        // Passes over the station line and the header, which hold no numbers.
        r.line();
        r.line();
        double sum = 0;
        while (!r.atEnd()) {
            const auto& f = r.record(9);
            for (int c = 1; c < 9; ++c) {
                double v;
                // v has no value until parseNumber succeeds, so a blank field must be left out of
                // the sum; -99 markers are added like other numbers.
                if (frame::parseNumber(f[c], v)) sum += v;
            }
            ++records;
        }
        // Uses the result, so that the compiler cannot drop the parsing as dead work.
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    // records runs on over all rounds, and kIsRate divides that total by the measured time.
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
}
BENCHMARK(RecordReaderToNumbers)->Unit(benchmark::kMillisecond);

// The split alone, without turning the fields into numbers.
void RecordReaderSplitOnly(benchmark::State& state) {
    const std::string& file = hundredYears();
    for (auto _ : state) {
        frame::RecordReader r(file, "bench.csv");
        r.line();
        r.line();
        // Adding up the length of the last field gives the split a result that has to be computed,
        // at almost no cost of its own.
        std::size_t n = 0;
        while (!r.atEnd()) n += r.record(9)[8].size();
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(RecordReaderSplitOnly)->Unit(benchmark::kMillisecond);

void FieldReaderToNumbers(benchmark::State& state) {
    const std::string& file = hundredYears();
    long records = 0;
    for (auto _ : state) {
        frame::FieldReader r(file, "bench.csv");
        r.line();
        r.line();
        double sum = 0;
        while (!r.atEnd()) {
            // This reader is asked for one field at a time, so the calls must follow the columns
            // exactly: one field for the date, then eight numbers. One call more or less would
            // shift all later records.
            benchmark::DoNotOptimize(r.field());
            for (int c = 1; c < 9; ++c) sum += r.number();
            ++records;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
}
BENCHMARK(FieldReaderToNumbers)->Unit(benchmark::kMillisecond);

// A fixed starting value makes each run format the same numbers, which keeps timings comparable.
// Unsigned arithmetic wraps by definition, so the overflow in the multiplication is intended.
std::vector<double> sampleValues() {
    std::vector<double> v;
    unsigned x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        // The shift drops the low bits, which repeat after short cycles in a generator of this
        // form. With 32-bit unsigned the first x is 3554416254; shifted it is 13884438, the
        // remainder is 84438, and the value is 844.38 - 500 = 344.38.
        v.push_back(((x >> 8) % 200000) / 100.0 - 500.0);   // -500.00 .. 1499.99
    }
    return v;
}

// The benchmark argument is an index into this table, so the DenseRange bounds below must change
// with it. The float runs use only the first two patterns, which therefore have to stay in front.
const char* const kPatterns[] = {"#######0.0", "####0.00", "###0", "####.00", " ###0.0", "##0.###0"};

template <class T>
void FormatPatterns(benchmark::State& state) {
    const auto doubles = sampleValues();
    // For float this narrows the samples before timing starts, so the conversion is not measured.
    std::vector<T> values(doubles.begin(), doubles.end());
    // The pattern's length is known once, as where programs pass a pattern constant.
    const std::string_view pattern = kPatterns[state.range(0)];
    std::size_t i = 0, length = 0;
    for (auto _ : state) {
        // Each round formats a single number, hence one item per iteration below; the summed
        // length keeps the call from being optimised away.
        length += frame::formatPattern(values[i], pattern).size();
        // Wraps from 4095 to 0. The mask works only while the sample count is a power of two and
        // equals 4096.
        i = (i + 1) & 4095;
    }
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.SetLabel("\"" + std::string(pattern) + "\"");
}
BENCHMARK_TEMPLATE(FormatPatterns, double)->DenseRange(0, 5);
BENCHMARK_TEMPLATE(FormatPatterns, float)->DenseRange(0, 1);

// The same patterns written straight onto the end of one buffer, as reports are built.
template <class T>
void AppendPatterns(benchmark::State& state) {
    const auto doubles = sampleValues();
    std::vector<T> values(doubles.begin(), doubles.end());
    const std::string_view pattern = kPatterns[state.range(0)];
    std::string out;
    // Sixteen characters a value cover the longest pattern, ten characters, and its comma. As
    // clear() in practice keeps the capacity, the rounds measure formatting and not the growth of
    // the buffer.
    out.reserve(values.size() * 16);
    for (auto _ : state) {
        out.clear();
        for (T v : values) {
            frame::appendPattern(out, v, pattern);
            out += ',';
        }
        benchmark::DoNotOptimize(out.data());
    }
    // A round writes all 4096 values, so items are counted per value and the rate can be set
    // beside that of FormatPatterns.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(values.size()));
    state.SetLabel("\"" + std::string(pattern) + "\"");
}
BENCHMARK_TEMPLATE(AppendPatterns, double)->DenseRange(0, 5);
BENCHMARK_TEMPLATE(AppendPatterns, float)->DenseRange(0, 1);

void ItemPrintingNumbers(benchmark::State& state) {
    const auto values = sampleValues();
    for (auto _ : state) {
        // A new TextOut each round means that its construction and reserve are part of the time,
        // unlike the reused buffer in AppendPatterns.
        frame::TextOut out;
        out.reserve(values.size() * 12);
        for (double v : values) out.num(v);
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(values.size()));
}
BENCHMARK(ItemPrintingNumbers);

void GenerateHundredYears(benchmark::State& state) {
    // Here the generator itself is timed, so it is called directly and not through hundredYears(),
    // which would build the text only once.
    for (auto _ : state) benchmark::DoNotOptimize(bench::generateDailyFile(100, 1).size());
}
BENCHMARK(GenerateHundredYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

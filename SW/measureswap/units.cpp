#include "SW/measureswap/units.h"

#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"

namespace measureswap {
namespace {

struct Code {
    std::string_view code;
    std::string_view pattern;
};
// Canonical columns 2..9 in the order their codes are matched.
constexpr std::array<Code, 8> kCodes = {{
    {"MAXT", "#######0.0"}, {"MINT", "#######0.0"}, {"RH1", "#######0"}, {"RH2", "#######0"},
    {"WS", "#######0.0"},   {"RF", "#######0.0"},   {"SS", "#######0.0"}, {"EVP", "#######0.0"},
}};

struct Conversion {
    std::string_view heading;
    double (*to)(double);
};
constexpr Conversion kConversions[] = {
    {"MAXT(F)", [](double x) { return (x - 32) * 5 / 9; }},
    {"MINT(F)", [](double x) { return (x - 32) * 5 / 9; }},
    {"MAXT(K)", [](double x) { return x - 273.15; }},
    {"MINT(K)", [](double x) { return x - 273.15; }},
    {"WS(MPH)", [](double x) { return x * 1.609344; }},
    {"WS(KTS)", [](double x) { return x / 0.54054; }},
    {"WS(MPS)", [](double x) { return x * 3.6; }},
    {"WS(FPS)", [](double x) { return x * 1.09728; }},
    {"RF(IN)", [](double x) { return x * 25.4; }},
    {"EVP(IN)", [](double x) { return x * 25.4; }},
    {"RF(CM)", [](double x) { return x * 10; }},
    {"EVP(CM)", [](double x) { return x * 10; }},
    {"RF(FT)", [](double x) { return x * 304.8; }},
    {"EVP(FT)", [](double x) { return x * 304.8; }},
};

constexpr float kMissing = -99.0f;

// True when the text (blanks skipped) begins with a number: a sign, then a digit or a
// point followed by a digit. Text such as NA is no observation, not a measured 0.
bool startsWithNumber(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    auto digit = [&](std::size_t j) { return j < t.size() && t[j] >= '0' && t[j] <= '9'; };
    return digit(i) || (i < t.size() && t[i] == '.' && digit(i + 1));
}

// A value field as a single-precision number; a number beyond its range cannot be held
// and stops the run at its line.
float fieldValue(const frame::RecordReader& in, std::string_view field) {
    if (frame::trim(field).empty() || !startsWithNumber(field)) return kMissing;
    return frame::toSingle(frame::valueOf(field), field, in.name(), in.lineNumber());
}

}  // namespace

std::string stationLine(std::string_view line) { return shared::stationBeforeLaterComma(line); }

std::string normaliseHeading(std::string_view heading) {
    std::string out;
    for (char c : frame::upper(heading))
        if (c != ' ') out += c;
    return out;
}

std::vector<std::string> splitHeadings(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            out.emplace_back(line.substr(start));
            return out;
        }
        out.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::array<int, 8> columnMap(const std::vector<std::string>& normalised) {
    std::array<int, 8> map{};
    for (std::size_t k = 0; k < normalised.size(); ++k)
        for (std::size_t c = 0; c < kCodes.size(); ++c)
            if (normalised[k].find(kCodes[c].code) != std::string::npos)
                map[c] = static_cast<int>(k) + 1;
    return map;
}

namespace {

// The value in the suite's unit of x read under a normalised heading, rounded to one
// decimal (halves upward) when the heading is one of the conversion table's; unchanged
// otherwise. The missing-value marker is never converted. Double precision: the caller
// checks that single precision holds it.
double converted(std::string_view normalisedHeading, float x) {
    if (x == kMissing) return x;
    for (const auto& conv : kConversions)
        if (conv.heading == normalisedHeading) return std::floor(10 * conv.to(x) + 0.5) / 10;
    return x;
}

}  // namespace

std::string convert(const std::string& content, const std::string& name) {
    frame::RecordReader in(content, name);
    frame::TextOut out;
    out.line(stationLine(in.line()));
    out.line(shared::kCanonicalHeader);

    std::vector<std::string> headings;
    for (const auto& h : splitHeadings(in.line())) headings.push_back(normaliseHeading(h));
    const int n = static_cast<int>(headings.size());
    if (n > kMaxHeadings)
        in.fail("the header holds " + std::to_string(n) + " headings; at most " +
                std::to_string(kMaxHeadings) + " can be converted");
    const auto map = columnMap(headings);

    std::vector<float> values(static_cast<std::size_t>(n) + 1, kMissing);
    std::vector<std::string> fields;
    while (!in.atEnd()) {
        in.quotedRecord(fields, n);
        for (int k = 2; k <= n; ++k) {
            // A value single precision holds may convert to one it cannot.
            const double y = converted(headings[k - 1], fieldValue(in, fields[k - 1]));
            values[k] = frame::toSingle(y, fields[k - 1] + " under " + headings[k - 1] + ", once converted,",
                                        in.name(), in.lineNumber());
        }
        std::string line(fields[0]);
        for (std::size_t c = 0; c < kCodes.size(); ++c) {
            // A column no value heading fills (or only the date heading) holds the marker.
            const float v = map[c] >= 2 ? values[map[c]] : kMissing;
            line += ',';
            line += frame::formatPattern(v, kCodes[c].pattern);
        }
        out.line(line);
    }
    return out.take();
}

std::string resultPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void refuseOverwrite(const std::string& input, const std::string& result) {
    if (frame::fs::sameFile(input, result))
        throw frame::FileFault(input, 0, "the result would be written over this input");
}

void convertFile(const std::string& input, const std::string& result) {
    refuseOverwrite(input, result);
    frame::fs::writeReport(result, convert(frame::fs::readText(input), input), {input});
}

}  // namespace measureswap

#include "SW/measureswap/units.h"

#include <algorithm>
#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "frame/text/single_value.h"
#include "shared/daily_file.h"

namespace measureswap {
namespace {

// The code is searched for inside a heading, and the pattern fixes the decimals written: none for
// the humidities, one for the rest.
struct Code {
    std::string_view code;
    std::string_view pattern;
};
// Canonical columns 2..9 in the order their codes are matched.
constexpr std::array<Code, 8> kCodes = {{
    {"MAXT", "#######0.0"}, {"MINT", "#######0.0"}, {"RH1", "#######0"}, {"RH2", "#######0"},
    {"WS", "#######0.0"},   {"RF", "#######0.0"},   {"SS", "#######0.0"}, {"EVP", "#######0.0"},
}};

// The heading must equal the normalised heading in full, so MAXT(DEGF) fills the MAXT column but
// is not converted.
struct Conversion {
    std::string_view heading;
    double (*to)(double);
};
// Multiplying before dividing keeps the temperature formula in double; 5 / 9 on its own would be
// an integer 0. Headings here must be in capitals without blanks, or they can never match.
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

// Single precision holds -99 exactly, so the marker can be tested with ==, and a field reading
// -99.00 is the marker too.
constexpr float kMissing = -99.0f;

// True when the text (blanks skipped) begins with a number: a sign, then a digit or a
// point followed by a digit. Text such as NA is no observation, not a measured 0.
bool startsWithNumber(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // The bounds test lets digit(i + 1) be asked at the end of the text, so a lone "-." is simply
    // no number.
    auto digit = [&](std::size_t j) { return j < t.size() && t[j] >= '0' && t[j] <= '9'; };
    return digit(i) || (i < t.size() && t[i] == '.' && digit(i + 1));
}

// A value field as a single-precision number; a number beyond its range cannot be held
// and stops the run at its line.
float fieldValue(const frame::RecordReader& in, std::string_view field) {
    double v = 0;
    if (!frame::parseSimpleNumber(field, v)) {   // the usual field read in one look
        if (field.find_first_not_of(' ') == std::string_view::npos || !startsWithNumber(field)) return kMissing;
        v = frame::valueOf(field);
    }
    return frame::toSingle(v, field, in.name(), in.lineNumber());
}

}  // namespace

std::string stationLine(std::string_view line) { return shared::stationBeforeLaterComma(line); }

std::string normaliseHeading(std::string_view heading) {
    std::string out;
    for (char c : frame::upper(heading))
        if (c != ' ') out += c;
    return out;
}

// There is always at least one heading: an empty line gives one empty entry, and a final comma
// gives an empty last one. That entry counts towards the fields expected of each record.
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

// Positions count from 1 and 0 means no heading was found. Later headings overwrite earlier ones,
// so the last RF heading wins, and one heading with two codes fills both columns.
std::array<int, 8> columnMap(const std::vector<std::string>& normalised) {
    std::array<int, 8> map{};
    for (std::size_t k = 0; k < normalised.size(); ++k)
        for (std::size_t c = 0; c < kCodes.size(); ++c)
            if (normalised[k].find(kCodes[c].code) != std::string::npos)
                map[c] = static_cast<int>(k) + 1;
    return map;
}

namespace {

// The conversion of a normalised heading; nothing for a heading in the suite's units.
const Conversion* conversionOf(std::string_view normalisedHeading) {
    for (const auto& conv : kConversions)
        if (conv.heading == normalisedHeading) return &conv;
    return nullptr;
}

// The converted value before it is held in single precision.
double convertedBy(const Conversion* conv, float x) {
    if (x == kMissing || !conv) return x;
    return std::floor(10 * conv->to(x) + 0.5) / 10;
}

// True when a field's text is already what its column's pattern writes for the value it
// reads as: an optional minus, a whole part without leading zeros (or a lone 0) and, for
// the one-decimal pattern, a point and one decimal; at most six significant digits, so
// that single precision holds the value exactly enough to write it back unchanged; and
// not a minus zero, which is written without its sign.
bool writtenAsIs(std::string_view t, bool oneDecimal) {
    std::size_t i = t.size() > 0 && t[0] == '-';
    const std::size_t wholeAt = i;
    while (i < t.size() && static_cast<unsigned char>(t[i] - '0') < 10) ++i;
    const std::size_t whole = i - wholeAt;
    const std::size_t mostWhole = oneDecimal ? 5 : 6;
    if (whole == 0 || whole > mostWhole || (whole > 1 && t[wholeAt] == '0')) return false;
    bool zero = whole == 1 && t[wholeAt] == '0';
    if (oneDecimal) {
        if (i + 2 != t.size() || t[i] != '.' || static_cast<unsigned char>(t[i + 1] - '0') >= 10) return false;
        zero = zero && t[i + 1] == '0';
    } else if (i != t.size()) {
        return false;
    }
    return !(zero && wholeAt == 1);
}

}  // namespace

std::string convert(const std::string& content, const std::string& name) {
    frame::RecordReader in(content, name);
    frame::TextOut out;
    out.line(stationLine(in.line()));
    out.line(shared::kCanonicalHeader);

    std::vector<std::string> headings, named;   // normalised; as written, for messages
    for (const auto& h : splitHeadings(in.line())) {
        headings.push_back(normaliseHeading(h));
        named.push_back(frame::trim(h));
    }
    const int n = static_cast<int>(headings.size());
    if (n > kMaxHeadings)
        in.fail("the header holds " + std::to_string(n) + " headings; at most " +
                std::to_string(kMaxHeadings) + " can be converted");
    const auto map = columnMap(headings);
    // Without one heading after the date that names a variable, every value written would
    // be the marker.
    if (std::all_of(map.begin(), map.end(), [](int at) { return at < 2; }))
        in.fail("no heading after the date names a variable of the suite "
                "(MAXT, MINT, RH1, RH2, WS, RF, SS, EVP)");

    std::vector<float> values(static_cast<std::size_t>(n) + 1, kMissing);
    std::vector<const Conversion*> conversions(static_cast<std::size_t>(n) + 1, nullptr);
    std::vector<std::string> convertedNote(static_cast<std::size_t>(n) + 1);   // named in a fault
    for (int k = 2; k <= n; ++k) {
        conversions[k] = conversionOf(headings[k - 1]);
        convertedNote[k] = " under " + headings[k - 1] + ", once converted,";
    }
    std::string result = out.take();
    result.reserve(result.size() + content.size() + content.size() / 4);
    frame::BlockOut rows(result);
    std::vector<std::string_view> fields;
    // A file of its two head lines alone would give a result of head lines alone.
    if (in.atEnd()) frame::noDailyRecords(name);
    while (!in.atEnd()) {
        in.quotedRecord(fields, n);
        for (int k = 2; k <= n; ++k) {
            // A control byte makes no number of what stands before it.
            if (frame::holdsControlByte(fields[k - 1]))
                in.fail("the value \"" + std::string(fields[k - 1]) + "\" of column " + named[k - 1] +
                        " is not a number");
            // A value single precision holds may convert to one it cannot.
            const double y = convertedBy(conversions[k], fieldValue(in, fields[k - 1]));
            values[k] = frame::toSingle(y, fields[k - 1], convertedNote[k], in.name(), in.lineNumber());
        }
        rows.text(fields[0]);
        for (std::size_t c = 0; c < kCodes.size(); ++c) {
            // A column no value heading fills (or only the date heading) holds the marker.
            const int k = map[c];
            rows.text(',');
            if (k >= 2 && !conversions[k] && writtenAsIs(fields[k - 1], kCodes[c].pattern.find('.') != std::string_view::npos))
                rows.text(fields[k - 1]);   // the text its value would be written as
            else
                rows.pattern(k >= 2 ? values[k] : kMissing, kCodes[c].pattern);
        }
        rows.endLine();
    }
    rows.flush();
    return result;
}

// The two parts are joined as they are, so the folder must end with its separator.
std::string resultPath(const std::string& input, const std::string& outputFolder) {
    return outputFolder + frame::fs::fileName(input);
}

void refuseOverwrite(const std::string& input, const std::string& result) {
    if (frame::fs::sameFile(input, result))
        throw frame::FileFault(input, 0, "the result would be written over this input");
}

void convertFile(const std::string& input, const std::string& result) {
    // Must come before the write, since a result with the input's own path would replace the data
    // it was made from.
    refuseOverwrite(input, result);
    frame::fs::writeReport(result, convert(frame::fs::readText(input), input), {input});
}

}  // namespace measureswap

/*
 * Works out the probabilities of dry and wet spells and writes them as a text report. runSpells()
 * leads the way: the input is read and checked, spellReport() builds one table per limit from the
 * products that spells() returns, and the finished text is written in one go. reportPath() gives
 * the name from the input alone, so it can be found again later, and indented() makes the shifted
 * copy from a finished report.
 */
#include "SW/spellodds/spell_report.h"

#include "frame/platform/files.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"

namespace spellodds {

namespace tr = shared::transition;

// The folder is joined as it is and must end in a separator. Capitals come first so that .csv in
// any case is found; a name without it is only put in capitals, stn1.txt giving STN1.TXT.
std::string reportPath(const std::string& outputFolder, const std::string& input) {
    std::string name = frame::upper(frame::fs::fileName(input));
    for (std::size_t at = name.find(".CSV"); at != std::string::npos; at = name.find(".CSV", at + 4))
        name.replace(at, 4, ".txt");
    return outputFolder + name;
}

Spells spells(const tr::RainTable& rain, double limit, int sw, int ew) {
    // Slots are numbered by week, so sw and ew must lie within 0..52. Weeks outside sw..ew keep
    // zeros.
    std::array<tr::Markov, 53> m{};
    for (int i = sw; i <= ew; ++i)
        m[static_cast<std::size_t>(i)] = tr::markov(tr::countTransitions(rain, limit, i));
    Spells s;
    auto at = [](int w) { return static_cast<std::size_t>(w); };
    for (int j = sw; j <= ew - 1; ++j) {
        s.d2[at(j)] = m[at(j)].pd * m[at(j + 1)].pdd;
        s.w2[at(j)] = m[at(j)].pw * m[at(j + 1)].pww;
    }
    // Each loop extends the products of the one before, so their order matters. For weeks 2 to 5,
    // two-week spells start in 2..4, three-week spells in 2..3 and four-week spells in 2 only. In
    // a shorter range the later loops do not run and the slots stay 0.
    for (int j = sw; j <= ew - 2; ++j) {
        s.d3[at(j)] = s.d2[at(j)] * m[at(j + 2)].pdd;
        s.w3[at(j)] = s.w2[at(j)] * m[at(j + 2)].pww;
    }
    for (int j = sw; j <= ew - 3; ++j) {
        s.d4[at(j)] = s.d3[at(j)] * m[at(j + 3)].pdd;
        s.w4[at(j)] = s.w3[at(j)] * m[at(j + 3)].pww;
    }
    return s;
}

// Each value takes 11 columns, so a row is 5 + 6 x 11 = 71 wide, the length of the rule. 1/3
// prints as 0.3333.
static std::string prob(double p) {
    return " " + frame::rightField(frame::formatPattern(p, "##0.###0"), 10);
}

std::string spellReport(const tr::RainTable& rain, const std::vector<double>& limits, int sw,
                        int ew, double sy, double ey) {
    const std::string rule(71, '=');
    frame::TextOut out;
    for (double limit : limits) {
        const Spells s = spells(rain, limit, sw, ew);
        out.line("");
        out.line("      Probabilities of Dry and Wet Spells of Consecutive Weeks");
        out.line("                  (Markov chain probability)");
        out.line("");
        out.line("     Station : " + rain.station);
        out.line("     Period  : " + frame::digits(sy) + "-" + frame::digits(ey) + std::string(25, ' ') +
                 "Limit : " + frame::digits(limit) + " mm");
        out.line(rule);
        out.line("          Consecutive Dry Probability      Consecutive Wet Probability");
        out.line("        ------------------------------   ------------------------------");
        out.line(" Week   Two Days Three Days  Four Days   Two Days Three Days  Four Days");
        out.line(rule);
        // Stops at ew - 1, since no spell of two weeks starts in the last week.
        for (int j = sw; j <= ew - 1; ++j) {
            const auto k = static_cast<std::size_t>(j);
            out.line(frame::rightField(frame::formatPattern(static_cast<double>(j), "###"), 5) +
                     prob(s.d2[k]) + prob(s.d3[k]) + prob(s.d4[k]) + prob(s.w2[k]) + prob(s.w3[k]) +
                     prob(s.w4[k]));
        }
        out.line(rule);
        out.line("\f");
    }
    return out.take();
}

std::string runSpells(const Inputs& in, const std::string& outputFolder) {
    const tr::RunChoice run = tr::prepareRun(in.path, in.startWeek, in.endWeek, in.startYear, in.endYear,
                                             in.limits, tr::Precision::Double, false, 2);
    const std::string report = reportPath(outputFolder, in.path);
    // The text is complete before writing begins, so a fault while reading leaves no new report.
    frame::fs::writeReport(report, spellReport(run.rain, run.limits, run.sw, run.ew, run.sy, run.ey), {in.path});
    return report;
}

std::string indented(const std::string& report) {
    frame::TextOut out;
    std::size_t pos = 0;
    while (pos < report.size()) {
        std::size_t end = report.find('\n', pos);
        std::string_view line(report.data() + pos,
                              (end == std::string::npos ? report.size() : end) - pos);
        // Lines may end in \r\n or \n alone; the \r is dropped here because line() adds its own
        // line end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.line(std::string(10, ' ') + std::string(line));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return out.take();
}

}  // namespace spellodds

/*
 * Turns the typed choices into a text report on disk. runMarkov has prepareRun check the choices
 * and read the series, passes the result to markovReport, and writes the finished text under the
 * name from reportPath. The report is built whole in memory first, so a stop in the earlier steps
 * leaves no half-written file.
 */
#include "SW/markovchanceWeekly/markov_report.h"

#include <cmath>

#include "frame/platform/files.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"

namespace markovchance {

namespace tr = shared::transition;

// Cuts four characters whatever they are: stn1.csv gives stn1.txt. The size test keeps the
// unsigned subtraction from wrapping on short names, so ab gives .txt. The folder must end in a
// separator, as none is added.
std::string reportPath(const std::string& outputFolder, const std::string& input) {
    std::string name = frame::fs::fileName(input);
    name = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    return outputFolder + name + ".txt";
}

// Four decimals in a field of 8; with the blank put before it, each column is 9 wide, as the
// headings expect.
static std::string prob(double p) { return frame::rightField(frame::formatPattern(p, "##0.###0"), 8); }

std::string markovReport(const Inputs& in, const tr::RainTable& rain,
                         const std::vector<double>& limits, int sw, int ew, double sy, double ey) {
    const std::string rule(60, '=');
    frame::TextOut out;
    for (double limit : limits) {
        out.line("");
        out.line("    MARKOVCHANCE OF RAINFALL");
        out.line("              (Markov chain probability)");
        out.line("");
        out.line("Station : " + rain.station);
        // numberText brings its own leading blank and digits does not, which gives "Period  :
        // 2000-2001".
        out.line("Period  :" + frame::numberText(sy) + "-" + frame::digits(ey) + std::string(25, ' ') +
                 "Limit : " + frame::digits(limit) + " mm");
        out.line(rule);
        out.line("             INITIAL                 CONDITIONAL");
        out.line("          PROBABILITIES             PROBABILITIES");
        out.line("         --------------    --------------------------------");
        out.line(" WEEK     P(W)     P(D)    P(W/W)  P(D/W)   P(D/D)   P(W/D)");
        out.line(rule);
        for (int i = sw; i <= ew; ++i) {
            // Counted anew for each limit, since the limit decides which weeks are wet. With no
            // wet week before, P(W/W) and P(D/W) both print as 0.0000.
            const tr::Markov m = tr::markov(tr::countTransitions(rain, limit, i));
            out.line(frame::rightField(frame::formatPattern(static_cast<double>(i), "###"), 5) + " " +
                     prob(m.pw) + " " + prob(m.pd) + " " + prob(m.pww) + " " + prob(m.pdw) + " " +
                     prob(m.pdd) + " " + prob(m.pwd));
        }
        out.line(rule);
        out.line("\f");
    }
    out.line("");
    out.line("");
    out.line("");
    out.line(" INPUTS");
    out.line("  Data file     : " + in.path);
    out.line("  Starting week : " + in.startWeek);
    out.line("  Ending week   : " + in.endWeek);
    out.line("  Starting year : " + in.startYear);
    out.line("  Ending year   : " + in.endYear);
    out.line("  Limits        : " + in.limits);
    return out.take();
}

std::string runMarkov(const Inputs& in, const std::string& outputFolder) {
    const tr::RunChoice run = tr::prepareRun(in.path, in.startWeek, in.endWeek, in.startYear, in.endYear,
                                             in.limits, tr::Precision::Single, true);
    const std::string report = reportPath(outputFolder, in.path);
    // An input named .txt in the output folder would get its own path as report; the list names
    // the file that must not be overwritten.
    frame::fs::writeReport(report, markovReport(in, run.rain, run.limits, run.sw, run.ew, run.sy, run.ey),
                           {in.path});
    return report;
}

}  // namespace markovchance

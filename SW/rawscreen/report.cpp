#include "SW/rawscreen/report.h"

#include <algorithm>

#include "SW/rawscreen/screen.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"
#include "frame/text/print_line.h"
#include "shared/daily_file.h"

namespace rawscreen {

std::string flaggedCellReport(std::string content, const std::string& name,
                              const Ranges& limits, const Ranges& trailer) {
    shared::DailyReader in(std::move(content), name);
    const std::vector<std::string>& headings = in.headings();
    const std::vector<std::string> valueHeadings(headings.begin() + 1, headings.end());
    const Classification c = classify(valueHeadings);
    if (std::string problem = columnProblem(c); !problem.empty())
        throw frame::FileFault(name, 2, problem);

    frame::TextOut out;
    out.line(shared::stationWithoutCommas(in.station()));
    std::string head = "DATE      ";
    for (const std::string& h : valueHeadings) head += "," + h;
    out.line(head);

    const int n = static_cast<int>(valueHeadings.size());
    std::vector<std::string_view> values(n);
    Screened s;
    bool any = false;
    while (in.next()) {
        any = true;
        for (int i = 0; i < n; ++i) {
            values[i] = in.field(i + 1);
            // A control byte in a value is no text to screen: the file is damaged there.
            if (frame::holdsControlByte(values[i])) in.notANumber(i + 1);
        }
        screenInto(c, values, limits, s);
        if (s.findings < 1) continue;
        out.text(in.dateText());
        for (const std::string& cell : s.cells) out.text(',').text(cell);
        out.endLine();
    }
    // Without a record no value could be flagged: the report would pass for data that are
    // all in range.
    if (!any) frame::noDailyRecords(name);

    out.endLine();
    out.line(",Ranges for quality check");
    out.line("Pramater,Lower limit,Upper limit");
    out.text(trailerLines(trailer));
    return out.take();
}

std::string reportPathOf(const std::string& outputFolder, const std::string& input) {
    // Plain joining: the folder must already end in its separator.
    return outputFolder + frame::trim(frame::fs::fileName(frame::trim(input)));
}

std::string screenFile(const std::string& input, const std::string& outputFolder,
                       const std::string& rangesPath, const Ranges& limits) {
    const std::string report = reportPathOf(outputFolder, input);
    // Refused before anything is read, so a run that names its own report as input
    // leaves that file as it is.
    if (frame::fs::sameFile(input, report))
        throw frame::FileFault(input, 0, "the report would replace its own input; choose the "
                                         "station file again instead of its report");
    // The text is complete before writeReport is called, so a fault in a record or in the ranges
    // file leaves an earlier report untouched.
    std::string text = flaggedCellReport(frame::fs::readText(input), input, limits,
                                         readRangesFile(rangesPath));
    frame::fs::writeReport(report, text, {input});
    return report;
}

}  // namespace rawscreen

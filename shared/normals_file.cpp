/*
 * Writes a period normals table as text and reads back its single-column PET form. The writer ends
 * the table with dataBaseLine, while the reader takes two head lines and a fixed number of records
 * and stops before that closing line.
 */
#include "shared/normals_file.h"

#include "frame/platform/files.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"

namespace shared {

std::string dataBaseLine(std::string_view label, int firstYear, int lastYear) {
    frame::TextOut out;
    out.text(label).num(static_cast<double>(firstYear)).text("-").num(static_cast<double>(lastYear));
    return out.take();
}

std::string periodNormalsText(const PeriodNormals& t) {
    frame::TextOut out;
    out.line(t.station);
    std::string header = t.periodHeading;
    for (const auto& n : t.names) header += "," + n;
    out.line(header);
    // The sizes are not checked here: values needs a row for each label, and patterns and each row
    // need an entry for each name.
    for (std::size_t p = 0; p < t.labels.size(); ++p) {
        std::string row = t.labels[p];
        for (std::size_t v = 0; v < t.names.size(); ++v)
            row += "," + frame::formatPattern(t.values[p][v], t.patterns[v]);
        out.line(row);
    }
    out.endLine();
    out.text(dataBaseLine(t.dataBaseLabel, t.firstYear, t.lastYear)).endLine();
    return out.take();
}

NormalPet readNormalPetText(std::string content, const std::string& name, int periods) {
    frame::RecordReader in(std::move(content), name);
    NormalPet result;
    result.station = in.line();
    result.header = in.line();
    for (int j = 1; j <= periods; ++j) {
        // Tested before each read so the message can give the count: with 40 records of 52, the
        // fault comes at j = 41 and reports 40.
        if (in.atEnd())
            in.fail("the file ends after " + std::to_string(j - 1) + " of its " +
                    std::to_string(periods) + " period records");
        const auto& f = in.record(2);
        double v = 0;
        if (!frame::parseNumber(f[1], v))
            in.fail("the PET value \"" + std::string(f[1]) + "\" is not a number");
        result.pet.push_back(v);
    }
    return result;
}

NormalPet readNormalPet(const std::string& path, int periods) {
    return readNormalPetText(frame::fs::readText(path), path, periods);
}

}  // namespace shared

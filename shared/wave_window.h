#pragma once
// The window and run of the two wave programs: a daily file, the region box (heat-wave
// program only), the season start and end boxes, the batch box, Process and View. Each
// program gives its tool, caption and texts; the rest is one design.
#include <string>

#include "frame/shell/app_window.h"
#include "shared/wave_tool.h"

namespace wave {

struct Twin {
    std::string program;
    std::string caption;
    Tool tool = Tool::Heat;
    std::string helpText, aboutText;
};

class WaveWindow : public frame::AppWindow {
public:
    explicit WaveWindow(Twin twin);

private:
    bool heat() const { return twin_.tool == Tool::Heat; }

    void layout();
    void loaded() override;
    // A season box's month (1-12) from its list position; 0 when its text is no item.
    int monthOf(const char* box) const;
    void process();
    // The report of an input: the heat-wave program names it by the file's kind and the
    // region, the cold-wave program by the input alone.
    std::string reportPath(const std::string& input, Kind kind, const std::string& region) const;
    void view();

    Twin twin_;
};

}  // namespace wave

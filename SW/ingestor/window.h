#pragma once
// The ingestor's window: module and software lists filled from the module list file, the
// required-variable list of the chosen software, the daily file's path, Process and View,
// on the application shell with the message panel and the help and about panels.
#include <memory>
#include <string>
#include <string_view>

#include "frame/shell/app_window.h"

namespace ingestor {

class Form1 : public frame::AppWindow {
public:
    Form1();

protected:
    void loaded() override;

private:
    void layout();
    std::string moduleListPath() const;
    void fillApplications();   // Click of Combo1
    void showVariables();      // Click of Combo2
    void process();
    void job(const std::string& input);
    void view();
    // A box counts as chosen when it is not empty and no longer shows its grey prompt.
    bool chosen(std::string_view box, std::string_view prompt) const;
    // The module list file holds the application's name in some line.
    bool knownApplication() const;
};

}  // namespace ingestor

std::unique_ptr<frame::Form> make_window_ingestor();

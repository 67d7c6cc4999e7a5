#pragma once
// One driver session: runs a window model headless from a script of commands, with the
// recording platform, and returns every line it printed. The driver program and the
// programs' own end-to-end tests both use it. The commands and what is printed are
// described in tools/drive/README.md.
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include "frame/form/form.h"

namespace frame::drive {

// root: the suite root (ends in "/"); an application is taken to live in root + "modules/",
// the launcher (program "Monsoonscope") in root itself. Load and Activate run first.
std::string run(Form& window, const std::string& root, const std::string& script);
std::string run(std::unique_ptr<Form> window, const std::string& root, const std::string& script);

// The same, reading the commands one line at a time and handing each printed line (without
// its line end) to `out` as soon as it is made.
void run(Form& window, const std::string& root, std::istream& script,
         const std::function<void(const std::string& line)>& out);

}  // namespace frame::drive

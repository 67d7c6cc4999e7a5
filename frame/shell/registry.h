#pragma once
// Every program's window library defines   std::unique_ptr<frame::Form> make_window_NAME();
// The driver and the smoke test find them by name through this table (generated at build).
#include <memory>
#include <string>
#include <vector>
#include "frame/form/form.h"

namespace frame {

using WindowFactory = std::unique_ptr<Form> (*)();
struct RegisteredWindow {
    const char* name;
    WindowFactory make;
};
const std::vector<RegisteredWindow>& registeredWindows();
WindowFactory findWindow(const std::string& name);     // nullptr when unknown

}  // namespace frame

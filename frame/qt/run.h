#pragma once
// The Qt binding's entry: renders the window model as widgets and runs the event loop.
#include <memory>
#include "frame/form/form.h"

namespace frame::qt {

int run(int argc, char** argv, std::unique_ptr<Form> (*make)());

}  // namespace frame::qt

#pragma once
// lowthermo's window: the threshold tools window with the reports on daily minima.
#include <memory>

#include "frame/form/form.h"

std::unique_ptr<frame::Form> make_window_lowthermo();

#pragma once
// peakthermo's window: the threshold tools window with the reports on daily maxima.
#include <memory>

#include "frame/form/form.h"

std::unique_ptr<frame::Form> make_window_peakthermo();

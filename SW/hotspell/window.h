#pragma once
// hotspell's window: the wave tool window on daily maxima.
#include <memory>

#include "frame/form/form.h"

std::unique_ptr<frame::Form> make_window_hotspell();

#pragma once
// chillspell's window: the wave tool window on daily minima.
#include <memory>

#include "frame/form/form.h"

std::unique_ptr<frame::Form> make_window_chillspell();

#pragma once
// The browse step the weekly transition windows share: a weekly series file chosen through
// the platform's dialog goes into the path box Text1, and the years of its 52-week blocks
// fill the two year lists Combo1 and Combo2.
#include "frame/shell/app_window.h"

namespace shared::transition {

// True when the year lists were filled. False when the dialog was cancelled (the path box,
// the lists and the boxes stay as they were), when the path box is blank, or when the file
// cannot be read (the fault is shown in the message panel and the lists stay empty).
bool browseYearLists(frame::AppWindow& window);

}  // namespace shared::transition

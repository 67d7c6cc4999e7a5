/*
 * Starts the spellodds window under Qt and returns its exit status.
 */
#include "SW/spellodds/window.h"
#include "frame/qt/run.h"
int main(int argc, char** argv) { return frame::qt::run(argc, argv, make_window_spellodds); }

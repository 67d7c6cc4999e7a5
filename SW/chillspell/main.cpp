/*
 * Passes the command line and the window factory to the Qt runner and returns its result as the
 * exit code.
 */
#include "frame/qt/run.h"
#include "SW/chillspell/window.h"
int main(int argc, char** argv) { return frame::qt::run(argc, argv, make_window_chillspell); }

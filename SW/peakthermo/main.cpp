/*
 * Hands the peakthermo window factory to the Qt runner and returns its result as the exit code.
 */
#include "frame/qt/run.h"
#include "SW/peakthermo/window.h"
int main(int argc, char** argv) { return frame::qt::run(argc, argv, make_window_peakthermo); }

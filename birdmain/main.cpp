/*
 * Hands argv[0] and birdmain::Run to ProgramMain and returns its result.
 */
#include "birdmain/birdmain.h"
#include "console/run.h"

int main(int, char** argv) { return console::ProgramMain(argv[0], birdmain::Run); }

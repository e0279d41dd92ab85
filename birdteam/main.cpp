/*
 * Starts the program by handing birdteam::Run to console::ProgramMain.
 */
#include "birdteam/birdteam.h"
#include "console/run.h"

int main(int, char** argv) { return console::ProgramMain(argv[0], birdteam::Run); }

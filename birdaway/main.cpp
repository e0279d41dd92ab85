#include "birdaway/birdaway.h"
#include "console/run.h"

int main(int, char** argv) { return console::ProgramMain(argv[0], birdaway::Run); }

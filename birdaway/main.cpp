/*
 * Starts Birdaway by passing birdaway::Run to the console's shared start-up.
 */
#include "birdaway/birdaway.h"
#include "console/run.h"

int main(int argc, char** argv) {
  return console::ProgramMain(argc, argv, console::programs::Birdaway, birdaway::Run);
}

/*
 * Hands birdprnt::Run to the console library as the program's body.
 */
#include "birdprnt/birdprnt.h"
#include "console/run.h"

int main(int argc, char** argv) {
  return console::ProgramMain(argc, argv, console::programs::Birdprnt, birdprnt::Run);
}

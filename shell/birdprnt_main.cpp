// The birdprnt command: its screens run by the shell.
#include "birdprnt/birdprnt.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return shell::ProgramMain(argc, argv, console::programs::Birdprnt, birdprnt::Run);
}

// The birdaway command: its screens run by the shell.
#include "birdaway/birdaway.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return shell::ProgramMain(argc, argv, console::programs::Birdaway, birdaway::Run);
}

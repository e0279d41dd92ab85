// The birdmain command: its screens run by the shell.
#include "birdmain/birdmain.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return shell::ProgramMain(argc, argv, console::programs::Birdmain, birdmain::Run);
}

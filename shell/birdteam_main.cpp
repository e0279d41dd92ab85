// The birdteam command: its screens run by the shell.
#include "birdteam/birdteam.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return shell::ProgramMain(argc, argv, console::programs::Birdteam, birdteam::Run);
}

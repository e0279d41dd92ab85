// The birdsort command: its screens run by the shell.
#include "birdsort/birdsort.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return shell::ProgramMain(argc, argv, console::programs::Birdsort, birdsort::Run);
}

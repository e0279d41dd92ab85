#include <iostream>

#include "caddora/command.h"

int main(int argc, char** argv) { return caddora::Main(argc, argv, std::cin, std::cout, std::cerr); }

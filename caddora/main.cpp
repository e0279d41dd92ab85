#include <malloc.h>

#include <iostream>

#include "caddora/command.h"

int main(int argc, char** argv) {
  // A command reads a whole league, then lays it out, then writes it: the
  // large lists of one step are kept in the heap for the next, rather than
  // each given back and mapped afresh page by page.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
  return caddora::Main(argc, argv, std::cin, std::cout, std::cerr);
}

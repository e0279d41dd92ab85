#include "console/heap.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace console {

void PrepareHeap(std::size_t bytes) {
  constexpr std::size_t kLeast = 4 << 20;  // less is faulted in sooner than threads start
  const std::size_t threads = std::min<std::size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
  if (bytes < kLeast || threads < 2) return;
  const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  const std::unique_ptr<char[]> room(new char[bytes]);
  volatile char* const at = room.get();
  const auto touch = [&](std::size_t t) {
    for (std::size_t n = bytes * t / threads; n < bytes * (t + 1) / threads; n += page) at[n] = 0;
  };
  std::vector<std::jthread> touching;
  for (std::size_t t = 1; t < threads; ++t) touching.emplace_back(touch, t);
  touch(0);
}

}  // namespace console

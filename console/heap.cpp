/*
 * Writes one byte in each page of a throwaway block, split among threads, so the pages are faulted
 * in before the block is freed.
 */
#include "console/heap.h"

#include <unistd.h>

#include <memory>

#include "console/work_in_runs.h"

namespace console {

void PrepareHeap(std::size_t bytes) {
  constexpr std::size_t kLeast = 4 << 20;  // less is faulted in sooner than threads start
  const std::size_t threads = RunsFor(bytes, kLeast);
  if (threads < 2) return;
  const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  const std::unique_ptr<char[]> room(new char[bytes]);
  // Volatile keeps the compiler from dropping writes that nothing reads.
  volatile char* const at = room.get();
  WorkInRuns(bytes, threads, [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t n = from; n < to; n += page) at[n] = 0;
  });
}

}  // namespace console

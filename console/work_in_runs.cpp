/*
 * Cuts a list into contiguous runs and works them on threads, the caller taking the first, with
 * failures carried back to it.
 */
#include "console/work_in_runs.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace console {

std::size_t RunsOnEveryCore(std::size_t count, std::size_t least) {
  // hardware_concurrency may answer 0 when it cannot tell.
  return count < least ? 1 : std::max(1u, std::thread::hardware_concurrency());
}

std::size_t RunsFor(std::size_t count, std::size_t least) { return std::min<std::size_t>(8, RunsOnEveryCore(count, least)); }

void WorkInRuns(std::size_t count, std::size_t runs,
                const std::function<void(std::size_t run, std::size_t from, std::size_t to)>& work) {
  runs = std::max<std::size_t>(runs, 1);
  std::vector<std::exception_ptr> failed(runs);
  auto one = [&](std::size_t r) {
    try {
      // Neighbouring runs share a bound: 10 items in 3 runs give [0, 3), [3, 6) and [6, 10).
      work(r, count * r / runs, count * (r + 1) / runs);
    } catch (...) {
      failed[r] = std::current_exception();
    }
  };
  {
    // Joined at the closing brace, before failed is read.
    std::vector<std::jthread> workers;
    for (std::size_t r = 1; r < runs; ++r) workers.emplace_back(one, r);
    one(0);
  }
  for (const std::exception_ptr& failure : failed)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace console

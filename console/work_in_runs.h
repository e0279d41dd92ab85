#pragma once
// Long lists worked on a few threads at once: each item by itself, the list
// cut into even runs in its order.
#include <cstddef>
#include <functional>

namespace console {

// How many runs a list of count items is worked in: one below least, else
// as many as the machine has cores, eight at most: past that, work that
// fills fresh memory waits on the kernel handing out pages more than it
// gains.
std::size_t RunsFor(std::size_t count, std::size_t least);
// The same for work that fills little fresh memory: up to every core.
std::size_t RunsOnEveryCore(std::size_t count, std::size_t least);

// Works [0, count) cut into runs even runs, each [from, to) on a thread of
// its own (the first on the caller's). A failure on any run is thrown once
// every run has ended, the earliest run's first, as one thread's would be.
void WorkInRuns(std::size_t count, std::size_t runs,
                const std::function<void(std::size_t run, std::size_t from, std::size_t to)>& work);

}  // namespace console

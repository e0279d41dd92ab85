#pragma once
// Room in the heap made ready for a large list before it is filled.
#include <cstddef>

namespace console {

// Takes this much of the calling thread's heap, touches its pages on a few
// threads at once, and gives it back: where the heap keeps what is freed
// (the caddora command's does), the large list the caller makes next one
// element at a time takes pages already there, rather than faulting each
// in on one core as it comes to it.
void PrepareHeap(std::size_t bytes);

}  // namespace console

/*
 * Catches the work's exception on its thread; joining first makes failed_ readable without a lock.
 */
#include "console/meanwhile.h"

#include <utility>

namespace console {

// failed_ is declared before thread_, so it exists before the work starts and outlives the
// destructor's join.
Meanwhile::Meanwhile(std::function<void()> work)
    : thread_([this, work = std::move(work)] {
        try {
          work();
        } catch (...) {
          failed_ = std::current_exception();
        }
      }) {}

void Meanwhile::Wait() {
  if (thread_.joinable()) thread_.join();
  if (failed_) std::rethrow_exception(std::exchange(failed_, nullptr));
}

void Meanwhile::End() {
  if (thread_.joinable()) thread_.join();
  failed_ = nullptr;
}

}  // namespace console

#pragma once
// Work done on a thread of its own while the caller goes on with another:
// one mostly waits on the disk while the other works the processor.
#include <exception>
#include <functional>
#include <thread>

namespace console {

class Meanwhile {
 public:
  explicit Meanwhile(std::function<void()> work);
  Meanwhile(const Meanwhile&) = delete;
  // Waits for the work; a failure no one waited for is dropped, as the
  // caller is failing already.
  ~Meanwhile() = default;

  // Waits for the work to end; its failure is thrown here, once.
  void Wait();
  // The same, its failure dropped: for a caller failing already.
  void End();

 private:
  std::exception_ptr failed_;
  std::jthread thread_;
};

}  // namespace console

#pragma once
// The tests' own print scheduler (see private_cups.sh), started in a
// temporary folder for the life of this object and stopped after.
#include <cups/cups.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/print/pdf_text.h"

class PrivateCups {
 public:
  static constexpr const char* kOffice = "Office";  // the default queue
  static constexpr const char* kFrontDesk = "Front_Desk";

  PrivateCups() {
    char name[] = "/tmp/caddora-cups-XXXXXX";
    folder_ = ::mkdtemp(name);
    why_ = CommandOutput(Script() + " start " + folder_.string());
    running_ = std::filesystem::exists(folder_ / "cupsd.pid");
    if (running_) UseThisScheduler();
  }
  ~PrivateCups() {
    CommandOutput(Script() + " stop " + folder_.string());
    std::filesystem::remove_all(folder_);
    ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
  }

  // False when cupsd could not run here; Why() says why.
  bool running() const { return running_; }
  const std::string& Why() const { return why_; }

  std::string Socket() const { return (folder_ / "cups.sock").string(); }
  std::filesystem::path OutputOf(const std::string& queue) const { return folder_ / "out" / (queue + ".out"); }

  // Waits until the queue has no job left and its device file is written.
  bool WaitForOutput(const std::string& queue) const {
    for (int i = 0; i < 600; ++i) {
      cups_job_t* jobs = nullptr;
      int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
      cupsFreeJobs(active, jobs);
      if (active == 0 && std::filesystem::exists(OutputOf(queue))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // Points this process's print client at the scheduler, as CUPS_SERVER
  // does for the programs it starts.
  void UseThisScheduler() const {
    ::setenv("CUPS_SERVER", Socket().c_str(), 1);
    cupsSetServer(Socket().c_str());
  }

 private:
  static std::string Script() { return "sh '" PRIVATE_CUPS_SCRIPT "'"; }
  std::filesystem::path folder_;
  std::string why_;
  bool running_ = false;
};

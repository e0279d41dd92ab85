#pragma once
// A print scheduler of the test's own: cupsd in a temporary folder, listening
// on a socket there, with two queues whose device is a file. Nothing of the
// system's printing is used or changed, and it is stopped when done.
#include <cups/cups.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

class PrivateCups {
 public:
  // The default queue and the other one.
  static constexpr const char* kOffice = "Office";
  static constexpr const char* kFrontDesk = "Front_Desk";

  PrivateCups() {
    char name[] = "/tmp/caddora-cups-XXXXXX";
    folder_ = ::mkdtemp(name);
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    for (const char* sub : {"spool", "cache", "state", "log", "ppd", "bin"})
      std::filesystem::create_directories(folder_ / sub);
    for (const char* sub : {"out", "tmp"}) {
      std::filesystem::create_directories(folder_ / sub);
      std::filesystem::permissions(folder_ / sub, std::filesystem::perms::all);
    }
    const std::string f = folder_.string();
    Write("cupsd.conf", "Listen " + Socket() + "\nBrowsing Off\nWebInterface No\nLogLevel warn\n"
                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
    Write("cups-files.conf", "ServerRoot " + f + "\nRequestRoot " + f + "/spool\nCacheDir " + f +
                                 "/cache\nStateDir " + f + "/state\nTempDir " + f + "/tmp\nErrorLog " + f +
                                 "/log/error_log\nAccessLog " + f + "/log/access_log\nPageLog " + f +
                                 "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n");
    // A file device needs a filter in front of it; this one passes the PDF on.
    Write("bin/copy", "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    std::filesystem::permissions(folder_ / "bin/copy", std::filesystem::perms(0755));
    std::string printers;
    for (const char* queue : {kOffice, kFrontDesk}) {
      printers += std::string(queue == kOffice ? "<DefaultPrinter " : "<Printer ") + queue + ">\nDeviceURI file://" +
                  OutputOf(queue).string() + "\nState Idle\nAccepting Yes\n</" +
                  (queue == kOffice ? "DefaultPrinter" : "Printer") + ">\n";
      Write(std::string("ppd/") + queue + ".ppd", Ppd());
    }
    Write("printers.conf", printers);

    pid_ = ::fork();
    if (pid_ == 0) {
      std::string conf = f + "/cupsd.conf", files = f + "/cups-files.conf";
      std::freopen((f + "/log/cupsd.out").c_str(), "w", stdout);
      std::freopen((f + "/log/cupsd.out").c_str(), "a", stderr);
      ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      ::_exit(127);
    }
    UseThisScheduler();
    // Ready once it answers with its queues; it gives up after a minute.
    for (int i = 0; i < 600 && pid_ > 0; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      cups_dest_t* dests = nullptr;
      int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
      cupsFreeDests(count, dests);
      if (count == 2) {
        running_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  ~PrivateCups() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
    ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
  }

  // False when cupsd could not run here (not installed, or not as this user).
  bool running() const { return running_; }
  std::string Why() const {
    std::ifstream in(folder_ / "log/cupsd.out");
    std::string first;
    std::getline(in, first);
    return "the private print scheduler (cupsd) could not run as this user" +
           (first.empty() ? std::string() : ": " + first);
  }

  std::string Socket() const { return (folder_ / "cups.sock").string(); }
  std::filesystem::path OutputOf(const std::string& queue) const { return folder_ / "out" / (queue + ".out"); }

  // Waits until the queue's device file holds a whole job.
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
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name) << text;
  }
  std::string Ppd() const {
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"FILE.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(File)\"\n*ModelName: \"File\"\n*ShortNickName: \"File\"\n*NickName: \"File\"\n"
           "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
           "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
           "*cupsFilter: \"application/pdf 0 " + (folder_ / "bin/copy").string() + "\"\n"
           "*OpenUI *PageSize: PickOne\n*DefaultPageSize: Letter\n"
           "*PageSize Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
           "*PageSize A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
           "*DefaultImageableArea: Letter\n*ImageableArea Letter: \"18 18 594 774\"\n"
           "*ImageableArea A4: \"18 18 577 824\"\n*DefaultPaperDimension: Letter\n"
           "*PaperDimension Letter: \"612 792\"\n*PaperDimension A4: \"595 842\"\n";
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
  bool running_ = false;
};

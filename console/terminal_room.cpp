// Room for the screens: the window asked to grow where the terminal takes the
// request, the user told how to go on or leave where it does not.
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "console/screen.h"
#include "console/terminal.h"

namespace console {

namespace {

struct WindowSize {
  int rows = 0, columns = 0;
  bool operator==(const WindowSize&) const = default;
};

std::optional<WindowSize> SizeOf(FILE* out) {
  winsize size{};
  if (::ioctl(fileno(out), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return WindowSize{size.ws_row, size.ws_col};
}

bool Fits(const WindowSize& size) { return size.rows >= kRows && size.columns >= kColumns; }

// The request, and the size it was made from, are kept in the environment,
// so that a program handed over to (it replaces this one) neither asks
// again nor forgets to give the size back.
constexpr const char* kAsked = "CADDORA_WINDOW_ASKED";  // "ROWSxCOLUMNS from ROWSxCOLUMNS"

struct Request {
  WindowSize asked, before;
};

std::optional<Request> RequestMade() {
  const char* text = std::getenv(kAsked);
  Request r;
  if (text == nullptr || std::sscanf(text, "%dx%d from %dx%d", &r.asked.rows, &r.asked.columns,
                                     &r.before.rows, &r.before.columns) != 4)
    return std::nullopt;
  return r;
}

void GiveBackAtExit() { GiveBackWindowSize(stdout); }

void GiveBackAtTheEnd() {
  static bool registered = false;
  if (!registered) std::atexit(GiveBackAtExit);
  registered = true;
}

// xterm and the terminals that pass for it take "CSI 8 ; rows ; columns t";
// inside tmux or GNU screen the window is not the program's to resize.
bool TakesSizeRequests() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string(term).rfind("xterm", 0) == 0 && std::getenv("TMUX") == nullptr &&
         std::getenv("STY") == nullptr;
}

void Send(FILE* out, const std::string& bytes) {
  std::fflush(out);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fileno(out), bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += size_t(n);
  }
}

std::string SizeRequest(const WindowSize& size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

// A terminal that takes the request resizes in a moment; one that ignores it
// is waited for no longer than that, and the user is told.
bool Grows(FILE* out) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (;;) {
    std::optional<WindowSize> now = SizeOf(out);
    if (now && Fits(*now)) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

std::optional<std::string> WaitForRoom(FILE* in, FILE* out) {
  std::optional<WindowSize> size = SizeOf(out);
  if (RequestMade()) GiveBackAtTheEnd();
  if (!size || Fits(*size)) return std::nullopt;
  if (!RequestMade() && TakesSizeRequests()) {
    WindowSize asked{std::max(size->rows, kRows), std::max(size->columns, kColumns)};
    std::string kept = std::to_string(asked.rows) + "x" + std::to_string(asked.columns) + " from " +
                       std::to_string(size->rows) + "x" + std::to_string(size->columns);
    ::setenv(kAsked, kept.c_str(), 1);
    GiveBackAtTheEnd();
    Send(out, SizeRequest(asked));
    if (Grows(out)) return std::nullopt;
  }
  try {
    TerminalFrontend terminal(in, out);
    const Screen blank;
    for (;;) {
      terminal.Show(blank);
      if (terminal.HasRoom()) return std::nullopt;
      terminal.ReadKey(1000);
    }
  } catch (const LeftTooSmall& left) {
    return left.what();
  } catch (const Interrupted& interrupted) {
    // Given back by now; ended as the signal would have.
    ::signal(interrupted.signal, SIG_DFL);
    ::raise(interrupted.signal);
    return "interrupted";
  }
}

void GiveBackWindowSize(FILE* out) {
  std::optional<Request> request = RequestMade();
  ::unsetenv(kAsked);
  if (!request || !::isatty(fileno(out))) return;
  if (SizeOf(out) == request->asked) Send(out, SizeRequest(request->before));
}

}  // namespace console

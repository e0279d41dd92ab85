// The real terminal front end on a pseudo-terminal: the keys a terminal
// sends, and a terminal that goes away while a program waits.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "console/keys.h"
#include "console/scripted.h"
#include "console/terminal.h"
#include "kit/kit.h"

namespace keys = console::keys;

namespace {

// A terminal of 80 by 25 (or as many rows as given) whose screen output is
// read and kept.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(int rows = 25) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    ::grantpt(master_);
    ::unlockpt(master_);
    int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave, 0);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = 80;
    ::ioctl(slave, TIOCSWINSZ, &size);
    in_ = ::fdopen(slave, "r");
    out_ = ::fdopen(::dup(slave), "w");
    drain_ = std::thread([this] {
      char buffer[4096];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.append(buffer, size_t(n));
      }
    });
    ::setenv("TERM", "xterm-256color", 1);
  }
  ~PseudoTerminal() {
    Hang();
    std::fclose(in_);
    std::fclose(out_);
  }
  // What the keyboard sends.
  void Send(std::string_view bytes) { EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // The window made this size, as its user or the terminal does.
  void Resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    EXPECT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
  }
  // The terminal goes away, as when its window is closed.
  void Hang() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  // Whether the terminal has been sent these bytes (given a few seconds).
  bool Showed(std::string_view bytes) {
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (shown_.find(bytes) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Everything sent so far, once the bytes written after it have come.
  std::string ShownUpTo(std::string_view mark) {
    std::fputs(std::string(mark).c_str(), out_);
    std::fflush(out_);
    EXPECT_TRUE(Showed(mark));
    std::lock_guard<std::mutex> lock(mutex_);
    return shown_.substr(0, shown_.find(mark));
  }
  FILE* in() { return in_; }
  FILE* out() { return out_; }

 private:
  int master_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string shown_;
  std::thread drain_;
};

// Room waited for on the terminal in the background.
struct RoomWait {
  PseudoTerminal& pty;
  std::future<std::optional<std::string>> room =
      std::async(std::launch::async, [this] { return console::WaitForRoom(pty.in(), pty.out()); });
  // What it answered; a wait that goes on is a failure, and ended as a closed window.
  std::optional<std::string> Answer() {
    if (room.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "still waiting for room";
      pty.Hang();
    }
    return room.get();
  }
};

// A console on the pseudo-terminal, the league folder a scripted one's.
struct TerminalConsole {
  PseudoTerminal pty;
  console::TerminalFrontend terminal{pty.in(), pty.out()};
  console::ScriptedConsole folder;
  console::MemoryPrinter printer;
  console::Console con{terminal, folder.files(), printer};
  kit::Kit kit{con};
};

}  // namespace

TEST(TerminalTest, HomeAndEndAsTheirSequencesWhateverTheDescriptionLists) {
  TerminalConsole t;
  // xterm-256color lists Home and End only as Esc O H and Esc O F.
  // Esc O H, Esc [ 5 ~ and Shift+F1 are decoded by curses from the description.
  t.pty.Send("\x1b[1~\x1b[4~\x1b[7~\x1b[8~\x1bOH\x1b[F\x1b[1;5D\x1b[99~x\x1b[5~\x1b[1;2P");
  std::vector<std::string> got;
  for (int i = 0; i < 11; ++i) got.push_back(t.con.WaitKey());
  std::vector<std::string> expected{keys::Home, keys::End, keys::Home, keys::End,
                                    keys::Home, keys::End, keys::Extended(115), keys::OtherExtended,
                                    "x", keys::PgUp, keys::Extended(84)};
  EXPECT_EQ(got, expected);
}

TEST(TerminalTest, TheKeypadTypesItsDigitsWhicheverOfThemTheDescriptionLists) {
  TerminalConsole t;
  // The keypad in application mode; xterm-256color lists 1, 3, 5, 7, 9 and Enter.
  t.pty.Send("\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy\x1bOM");
  std::string got;
  for (int i = 0; i < 10; ++i) got += t.con.WaitKey();
  EXPECT_EQ(got, "0123456789");
  EXPECT_EQ(t.con.WaitKey(), keys::Enter);
}

TEST(TerminalTest, AnEscOnItsOwnIsStillEsc) {
  TerminalConsole t;
  t.pty.Send("\x1b");
  EXPECT_EQ(t.con.WaitKey(), keys::Esc);
  t.pty.Send("a");
  EXPECT_EQ(t.con.WaitKey(), "a");
}

TEST(TerminalTest, AFieldTakesHomeAndEndAndNoTextFromThem) {
  TerminalConsole t;
  t.pty.Send("\x1b[1~J\x1b[4~s\r");
  t.kit.InsertMode = true;
  t.con.MoveCursor(10, 20);
  std::string text = "ones";
  EXPECT_EQ(t.kit.EditField(text, 15), kit::ExitKey::Done);
  EXPECT_EQ(text, "Joness");
}

TEST(TerminalTest, AGoneTerminalEndsEveryKindOfWaitAsAHangUp) {
  struct {
    const char* wait;
    std::function<void(kit::Kit&)> run;
  } waits[] = {
      {"menu", [](kit::Kit& kit) { kit.WaitKeyShowClock(); }},
      {"field editor", [](kit::Kit& kit) { std::string text = "ABC"; kit.EditField(text, 5); }},
      {"typed answer", [](kit::Kit& kit) { kit.con.AskText("Name"); }},
      {"pause", [](kit::Kit& kit) { kit.con.PauseSeconds(3600); }},
  };
  for (const auto& w : waits) {
    TerminalConsole t;
    t.pty.Hang();
    try {
      w.run(t.kit);
      ADD_FAILURE() << "the " << w.wait << " went on";
    } catch (const console::Interrupted& interrupted) {
      EXPECT_EQ(interrupted.signal, SIGHUP) << w.wait;
    }
  }
}

TEST(TerminalTest, WithoutUtf8LinesAreSentAsTheDescriptionsLineSetHasThem) {
  PseudoTerminal pty;
  // cygwin's line set is the PC's own characters, not the letters of VT100's.
  ::setenv("TERM", "cygwin", 1);
  const char* locale = std::getenv("LC_ALL");
  std::string was = locale ? locale : "";
  ::setenv("LC_ALL", "C", 1);
  {
    console::TerminalFrontend terminal(pty.in(), pty.out());
    console::Screen screen;
    screen.Put("\xcd\xba", console::kStayOnLine);
    terminal.Show(screen);
    EXPECT_TRUE(pty.Showed("\x1b[11m\xc4\xb3"));
  }
  if (locale) ::setenv("LC_ALL", was.c_str(), 1); else ::unsetenv("LC_ALL");
}

// 80 by 24, the most common default window: the message says how to go on or
// leave, and each of the keys that leave ends the wait, before the program has
// touched a file or while it runs.
TEST(TerminalTest, AWindowTooSmallIsLeftWithQEscOrCtrlC) {
  const std::string message = "Make the window larger to go on, or press q to leave.";
  const struct {
    const char* key;
    const char* term;  // xterm's is asked to grow, and here does not
  } cases[] = {{"q", "tmux-256color"}, {"\x1b", "tmux-256color"}, {"\x03", "tmux-256color"},
               {"Q", "xterm-256color"}};
  ::unsetenv("TMUX");
  ::unsetenv("STY");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key) + " in " + c.term);
    {
      PseudoTerminal pty(24);
      ::setenv("TERM", c.term, 1);
      RoomWait wait{pty};
      ASSERT_TRUE(pty.Showed(message));
      pty.Send(c.key);
      EXPECT_EQ(wait.Answer(), "the window is smaller than 80 columns by 25 rows");
      console::GiveBackWindowSize(pty.out());
    }
    PseudoTerminal pty(24);
    ::setenv("TERM", c.term, 1);
    console::TerminalFrontend terminal(pty.in(), pty.out());
    terminal.Show(console::Screen());
    ASSERT_TRUE(pty.Showed(message));
    pty.Send(c.key);
    EXPECT_THROW(for (int i = 0; i < 10; ++i) terminal.ReadKey(1000), console::LeftTooSmall);
  }
}

TEST(TerminalTest, AnXtermTooSmallIsAskedToGrowAndGivenItsSizeBackIfStillAsAsked) {
  ::unsetenv("TMUX");
  ::unsetenv("STY");
  for (bool resizedByUser : {false, true}) {
    SCOPED_TRACE(resizedByUser ? "resized by the user meanwhile" : "as asked");
    PseudoTerminal pty(24);
    RoomWait wait{pty};
    ASSERT_TRUE(pty.Showed("\x1b[8;25;80t"));
    pty.Resize(25, 80);
    EXPECT_EQ(wait.Answer(), std::nullopt);
    // Asked once: a program handed over to finds room and asks nothing.
    EXPECT_EQ(console::WaitForRoom(pty.in(), pty.out()), std::nullopt);
    if (resizedByUser) pty.Resize(30, 100);
    console::GiveBackWindowSize(pty.out());
    std::string shown = pty.ShownUpTo("end");
    EXPECT_EQ(shown.find("\x1b[8;25;80t"), shown.rfind("\x1b[8;25;80t"));
    EXPECT_EQ(shown.find("\x1b[8;24;80t") != std::string::npos, !resizedByUser) << shown;
  }
}

# Shared by the end-to-end tests: a real terminal in tmux at 80x25, the
# suite's programs typed at, the screen read back. Source it with the folder
# of the programs as $1; it sets $bin, $folder and $session.
set -u
bin=$(cd "$1" && pwd)
folder=$(mktemp -d /tmp/caddora-e2e-XXXXXX)
session="caddora-e2e-$$"
export TERM=xterm-256color
# A tmux server of this test's own: a shared one can exit under another test
# just as this one starts a session, and would hand it that test's settings.
tmux() { command tmux -L "$session" "$@"; }
# Kept running between the test's sessions, so that a new one never meets the
# server on its way out; the test's end stops it.
tmux -f /dev/null start-server \; set-option -g exit-empty off
trap 'tmux kill-server 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
  echo "FAILED: $1"
  echo "---- screen ----"
  tmux capture-pane -p -t "$session" 2>/dev/null
  exit 1
}

screen() { tmux capture-pane -p -t "$session"; }

# Waits for a text on the screen: ten seconds (a loaded machine is slow to
# start a program), or as many as given.
expect() { # text [seconds]
  i=0
  while [ $i -lt $((${2:-10} * 10)) ]; do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "expected \"$1\""
}

# Waits for a text seen on the screen to go from it, as long as expect would
# wait for one to come.
expect_gone() { # text [seconds]
  i=0
  while [ $i -lt $((${2:-10} * 10)) ]; do
    if ! screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "\"$1\" stayed on the screen"
}

# Starts Birdmain in the league folder in a terminal of the given size (and
# type, when given); when it ends, its exit status and the terminal's echo
# and line modes are shown.
start_birdmain() { # columns rows [TERM]
  tmux -f /dev/null new-session -d -s "$session" -x "$1" -y "$2" \
    "cd '$folder' && ${3:+TERM=$3 }'$bin/birdmain'; echo \"ended with \$?\"; stty -a | tr ' ' '\n' | grep -x -e echo -e icanon | sort | tr '\n' ' '; echo; sleep 30" \
    || fail "tmux could not start"
}

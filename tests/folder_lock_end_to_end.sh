#!/bin/sh
# One copy of the suite per league folder, with the real programs: while
# Birdmain runs (and after it has handed over to Birdprnt) a second copy on
# the same folder says who holds it and ends without touching a file; a
# holder killed outright frees the folder at once. A lock file a copy cannot
# use (another user's it may not write, a folder) refuses that copy.
. "$(dirname "$0")/tmux_session.sh"

files() { ls -l --full-time "$folder" | grep -v '^total'; }

said=$(mktemp /tmp/caddora-e2e-said-XXXXXX)
trap 'tmux kill-server 2>/dev/null; rm -rf "$folder" "$said" "$said.status"' EXIT

# A second copy in a terminal of its own (run under a command, when given):
# it must end with a failure status, touching nothing; what it says is kept.
second_copy_ends() { # [command]
  before=$(files)
  rm -f "$said.status"
  tmux -f /dev/null new-session -d -s "$session-2" -x 80 -y 25 \
    "cd '$folder' && ${1:-} '$bin/birdmain' 2>'$said'; echo \$? >'$said.status'" || fail "tmux could not start"
  i=0
  while [ ! -s "$said.status" ]; do
    i=$((i + 1)); [ $i -lt 50 ] || fail "the second copy did not end"; sleep 0.1
  done
  message=$(cat "$said")
  [ "$(cat "$said.status")" -ne 0 ] || fail "a second copy ended with 0"
  [ "$(files)" = "$before" ] || fail "a second copy touched the folder"
}

second_copy() { # the program expected to hold the folder
  second_copy_ends
  echo "$message" | grep -qF "is in use by $1 (process " || fail "second copy said: $message"
  echo "$message" | grep -qF " since " || fail "no time in: $message"
}

# A lock a copy cannot take: it is refused, and says why and what to do.
refused_copy() { # text [command]
  second_copy_ends "${2:-}"
  echo "$message" | grep -qF "cannot be locked against a second copy: $1" || fail "the refused copy said: $message"
}

start_birdmain 80 25
expect "8 - <X>it Program."
second_copy Birdmain

tmux send-keys -t "$session" 5
expect "G O L F  L E A G U E  P R I N T  M E N U"
second_copy Birdprnt
tmux send-keys -t "$session" 5
expect "C A D D O R A"
second_copy Birdmain

pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
program=$(pgrep -P "$pid" -x birdmain) || fail "no birdmain running"
kill -KILL $program
i=0
while kill -0 $program 2>/dev/null; do
  i=$((i + 1)); [ $i -lt 50 ] || fail "birdmain outlived SIGKILL"; sleep 0.1
done
# Free at once: the next copy starts (and is ended right away).
tmux kill-session -t "$session"
start_birdmain 80 25
expect "8 - <X>it Program."
tmux send-keys -t "$session" Escape
expect "ended with 0"

if [ "$(id -u)" = 0 ]; then
  # Another secretary's copy, on a shared folder whose lock file only its
  # owner may write (as earlier versions made it).
  chmod 777 "$folder"
  chmod 644 "$folder/Caddora.lock"
  tmux kill-session -t "$session"
  start_birdmain 80 25
  expect "8 - <X>it Program."
  refused_copy "Caddora.lock there may not be written by you" "setpriv --reuid=65534 --regid=65534 --clear-groups"
  tmux send-keys -t "$session" Escape
  expect "ended with 0"
fi
rm -f "$folder/Caddora.lock"
mkdir "$folder/Caddora.lock"
refused_copy "Caddora.lock there is a folder. Remove it"
echo "folder lock end to end: passed"

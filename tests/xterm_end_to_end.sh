#!/bin/sh
# A real xterm of 80x24 that takes the request to resize its window (as one
# whose user allows window operations): Birdmain asks it for 80x25, runs,
# and gives the old size back when it ends, by its menu or by a signal.
# Usage: xterm_end_to_end.sh BIN
set -u
bin=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/caddora-xterm-XXXXXX)
xvfb=""
term=""
trap '[ -n "$term" ] && kill "$term" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

# Waits up to ten seconds for a condition (a shell command).
until_true() { # condition
  i=0
  while ! sh -c "$1" 2>/dev/null; do
    [ $i -lt 100 ] || return 1
    sleep 0.1
    i=$((i + 1))
  done
}

# An X display of the test's own, on the first free number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
until_true "[ -s '$scratch/display' ]" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(cat "$scratch/display")"

# What the pseudo-terminal the program runs on says of its size.
size_of() { # pid
  stty -F "$(readlink "/proc/$1/fd/0")" size
}
# Types into the program's terminal as the keyboard would.
type_into() { # pid, text
  perl -e 'open(my $t, "+<", shift) or die "$!"; ioctl($t, 0x5412, $_) or die "$!" for split //, shift' \
    "$(readlink "/proc/$1/fd/0")" "$2"
}

# The request to give the old size back is the program's last act; the
# window takes it a moment later: its size is waited for, five seconds at
# most, so that a window left at 80x25 is still seen.
settled='i=0; while [ "$(stty size)" != "24 80" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done'

for ending in menu signal; do
  league="$scratch/league-$ending"
  mkdir -p "$league"
  xterm -xrm 'XTerm*allowWindowOps: true' -geometry 80x24 \
    -e sh -c "cd '$league' && '$bin/birdmain'; echo \$? >'$scratch/status'; $settled; stty size >'$scratch/end'" \
    >"$scratch/xterm.log" 2>&1 &
  term=$!
  # The lock is taken once the window has room.
  until_true "[ -e '$league/Caddora.lock' ]" || fail "Birdmain did not start in a window asked to grow"
  pid=$(for p in $(pgrep -x birdmain); do [ "$(readlink "/proc/$p/cwd")" = "$league" ] && echo "$p"; done)
  [ -n "$pid" ] || fail "Birdmain is not running"
  [ "$(size_of "$pid")" = "25 80" ] || fail "the window is $(size_of "$pid"), not 25 rows by 80 columns"
  if [ $ending = menu ]; then type_into "$pid" 8; else kill -TERM "$pid"; fi
  until_true "[ -s '$scratch/end' ]" || fail "Birdmain did not end by its $ending"
  [ "$(cat "$scratch/end")" = "24 80" ] || fail "ended by its $ending, the window is $(cat "$scratch/end")"
  want=0
  [ $ending = signal ] && want=143
  [ "$(cat "$scratch/status")" = $want ] || fail "ended by its $ending with $(cat "$scratch/status")"
  wait "$term"
  term=""
  rm -f "$scratch/end" "$scratch/status"
done
echo "xterm end to end: passed"

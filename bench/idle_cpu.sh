#!/bin/sh
# The CPU time a waiting main menu uses over ten seconds: the real birdmain
# in tmux, its user and system ticks read from /proc before and after.
set -eu
bin=$(cd "${1:-build/bin}" && pwd)
folder=$(mktemp -d /tmp/caddora-idle-XXXXXX)
session="caddora-idle-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$folder"' EXIT
TERM=xterm-256color tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 "cd '$folder' && '$bin/birdmain'"
sleep 2
pane=$(tmux list-panes -t "$session" -F '#{pane_pid}')
pid=$(pgrep -x birdmain -P "$pane" || echo "$pane")
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Nanoseconds on a processor, finer than the clock ticks.
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
before=$(ticks "$pid")
before_ns=$(cpu_ns "$pid")
sleep 10
after=$(ticks "$pid")
after_ns=$(cpu_ns "$pid")
hz=$(getconf CLK_TCK)
echo "waiting main menu: $((after - before)) clock ticks of CPU in 10 s (1 tick = 1/$hz s)"
awk -v ns=$((after_ns - before_ns)) 'BEGIN { printf "waiting main menu: %.3f ms of CPU in 10 s, %.4f %% of a core\n", ns / 1e6, ns / 1e8 }'

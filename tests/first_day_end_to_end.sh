#!/bin/sh
# A newcomer's first day from a clean clone: scripts/run builds and starts
# the suite in the default league folder, then in a folder of one's own, then
# in the demo league; each time the program names the folder it used when it
# ends.
# Usage: first_day_end_to_end.sh BIN SOURCE
. "$(dirname "$0")/tmux_session.sh"
source=$(cd "$2" && pwd)
clone="$folder/clone"
home="$folder/home"
mkdir -p "$home"

if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git clone -q "$source" "$clone" || fail "could not clone $source"
else
  mkdir -p "$clone"
  (cd "$source" && tar cf - --exclude='./build*' .) | (cd "$clone" && tar xf -)
fi

# Waits up to ten minutes, for a text that comes after a build.
expect_after_build() {
  i=0
  while [ $i -lt 6000 ]; do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "expected \"$1\" after the build"
}

run() { # arguments of scripts/run
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "env -u XDG_DATA_HOME HOME='$home' '$clone/scripts/run' $*; echo \"ended with \$?\"; sleep 60" \
    || fail "tmux could not start"
}

run
expect_after_build "8 - <X>it Program."
expect "There are currently 0 records in the file"
tmux send-keys -t "$session" Escape
expect "League folder: $home/.local/share/caddora/league"
expect "ended with 0"
tmux kill-session -t "$session"
[ -f "$home/.local/share/caddora/league/LeagData.Ran" ] || fail "the default league folder holds no golfer file"
[ -e "$clone/league-files" ] && fail "a league folder was made in the checkout"

run "'$folder/club'"
expect_after_build "8 - <X>it Program."
tmux send-keys -t "$session" x
expect "League folder: $folder/club"
expect "ended with 0"
tmux kill-session -t "$session"
[ -f "$folder/club/LeagData.Ran" ] || fail "the folder given holds no golfer file"

run --demo
expect_after_build "There are currently 24 records in the file"
tmux send-keys -t "$session" Escape
expect "League folder: $home/.local/share/caddora/demo"
expect "ended with 0"
tmux kill-session -t "$session"
echo "first day end to end: passed"

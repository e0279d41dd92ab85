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

# The committed state, as a clean clone has it.
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git clone -q "$source" "$clone" || fail "could not clone $source"
else
  mkdir -p "$clone"
  (cd "$source" && tar cf - --exclude='./build*' .) | (cd "$clone" && tar xf -)
fi

# Starts scripts/run, waits past the build (ten minutes at most) for the
# text, leaves with the key and expects the closing line to name the folder.
run() { # arguments of scripts/run, text, key, folder
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "env -u XDG_DATA_HOME HOME='$home' '$clone/scripts/run' $1; echo \"ended with \$?\"; sleep 60" \
    || fail "tmux could not start"
  expect "$2" 600
  tmux send-keys -t "$session" "$3"
  expect "League folder: $4"
  expect "ended with 0"
  tmux kill-session -t "$session"
}

run "" "There are currently 0 records in the file" Escape "$home/.local/share/caddora/league"
[ -f "$home/.local/share/caddora/league/LeagData.Ran" ] || fail "the default league folder holds no golfer file"
[ -e "$clone/league-files" ] && fail "a league folder was made in the checkout"

run "'$folder/club'" "8 - <X>it Program." x "$folder/club"
[ -f "$folder/club/LeagData.Ran" ] || fail "the folder given holds no golfer file"

run --demo "There are currently 24 records in the file" Escape "$home/.local/share/caddora/demo"

# A league an earlier version kept in the checkout is taken along once.
mkdir -p "$clone/league-files"
head -c 369 /dev/zero | tr '\0' ' ' >"$clone/league-files/LeagData.Ran"
home="$folder/another-home"
run "" "There are currently 1 records in the file" Escape "$home/.local/share/caddora/league"
[ -f "$clone/league-files/LeagData.Ran" ] || fail "the old league folder was not left as it was"
echo "first day end to end: passed"

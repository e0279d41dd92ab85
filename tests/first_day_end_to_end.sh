#!/bin/sh
# A newcomer's first day from a clean clone: scripts/run builds and starts
# the suite in the default league folder, then in a folder of one's own, then
# in the demo league; each time the program names the folder it used when it
# ends. Asked once, it puts the programs on the PATH, so that the README's
# commands work as typed.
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
# offer of links on the PATH when an answer is given, then for the text,
# leaves with the key and expects the closing line to name the folder.
run() { # arguments of scripts/run, text, key, folder, [answer to the offer]
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "env -u XDG_DATA_HOME HOME='$home' '$clone/scripts/run' $1; echo \"ended with \$?\"; sleep 60" \
    || fail "tmux could not start"
  if [ -n "${5:-}" ]; then
    expect "Put the programs on your PATH, as links in ~/.local/bin? [Y/n]" 600
    tmux send-keys -t "$session" "$5" Enter
  fi
  expect "$2" 600
  tmux send-keys -t "$session" "$3"
  expect "League folder: $4"
  expect "ended with 0"
  case "${5:-}" in
    y) expect "The programs are linked in ~/.local/bin." ;;
    n) expect "The programs are in $clone/build-run/bin" ;;
  esac
  tmux kill-session -t "$session"
}

run "" "There are currently 0 records in the file" Escape "$home/.local/share/caddora/league" y
# The README's commands, typed as shown, from the user's own folder.
typed() { (cd "$home" && env -u XDG_DATA_HOME HOME="$home" PATH="$home/.local/bin:$PATH" sh -c "$1") 2>&1; }
[ "$(typed 'caddora where')" = "$home/.local/share/caddora/league" ] || fail "caddora where said: $(typed 'caddora where')"
set -- "caddora where --demo" "caddora handicap-method" "caddora printer" "caddora paper" \
  "caddora backups" "caddora settings" "caddora help" "caddora guide" "birdmain --help"
command -v man >/dev/null && set -- "$@" "man -w caddora" "man -w birdmain"
for command in "$@"; do
  typed "$command" >/dev/null || fail "$command, typed as the README has it: $(typed "$command")"
done
[ -f "$home/.local/share/caddora/league/LeagData.Ran" ] || fail "the default league folder holds no golfer file"
[ -e "$clone/league-files" ] && fail "a league folder was made in the checkout"

run "'$folder/club'" "8 - <X>it Program." x "$folder/club"
[ -f "$folder/club/LeagData.Ran" ] || fail "the folder given holds no golfer file"

run --demo "There are currently 24 records in the file" Escape "$home/.local/share/caddora/demo"

# A league an earlier version kept in the checkout is taken along once.
mkdir -p "$clone/league-files"
head -c 369 /dev/zero | tr '\0' ' ' >"$clone/league-files/LeagData.Ran"
home="$folder/another-home"
run "" "There are currently 1 records in the file" Escape "$home/.local/share/caddora/league" n
[ -e "$home/.local/bin/caddora" ] && fail "links were made though declined"
[ -f "$clone/league-files/LeagData.Ran" ] || fail "the old league folder was not left as it was"
echo "first day end to end: passed"

#!/bin/sh
# Each program's own command line: --help and --version answer and touch no
# file; a terminal that cannot show the screens is named and refused.
. "$(dirname "$0")/tmux_session.sh"

for program in birdmain birdprnt birdteam birdsort birdaway; do
  out=$(cd "$folder" && "$bin/$program" --version) || fail "$program --version failed"
  echo "$out" | grep -qE "^$program \(Caddora\) [0-9]+\.[0-9]+" || fail "$program --version said: $out"
  out=$(cd "$folder" && "$bin/$program" --help) || fail "$program --help failed"
  echo "$out" | grep -qF "usage: $program" || fail "$program --help said: $out"
  (cd "$folder" && "$bin/$program" --colour >/dev/null 2>&1) && fail "$program took an unknown option"
done
[ -z "$(ls -A "$folder")" ] || fail "the command line touched files: $(ls -A "$folder")"

# In a real terminal that cannot position the cursor, or of an unknown type.
for term in dumb no-such-terminal; do
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$folder' && TERM=$term '$bin/birdmain'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
  expect "ended with 1"
  said=$(tmux capture-pane -pJ -t "$session")
  echo "$said" | grep -qF "birdmain: TERM=$term" || fail "the terminal type is not named"
  echo "$said" | grep -qF "set TERM to your terminal's type" || fail "nothing says what to set"
  tmux kill-session -t "$session"
done
[ -z "$(ls -A "$folder")" ] || fail "the refused start touched files: $(ls -A "$folder")"
echo "command line end to end: passed"

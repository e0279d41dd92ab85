#!/bin/sh
# The league's handicap method with the real programs: the companion command
# changes it after a copy of the golfer file, Birdmain names it, and changing
# back gives the very file the classic method wrote.
. "$(dirname "$0")/tmux_session.sh"
league="$folder/league"
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"
cp "$league/LeagData.Ran" "$folder/classic.Ran"

out=$("$bin/caddora" -C "$league" handicap-method whs) || fail "handicap-method whs failed: $out"
echo "$out" | grep -qE "^[0-9]+ of 24 golfers' handicap indexes changed$" || fail "handicap-method said: $out"
cmp -s "$league"/Backups/*"handicap method"/LeagData.Ran "$folder/classic.Ran" || fail "the copy is not the file before"
cmp -s "$league/LeagData.Ran" "$folder/classic.Ran" && fail "no index changed"
# The change starts the golfers' handicap history: the index as found, then
# the new one, a plus index with its plus sign.
out=$("$bin/caddora" -C "$league" history okafor) || fail "history failed: $out"
echo "$out" | grep -qE "^[0-9-]{10}  -1\.8     20 classic  as found$" || fail "history said: $out"
echo "$out" | grep -qE "^[0-9-]{10}  \+2\.5     20 whs      handicap method$" || fail "history said: $out"

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$league' && '$bin/birdmain'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
expect "8 - <X>it Program."
tmux send-keys -t "$session" 1
expect "H O M E  C O U R S E  S T A T S  M E N U"
tmux send-keys -t "$session" 2
expect "Handicap method: World Handicap System"
tmux send-keys -t "$session" Enter
expect "H O M E  C O U R S E  S T A T S  M E N U"
tmux send-keys -t "$session" 4
expect "8 - <X>it Program."
tmux send-keys -t "$session" Escape
expect "ended with 0"
tmux kill-session -t "$session"

"$bin/caddora" -C "$league" handicap-method classic >/dev/null || fail "handicap-method classic failed"
cmp -s "$league/LeagData.Ran" "$folder/classic.Ran" || fail "back to classic is not the classic file"
"$bin/caddora" -C "$league" history okafor | grep -qE "^[0-9-]{10}  -1\.8     20 classic  handicap method$" \
  || fail "the change back is not in the history"
echo "handicap method end to end: passed"

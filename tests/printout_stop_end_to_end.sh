#!/bin/sh
# Esc during a long printout in a real terminal: the printing stops where it
# is, and the part printed is still saved as a PDF, its notice at the menu.
. "$(dirname "$0")/tmux_session.sh"
league="$folder/league"
mkdir -p "$folder/config"
export XDG_CONFIG_HOME="$folder/config" CADDORA_PAPER=letter
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"
"$bin/caddora" printer none >/dev/null || fail "caddora printer none failed"
# The demo's six teams doubled to 24,576: a printout of many thousand pages.
for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
  cat "$league/TeamData.Ran" "$league/TeamData.Ran" >"$folder/teams" && mv "$folder/teams" "$league/TeamData.Ran"
done

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$league' && env XDG_CONFIG_HOME='$XDG_CONFIG_HOME' CADDORA_PAPER=letter '$bin/birdteam'; echo \"ended with \$?\"; sleep 30" ||
  fail "tmux could not start"
expect "T E A M  D A T A  R E C O R D S  M E N U"
tmux send-keys -t "$session" 4 " "
expect "Press Enter or CR to begin printing."
# Esc typed straight after the Enter comes while the printout is under way
# (on a loaded machine perhaps before its first team).
tmux send-keys -t "$session" Enter
tmux send-keys -t "$session" Escape
expect "<Esc> pressed...Printing stopped" 30
printed=$(grep -c "Team Number:" "$league/LPT1.PRN")
[ "$printed" -lt 24576 ] || fail "$printed of 24576 teams printed"
tmux send-keys -t "$session" " "
expect "T E A M  D A T A  R E C O R D S  M E N U"
expect "PDF saved: Printouts/" 30
pdf=$(ls "$league"/Printouts/*.pdf 2>/dev/null | head -n 1)
[ -n "$pdf" ] || fail "no PDF in Printouts"
[ "$(pdftotext "$pdf" - | grep -c "Team Number:")" -eq "$printed" ] || fail "the PDF does not hold the teams printed"
tmux send-keys -t "$session" Escape
expect "ended with 0"
echo "printout stop end to end: passed ($printed of 24576 teams printed before the Esc)"

#!/bin/sh
# Printing from a real program: the standings printed from Birdteam in the
# demo league, with a printer chosen on the tests' own print scheduler. The
# PDF lands in Printouts/, the job on the printer, and the screen says so.
. "$(dirname "$0")/tmux_session.sh"
cups="$folder/cups"
league="$folder/league"
mkdir -p "$cups" "$folder/config"
chmod 755 "$folder"  # the scheduler's filter runs as its own user
trap 'tmux kill-server 2>/dev/null; sh "$(dirname "$0")/print/private_cups.sh" stop "$cups"; rm -rf "$folder"' EXIT
scheduler=$(sh "$(dirname "$0")/print/private_cups.sh" start "$cups") || {
  echo "printing end to end: skipped, $scheduler"
  exit 0
}
export CUPS_SERVER="$cups/cups.sock" XDG_CONFIG_HOME="$folder/config" CADDORA_PAPER=letter
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"
# The programs in tmux get these through their command line: a running tmux
# server keeps its own environment.
"$bin/caddora" printer Front_Desk | grep -qF "chosen: Front_Desk" || fail "caddora printer did not choose"

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$league' && env CUPS_SERVER='$CUPS_SERVER' XDG_CONFIG_HOME='$XDG_CONFIG_HOME' CADDORA_PAPER=letter \
     '$bin/birdteam'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
expect "T E A M  D A T A  R E C O R D S  M E N U"
# Nothing printed yet: the printing libraries are not loaded.
program=$(pgrep -P "$(tmux display-message -p -t "$session" '#{pane_pid}')" -x birdteam) ||
  fail "no birdteam running"
grep -qE 'libfreetype|libcups' "/proc/$program/maps" && fail "birdteam loaded FreeType or CUPS before printing"
tmux send-keys -t "$session" 5
expect "Print <S>tandings"
# A first key not looked at, then Enter prints.
tmux send-keys -t "$session" S
expect "P R I N T  S T A N D I N G S"
tmux send-keys -t "$session" x
tmux send-keys -t "$session" Enter
expect "Sent to Front_Desk. PDF: Printouts/"
pdf=$(ls "$league"/Printouts/*" Standings Sked.pdf" 2>/dev/null | head -n 1)
[ -n "$pdf" ] || fail "no PDF in Printouts: $(ls "$league/Printouts" 2>&1)"
pdftotext -layout "$pdf" - | grep -qF "STANDINGS AND SCHEDULES OF" || fail "the PDF does not hold the standings"
i=0
until [ -s "$cups/out/Front_Desk.out" ] && ! CUPS_SERVER="$cups/cups.sock" lpstat -o Front_Desk | grep -q .; do
  [ $i -lt 100 ] || fail "no job reached Front_Desk: $(ls -l "$cups/out"; lpstat -o Front_Desk; tail -5 "$cups/log/error_log")"
  sleep 0.1
  i=$((i + 1))
done
pdftotext -layout "$cups/out/Front_Desk.out" - | grep -qF "STANDINGS AND SCHEDULES OF" ||
  fail "the job on Front_Desk is not the standings"
cmp -s "$league/LPT1.PRN" /dev/null && fail "LPT1.PRN received nothing"
grep -q libfreetype "/proc/$program/maps" || fail "birdteam printed without the printouts module"

# The notice goes with the next key; the program goes on.
tmux send-keys -t "$session" Escape
expect "T E A M  D A T A  R E C O R D S  M E N U"
screen | grep -qF "Sent to Front_Desk" && fail "the notice stayed after a key"
tmux send-keys -t "$session" Escape
expect "ended with 0"
echo "printing end to end: passed"

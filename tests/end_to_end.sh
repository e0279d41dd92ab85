#!/bin/sh
# The real programs in a real terminal: tmux at 80x25, keys typed, the
# screen read back, and the terminal checked usable once the suite ends.
. "$(dirname "$0")/tmux_session.sh"

start_birdmain 80 25
expect "Welcome to Caddora"
expect "There are no records in the data file"
expect "C A D D O R A"
expect "There are currently 0 records in the file"
expect "8 - <X>it Program."

# The clock ticks while the menu waits: the time shown goes for the next.
first=$(screen | sed -n 2p | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]')
[ -n "$first" ] || fail "no clock on the menu"
expect_gone "$first"
screen | sed -n 2p | grep -q '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' || fail "the clock went from the menu"

# Hand-overs by name: each program starts the next from its own menu.
press() { # key, then the text the next screen shows
  tmux send-keys -t "$session" "$1"
  expect "$2"
}
press 5 "G O L F  L E A G U E  P R I N T  M E N U"
press 5 "C A D D O R A"
press 6 "G O L F   H A N D I C A P"
press 4 "C A D D O R A"
press 7 "T E A M  D A T A  R E C O R D S  M E N U"
press 7 "C A D D O R A"
press 1 "H O M E  C O U R S E  S T A T S  M E N U"
press 3 "A W A Y  C O U R S E  S T A T S  M E N U"
press 4 "C A D D O R A"
expect "8 - <X>it Program."

tmux send-keys -t "$session" 9
expect "Wrong Number ! Press any key to continue"
tmux send-keys -t "$session" z
expect_gone "Wrong Number"
expect "8 - <X>it Program."

tmux send-keys -t "$session" Escape
expect "ended with 0"
expect "echo icanon"
screen | grep -qF "C A D D O R A" && fail "the menu was left on the screen"
tmux kill-session -t "$session"

# The whole menu is bright white on blue, the terminal's own colours nowhere:
# on tmux's own description, which erases in colour, and on GNU screen's of 8
# colours (bright by bold), which does not (told by screen's mark, as when
# tmux runs inside screen). Cells cleared in blue may keep the terminal's own
# foreground, which shows on nothing but a blank.
esc=$(printf '\033')
for term in tmux-256color "screen STY=outer"; do
  start_birdmain 80 25 "$term"
  expect "8 - <X>it Program."
  capture=$(tmux capture-pane -e -N -p -t "$session")
  colours=$(printf '%s\n' "$capture" | grep -o "$esc\[[0-9;]*m" | grep -v "^$esc\[39m$" | LC_ALL=C sort -u | tr -d "$esc" | tr '\n' ' ')
  case "$term" in
    tmux-256color) want="[44m [97m " ;;
    *) want="[1m [37m [44m " ;;
  esac
  [ "$colours" = "$want" ] || fail "the menu's colours on $term: $colours"
  printf '%s\n' "$capture" | grep -q "$esc\[39m[^ $esc]" && fail "text in the terminal's own colour on $term"
  tmux kill-session -t "$session"
done

# Too small a terminal gets a message; resized, the screen comes back whole.
# A terminate signal still leaves the terminal usable.
start_birdmain 70 20
expect "needs a terminal of at least 80 columns by 25 rows"
# Resized but still too small, the message is drawn again: a mark written
# to the terminal beside it goes with the redraw, and the message stays.
printf ' (mark)' >"$(tmux display -p -t "$session" '#{pane_tty}')"
expect "leave. (mark)"
tmux resize-window -t "$session" -x 75 -y 20
expect_gone "(mark)"
expect "needs a terminal of at least 80 columns by 25 rows"
tmux resize-window -t "$session" -x 80 -y 25
expect "8 - <X>it Program."
expect "C A D D O R A"
pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
kill -TERM $(pgrep -P "$pid" -x birdmain)
expect "ended with 143"
expect "echo icanon"
tmux kill-session -t "$session"

# A hand-over to a program that is not installed beside Birdmain says so and
# ends as every other ending does, naming the league folder.
alone=$(mktemp -d /tmp/caddora-e2e-alone-XXXXXX)
cp "$bin/birdmain" "$alone/"
tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$folder' && '$alone/birdmain'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
expect "8 - <X>it Program."
tmux send-keys -t "$session" 5
expect "ended with 1"
rm -rf "$alone"
screen | grep -qF "Caddora could not start Birdprnt" || fail "the missing program is not named"
screen | grep -qF "League folder: $folder" || fail "the league folder is not named"
echo "end to end: passed"

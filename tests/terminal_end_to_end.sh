#!/bin/sh
# The real programs' terminal and ending: the keys a real terminal sends
# (tmux with TERM=xterm-256color, whose description lists Home and End only in
# their Esc O forms while tmux sends Esc [ 1 ~ and Esc [ 4 ~), the exit status
# of a failure, and a terminal that goes away.
. "$(dirname "$0")/tmux_session.sh"

start() { # program, then how to start it
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$folder' && TERM=xterm-256color $2 '$bin/$1'; echo \"ended with \$?\"; sleep 30" \
    || fail "tmux could not start"
}

keys() { tmux send-keys -t "$session" "$@"; }

# The program running in the league folder of this test.
program_pid() { # program
  for pid in $(pgrep -x "$1"); do
    [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] && echo "$pid"
  done
}

# Home and End in the field editor: a new team's number typed as 1, Home, 0.
# The cursor is hidden while a menu or a notice waits and shown in a field.
cursor() { tmux display -p -t "$session" '#{cursor_flag}'; }
# Waits for the cursor to be shown (1) or hidden (0), as expect waits for a text.
expect_cursor() { # flag, what is wrong otherwise
  i=0
  until [ "$(cursor)" = "$1" ]; do
    [ $i -lt 100 ] || fail "$2"
    sleep 0.1
    i=$((i + 1))
  done
}
start birdteam ""
expect "T E A M  D A T A  R E C O R D S  M E N U"
expect_cursor 0 "the cursor shows at the menu"
keys 2
expect "Press <Enter> to add or edit a record"
expect_cursor 0 "the cursor shows at a notice"
keys Enter
expect "Enter Team Number as 01, 02, 10, 11, etc."
expect_cursor 1 "the cursor is hidden in a field"
keys 1 Home 0 End Enter
expect "Team Name:"
screen | sed -n 5p | grep -qF "  01  " || fail "the team number is not 01"
screen | grep -qF "[1~" && fail "the rest of Home was typed in"
screen | grep -qF "[4~" && fail "the rest of End was typed in"
screen | grep -qF "You MUST enter" && fail "Home acted as Esc"
tmux kill-session -t "$session"

# The numeric keypad types its digits, 1 and 7 among them (the description
# lists them in the keypad's application mode).
start birdteam ""
expect "T E A M  D A T A  R E C O R D S  M E N U"
keys KP2
expect "Press <Enter> to add or edit a record"
keys Enter
expect "Enter Team Number as 01, 02, 10, 11, etc."
keys KP1 KP7 KPEnter
expect "Team Name:"
screen | sed -n 5p | grep -qF "  17  " || fail "the keypad's 1 and 7 did not make 17"
tmux kill-session -t "$session"

# A description whose sequences carry padding (vt100's, of no colours) draws
# the frame in its place, with nothing of the padding on the screen.
start birdteam "env TERM=vt100"
expect "T E A M  D A T A  R E C O R D S  M E N U"
screen | sed -n 1p | grep -q '^╔═*╦═*╦═*╗$' || fail "the frame's top row is not in its place"
screen | grep -qF '$<' && fail "padding was drawn"
tmux kill-session -t "$session"

# End at a menu is a wrong key, not Esc.
start birdteam ""
expect "8 - <X>it to Operating system."
keys End
expect "Press any key to continue"
keys z
expect_gone "Press any key to continue"
keys Escape
expect "ended with 0"
tmux kill-session -t "$session"

# A failure ending is told to a script by the exit status.
start birdprnt ""
expect "G O L F  L E A G U E  P R I N T  M E N U"
keys 1
expect "1 - Print a list of score data on all players."
keys 1
expect "Hit any key to return to system"
keys x
expect "ended with 1"
tmux kill-session -t "$session"

# Stopped from a shell with job control, the program gives the terminal back
# with its cursor showing; brought back, it draws its screen again.
tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 "cd '$folder' && TERM=xterm-256color bash --norc --noprofile -i" \
  || fail "tmux could not start"
keys "'$bin/birdteam'" Enter
expect "T E A M  D A T A  R E C O R D S  M E N U"
kill -TSTP "$(program_pid birdteam)"
expect "Stopped"
[ "$(cursor)" = 1 ] || fail "the cursor is hidden while the program is stopped"
keys fg Enter
expect "T E A M  D A T A  R E C O R D S  M E N U"
tmux kill-session -t "$session"

# Started from that shell where stopping is ignored, it goes on running.
tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 "cd '$folder' && TERM=xterm-256color bash --norc --noprofile -i" \
  || fail "tmux could not start"
keys "sh -c 'trap \"\" TSTP; exec \"\$0\"' '$bin/birdteam'; echo \"ended with \$?\"" Enter
expect "T E A M  D A T A  R E C O R D S  M E N U"
kill -TSTP "$(program_pid birdteam)"
# A key after the signal is answered only by a program still running.
keys 9
expect "Press 1 - 8 or <LETTER> of selection"
screen | grep -qF "Stopped" && fail "the program stopped though stopping was ignored"
keys z
expect_gone "Press 1 - 8 or <LETTER> of selection"
keys Escape
expect "ended with 0"
tmux kill-session -t "$session"

# The window closed while the menu waits ends the program, also when no
# hang-up signal reaches it.
for how in "" "setsid -f"; do
  start birdmain "$how"
  expect "8 - <X>it Program."
  pid=$(program_pid birdmain)
  [ -n "$pid" ] || fail "Birdmain is not running"
  tmux kill-session -t "$session"
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 30 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; echo "FAILED: Birdmain ($how) went on after its terminal closed"; exit 1; }
done
# An 80x24 window, the most common default: the message says how to go on or
# leave, and q, Esc or Ctrl-C ends the program at once, before it touches a
# file (the folder stays empty) or, shrunk to that while it runs, saving nothing.
empty=$(mktemp -d /tmp/caddora-e2e-empty-XXXXXX)
for key in q Escape C-c; do
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 24 \
    "cd '$empty' && TERM=xterm-256color '$bin/birdmain'; echo \"ended with \$?\"; sleep 30" ||
    fail "tmux could not start"
  expect "Make the window larger to go on, or press q to leave."
  keys "$key"
  expect "birdmain: the window is smaller than 80 columns by 25 rows"
  expect "ended with 1"
  [ -z "$(ls -A "$empty")" ] ||
    { ls -lA "$empty"; rm -rf "$empty"; fail "the league folder was touched after $key"; }
  tmux kill-session -t "$session"
done
rm -rf "$empty"
files() { find "$folder" -type f -printf '%p %s %T@\n' | sort; }
start birdmain ""
expect "8 - <X>it Program."
before=$(files)
tmux resize-window -t "$session" -x 80 -y 24
expect "Make the window larger to go on, or press q to leave."
keys q
expect "Caddora stopped: the window is smaller than 80 columns by 25 rows"
expect "ended with 1"
[ "$(files)" = "$before" ] || fail "a file changed as the program left its window too small"
tmux kill-session -t "$session"
echo "terminal end to end: passed"

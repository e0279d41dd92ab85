#!/bin/sh
# Birdaway in a real terminal: started from Birdmain's home course menu, a
# course added and selected, then back to Birdmain.
. "$(dirname "$0")/../tmux_session.sh"

keys() {
  tmux send-keys -t "$session" "$@"
  sleep 0.2
}

start_birdmain 80 25

expect "8 - <X>it Program."
keys 1
expect "H O M E  C O U R S E  S T A T S  M E N U"
keys 3
expect "Welcome to Away Course Data Base"
expect "A W A Y  C O U R S E  S T A T S  M E N U"
expect "4 - Go to Main Program Module.(Birdmain)"

# Add course 01 with its Red par only, then list and select it.
keys 1
expect "Press <Enter> to add or edit a record"
keys Enter
expect "AWAY COURSE NUMBER:"
keys 01 PageDown 70 Enter
expect "Is this correct and ready to put in file?  (Y/N)"
keys y
expect "Press <Enter> to add or edit a record"
keys Escape
expect "5 - Exit Program."
keys 2
expect "V I E W  A W A Y  C O U R S E  D A T A"
screen | grep -qF "    01    |" || fail "course 01 is not listed"
keys a
keys b
expect "Enter number of AWAY course to be used for AWAY course handicap.?"
keys Enter
expect "Press Any Key to continue."
[ -f "$folder/AwCseDat.seq" ] || [ -f "$folder/AwCseDat.Seq" ] || fail "no current away course file"
keys c
expect "5 - Exit Program."

keys 4
expect "Welcome to Caddora"
expect "8 - <X>it Program."
keys Escape
expect "ended with 0"
echo "birdaway end to end: passed"

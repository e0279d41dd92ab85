#!/bin/sh
# Commands killed half-way through a step over several files, with the real
# programs: strace has the kernel kill the command at a chosen rename, between
# the golfer file, the handicap history and Caddora.ini, and the next start of
# Birdmain, or of the command, finishes the step and says so.
. "$(dirname "$0")/tmux_session.sh"
if ! strace -o /dev/null true 2>/dev/null; then
  echo "skipped: strace cannot trace a program here"
  exit 77
fi
league="$folder/league"
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"
"$bin/caddora" -C "$league" settings backups.keep 20 >/dev/null || fail "caddora settings failed"
name=$("$bin/caddora" -C "$league" backup | sed -n 's/^backup taken: //p')
[ -n "$name" ] || fail "no backup taken"
"$bin/caddora" -C "$league" handicap-method whs >/dev/null || fail "handicap-method whs failed"
saved="$league/Backups/$name"

# The renames of a restore: the backup of the present files, LeagData.Ran,
# Caddora.ini. Killed at the third, the two disagree.
(echo y | strace -o /dev/null -e inject=rename:signal=KILL:when=3 \
  "$bin/caddora" -C "$league" restore "$name" || true) >/dev/null 2>&1
cmp -s "$league/LeagData.Ran" "$saved/LeagData.Ran" || fail "killed before LeagData.Ran was restored"
cmp -s "$league/Caddora.ini" "$saved/Caddora.ini" && fail "killed after Caddora.ini was restored"

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$league' && '$bin/birdmain'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
expect "Restoring backup $name was cut short"
expect "been finished (LeagData.Ran, Caddora.ini, History.Csv)."
tmux send-keys -t "$session" Enter
expect "8 - <X>it Program."
tmux send-keys -t "$session" Escape
expect "ended with 0"
tmux kill-session -t "$session"
cmp -s "$league/LeagData.Ran" "$saved/LeagData.Ran" || fail "LeagData.Ran is not the backup's"
cmp -s "$league/Caddora.ini" "$saved/Caddora.ini" || fail "Caddora.ini is not the backup's"
[ ! -e "$league/Caddora.step" ] || fail "the step's record is left"

# The same for the command: the next one finishes the step first.
(strace -o /dev/null -e inject=rename:signal=KILL:when=3 \
  "$bin/caddora" -C "$league" handicap-method whs || true) >/dev/null 2>&1
said=$("$bin/caddora" -C "$league" handicap-method 2>&1)
echo "$said" | grep -qxF "caddora: Changing the handicap method to whs was cut short last time and has now been finished (LeagData.Ran, History.Csv, Caddora.ini)." \
  || fail "the next command said: $said"
echo "$said" | grep -qxF "whs (World Handicap System)" || fail "the next command said: $said"
ls "$league" | grep -q '\.step$' && fail "a new version is left: $(ls "$league")"
# An import killed as it puts the new golfer file in place: its backup,
# taken just before, keeps the old file itself, which is still the league's.
# The next command gives the backup a copy of its own, so that a change
# written into the league's file in place never reaches the backup.
league="$folder/imported"
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"
cp "$league/LeagData.Ran" "$folder/before.Ran"
printf 'KeyName,ScoreDate,Score,Rating,Slope\r\nALI,12256,85,72.4,131\r\n' >"$folder/scores.csv"
(strace -o /dev/null -e inject=rename:signal=KILL:when=2 \
  "$bin/caddora" -C "$league" import scores "$folder/scores.csv" || true) >/dev/null 2>&1
cmp -s "$league/LeagData.Ran" "$folder/before.Ran" || fail "the golfer file changed though the import was killed"
kept=$(ls -d "$league"/Backups/*import)
[ "$(stat -c %i "$kept/LeagData.Ran")" = "$(stat -c %i "$league/LeagData.Ran")" ] ||
  fail "the kill did not come between the backup and the new golfer file"
"$bin/caddora" -C "$league" backups >/dev/null || fail "caddora backups failed"
[ "$(stat -c %i "$kept/LeagData.Ran")" != "$(stat -c %i "$league/LeagData.Ran")" ] ||
  fail "the backup is still the league's golfer file"
printf 'X' | dd of="$league/LeagData.Ran" bs=1 seek=0 conv=notrunc status=none
cmp -s "$kept/LeagData.Ran" "$folder/before.Ran" || fail "a change in place reached the backup"
ls -a "$league" | grep -q '\.new$' && fail "the new golfer file's copy is left: $(ls -a "$league")"
echo "step end to end: passed"

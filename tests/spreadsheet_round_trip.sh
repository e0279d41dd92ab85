#!/bin/sh
# The league through a real spreadsheet program and back: golfers and scores
# exported, opened by LibreOffice Calc and saved as a workbook, saved from it
# as CSV again as a user would, and imported into an empty league, which then
# holds the same golfers with the same scores and indexes. The standings
# come through the spreadsheet unchanged too.
set -eu
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/caddora-spreadsheet-XXXXXX)
trap 'rm -rf "$work"' EXIT
caddora() { "$bin/caddora" "$@"; }
fail() { echo "FAILED: $1"; exit 1; }

mkdir "$work/original" "$work/copy"
printf '"Willow Creek","72.4","70.1","71.8","131","124","127","72","72","72"\r\n' >"$work/original/HoCseDat.Seq"
cp "$work/original/HoCseDat.Seq" "$work/copy/"

# A roster as a secretary keeps it: accents, commas, a phone with blanks, a
# golfer whose low rounds give a plus handicap, undated scores.
cat >"$work/roster.csv" <<'CSV'
KeyName,Last name,First name,Street,City,Phone,Tee
MÜLLER,Müller,Jürgen,"12 Oak St, Apt 4","Ames, IA 50010",614 555 0121,B
ONEIL,O'Neil,Seán,1 Main St,"Dublin, OH",(614)555-0100,W
PRO,Pro,Plus,,,,R
CSV
cat >"$work/rounds.csv" <<'CSV'
KeyName,ScoreDate,Score,Rating,Slope
MÜLLER,5216,84,72.4,131
MÜLLER,0,90,,
MÜLLER,0,88,,
MÜLLER,10035,86,70.1,124
MÜLLER,6016,91,71.8,127
ONEIL,0,99,,
PRO,5016,68,72.4,131
PRO,5026,69,72.4,131
PRO,5036,67,72.4,131
PRO,5046,70,72.4,131
PRO,5056,68,72.4,131
CSV
caddora -C "$work/original" import golfers "$work/roster.csv" >/dev/null || fail "roster import"
caddora -C "$work/original" import scores "$work/rounds.csv" >/dev/null || fail "scores import"
caddora -C "$work/original" export golfers -o "$work/golfers.csv" >/dev/null
caddora -C "$work/original" export scores -o "$work/scores.csv" >/dev/null
grep -q '^PRO,Pro,Plus,,,,R,-' "$work/golfers.csv" || fail "no plus handicap: $(cat "$work/golfers.csv")"
caddora demo "$work/demo" >/dev/null
caddora -C "$work/demo" export standings -o "$work/standings.csv" >/dev/null

# One Calc for the whole trip, with a profile of its own.
/usr/bin/python3 "$here/calc_round_trip.py" "$work/profile" "$work/books" "$work/saved" \
  "$work/golfers.csv" "$work/scores.csv" "$work/standings.csv" || fail "calc"

caddora -C "$work/copy" import golfers "$work/saved/golfers.csv" >/dev/null || fail "golfers from Calc"
caddora -C "$work/copy" import scores "$work/saved/scores.csv" >/dev/null || fail "scores from Calc"
for list in golfers scores; do
  caddora -C "$work/copy" export $list -o "$work/copy-$list.csv" >/dev/null
  cmp -s "$work/$list.csv" "$work/copy-$list.csv" || {
    diff "$work/$list.csv" "$work/copy-$list.csv"
    fail "$list differ after the spreadsheet"
  }
done
# The standings as Calc saved them: the same fields, quoted its own way, and
# team numbers such as 01 taken as the numbers they are.
plain() { tr -d '"\r' <"$1" | sed 's/,0\([0-9]\)/,\1/g'; }
plain "$work/standings.csv" >"$work/standings.plain"
plain "$work/saved/standings.csv" >"$work/saved.plain"
cmp -s "$work/standings.plain" "$work/saved.plain" || { diff "$work/standings.plain" "$work/saved.plain"; fail "standings"; }
echo "spreadsheet round trip: golfers, scores and standings as they were"

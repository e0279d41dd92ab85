#!/bin/sh
# The league's website read by real software: every page checked by HTML
# Tidy, every link followed by LinkChecker, the calendar read by the
# icalendar library to the same weeks and pairings as the league's schedule,
# and every page loaded in headless Chromium.
set -eu
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/caddora-site-XXXXXX)
trap 'rm -rf "$work"' EXIT
caddora() { "$bin/caddora" "$@"; }
fail() { echo "FAILED: $1"; exit 1; }
. "$here/site/league_with_odd_names.sh"

# Tidy's status is 2 for an error, 1 for a warning only.
pages=0
for page in "$site"/*.html "$site"/golfers/*.html; do
  status=0
  tidy -q -e "$page" >"$work/tidy.log" 2>&1 || status=$?
  [ "$status" -lt 2 ] || { cat "$work/tidy.log"; fail "tidy: errors in $page"; }
  pages=$((pages + 1))
done
[ "$pages" -ge 30 ] || fail "only $pages pages"

# Every link of every page, the downloads included, from the home page. Run
# as root, LinkChecker reads as nobody.
chmod -R go+rX "$work"
linkchecker --no-status --no-warnings --output=text "$site/index.html" >"$work/links.log" 2>&1 ||
  { cat "$work/links.log"; fail "linkchecker: broken links"; }
grep -q ' 0 errors found' "$work/links.log" || { cat "$work/links.log"; fail "linkchecker found errors"; }

# The calendar against the schedule the suite ships for six teams, the
# league's first match date and its team names.
caddora -C "$work/league" export teams -o "$work/teams.csv" >/dev/null
/usr/bin/python3 "$here/site/check_calendar.py" "$site/downloads/schedule.ics" "$here/../data/Sch06.seq" \
  "$work/teams.csv" 2026-05-07 || fail "schedule.ics"
# Every page in a real browser at a phone's size and a desktop's; the
# screenshots go where SITE_SCREENSHOTS names, for the README.
caddora -C "$work/league" export golfers -o "$work/golfers.csv" >/dev/null
caddora -C "$work/league" export standings -o "$work/standings.csv" >/dev/null
shots=${SITE_SCREENSHOTS:-$work/shots}
mkdir -p "$shots"
/usr/bin/python3 "$here/site/browser_check.py" "$site" "$work/golfers.csv" "$work/standings.csv" "$shots" ||
  fail "the browser"
echo "site read by tidy, linkchecker, icalendar and chromium: $pages pages"

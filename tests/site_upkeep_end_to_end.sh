#!/bin/sh
# The website kept up to date by the real programs: with site.auto on, a
# program that ends after a file of the league changed rebuilds the site,
# one that changed nothing leaves it; a rebuild that fails is said at the end
# and again at the next start, until one succeeds.
. "$(dirname "$0")/tmux_session.sh"
league="$folder/league"
"$bin/caddora" demo "$league" >/dev/null || fail "caddora demo failed"

# Birdmain started and left at its menu; the command given runs while it
# waits there. A notice expected before the menu is passed with Enter.
run_birdmain() { # command while it runs, [notice]
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$league' && '$bin/birdmain' 2>'$folder/stderr'; echo \"ended with \$?\"; sleep 30" || fail "tmux could not start"
  if [ -n "${2:-}" ]; then
    expect "$2"
    tmux send-keys -t "$session" Enter
  fi
  expect "8 - <X>it Program."
  sh -c "$1"
  tmux send-keys -t "$session" Escape
  expect "ended with 0"
  tmux kill-session -t "$session"
}

# Off by default: a change writes no site.
run_birdmain "touch '$league/LeagData.Ran'"
[ -e "$league/Site" ] && fail "a site written with site.auto off"

"$bin/caddora" -C "$league" settings site.auto on >/dev/null || fail "settings site.auto on"
# The setting itself is a file the site is made from; build once, then leave it.
"$bin/caddora" -C "$league" site >/dev/null || fail "caddora site"
before=$(cat "$league/Site/index.html")
rm "$league/Site/index.html"
run_birdmain "true"
[ -e "$league/Site/index.html" ] && fail "a site rebuilt with no file changed"
run_birdmain "touch '$league/LeagData.Ran'"
[ -e "$league/Site/index.html" ] || fail "no site after a change"

# A site that cannot be written: a file stands where its folder should.
rm -r "$league/Site"
printf 'not a folder' >"$league/Site"
run_birdmain "touch '$league/LeagData.Ran'"
grep -q "The league's website was not rebuilt" "$folder/stderr" || fail "the failure not said at the end: $(cat "$folder/stderr")"
[ -e "$league/Site.failed" ] || fail "no note of the failure"

# The next start says so before the menu.
rm "$league/Site"
run_birdmain "touch '$league/LeagData.Ran'" "The league's website was not brought up to date when the last program"
[ -e "$league/Site/index.html" ] || fail "no site after the failure was mended"
[ -e "$league/Site.failed" ] && fail "the note of the failure kept after a rebuild"
[ "$before" = "$(cat "$league/Site/index.html")" ] || fail "the same files gave another home page"
echo "site upkeep end to end: passed"

#!/bin/sh
# The manual pages say what the suite says: the companion command's, each
# command's help and the guide; each program's, what its --help says; and
# man shows each without a warning.
# Usage: manual_test.sh BIN PAGE.gz
set -u
bin=$1
page=$2
fail() { echo "FAILED: $1"; exit 1; }
# Read as written, without the escape that keeps a line from being a request.
text=$(zcat "$page" | sed 's/^\\&//') || fail "no manual page at $page"
commands=$("$bin/caddora" help | sed -n 's/^  \([a-z-]*\)  .*/\1/p')
[ -n "$commands" ] || fail "caddora help lists no commands"
for name in $commands; do
  echo "$text" | grep -qx "\.SS $name" || fail "no section for $name"
  "$bin/caddora" help "$name" | while IFS= read -r line; do
    echo "$text" | grep -qxF -- "$line" || { echo "FAILED: $name's help line \"$line\" is not in the page"; exit 1; }
  done || exit 1
done
"$bin/caddora" guide | grep -v '^$' | while IFS= read -r line; do
  echo "$text" | grep -qxF -- "$line" || { echo "FAILED: the guide's line \"$line\" is not in the page"; exit 1; }
done || exit 1
pages="$page"
for program in birdmain birdprnt birdteam birdsort birdaway; do
  own="$(dirname "$page")/$program.1.gz"
  pages="$pages $own"
  text=$(zcat "$own") || fail "no manual page for $program"
  echo "$text" | grep -qx "\.BR caddora (1)" || fail "$program's page does not point to caddora(1)"
  "$bin/$program" --help | sed 1d | grep -v '^$' | while IFS= read -r line; do
    echo "$text" | grep -qxF -- "$line" || { echo "FAILED: $program's help line \"$line\" is not in its page"; exit 1; }
  done || exit 1
done
if command -v man >/dev/null 2>&1; then
  for each in $pages; do
    warnings=$(MANWIDTH=80 man --warnings -l "$each" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns of $each: $warnings"
  done
fi
echo "manual: passed"

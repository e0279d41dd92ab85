#!/bin/sh
# The manual page says what the companion command says: each command's help
# and the guide; and man shows it without a warning.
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
if command -v man >/dev/null 2>&1; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns: $warnings"
fi
echo "manual: passed"

#!/bin/sh
# What the user waits for, on the real programs of a Release build: the
# printouts go to a print scheduler of the benchmark's own (as the tests'),
# the league is 32,767 golfers and teams in a scratch folder beside the build.
# With --test, also the wall time of scripts/test from a clean clone.
# Usage: bench/end_to_end.sh BUILD_FOLDER [--test] [caddora_end_to_end_bench options]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift
whole=false
if [ "${1:-}" = --test ]; then whole=true; shift; fi
work=$(mktemp -d "$build/end-to-end-XXXXXX")
cups="$work/cups"
trap 'sh "$top/tests/print/private_cups.sh" stop "$cups"; rm -rf "$work"' EXIT
sh "$top/tests/print/private_cups.sh" start "$cups" >/dev/null
export CUPS_SERVER="$cups/cups.sock" XDG_CONFIG_HOME="$work/config" CADDORA_PAPER=letter CADDORA_PRINTER=Office
"$build/bin/caddora_end_to_end_bench" "$@" "$build/bin" "$work/league"
if $whole; then
  git clone -q "$top" "$work/clone"
  start=$(date +%s.%N)
  passed=passed
  (cd "$work/clone" && env -u CUPS_SERVER -u CADDORA_PRINTER -u CADDORA_PAPER -u XDG_CONFIG_HOME scripts/test >"$work/test.log" 2>&1) ||
    { passed=FAILED; grep -A5 'tests FAILED' "$work/test.log"; }
  anchor_start=$(date +%s.%N)
  git clone -q "$top" "$work/clone2"
  end=$(date +%s.%N)
  echo "scripts/test from a clean clone ($passed)"
  echo "    wall s                   $(echo "$anchor_start - $start" | bc)"
  echo "    git clone s              $(echo "$end - $anchor_start" | bc)"
fi

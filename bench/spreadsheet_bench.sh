#!/bin/sh
# What a secretary waits for with a spreadsheet: the real `caddora export`
# and `caddora import` on 32,767 golfers with 20 scores each, each figure
# beside the time to copy the golfer file (with its sync) right after it.
# Usage: bench/spreadsheet_bench.sh BUILD/bin [RUNS]
set -eu
bin=$(cd "$1" && pwd)
runs=${2:-5}
work=$(mktemp -d /tmp/caddora-spreadsheet-bench-XXXXXX)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir "$work/league"
printf '"Willow Creek","72.4","70.1","71.8","131","124","127","72","72","72"\r\n' >"$work/league/HoCseDat.Seq"
python3 - "$work/league/LeagData.Ran" <<'PY'
import random, struct, sys
random.seed(42)
out = bytearray()
for n in range(32767):
    key = "".join(random.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(8)) + str(n)
    text = lambda s, w: s.encode("ascii")[:w].ljust(w, b" ")
    record = text(key, 15) + text("04/02/26", 8) + text(key.title(), 15) + text("First", 10)
    record += text("1 Fairway Lane, Apt 2", 30) + text("Springfield, IL 62701", 30) + text("555 0100", 13)
    record += text("20", 3) + struct.pack("<f", 12.3) + b"W"
    for k in range(20):
        month, day = 1 + k % 12, 1 + k
        record += struct.pack("<hhff", month * 1000 + day * 10 + 6, 78 + random.randrange(20), 70.1, 124.0)
    assert len(record) == 369
    out += record
open(sys.argv[1], "wb").write(out)
PY

# The median milliseconds of the runs of a command, and the median of each
# run's ratio to a copy of the golfer file made right after it (the disk's
# pace drifts from minute to minute, so each run has its own anchor).
copyCommand="cp '$work/league/LeagData.Ran' '$work/copy.Ran' && sync '$work/copy.Ran'"
median() {
  i=0
  : >"$work/times"
  : >"$work/ratios"
  while [ $i -lt "$runs" ]; do
    eval "${setup:-:}"
    start=$(date +%s%N)
    eval "$1" >/dev/null
    end=$(date +%s%N)
    rm -f "$work/copy.Ran"
    copyStart=$(date +%s%N)
    eval "$copyCommand"
    copyEnd=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$work/times"
    awk -v a=$((end - start)) -v b=$((copyEnd - copyStart)) 'BEGIN { printf "%.2f\n", a / b }' >>"$work/ratios"
    i=$((i + 1))
  done
  middle=$(((runs + 1) / 2))
  printf '%s  (%s x)' "$(sort -n "$work/times" | sed -n "${middle}p" | awk '{printf "%.1f", $1 / 1000}')" \
    "$(sort -n "$work/ratios" | sed -n "${middle}p" | awk '{printf "%.1f", $1}')"
}

c="$bin/caddora"
setup="rm -f '$work/copy.Ran'"
copy=$(median "$copyCommand")
setup=""
golfers=$(median "$c -C '$work/league' export golfers -o '$work/golfers.csv'")
scores=$(median "$c -C '$work/league' export scores -o '$work/scores.csv'")
setup="rm -rf '$work/empty'; mkdir '$work/empty'; cp '$work/league/HoCseDat.Seq' '$work/empty/'"
importGolfers=$(median "$c -C '$work/empty' import golfers '$work/golfers.csv'")
setup="rm -rf '$work/empty'; mkdir '$work/empty'; cp '$work/league/HoCseDat.Seq' '$work/empty/'; $c -C '$work/empty' import golfers '$work/golfers.csv' >/dev/null"
importScores=$(median "$c -C '$work/empty' import scores '$work/scores.csv'")
setup=""
again=$(median "$c -C '$work/league' import scores '$work/scores.csv'")
echo "32,767 golfers, 20 scores each; median of $runs runs, milliseconds, and the median of each run's"
echo "ratio to a copy of LeagData.Ran ($(($(wc -c <"$work/league/LeagData.Ran") / 1024)) KiB) + sync made right after it"
echo "  the copy itself                    $copy"
echo "  export golfers                     $golfers"
echo "  export scores (655,340 rows)       $scores"
echo "  import golfers into an empty league $importGolfers"
echo "  import scores into it              $importScores"
echo "  import scores already stored       $again"

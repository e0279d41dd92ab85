# Sourced by the site's tests: the demo league in "$work/league" with golfers
# whose names are markup, an apostrophe and box characters (the golfer file
# stores no double quote), brought in as a
# secretary would, and its site built.
caddora demo "$work/league" >/dev/null
cat >"$work/odd.csv" <<'CSV'
KeyName,Last name,First name,Tee
<SCRIPT>,<script>,alert(1),W
TOM,Tom & <b>Jo</b>,O'Neil,B
BOX,╔═╗,über,R
CSV
cat >"$work/odd_scores.csv" <<'CSV'
KeyName,ScoreDate,Score,Rating,Slope
<SCRIPT>,5016,90,70.1,124
<SCRIPT>,5026,91,70.1,124
<SCRIPT>,5036,88,70.1,124
<SCRIPT>,5046,93,70.1,124
<SCRIPT>,5056,85,70.1,124
TOM,5016,99,72.4,131
CSV
caddora -C "$work/league" import golfers "$work/odd.csv" >/dev/null || fail "odd names import"
caddora -C "$work/league" import scores "$work/odd_scores.csv" >/dev/null || fail "odd scores import"
caddora -C "$work/league" site >/dev/null || fail "caddora site"
site="$work/league/Site"

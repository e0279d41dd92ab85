# Sourced by the site's tests: the demo league in "$work/league" with golfers
# whose names are markup, an apostrophe and box characters (the golfer file
# stores no double quote), brought in as a
# secretary would, one golfer with a handicap history whose last index the
# soft cap held, and its site built.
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
printf '%s\r\n' 'Date,Event,KeyName,Index,Scores,Method,Computed,Low,Cap,Reduced,Differential,ScoreDate,Score,Rating,Slope,Reason' \
  '2026-04-02,index,BROWN,9.8,20,whs,,,,,,,,,,as found' \
  '2026-05-07,index,BROWN,11.0,20,whs,11.0,9.8,,,,,,,,score added' \
  '2026-05-14,index,BROWN,13.2,20,whs,13.6,9.8,soft,,,,,,,score added' >"$work/league/History.Csv"
caddora -C "$work/league" history BROWN | grep -q 'soft cap: 13.6 held to 13.2 (low 9.8)' || fail "the history fixture"
caddora -C "$work/league" site >/dev/null || fail "caddora site"
site="$work/league/Site"

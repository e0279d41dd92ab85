"""Reads a league's schedule.ics with the icalendar library and checks it
holds one all-day event a week from the first match, each with the
pairings of the schedule file by team name, every UID different."""
import csv
import datetime
import re
import sys

import icalendar

ics, schedule, teams_csv, first = sys.argv[1:5]
with open(teams_csv, newline="", encoding="utf-8") as f:
    names = {row["TeamNumber"]: row["TeamNumber"] + " " + row["TeamName"] for row in csv.DictReader(f)}
expected = []
with open(schedule, encoding="ascii") as f:
    for line in f.read().splitlines()[:16]:
        pairs = re.findall(r"(\d\d)-(\d\d)", line.split(":", 1)[1])
        expected.append([names[a] + " v " + names[b] for a, b in pairs])

with open(ics, "rb") as f:
    raw = f.read()
assert b"\n" not in raw.replace(b"\r\n", b""), "a line end other than CRLF"
calendar = icalendar.Calendar.from_ical(raw)
events = [c for c in calendar.walk() if c.name == "VEVENT"]
assert len(events) == len(expected), f"{len(events)} events for {len(expected)} matches"
start = datetime.date.fromisoformat(first)
uids = set()
for week, (event, pairings) in enumerate(zip(events, expected)):
    day = event.decoded("DTSTART")
    assert not isinstance(day, datetime.datetime), "not an all-day event"
    assert day == start + datetime.timedelta(weeks=week), f"match {week + 1} on {day}"
    assert event.decoded("DTEND") == day + datetime.timedelta(days=1)
    got = str(event["DESCRIPTION"]).split("\n")
    assert got == pairings, f"match {week + 1}: {got} for {pairings}"
    assert f"Match {week + 1}" in str(event["SUMMARY"])
    assert isinstance(event.decoded("DTSTAMP"), datetime.datetime)
    uids.add(str(event["UID"]))
assert len(uids) == len(events), "two events share a UID"

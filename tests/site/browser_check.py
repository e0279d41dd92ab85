"""Loads every page of a league's website in headless Chromium, driven
through its DevTools protocol, at a phone's size and a desktop's, and checks
that the page never scrolls sideways, shows every row of the league, logs
no error and links only to files of the site. One browser for the run.

usage: browser_check.py SITE GOLFERS.CSV STANDINGS.CSV SCREENSHOTS"""
import base64
import csv
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

import websocket

site, golfers_csv, standings_csv, shots = (pathlib.Path(a) for a in sys.argv[1:5])
site = site.resolve()
# A phone, a desktop, and the phone at 200 % zoom (half the CSS pixels).
SIZES = [(360, 740), (1280, 800), (180, 370)]


def rows_of(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


golfers = rows_of(golfers_csv)
standings = rows_of(standings_csv)
scores_of = {}
for g in golfers:
    name = g["LastName"] + (", " + g["FirstName"] if g["FirstName"] else "")
    scores_of[name] = min(int(g["ScoreCount"] or 0), 20)


# The golfer shown in the README: the first with a full record of scores.
full = next(g for g in golfers if scores_of[g["LastName"] + ", " + g["FirstName"]] == 20)
shown_golfer = full["LastName"] + ", " + full["FirstName"]


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="caddora-chromium-")
        self.process = subprocess.Popen(
            ["chromium-headless-shell", "--no-sandbox", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "--allow-file-access-from-files", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        port_file = pathlib.Path(self.profile) / "DevToolsActivePort"
        # The browser names its port in this file once it listens.
        while not (port_file.exists() and len(port_file.read_text().split("\n")) >= 2):
            if self.process.poll() is not None:
                sys.exit("FAILED: the browser did not start")
            time.sleep(0.05)
        port, path = port_file.read_text().split("\n")[:2]
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=30)
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable", session=True)

    def call(self, method, session=False, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    sys.exit(f"FAILED: {method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for(self, method):
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    del self.events[: i + 1]
                    return event
            self.events.append(json.loads(self.socket.recv()))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            sys.exit(f"FAILED: {expression}: {result['exceptionDetails']}")
        return result["result"]["value"]

    def errors(self):
        found = [e for e in self.events if e.get("method") == "Runtime.exceptionThrown"
                 or (e.get("method") == "Runtime.consoleAPICalled" and e["params"]["type"] == "error")
                 or (e.get("method") == "Log.entryAdded" and e["params"]["entry"]["level"] == "error")]
        self.events.clear()
        return found

    def close(self):
        self.socket.close()
        # The command is a script that runs the browser as its child: the
        # whole group goes, or the browser outlives the test.
        os.killpg(self.process.pid, signal.SIGTERM)
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


PAGE = """(() => ({
  scrollWidth: document.documentElement.scrollWidth,
  width: window.innerWidth,
  lang: document.documentElement.lang,
  h1: document.querySelector('h1').textContent,
  tables: [...document.querySelectorAll('table')].map(t => ({
    caption: t.caption ? t.caption.textContent : null,
    rows: [...t.tBodies[0].rows].map(r => r.cells[0].tagName + '|' + r.textContent),
    headers: [...t.querySelectorAll('thead th')].every(th => th.scope === 'col')})),
  charts: [...document.querySelectorAll('svg[role=img]')].map(c => c.getBoundingClientRect().right),
  links: [...document.links].map(a => a.href),
  style: getComputedStyle(document.body).fontFamily
}))()"""

failures = []
histories = 0
pages = sorted(p for p in site.rglob("*.html"))
browser = Browser()
try:
    for width, height in SIZES:
        browser.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                     deviceScaleFactor=1, mobile=width < 600)
        for page in pages:
            name = str(page.relative_to(site))
            browser.call("Page.navigate", session=True, url=page.as_uri())
            browser.wait_for("Page.loadEventFired")
            seen = browser.evaluate(PAGE)
            where = f"{name} at {width}x{height}"
            # A phone widens its layout to fit a page that overflows, so the
            # width asked for is the measure, not the window's own.
            if max(seen["scrollWidth"], seen["width"]) > width:
                failures.append(f"{where}: the page scrolls sideways ({seen['scrollWidth']} > {width})")
            if seen["lang"] != "en":
                failures.append(f"{where}: no lang")
            if "system-ui" not in seen["style"]:
                failures.append(f"{where}: the stylesheet is not applied")
            for table in seen["tables"]:
                if not table["caption"] or not table["headers"]:
                    failures.append(f"{where}: a table without a caption or column headers")
                if any(not r.startswith("TH|") for r in table["rows"]):
                    failures.append(f"{where}: a row without its header cell")
            rows = [r for t in seen["tables"] for r in t["rows"]]
            if name == "handicaps.html":
                for g in golfers:
                    shown = g["LastName"] + (", " + g["FirstName"] if g["FirstName"] else "")
                    if sum(shown in r for r in rows) < 1:
                        failures.append(f"{where}: {shown!r} missing")
                if len(rows) != len(golfers):
                    failures.append(f"{where}: {len(rows)} rows for {len(golfers)} golfers")
            elif name == "index.html":
                table = seen["tables"][0]
                if [r.split("|", 1)[1] for r in table["rows"]] != [
                        s["Place"] + s["TeamNumber"] + " " + s["TeamName"] + s["Points"] for s in standings]:
                    failures.append(f"{where}: the standings are not the league's: {table['rows']}")
            elif name.startswith("golfers/"):
                expected = scores_of.get(seen["h1"])
                scores = [r for t in seen["tables"] if t["caption"].startswith("The last ") for r in t["rows"]]
                if expected is None:
                    failures.append(f"{where}: no golfer is called {seen['h1']!r}")
                elif len(scores) != expected:
                    failures.append(f"{where}: {len(scores)} scores of {expected}")
                # A history drawn is a history told in a table too, the chart within the page.
                told = any(t["caption"] == "The index over time" for t in seen["tables"])
                if told != (len(seen["charts"]) == 1) or any(right > width for right in seen["charts"]):
                    failures.append(f"{where}: the index chart {seen['charts']} beside its table: {told}")
                histories += told
            for link in seen["links"]:
                target = pathlib.Path(urllib.parse.unquote(urllib.parse.urlparse(link).path))
                if not link.startswith("file://") or site not in target.parents or not target.is_file():
                    failures.append(f"{where}: the link {link} is no file of the site")
            for error in browser.errors():
                failures.append(f"{where}: {json.dumps(error['params'])[:300]}")
            if width == 360 and (name == "index.html" or seen["h1"] == shown_golfer):
                shot = browser.call("Page.captureScreenshot", session=True, format="png", captureBeyondViewport=False)
                label = "home" if name == "index.html" else "golfer"
                (shots / f"site-{label}-360.png").write_bytes(base64.b64decode(shot["data"]))
    # The reader's dark scheme: the page takes its dark colours.
    browser.call("Emulation.setDeviceMetricsOverride", session=True, width=360, height=740, deviceScaleFactor=1, mobile=True)
    browser.call("Emulation.setEmulatedMedia", session=True, features=[{"name": "prefers-color-scheme", "value": "dark"}])
    browser.call("Page.navigate", session=True, url=(site / "index.html").as_uri())
    browser.wait_for("Page.loadEventFired")
    if browser.evaluate("getComputedStyle(document.body).backgroundColor") != "rgb(21, 24, 27)":
        failures.append("index.html: no dark colours in the dark scheme")
    shot = browser.call("Page.captureScreenshot", session=True, format="png")
    (shots / "site-home-360-dark.png").write_bytes(base64.b64decode(shot["data"]))
    # Printed: the sheet without the links between pages, tables whole.
    browser.call("Emulation.setEmulatedMedia", session=True, media="print", features=[])
    printed = browser.evaluate("[getComputedStyle(document.querySelector('nav')).display,"
                               " getComputedStyle(document.querySelector('.scroll')).overflowX]")
    if printed != ["none", "visible"]:
        failures.append(f"index.html printed: {printed}")
finally:
    browser.close()
if histories == 0:
    failures.append("no golfer page draws an index history")

for failure in failures:
    print("FAILED:", failure)
print(f"{len(pages)} pages at {len(SIZES)} sizes in one browser: {len(failures)} faults")
sys.exit(1 if failures else 0)

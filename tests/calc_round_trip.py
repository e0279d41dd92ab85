"""Takes CSV files through one running LibreOffice Calc as a user would:
each opened (UTF-8, comma-separated, quoted with "), saved as a workbook in
BOOKS, the workbook opened again and saved as CSV in SAVED, under the same
names. One Calc for the run, driven through UNO.

usage: calc_round_trip.py PROFILE BOOKS SAVED CSV..."""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

profile, books, saved = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
files = [pathlib.Path(a).resolve() for a in sys.argv[4:]]
# The options --infilter=CSV:44,34,76,1 gives: commas, double quotes, UTF-8, from line 1.
CSV_OPTIONS = "44,34,76,1"


def props(**values):
    result = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name, p.Value = name, value
        result.append(p)
    return tuple(result)


pipe = "caddora-calc-" + str(os.getpid())
calc = subprocess.Popen(
    ["soffice", "-env:UserInstallation=" + profile.as_uri(), "--headless", "--invisible",
     "--norestore", "--nologo", f"--accept=pipe,name={pipe};urp;"],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
resolver = uno.getComponentContext().ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", uno.getComponentContext())
# Calc takes its pipe once it has started; until then a connection is refused.
deadline = time.monotonic() + 120
while True:
    try:
        context = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        break
    except NoConnectException:
        if calc.poll() is not None or time.monotonic() > deadline:
            sys.exit("FAILED: Calc did not start")
        time.sleep(0.05)
desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)


def convert(source, target, store_filter, load_options=()):
    document = desktop.loadComponentFromURL(source.as_uri(), "_blank", 0,
                                            props(Hidden=True, **dict(load_options)))
    if document is None:
        sys.exit(f"FAILED: Calc could not open {source}")
    try:
        document.storeToURL(target.as_uri(), props(**store_filter))
    finally:
        document.close(True)


try:
    books.mkdir(parents=True, exist_ok=True)
    saved.mkdir(parents=True, exist_ok=True)
    for csv in files:
        book = books / (csv.stem + ".xlsx")
        convert(csv, book, {"FilterName": "Calc MS Excel 2007 XML"},
                {"FilterName": "Text - txt - csv (StarCalc)", "FilterOptions": CSV_OPTIONS})
        convert(book, saved / (csv.stem + ".csv"),
                {"FilterName": "Text - txt - csv (StarCalc)", "FilterOptions": CSV_OPTIONS})
finally:
    try:
        desktop.terminate()
    except Exception:
        pass
    try:
        calc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        calc.kill()

#!/bin/sh
# A print scheduler of the tests' own: cupsd in FOLDER, listening on
# FOLDER/cups.sock only, with two queues, Office (the default) and
# Front_Desk, whose device is the file FOLDER/out/QUEUE.out. Nothing of the
# system's printing is used or changed.
# Usage: private_cups.sh start FOLDER   (status 1 and one line when it cannot run)
#        private_cups.sh stop FOLDER
set -u
d=$2
case $1 in
start)
  mkdir -p "$d/spool" "$d/cache" "$d/state" "$d/log" "$d/ppd" "$d/bin" "$d/out" "$d/tmp"
  chmod 755 "$d"
  chmod 777 "$d/out" "$d/tmp"
  cat >"$d/cupsd.conf" <<END
Listen $d/cups.sock
Browsing Off
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
END
  cat >"$d/cups-files.conf" <<END
ServerRoot $d
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
TempDir $d/tmp
ErrorLog $d/log/error_log
AccessLog $d/log/access_log
PageLog $d/log/page_log
FileDevice Yes
Sandboxing Relaxed
END
  # A file device needs a filter in front of it; this one passes the PDF on.
  printf '#!/bin/sh\nif [ -n "${6:-}" ]; then exec cat "$6"; else exec cat; fi\n' >"$d/bin/copy"
  chmod 755 "$d/bin/copy"
  : >"$d/printers.conf"
  for queue in Office Front_Desk; do
    tag=Printer
    [ $queue = Office ] && tag=DefaultPrinter
    printf '<%s %s>\nDeviceURI file://%s/out/%s.out\nState Idle\nAccepting Yes\n</%s>\n' \
      $tag $queue "$d" $queue $tag >>"$d/printers.conf"
    cat >"$d/ppd/$queue.ppd" <<END
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FILE.PPD"
*Manufacturer: "Test"
*Product: "(File)"
*ModelName: "File"
*ShortNickName: "File"
*NickName: "File"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*cupsFilter: "application/pdf 0 $d/bin/copy"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea Letter: "18 18 594 774"
*ImageableArea A4: "18 18 577 824"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
*PaperDimension A4: "595 842"
END
  done
  if [ ! -x /usr/sbin/cupsd ]; then
    echo "the print scheduler cupsd is not installed (Debian package cups-daemon)"
    exit 1
  fi
  /usr/sbin/cupsd -f -c "$d/cupsd.conf" -s "$d/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  echo $! >"$d/cupsd.pid"
  # Ready once it answers for both queues; it gives up after a minute.
  i=0
  while [ $i -lt 600 ]; do
    if CUPS_SERVER="$d/cups.sock" lpstat -p Office Front_Desk >/dev/null 2>&1; then exit 0; fi
    kill -0 "$(cat "$d/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
  done
  why=$(head -n 1 "$d/log/cupsd.out" 2>/dev/null)
  "$0" stop "$d"
  echo "the print scheduler cupsd could not run as $(id -un)${why:+: $why}"
  exit 1
  ;;
stop)
  [ -f "$d/cupsd.pid" ] || exit 0
  pid=$(cat "$d/cupsd.pid")
  kill "$pid" 2>/dev/null
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  rm -f "$d/cupsd.pid"
  ;;
esac

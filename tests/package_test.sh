#!/bin/sh
# The Debian package made from the build: unpacked into a scratch root, it
# holds the programs stripped, the schedules, a manual page for each program,
# the README, the licence and the changelog, declares what it needs, and its
# programs run from there; Debian's package checker finds nothing to warn of.
# Usage: package_test.sh BUILD
set -u
build=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/caddora-package-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/caddora_*.deb) || fail "no caddora_*.deb made"
root="$scratch/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"

for program in birdmain birdprnt birdteam birdsort birdaway caddora; do
  [ -x "$root/usr/bin/$program" ] || fail "no /usr/bin/$program"
  file "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
out=$(cd "$scratch" && "$root/usr/bin/birdmain" --version) || fail "birdmain --version failed"
echo "$out" | grep -q '^birdmain (Caddora) ' || fail "birdmain --version said: $out"
"$root/usr/bin/caddora" --version >/dev/null || fail "caddora --version failed"
for file in share/caddora/Sch06.seq share/doc/caddora/README.md share/doc/caddora/copyright \
  share/doc/caddora/changelog.gz; do
  [ -f "$root/usr/$file" ] || fail "no /usr/$file"
done
for program in birdmain birdprnt birdteam birdsort birdaway caddora; do
  [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
[ -n "$(find "$root/usr/libexec" -path '*/caddora/printouts.so')" ] || fail "no printouts module"
[ -n "$(find "$root/usr/libexec" -path '*/caddora/printing_commands.so')" ] || fail "no printing commands module"
# The printing commands load their module from where the package put it.
printf 'HANDICAP LIST\r\n\014' >"$scratch/LPT1.PRN"
(cd "$scratch" && CADDORA_PAPER=letter "$root/usr/bin/caddora" -C "$scratch" pdf LPT1.PRN -o out.pdf >/dev/null 2>"$scratch/pdf.err") ||
  fail "caddora pdf from the package: $(cat "$scratch/pdf.err")"
[ -s "$scratch/out.pdf" ] || fail "caddora pdf from the package made no PDF"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libncursesw6 libstdc++6 fonts-dejavu-core; do
  echo "$depends" | grep -q "$package" || fail "Depends has no $package: $depends"
done
command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian)"
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"
echo "$report" | grep -q '^[EW]: ' && fail "lintian: $report"
echo "package: passed ($(dpkg-deb -f "$deb" Installed-Size) KiB installed)"

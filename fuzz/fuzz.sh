#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in their own
# build folder (never the program's build) and runs each target for a while.
#
#   fuzz/fuzz.sh [build folder] [seconds per target] [targets...]
#
# Each target starts from its committed seeds (fuzz/korpus/<target>) and
# findings (fuzz/funde/<target>); what it learns is kept in
# <build folder>/korpus/<target>, every input that crashes, leaks, hangs or
# runs out of memory lands in <build folder>/funde/<target>/. After a finding
# is fixed, copy the input into fuzz/funde/<target>/: the normal test suite
# replays it from then on (test_readers, Funde.*).
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
ZEIT=${2:-60}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
ZIELE=${*:-"datei einstellungen projekt zusammenfuehren wkztabelle wkzkorrektur maschine font board dxf hpgl kv4"}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

./scripts/install-deps.sh
if ! command -v clang++ >/dev/null 2>&1; then
  echo "Installing clang"
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
fi

cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
# A smaller quarantine than ASan's 256 MB keeps the freed memory in the cache:
# two to three times the inputs a second; a use after free is still caught
# while the block is among the last 16 MB freed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/fuzz/lsan.supp}
# KERN=N runs every target on processor N alone (taskset), for a rate that
# other work on the machine disturbs less.
PIN=""
if [ -n "${KERN:-}" ] && command -v taskset >/dev/null 2>&1; then PIN="taskset -c $KERN"; fi
# The processor time the targets took so far (user + system, of this
# script's children), in seconds.
cpu_zeit() {
  times >"$BUILD/.zeit"
  awk 'NR == 2 { n = 0; for (i = 1; i <= 2; ++i) { split($i, t, "m"); sub("s", "", t[2]); n += t[1] * 60 + t[2] } printf "%.2f", n }' "$BUILD/.zeit"
}
printf '%-16s %6s  %10s  %9s  %11s  %s\n' target time inputs inputs/s "per CPU-s" result
FEHLER=0
for z in $ZIELE; do
  mkdir -p "$BUILD/korpus/$z" "$BUILD/funde/$z"
  LOG="$BUILD/$z.log"
  FUNDE=""
  if [ -d "fuzz/funde/$z" ]; then FUNDE="fuzz/funde/$z"; fi
  # The projects that cost the most within the readers' limits.
  if [ "$z" = projekt ]; then FUNDE="$FUNDE tests/readers/grenzen"; fi
  # Inputs no longer than the readers need to reach every branch: a longer
  # one costs time in proportion and finds nothing more. The largest seeds,
  # the reproducers of the heaviest projects, stay below it.
  LAENGE=4096
  cpu_zeit >"$BUILD/.vorher"
  # An input that takes 25 s is a hang, one that needs 2 GB has run away.
  if $PIN "$BUILD/fuzz_$z" -max_total_time="$ZEIT" -max_len=$LAENGE -timeout=25 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$BUILD/funde/$z/" "$BUILD/korpus/$z" "fuzz/korpus/$z" $FUNDE \
      >"$LOG" 2>&1; then
    ergebnis="nothing found"
  else
    ergebnis="FOUND: see $LOG and $BUILD/funde/$z/"
    FEHLER=1
  fi
  cpu_zeit >"$BUILD/.nachher"
  cpu=$(awk -v a="$(cat "$BUILD/.vorher")" -v b="$(cat "$BUILD/.nachher")" 'BEGIN { printf "%.2f", b - a }')
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$LOG" | tail -n 1)
  # The rate libFuzzer itself reports (inputs per second of the run), and
  # the inputs per second of processor time, which other work on a shared
  # machine disturbs less.
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$LOG" | tail -n 1)
  jecpu=$(awk -v n="${laeufe:-0}" -v c="$cpu" 'BEGIN { if (c > 0) printf "%.0f", n / c; else print "?" }')
  printf '%-16s %4s s  %10s  %9s  %11s  %s\n' "$z" "$ZEIT" "${laeufe:-?}" "${rate:-?}" "$jecpu" "$ergebnis"
done
exit $FEHLER

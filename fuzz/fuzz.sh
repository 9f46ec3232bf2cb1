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
FEHLER=0
for z in $ZIELE; do
  mkdir -p "$BUILD/korpus/$z" "$BUILD/funde/$z"
  LOG="$BUILD/$z.log"
  FUNDE=""
  if [ -d "fuzz/funde/$z" ]; then FUNDE="fuzz/funde/$z"; fi
  # The projects that cost the most within the readers' limits.
  if [ "$z" = projekt ]; then FUNDE="$FUNDE tests/readers/grenzen"; fi
  # An input that takes 25 s is a hang, one that needs 2 GB has run away.
  if "$BUILD/fuzz_$z" -max_total_time="$ZEIT" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$BUILD/funde/$z/" "$BUILD/korpus/$z" "fuzz/korpus/$z" $FUNDE >"$LOG" 2>&1; then
    ergebnis="nothing found"
  else
    ergebnis="FOUND: see $LOG and $BUILD/funde/$z/"
    FEHLER=1
  fi
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$LOG" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$LOG" | tail -n 1)
  printf '%-16s %6s s  %10s inputs  %7s inputs/s  %s\n' "$z" "$ZEIT" "${laeufe:-?}" "${rate:-?}" "$ergebnis"
done
exit $FEHLER

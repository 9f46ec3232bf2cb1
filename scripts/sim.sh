#!/bin/sh
# Tries Kavel without a machine: starts the board simulator on a
# pseudo-terminal, links it as ttyUSB0 into a device folder of its own, and
# starts the installed program with that device folder and a machine whose
# driver is the board and whose port is the link. The simulator stops when
# the program ends. Options after the program folder go to the simulator
# (`--speed 20`: its machine moves 20 times faster than in real time).
#   scripts/sim.sh SIMULATOR PROGRAM_FOLDER [SIMULATOR_OPTION ...]
set -e
if [ $# -lt 2 ]; then
  echo "usage: $0 SIMULATOR PROGRAM_FOLDER [SIMULATOR_OPTION ...]" >&2
  exit 2
fi
SIM=$(realpath "$1")
PROG=$(realpath "$2")
shift 2

DEVDIR=$(mktemp -d "${TMPDIR:-/tmp}/kaveldev.XXXXXX")
SIMPID=""
aufraeumen() {
  if [ -n "$SIMPID" ]; then
    kill "$SIMPID" 2>/dev/null || true
    wait "$SIMPID" 2>/dev/null || true
  fi
  rm -rf "$DEVDIR"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM HUP

# The simulator's output (the lines and bytes the program sends, in the order
# they came) goes to a file beside the program folder; it keeps serving after
# its input has ended, and takes the program's last bytes when it is stopped.
"$SIM" --link "$DEVDIR/ttyUSB0" "$@" </dev/null >"$PROG/../boardsim.txt" 2>&1 &
SIMPID=$!
n=0
while [ ! -e "$DEVDIR/ttyUSB0" ]; do
  n=$((n + 1))
  if [ $n -gt 100 ] || ! kill -0 "$SIMPID" 2>/dev/null; then
    echo "The board simulator did not start; see $PROG/../boardsim.txt" >&2
    exit 1
  fi
  sleep 0.1
done

# The machine in slot 1: driver 1 (the board), port ttyUSB0 (the link).
# An existing machine file keeps its other values; a new one holds only
# these, so the rest (the travel of 100 mm on each axis, ...) is what a first
# start of the program takes.
mkdir -p "$PROG/Dat"
MASCHINE="$PROG/Dat/Maschine_1.dat"
if [ -f "$MASCHINE" ] && grep -q '^Drv:' "$MASCHINE" && grep -q '^CmN:' "$MASCHINE"; then
  sed -i -e 's/^Drv:.*/Drv:1/' -e 's/^CmN:.*/CmN:ttyUSB0/' "$MASCHINE"
else
  printf 'Kavel_Maschine:---\nNam:Simulator\nDrv:1\nCmN:ttyUSB0\nEND----:---\n' >"$MASCHINE"
fi

echo "Board simulator on $DEVDIR/ttyUSB0, what it receives in $(realpath "$PROG/..")/boardsim.txt;" \
  "Kavel connects to it about two seconds after it starts."
cd "$PROG"
KAVEL_DEVDIR="$DEVDIR" ./Kavel

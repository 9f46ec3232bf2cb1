#!/bin/sh
# Installs the Debian packages that building, testing and running Kavel need,
# but only those that are missing. Uses sudo when not run as root.
set -e
# xvfb and openbox: the window-placement test runs under an X server with a
# real window manager, whose frame the offscreen platform does not have.
# libmimalloc-dev: the program's heap, which asks for huge pages.
PKGS="cmake g++ make ninja-build ccache pkg-config qt6-base-dev qt6-serialport-dev libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-urw-base35 fonts-dejavu-core hershey-fonts-data \
xvfb xauth openbox libmimalloc-dev"
# xdotool: the end-to-end test that starts a run in the built program with
# the mouse, as a user does, and then ends the process with SIGTERM.
PKGS="$PKGS xdotool"
# libpolyclipping-dev: the tool-path test's independent check of whether a
# tool fits into a shape (tests only).
PKGS="$PKGS libpolyclipping-dev"
# qt6-translations-l10n: Qt's own German texts (file dialogs, standard buttons)
# for the German language setting.
PKGS="$PKGS qt6-translations-l10n"
# xdg-utils: xdg-open, which opens the manuals of Info with the desktop's viewer.
PKGS="$PKGS xdg-utils"
# x11-utils: xprop, with which the single-instance tests see that the window
# manager has taken the screen and where a second start's box stands.
PKGS="$PKGS x11-utils"
# imagemagick: import, with which the forced-end tests of a project changed on
# disk read the program's window to see that typed text has arrived.
PKGS="$PKGS imagemagick"
MISSING=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    MISSING="$MISSING $p"
  fi
done
[ -z "$MISSING" ] && exit 0
echo "Installing:$MISSING"
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# On a fresh machine another package manager often runs at first boot: wait
# for its lock rather than stop at once.
WARTEN=900
echo "(waiting up to $((WARTEN / 60)) minutes should another package manager hold the lock)"
$SUDO apt-get -o DPkg::Lock::Timeout=$WARTEN update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=$WARTEN install -y -qq --no-install-recommends $MISSING

#!/usr/bin/env python3
"""Seeded random operator for Kavel on the board simulator.

Starts the board simulator on a pseudo-terminal (with its timestamped log),
starts the installed program on an X display with a project, and plays an
operator: homing, "Fräsen Alles", the start, and during every run keys and
clicks at random (F1-F4 tapped or held, keypad, arrows, Insert/Delete,
clicks on Speichern, Info, the view, the status bar, the main menu and the
run panels). Message boxes are answered with Return, or with Escape at
random for the questions. It stops when the link is lost (the run log
names the lost connection) or when the time is up, and leaves in the output
folder: the actions with their times (aktionen.txt, the last ones again in
letzte-aktionen.txt), the simulator's log (boardsim-log.txt), the program's
run log (Protokoll.txt) and a screenshot of the moment.

The same seed gives the same actions; the timing of program and board is
not replayed exactly, so a loss may need a few seeds.

    tools/zufallsfahrer/zufallsfahrer.py --programm dist/sim/Kavel \\
        --sim build/tools/boardsim/kavel-boardsim --projekt PROJEKT.Kavel \\
        --display :18 --minuten 20 --seed 1 --ausgabe /tmp/fahrt

Needs xdotool (Debian package xdotool) and, for the screenshot, xwd and
convert (x11-apps, imagemagick); TMPDIR should be a folder of its own (the
program takes its single-instance lock there).
"""
import argparse
import datetime
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Window coordinates (the main window at 0,0 in its first size) of the
# controls the operator uses; measured on screenshots of the program.
KNOEPFE = {
    "menu_fraesen": (317, 13),
    "menu_datei": (38, 13),
    "info": (601, 13),
    "ansicht": (651, 13),
    "speichern": (711, 13),
    "referenz": (67, 89),
    "fraesen_alles": (67, 168),
    "auswahl_start": (67, 520),
    "pos_weiter": (67, 514),
    "pos_pause": (68, 551),
    "status_x": (210, 666),
    "status_zurueck": (43, 666),
    "status_fehler": (115, 666),
    "status_pfad_zurueck": (434, 666),
    "status_pfad_vor": (455, 666),
    "menu_bearbeiten": (107, 13),
    "menu_maschine": (458, 13),
    "einstellungen": (760, 13),
    "status_maschine": (517, 666),
    "ansicht_mitte": (450, 350),
    "ansicht_rand": (700, 600),
}

TASTEN_KURZ = ["F1", "F2", "F3", "F4", "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide",
               "KP_0", "KP_1", "KP_2", "KP_3", "KP_4", "KP_5", "KP_6", "KP_7", "KP_8", "KP_9",
               "Up", "Down", "Left", "Right", "Prior", "Next", "Insert", "Delete", "plus", "minus"]
TASTEN_GEHALTEN = ["F1", "F2", "F3", "F4", "KP_0", "KP_Add", "KP_Subtract", "Insert", "Up", "Left"]
KLICKS = ["speichern", "info", "ansicht_mitte", "ansicht_rand", "status_x", "menu_fraesen", "pos_pause",
          "pos_weiter", "ansicht", "menu_datei", "menu_bearbeiten", "menu_maschine", "status_zurueck",
          "status_fehler", "status_pfad_zurueck", "status_pfad_vor", "einstellungen", "status_maschine"]


def jetzt():
    return datetime.datetime.now(datetime.timezone.utc).strftime("%H:%M:%S.%f")[:-3]


class Fahrer:
    def __init__(self, a):
        self.a = a
        self.zufall = random.Random(a.seed)
        self.env = dict(os.environ, DISPLAY=a.display)
        os.makedirs(a.ausgabe, exist_ok=True)
        self.aktionen = open(os.path.join(a.ausgabe, "aktionen.txt"), "w", encoding="utf-8")
        self.letzte = []
        self.sim = None
        self.kavel = None
        self.fenster = None
        self.devdir = tempfile.mkdtemp(prefix="kaveldev.", dir=os.environ.get("TMPDIR"))
        self.protokoll = os.path.join(os.path.dirname(os.path.abspath(a.programm)), "Protokoll.txt")

    # ---- log ----
    def notiz(self, text):
        zeile = f"{jetzt()} {text}"
        self.aktionen.write(zeile + "\n")
        self.aktionen.flush()
        self.letzte.append(zeile)
        del self.letzte[:-60]

    # ---- X ----
    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def fenster_mit(self, name):
        r = self.xdo("search", "--onlyvisible", "--name", name)
        return [w for w in r.stdout.split() if w]

    def boxen(self):
        """Visible top-level windows other than the main window (message boxes)."""
        r = self.xdo("search", "--onlyvisible", "--name", ".")
        boxen = []
        for w in r.stdout.split():
            if w == self.fenster:
                continue
            name = self.xdo("getwindowname", w).stdout.strip()
            if name and not name.startswith("Kavel"):
                boxen.append((w, name))
        return boxen

    def klick(self, wo):
        x, y = KNOEPFE[wo]
        self.notiz(f"klick {wo} ({x},{y})")
        self.xdo("mousemove", "--window", self.fenster, str(x), str(y), "click", "1")

    def taste(self, name, halten_ms=0):
        if halten_ms <= 0:
            self.notiz(f"taste {name}")
            # The program polls its keys: a key must be down for a moment.
            self.xdo("keydown", "--window", self.fenster, name)
            time.sleep(0.08)
            self.xdo("keyup", "--window", self.fenster, name)
        else:
            self.notiz(f"taste {name} gehalten {halten_ms} ms")
            self.xdo("keydown", "--window", self.fenster, name)
            self.warte(halten_ms / 1000.0)
            self.xdo("keyup", "--window", self.fenster, name)

    # ---- start and end ----
    def starten(self):
        a = self.a
        link = os.path.join(self.devdir, "ttyUSB0")
        simlog = self.simlog = os.path.join(a.ausgabe, "boardsim-log.txt")
        if os.path.exists(simlog):
            os.remove(simlog)
        self.sim = subprocess.Popen([a.sim, "--link", link, "--log", simlog, "--quiet"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(link):
                break
            time.sleep(0.1)
        masch = os.path.join(a.programm, "Dat", "Maschine_1.dat")
        if os.path.exists(masch):
            with open(masch, encoding="utf-8") as f:
                zeilen = f.read().splitlines()
            zeilen = ["Drv:1" if z.startswith("Drv:") else "CmN:ttyUSB0" if z.startswith("CmN:") else z
                      for z in zeilen]
            with open(masch, "w", encoding="utf-8") as f:
                f.write("\n".join(zeilen) + "\n")
        if os.path.exists(self.protokoll):
            os.remove(self.protokoll)
        env = dict(self.env, KAVEL_DEVDIR=self.devdir)
        self.kavel = subprocess.Popen([os.path.join(a.programm, "Kavel"), os.path.abspath(a.projekt)],
                                      cwd=a.programm, env=env, stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(a.ausgabe, "kavel-stderr.txt"), "w"))
        for _ in range(200):
            w = self.fenster_mit("^Kavel")
            if w:
                self.fenster = w[0]
                break
            time.sleep(0.1)
        if not self.fenster:
            raise SystemExit("the program's window did not appear")
        self.xdo("windowmove", self.fenster, "0", "0")
        self.notiz(f"Kavel gestartet, Fenster {self.fenster}, Board {link}")
        # The connection test runs two seconds after the start.
        self.warte(4.0)

    def beenden(self, grund):
        self.notiz(f"ENDE: {grund}")
        a = self.a
        if shutil.which("xwd") and shutil.which("convert"):
            try:
                subprocess.run(f"xwd -root -display {a.display} | convert xwd:- "
                               f"{os.path.join(a.ausgabe, 'bildschirm.png')}", shell=True, timeout=20)
            except Exception:
                pass
        with open(os.path.join(a.ausgabe, "letzte-aktionen.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.letzte) + "\n")
        for p in (self.kavel, self.sim):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        if os.path.exists(self.protokoll):
            shutil.copy(self.protokoll, os.path.join(a.ausgabe, "Protokoll.txt"))
        shutil.rmtree(self.devdir, ignore_errors=True)

    # ---- observation ----
    def link_verloren(self):
        try:
            with open(self.protokoll, encoding="utf-8", errors="replace") as f:
                return "Verbindung unterbrochen" in f.read()
        except OSError:
            return False

    def getrennt(self):
        """The program reset the board and said nothing since (its own stop,
        or a link it ended): the last thing the simulator received."""
        letzte = ""
        try:
            with open(self.simlog, encoding="utf-8", errors="replace") as f:
                for z in f:
                    if z[13:15] == "> ":
                        letzte = z[15:].strip()
        except OSError:
            return False
        return letzte == "byte 133"

    def warte(self, sek):
        """Waits, answering message boxes meanwhile."""
        ende = time.time() + sek
        while True:
            self.boxen_beantworten()
            rest = ende - time.time()
            if rest <= 0:
                return
            time.sleep(min(0.25, rest))

    def boxen_beantworten(self):
        for w, name in self.boxen():
            # Questions are mostly confirmed; now and then declined.
            taste = "Escape" if self.zufall.random() < 0.15 else "Return"
            self.notiz(f"box '{name}' -> {taste}")
            self.xdo("key", "--window", w, taste)
            time.sleep(0.2)

    # ---- the operator ----
    def zufallsaktion(self):
        z = self.zufall.random()
        if z < 0.45:
            self.taste(self.zufall.choice(TASTEN_KURZ))
        elif z < 0.65:
            self.taste(self.zufall.choice(TASTEN_GEHALTEN), self.zufall.randint(200, 2500))
        elif z < 0.97:
            self.klick(self.zufall.choice(KLICKS))
        else:
            self.taste("Escape")

    def lauf(self):
        # After a stop of the program's own (Escape during homing, the
        # emergency stop) the machine button connects again.
        if self.getrennt():
            self.klick("status_maschine")
            self.warte(4.0)
        self.klick("menu_fraesen")
        self.warte(1.0)
        self.klick("referenz")
        self.warte(self.a.referenz_s)
        self.klick("fraesen_alles")
        self.warte(1.0)
        self.klick("auswahl_start")
        self.warte(2.0)
        ende = time.time() + self.a.lauf_s
        while time.time() < ende:
            if self.link_verloren():
                return False
            self.zufallsaktion()
            self.warte(self.zufall.uniform(0.1, 1.5))
        return not self.link_verloren()

    def fahren(self):
        schluss = time.time() + self.a.minuten * 60
        runde = 0
        try:
            self.starten()
            while time.time() < schluss:
                runde += 1
                self.notiz(f"--- Runde {runde}")
                if not self.lauf():
                    self.warte(1.5)
                    self.beenden(f"Verbindung verloren in Runde {runde}")
                    return 1
                if self.kavel.poll() is not None:
                    self.beenden(f"Kavel beendet ({self.kavel.returncode}) in Runde {runde}")
                    return 2
            self.beenden(f"Zeit um nach {runde} Runden, Verbindung gehalten")
            return 0
        except BaseException as e:
            self.beenden(f"abgebrochen: {e!r}")
            raise


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--programm", required=True, help="the installed program folder (dist/sim/Kavel)")
    p.add_argument("--sim", required=True, help="the simulator (build/tools/boardsim/kavel-boardsim)")
    p.add_argument("--projekt", required=True, help="the project to mill")
    p.add_argument("--display", default=os.environ.get("DISPLAY", ":0"))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--minuten", type=float, default=20.0)
    p.add_argument("--lauf-s", type=float, default=40.0, help="seconds of random actions per run")
    p.add_argument("--referenz-s", type=float, default=8.0, help="seconds the homing takes")
    p.add_argument("--ausgabe", required=True, help="folder for the logs")
    a = p.parse_args()
    a.programm = os.path.abspath(a.programm)
    a.sim = os.path.abspath(a.sim)
    a.projekt = os.path.abspath(a.projekt)
    if not shutil.which("xdotool"):
        raise SystemExit("xdotool is missing (Debian package xdotool)")

    # Stopped from outside (also in the background, where SIGINT is ignored):
    # the logs are still saved and program and simulator ended.
    def beenden(nr, _):
        raise KeyboardInterrupt(f"signal {nr}")

    signal.signal(signal.SIGTERM, beenden)
    sys.exit(Fahrer(a).fahren())


if __name__ == "__main__":
    main()

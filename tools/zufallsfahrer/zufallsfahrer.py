#!/usr/bin/env python3
"""Seeded random operator for Kavel on the board simulator.

Starts the board simulator on a pseudo-terminal (with its timestamped log)
and the installed program on an X display with a copy of a project, and
plays an operator in rounds. Every round starts a run for real: the milling
menu, homing ("Referenz"), "Fräsen Alles", the selection's start, then on
the tool panel the length measurement ("Automatisch") and "Fräsen Start"
(again at every tool change of the run). While the run owns the machine it
reaches, at random, every control of the run state: the position panel's
"Pause", "Weiter" and "Abbrechen" (the pause button while paused), the
overrides (keypad +, -, *, /, minus), F1-F4, Escape, Return, the hold key
(Insert, also held down) and cycle start (Delete), arrows and keypad, the
machine button, "Zurück", the error button, the settings icon (its menu
closed with Escape or an entry picked: a language, a keypad), the help
icon, Info, the view, "Speichern", the main menu, Ctrl+Z, Ctrl+S, and the
close with Alt+F4 answered "Nein" and now and then "Ja" (then the program
is started again). Message boxes are answered after a moment of reading
(up to six seconds), mostly with their first button ("Ja", "OK"), at
random with Escape. Some runs are left to their end (--bis-zum-ende); the
others are paused and cancelled after at most --lauf-s seconds.

With --laser the project is laser.Kavel (two laser tools, so a run changes
the laser once) and the machine file is set for a laser started by mouse:
the tool panel is the same (the laser's length is measured as a cutter's),
the run's panel reads "Lasern", and the hold keys park the run instead of
holding it.

After every round it checks the board's log (logpruefung.py): spindle,
coolant or a laser's power off while the board moves (each line judged
when the board carries it out; a laser's on and off lines act in the order
of its moves); a reset or connection test
during a run; a position after an abort other than the retract; a position
beyond the travel (from the program's machine file); the board idle in the
work with the spindle on for longer than the answer limit (3 s). The run's
times come from the screen: the main menu's "Maschine" stands grey while a
run owns the machine. At the end it closes the program as a user does
(Alt+F4, a question answered "Ja"), waits for it to end and then stops the
simulator.

It leaves in the output folder: the actions with their times (aktionen.txt),
the simulator's log (boardsim-log.txt), the program's run log
(Protokoll-N.txt for its N-th start), every violation with the seed, the
actions before it and the board's lines around it (verstoesse.txt), the
runs' times as the screen showed them (laeufe.txt), the figures
(zahlen.txt) and a screenshot at the end. Exit status 0 when no
violation was found, 1 when one was (or the program did not come up).

The same seed gives the same choices; the timing of program and board is
not replayed exactly.

A milling and a laser run of 20 minutes side by side, each with a program
folder, a display and an output folder of its own (the program takes its
single-instance lock in its program folder), from the repository after a
build:

    Xvfb :64 -screen 0 1400x1000x24 &  DISPLAY=:64 openbox &
    Xvfb :65 -screen 0 1400x1000x24 &  DISPLAY=:65 openbox &
    cmake --build build --target Kavel kavel-boardsim
    make install DIST=/tmp/fahrt-fraesen/dist && make install DIST=/tmp/fahrt-laser/dist
    TMPDIR=$(mktemp -d) tools/zufallsfahrer/zufallsfahrer.py \\
        --programm /tmp/fahrt-fraesen/dist/Kavel --sim build/tools/boardsim/kavel-boardsim \\
        --display :64 --minuten 20 --seed 1 --ausgabe /tmp/fahrt-fraesen/out &
    TMPDIR=$(mktemp -d) tools/zufallsfahrer/zufallsfahrer.py --laser --versatz 2000,-2000 \\
        --programm /tmp/fahrt-laser/dist/Kavel --sim build/tools/boardsim/kavel-boardsim \\
        --display :65 --minuten 20 --seed 1 --ausgabe /tmp/fahrt-laser/out &
    wait; cat /tmp/fahrt-fraesen/out/zahlen.txt /tmp/fahrt-laser/out/zahlen.txt

Each prints its figures (zahlen.txt) at its end; the counts under
"violations" are what the closing note gives, and verstoesse.txt shows each
one with the actions before it and the board's lines around it.

Needs, besides python3: an X display of 1400x1000 or more with a window
manager (Alt+F4 is the window manager's key; openbox does), xdotool and
ImageMagick's import (Debian packages xdotool and imagemagick, installed by
scripts/install-deps.sh) for reading the screen; the screen is read by the
German captions. The program folder's machine file (Dat/Maschine_1.dat) is
set to the board's driver, the simulator's port and a start by mouse
(FSM:0; with --laser also LSM:0 and the laser's spot). The project is
copied into the output folder, so "Speichern" never writes the original.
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

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import logpruefung  # noqa: E402

# Window coordinates (inside the main window) of the controls; measured on
# screenshots of the program in its first size.
KNOEPFE = {
    "menu_datei": (37, 14),
    "menu_bearbeiten": (107, 14),
    "menu_spezial": (177, 14),
    "menu_fraesen": (317, 14),
    "menu_maschine": (457, 14),
    "hilfe": (563, 15),
    "info": (601, 14),
    "ansicht": (651, 14),
    "speichern": (711, 14),
    "einstellungen": (761, 14),
    "referenz": (67, 89),
    "fraesen_alles": (67, 168),
    "auswahl_start": (67, 520),
    "wkz_eingabe": (56, 350),
    "wkz_automatisch": (70, 413),
    "wkz_start": (68, 520),
    "wkz_abbruch": (68, 551),
    "pos_weiter": (68, 521),
    "pos_pause": (68, 551),
    "status_zurueck": (43, 666),
    "status_fehler": (115, 666),
    "status_x": (210, 666),
    "status_pfad_zurueck": (434, 666),
    "status_pfad_vor": (455, 666),
    "status_maschine": (517, 666),
    "ansicht_mitte": (450, 350),
    "ansicht_rand": (700, 600),
}

# Rectangles (x0, y0, x1, y1) whose dark pixels tell a state: the text of
# "Maschine" (grey while a run owns the machine), the first letters of
# "Automatisch" and "Fräsen Start" on the tool panel (the position panel has
# nothing there), the first letters of "Fräsen Alles" (grey until homed),
# the first letter of "Abbrechen", the pause button's caption while paused
# ("Pause" is narrower).
BEREICH = {
    "menu_maschine": (428, 6, 490, 22),
    "wkz_automatisch": (36, 407, 46, 420),
    "wkz_start": (36, 514, 46, 528),
    "fraesen_alles": (30, 162, 44, 176),
    "pos_abbrechen": (38, 545, 48, 558),
}

# The yellow field above "Weiter": "CYCLE HOLD" (or "PAUSIERT").
GEHALTEN = (20, 465)

# The entries of the settings menu.
EINSTELLUNGEN = {"Deutsch": (800, 24), "English": (800, 46), "Nur Tastatur": (800, 70), "Keypad": (800, 93)}

# What the operator does while a run owns the machine, by kind. Each entry:
# (kind, weight, what); what is ("klick", button), ("taste", key),
# ("halten", key) or a special action.
LAUF_AKTIONEN = [
    ("pause", 6, ("klick", "pos_pause")),
    ("weiter", 5, ("klick", "pos_weiter")),
    ("override", 8, ("taste", ["KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "minus"])),
    ("f-taste", 6, ("taste", ["F1", "F2", "F3", "F4"])),
    ("f-taste", 2, ("halten", ["F1", "F2", "F3", "F4"])),
    ("escape", 3, ("taste", ["Escape"])),
    ("return", 2, ("taste", ["Return", "KP_Enter"])),
    ("haltetaste", 4, ("taste", ["Insert"])),
    ("haltetaste", 3, ("halten", ["Insert"])),
    ("zyklusstart", 3, ("taste", ["Delete"])),
    ("fahrtaste", 4, ("taste", ["Up", "Down", "Left", "Right", "Prior", "Next", "KP_1", "KP_5", "KP_9", "Home"])),
    ("fahrtaste", 2, ("halten", ["Up", "Left", "KP_0", "Next"])),
    ("maschine", 3, ("klick", "status_maschine")),
    ("zurueck", 3, ("klick", "status_zurueck")),
    ("fehler", 3, ("klick", "status_fehler")),
    ("einstellungen", 3, ("einstellungen",)),
    ("hilfe", 3, ("klick", "hilfe")),
    ("info", 2, ("klick", "info")),
    ("ansicht", 2, ("klick", "ansicht")),
    ("speichern", 3, ("klick", "speichern")),
    ("hauptmenu", 3, ("klick", ["menu_datei", "menu_bearbeiten", "menu_spezial", "menu_fraesen", "menu_maschine"])),
    ("statusleiste", 2, ("klick", ["status_x", "status_pfad_zurueck", "status_pfad_vor", "ansicht_mitte",
                                   "ansicht_rand"])),
    ("strg-z", 3, ("taste", ["ctrl+z"])),
    ("strg-s", 3, ("taste", ["ctrl+s"])),
    ("schliessen-nein", 3, ("schliessen", False)),
    ("schliessen-ja", 1, ("schliessen", True)),
]
ARTEN = sorted({a[0] for a in LAUF_AKTIONEN} | {"werkzeug-start", "werkzeug-messen", "abbrechen"})


def maschinen_werte(laser, versatz=None):
    """The keys of the machine file the driver sets: the board, its link
    and a start by mouse ("Fräsen Start"); for a laser project also the
    laser's start by mouse ("Laser Start") and a laser spot of 0.2 mm (its
    tools' width), and with versatz the laser's "Offset XY zur Spindel"
    (X and Y in micrometres; the machine page takes up to 2 mm either way)."""
    werte = {"Drv": "1", "CmN": "ttyUSB0", "FSM": "0"}
    if laser:
        werte.update({"LSM": "0", "M2_LPX": "200", "M2_LPY": "200"})
        if versatz:
            werte.update({"M2_OfX": str(versatz[0]), "M2_OfY": str(versatz[1])})
    return werte


def jetzt():
    return datetime.datetime.now(datetime.timezone.utc).strftime("%H:%M:%S.%f")[:-3]


def sekunden_jetzt():
    return logpruefung.zeit(jetzt())


class Bild:
    """A screenshot of one window (binary PPM), read pixel by pixel."""

    def __init__(self, daten):
        # P6, width, height, maximum, one blank, then RGB; comment lines
        # (the window's name) may stand between the numbers.
        pos, werte = 0, []
        while len(werte) < 4:
            while daten[pos:pos + 1].isspace():
                pos += 1
            if daten[pos:pos + 1] == b"#":
                pos = daten.index(b"\n", pos) + 1
                continue
            ende = pos
            while not daten[ende:ende + 1].isspace():
                ende += 1
            werte.append(daten[pos:ende])
            pos = ende
        self.breite, self.hoehe = int(werte[1]), int(werte[2])
        self.pixel = daten[pos + 1:]

    def hell(self, x, y):
        if not (0 <= x < self.breite and 0 <= y < self.hoehe):
            return 255
        i = 3 * (y * self.breite + x)
        return sum(self.pixel[i:i + 3]) // 3

    def gelb(self, x, y):
        if not (0 <= x < self.breite and 0 <= y < self.hoehe):
            return False
        i = 3 * (y * self.breite + x)
        r, g, b = self.pixel[i:i + 3]
        return r > 200 and g > 200 and b < 80

    def dunkel(self, x0, y0, x1, y1, grenze=90):
        """Whether any pixel of the rectangle is dark (black text or the
        black frame of an enabled button; disabled ones are grey)."""
        return any(self.hell(x, y) < grenze for y in range(y0, y1) for x in range(x0, x1))

    def knoepfe(self):
        """The buttons of a message box, left to right, as their centres: the
        lowest row of frame lines at least 30 pixels long."""
        for y in range(self.hoehe - 1, self.hoehe // 3, -1):
            laeufe, anfang = [], None
            for x in range(self.breite + 1):
                grau = x < self.breite and self.hell(x, y) < 200
                if grau and anfang is None:
                    anfang = x
                elif not grau and anfang is not None:
                    if x - anfang >= 30:
                        laeufe.append((anfang, x))
                    anfang = None
            if laeufe:
                return [((a + e) // 2, y - 10) for a, e in laeufe]
        return []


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
        self.projekt = os.path.join(a.ausgabe, os.path.basename(a.projekt))
        shutil.copy(a.projekt, self.projekt)
        self.maschine = os.path.join(a.programm, "Dat", "Maschine_1.dat")
        # Runs as the screen showed them: [start, last time seen running].
        self.laeufe = []
        self.lauf_seit = None
        self.zahlen = {"runden": 0, "laeufe": 0, "programmstarts": 0}
        self.erreicht = {k: 0 for k in ARTEN}
        self.verstoesse = []
        self.gemeldet = set()
        self.englisch = False
        self.schonen = False
        self.schluss = time.time()
        self.aktionen_zeit = []  # (seconds of the day, text)

    # ---- log ----
    def notiz(self, text):
        z = jetzt()
        zeile = f"{z} {text}"
        self.aktionen.write(zeile + "\n")
        self.aktionen.flush()
        self.aktionen_zeit.append((logpruefung.zeit(z), text))
        self.letzte.append(zeile)
        del self.letzte[:-60]

    # ---- X ----
    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def fenster_mit(self, name):
        r = self.xdo("search", "--onlyvisible", "--name", name)
        return [w for w in r.stdout.split() if w]

    def boxen(self):
        """Visible top-level windows of the program other than the main
        window (message boxes, help and info windows)."""
        if not self.kavel or self.kavel.poll() is not None:
            return []
        r = self.xdo("search", "--onlyvisible", "--pid", str(self.kavel.pid))
        boxen = []
        for w in r.stdout.split():
            if w == self.fenster:
                continue
            name = self.xdo("getwindowname", w).stdout.strip()
            if name:
                boxen.append((w, name))
        return boxen

    def bild(self, fenster=None):
        try:
            r = subprocess.run(["import", "-window", str(fenster or self.fenster), "-display", self.a.display,
                                "-depth", "8", "ppm:-"], capture_output=True, timeout=20)
            if r.returncode == 0 and r.stdout.startswith(b"P6"):
                return Bild(r.stdout)
        except (subprocess.TimeoutExpired, ValueError, IndexError):
            pass
        return None

    def aktivieren(self, w=None):
        self.xdo("windowactivate", "--sync", w or self.fenster)

    def klick(self, wo):
        x, y = KNOEPFE[wo]
        self.notiz(f"klick {wo} ({x},{y})")
        self.xdo("mousemove", "--window", self.fenster, str(x), str(y), "click", "1")

    def taste(self, name, halten_ms=0):
        # Keys go to the window that has the focus, as from a keyboard.
        if not self.boxen():
            self.aktivieren()
        if halten_ms <= 0:
            self.notiz(f"taste {name}")
            # The program polls its keys: a key must be down for a moment.
            self.xdo("keydown", name)
            time.sleep(0.08)
            self.xdo("keyup", name)
        else:
            self.notiz(f"taste {name} gehalten {halten_ms} ms")
            self.xdo("keydown", name)
            self.warte(halten_ms / 1000.0, antworten=False)
            self.xdo("keyup", name)

    # ---- the screen ----
    def lauf_aktiv(self, b=None):
        """True while a run owns the machine: the main menu's "Maschine"
        button stands grey (disabled); None when the screen was not read."""
        b = b or self.bild()
        if not b:
            return None
        return not b.dunkel(*BEREICH["menu_maschine"])

    def werkzeugfeld_da(self, b=None):
        """The tool panel waits for the operator: "Automatisch" and "Fräsen
        Start" stand where the position panel has neither."""
        b = b or self.bild()
        return bool(b) and b.dunkel(*BEREICH["wkz_automatisch"]) and b.dunkel(*BEREICH["wkz_start"])

    def pausiert(self, b=None):
        """The run is paused: the pause button reads "Abbrechen"."""
        b = b or self.bild()
        return bool(b) and b.dunkel(*BEREICH["pos_abbrechen"])

    def homing_fertig(self, b=None):
        """"Fräsen Alles" is enabled once the machine is homed."""
        b = b or self.bild()
        return bool(b) and b.dunkel(*BEREICH["fraesen_alles"])

    def beobachten(self):
        """Notes the run's times; True while a run is active."""
        if not self.kavel or self.kavel.poll() is not None:
            aktiv = False
        else:
            aktiv = self.lauf_aktiv()
            if aktiv is None:
                return self.lauf_seit is not None
        t = sekunden_jetzt()
        if aktiv:
            if self.lauf_seit is None:
                self.lauf_seit = t
                self.laeufe.append([t, t])
                self.zahlen["laeufe"] += 1
                self.notiz("LAUF beginnt")
            else:
                self.laeufe[-1][1] = t
        elif self.lauf_seit is not None:
            self.lauf_seit = None
            self.notiz("LAUF zu Ende")
        return bool(aktiv)

    # ---- start and end ----
    def sim_starten(self):
        a = self.a
        link = os.path.join(self.devdir, "ttyUSB0")
        self.simlog = os.path.join(a.ausgabe, "boardsim-log.txt")
        if os.path.exists(self.simlog):
            os.remove(self.simlog)
        self.sim = subprocess.Popen([a.sim, "--link", link, "--log", self.simlog, "--quiet",
                                     "--speed", str(a.tempo)],
                                    stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(link):
                break
            time.sleep(0.1)
        os.makedirs(os.path.dirname(self.maschine), exist_ok=True)
        zeilen = []
        if os.path.exists(self.maschine):
            with open(self.maschine, encoding="utf-8") as f:
                zeilen = f.read().splitlines()
        if not any(z.startswith("Drv:") for z in zeilen):
            zeilen = ["Kavel_Maschine:---", "Nam:Simulator", "END----:---"]
        for schluessel, wert in maschinen_werte(a.laser, a.versatz).items():
            neu = f"{schluessel}:{wert}"
            if any(z.startswith(schluessel + ":") for z in zeilen):
                zeilen = [neu if z.startswith(schluessel + ":") else z for z in zeilen]
            else:
                zeilen.insert(1, neu)
        with open(self.maschine, "w", encoding="utf-8") as f:
            f.write("\n".join(zeilen) + "\n")
        self.notiz(f"Simulator auf {link}")

    def protokoll_sichern(self):
        """The run log of the program that has ended, kept per start."""
        if os.path.exists(self.protokoll):
            shutil.move(self.protokoll, os.path.join(self.a.ausgabe, f"Protokoll-{self.zahlen['programmstarts']}.txt"))

    def kavel_starten(self):
        a = self.a
        self.protokoll_sichern()
        env = dict(self.env, KAVEL_DEVDIR=self.devdir)
        self.fenster = None
        self.kavel = subprocess.Popen([os.path.join(a.programm, "Kavel"), self.projekt],
                                      cwd=a.programm, env=env, stdout=subprocess.DEVNULL,
                                      stderr=open(os.path.join(a.ausgabe, "kavel-stderr.txt"), "a"))
        self.zahlen["programmstarts"] += 1
        for _ in range(300):
            w = self.fenster_mit("^Kavel")
            if w:
                self.fenster = w[0]
                break
            time.sleep(0.1)
        if not self.fenster:
            raise SystemExit("the program's window did not appear")
        self.xdo("windowmove", self.fenster, "0", "0")
        self.notiz(f"Kavel gestartet (pid {self.kavel.pid}), Fenster {self.fenster}")
        # The connection test runs two seconds after the start.
        self.warte(4.0)

    def kavel_schliessen(self, ja=True, warten_s=60):
        """Alt+F4 as a user gives it; its question is answered "Ja" (ja) or
        "Nein" (Escape), any later box confirmed. True when the program has
        ended."""
        if self.boxen():
            self.boxen_beantworten()
        self.aktivieren()
        self.notiz("taste alt+F4")
        self.xdo("key", "alt+F4")
        ende = time.time() + warten_s
        gefragt = False
        while time.time() < ende:
            if self.kavel.poll() is not None:
                self.notiz(f"Kavel beendet ({self.kavel.returncode})")
                self.beobachten()
                return True
            boxen = self.boxen()
            if boxen:
                if not gefragt:
                    self.lesen()
                    boxen = self.boxen()
                for w, name in boxen:
                    if ja and not gefragt and self.lauf_seit is not None:
                        # The run ends with the program: what follows the
                        # answer is the close's park and stop.
                        self.laeufe[-1][1] = sekunden_jetzt()
                        self.lauf_seit = None
                        self.notiz("LAUF endet mit dem Programm")
                    self.antworten(w, name, ja or gefragt)
                gefragt = True
                if not ja:
                    self.warte(0.5, antworten=False)
                    return self.kavel.poll() is not None
            elif not ja and time.time() > ende - warten_s + 3:
                # No question came (nothing to ask) and the program is gone
                # or stays: either way the answer "Nein" was not needed.
                return self.kavel.poll() is not None
            time.sleep(0.2)
        return self.kavel.poll() is not None

    def beenden(self, grund):
        self.notiz(f"ENDE: {grund}")
        a = self.a
        try:
            subprocess.run(["import", "-window", "root", "-display", a.display,
                            os.path.join(a.ausgabe, "bildschirm.png")], timeout=20)
        except Exception:
            pass
        if self.kavel and self.kavel.poll() is None:
            if not self.kavel_schliessen(ja=True, warten_s=60):
                self.notiz("Kavel endet nicht auf Alt+F4: SIGKILL")
                self.kavel.kill()
                self.kavel.wait()
        self.pruefen()
        if self.sim and self.sim.poll() is None:
            try:
                self.sim.stdin.write(b"quit\n")
                self.sim.stdin.flush()
                self.sim.wait(10)
            except (OSError, subprocess.TimeoutExpired):
                self.sim.terminate()
                self.sim.wait(10)
        self.protokoll_sichern()
        shutil.rmtree(self.devdir, ignore_errors=True)
        self.figuren_schreiben(grund)

    # ---- message boxes ----
    def lesen(self):
        """An operator reads a box before answering: mostly briefly, now and
        then for a while."""
        self.warte(self.zufall.choice([0.3, 0.5, 0.8, 1.2, 2.0, 4.5, 6.0]), antworten=False)

    def antworten(self, w, name, ja):
        """Answers a box: "Ja"/OK with its first button, "Nein" with Escape."""
        taste = "Return" if ja else "Escape"
        if ja and name.strip() in ("Hilfe", "Help", "Info"):
            taste = "Escape"
        self.notiz(f"box '{name}' -> {taste}")
        self.aktivieren(w)
        if ja:
            self.ja_klicken(w)
        else:
            self.xdo("key", taste)
        time.sleep(0.2)

    def ja_klicken(self, w):
        """The box's accepting button ("Ja", "OK"): its buttons stand in its
        last row, the accepting one on the left."""
        b = self.bild(w)
        knoepfe = b.knoepfe() if b else []
        if not knoepfe:
            self.xdo("key", "Return")
            return
        x, y = knoepfe[0]
        self.xdo("mousemove", "--window", w, str(x), str(y), "click", "1")

    def warte(self, sek, antworten=True):
        """Waits, answering boxes meanwhile and watching the run."""
        ende = time.time() + sek
        while True:
            if antworten:
                self.boxen_beantworten()
            self.beobachten()
            rest = ende - time.time()
            if rest <= 0:
                return
            time.sleep(min(0.25, rest))

    def boxen_beantworten(self):
        boxen = self.boxen()
        if not boxen:
            return
        self.lesen()
        for w, name in self.boxen():
            self.antworten(w, name, self.zufall.random() >= 0.15)

    # ---- the operator ----
    def getrennt(self):
        """The program reset the board and said nothing since: the last
        thing the simulator received."""
        letzte = ""
        try:
            with open(self.simlog, encoding="utf-8", errors="replace") as f:
                for z in f:
                    if z[13:15] == "> ":
                        letzte = z[15:].strip()
        except OSError:
            return False
        return letzte == "byte 133"

    def einstellungen(self, eintrag=None):
        """The settings icon: its menu (right of the icon: "Deutsch",
        "English", and the two keypads) closed with Escape or an entry
        picked."""
        self.klick("einstellungen")
        self.warte(0.4, antworten=False)
        if eintrag is None and self.zufall.random() < 0.4:
            self.taste("Escape")
            return
        if eintrag is None:
            eintrag = self.zufall.choice(list(EINSTELLUNGEN))
        x, y = EINSTELLUNGEN[eintrag]
        self.notiz(f"einstellungen: {eintrag}")
        self.xdo("mousemove", "--window", self.fenster, str(x), str(y), "click", "1")
        if eintrag == "English":
            self.englisch = True
        elif eintrag == "Deutsch":
            self.englisch = False
        self.warte(0.4)

    def lauf_aktion(self):
        """One action of the run state; False when the program has ended
        on it (closed with "Ja")."""
        arten = [a for a in LAUF_AKTIONEN if a[1] > 0]
        art, _, was = self.zufall.choices(arten, weights=[a[1] for a in arten])[0]
        if was[0] == "klick":
            ziel = was[1] if isinstance(was[1], str) else self.zufall.choice(was[1])
            if art == "pause" and self.pausiert():
                art = "abbrechen"
                if self.schonen:
                    # A run meant to reach its end goes on instead.
                    art, ziel = "weiter", "pos_weiter"
            self.klick(ziel)
        elif was[0] == "taste":
            self.taste(self.zufall.choice(was[1]))
        elif was[0] == "halten":
            self.taste(self.zufall.choice(was[1]), self.zufall.randint(200, 2500))
        elif was[0] == "einstellungen":
            self.einstellungen()
        elif was[0] == "schliessen":
            ja = was[1]
            if ja and self.schonen:
                ja = False
                art = "schliessen-nein"
            self.erreicht[art] += 1
            if self.kavel_schliessen(ja=ja, warten_s=60 if ja else 8):
                return False
            return True
        self.erreicht[art] += 1
        return True

    def runde(self):
        """One round: a run started for real and played with."""
        if self.getrennt():
            self.klick("status_maschine")
            self.warte(4.0)
        self.aktivieren()
        if self.englisch:
            # The screen is read by the German captions.
            self.einstellungen("Deutsch")
        self.klick("menu_fraesen")
        self.warte(1.0)
        self.klick("referenz")
        ende = time.time() + self.a.referenz_s
        self.warte(1.0)
        while time.time() < ende and not self.homing_fertig():
            self.warte(0.5)
        self.klick("fraesen_alles")
        self.warte(1.0)
        self.klick("auswahl_start")
        self.warte(1.5)
        if not self.beobachten():
            self.notiz("kein Lauf begonnen")
            return
        # Some runs go to their end, the others are cancelled after a while.
        self.schonen = self.zufall.random() < self.a.bis_zum_ende
        if self.schonen:
            dauer = self.a.lauf_max_s
        else:
            dauer = self.zufall.uniform(10, self.a.lauf_s)
        self.notiz(f"Lauf fuer hoechstens {dauer:.0f} s")
        # The driver's own end comes before the run's.
        lauf_ende = min(time.time() + dauer, self.schluss)
        abgebrochen = 0.0  # when the last cancel was given
        while self.kavel.poll() is None and self.beobachten():
            b = self.bild()
            ueberzeit = time.time() > lauf_ende
            if ueberzeit and time.time() < abgebrochen + 20:
                # A cancel is under way (the park, the question, the retract).
                self.warte(1.0)
                continue
            if b and self.werkzeugfeld_da(b):
                if ueberzeit:
                    self.notiz("Zeit des Laufs um: Abbrechen am Werkzeugfeld")
                    self.klick("wkz_abbruch")
                    self.erreicht["abbrechen"] += 1
                    abgebrochen = time.time()
                    self.warte(2.0)
                    continue
                # The run waits for its tool: now and then something else
                # first, then measure it and start.
                if self.zufall.random() < 0.3:
                    if not self.lauf_aktion():
                        return
                    self.warte(self.zufall.uniform(0.1, 1.0))
                    continue
                if self.zufall.random() < 0.8:
                    self.klick("wkz_automatisch")
                    self.erreicht["werkzeug-messen"] += 1
                    self.warte(self.a.messen_s)
                self.klick("wkz_start")
                self.erreicht["werkzeug-start"] += 1
                self.warte(1.5)
                continue
            if ueberzeit:
                # Long enough: paused and cancelled (again, when a question
                # was declined).
                self.notiz("Zeit des Laufs um: Pause, Abbrechen")
                if b and b.gelb(*GEHALTEN) and not self.pausiert(b):
                    # "CYCLE HOLD": the pause button does nothing in a hold of
                    # the board; the cycle start lets the run go on first.
                    self.taste("Delete")
                    self.erreicht["zyklusstart"] += 1
                    self.warte(1.0)
                if not self.pausiert():
                    self.klick("pos_pause")
                    self.erreicht["pause"] += 1
                    self.warte(2.0)
                self.klick("pos_pause")
                self.erreicht["abbrechen"] += 1
                abgebrochen = time.time()
                self.warte(2.0)
                continue
            if not self.lauf_aktion():
                return
            self.warte(self.zufall.uniform(0.1, 1.5))
        self.warte(1.0)

    def pruefen(self):
        """Checks the board's log; notes every violation not noted before."""
        try:
            with open(self.simlog, encoding="utf-8", errors="replace") as f:
                zeilen = f.readlines()
        except OSError:
            return
        weg = logpruefung.weg_lesen(self.maschine)
        funde = logpruefung.pruefen(zeilen, [tuple(l) for l in self.laeufe], weg, self.a.grenze_s)
        for v in funde:
            schluessel = (v.art, v.nr)
            if schluessel in self.gemeldet:
                continue
            self.gemeldet.add(schluessel)
            vorher = [f"{logpruefung.zeit_text(t)} {text}" for t, text in self.aktionen_zeit
                      if v.t - 20 <= t <= v.bis_t + 0.5]
            self.verstoesse.append((v, vorher, logpruefung.auszug(zeilen, v)))
            self.notiz(f"VERSTOSS {v.art} um {logpruefung.zeit_text(v.t)}: {v.text}")
            with open(os.path.join(self.a.ausgabe, "verstoesse.txt"), "a", encoding="utf-8") as f:
                f.write(f"=== {v.art} at {logpruefung.zeit_text(v.t)} (seed {self.a.seed},"
                        f" round {self.zahlen['runden']}): {v.text}\n")
                f.write("--- the operator's actions before it:\n")
                f.write("\n".join(vorher) + "\n")
                f.write("--- the board's log around it:\n")
                f.write("\n".join(logpruefung.auszug(zeilen, v)) + "\n\n")

    def figuren_schreiben(self, grund):
        arten = {}
        for v, _, _ in self.verstoesse:
            arten[v.art] = arten.get(v.art, 0) + 1
        try:
            with open(self.simlog, encoding="utf-8", errors="replace") as f:
                schnitt = logpruefung.laeufe_mit_schnitt(f.readlines(), [tuple(l) for l in self.laeufe])
        except OSError:
            schnitt = 0
        zeilen = [f"seed {self.a.seed}", f"end: {grund}"]
        zeilen += [f"{k}: {v}" for k, v in self.zahlen.items()]
        zeilen.append(f"runs that cut (spindle on and a feed move): {schnitt}")
        zeilen.append("controls reached during runs:")
        zeilen += [f"  {k}: {self.erreicht[k]}" for k in ARTEN]
        zeilen.append("violations:")
        zeilen += [f"  {k}: {arten.get(k, 0)}" for k in logpruefung.ARTEN]
        with open(os.path.join(self.a.ausgabe, "laeufe.txt"), "w", encoding="utf-8") as f:
            f.write("".join(f"{logpruefung.zeit_text(a)} {logpruefung.zeit_text(e)}\n" for a, e in self.laeufe))
        with open(os.path.join(self.a.ausgabe, "zahlen.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(zeilen) + "\n")
        print("\n".join(zeilen))

    def fahren(self):
        self.schluss = time.time() + self.a.minuten * 60
        try:
            self.sim_starten()
            self.kavel_starten()
            while time.time() < self.schluss:
                self.zahlen["runden"] += 1
                self.notiz(f"--- Runde {self.zahlen['runden']}")
                self.runde()
                self.pruefen()
                if self.kavel.poll() is not None:
                    self.notiz(f"Kavel beendet ({self.kavel.returncode}): neu gestartet")
                    self.kavel_starten()
            self.beenden(f"time up after {self.zahlen['runden']} rounds")
        except BaseException as e:
            self.beenden(f"abgebrochen: {e!r}")
            raise
        return 1 if self.verstoesse else 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--programm", required=True, help="the installed program folder (dist/sim/Kavel)")
    p.add_argument("--sim", required=True, help="the simulator (build/tools/boardsim/kavel-boardsim)")
    p.add_argument("--laser", action="store_true",
                   help="a laser run: the project laser.Kavel (two laser tools) unless --projekt names one, and"
                        " the machine file set for a laser started by mouse")
    p.add_argument("--projekt", help="the project to mill (copied into --ausgabe); by default fahrt.Kavel"
                                     " (laser.Kavel with --laser) beside this script")
    p.add_argument("--versatz", help="with --laser: the laser's offset to the spindle as X,Y in micrometres"
                                     " (each -2000 .. 2000), written into the machine file")
    p.add_argument("--display", default=os.environ.get("DISPLAY", ":0"))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--minuten", type=float, default=20.0)
    p.add_argument("--lauf-s", type=float, default=60.0,
                   help="at most this many seconds of random actions in a run that is cancelled")
    p.add_argument("--lauf-max-s", type=float, default=400.0, help="a run left to its end is cancelled after this")
    p.add_argument("--bis-zum-ende", type=float, default=0.3, help="the share of runs left to their end")
    p.add_argument("--referenz-s", type=float, default=40.0, help="at most this long for the homing")
    p.add_argument("--messen-s", type=float, default=5.0, help="seconds a length measurement takes")
    p.add_argument("--tempo", type=float, default=6.0, help="the simulator's --speed")
    p.add_argument("--grenze-s", type=float, default=3.0, help="the answer limit in seconds")
    p.add_argument("--ausgabe", required=True, help="folder for the logs")
    a = p.parse_args()
    if a.versatz:
        try:
            a.versatz = [int(v) for v in a.versatz.split(",")]
        except ValueError:
            a.versatz = []
        if len(a.versatz) != 2 or not a.laser or any(abs(v) > 2000 for v in a.versatz):
            p.error("--versatz takes X,Y in micrometres, each -2000 .. 2000, and goes with --laser")
    a.programm = os.path.abspath(a.programm)
    a.sim = os.path.abspath(a.sim)
    hier = os.path.dirname(os.path.abspath(__file__))
    a.projekt = os.path.abspath(a.projekt or os.path.join(hier, "laser.Kavel" if a.laser else "fahrt.Kavel"))
    a.ausgabe = os.path.abspath(a.ausgabe)
    for prog, paket in (("xdotool", "xdotool"), ("import", "imagemagick")):
        if not shutil.which(prog):
            raise SystemExit(f"{prog} is missing (Debian package {paket})")

    # Stopped from outside (also in the background, where SIGINT is ignored):
    # the program is closed, the logs kept and the simulator ended.
    def beenden(nr, _):
        raise KeyboardInterrupt(f"signal {nr}")

    signal.signal(signal.SIGTERM, beenden)
    sys.exit(Fahrer(a).fahren())


if __name__ == "__main__":
    main()

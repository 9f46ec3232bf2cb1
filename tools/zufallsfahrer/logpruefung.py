"""Reads the board simulator's log (--log) and names what a run must never do
to the machine.

The log has one line per event, the wall-clock time in UTC first:

    10:31:04.972 > byte 132          a real-time byte the board received
    10:31:04.980 > %X12.5Y3F20       a line the board received
    10:31:04.981 = %X13 (waits ...)  a received line that waits for a planner slot
    10:31:05.102 = %X13 (carried out)
    10:31:05.230 < /R                what the board sent

The runs are given as times (the random operator sees them on the screen:
the main menu is disabled while a run owns the machine). A violation is one
of

    aus-bei-fahrt    spindle (>P0; on a laser machine the laser's power) or
                     coolant (>K0) switched off while the board reports motion
    reset-im-lauf    byte 133 (reset) during a run
    test-im-lauf     a connection test (? or $$) during a run
    nach-abbruch     after an abort (byte 130) in a run, a position other than
                     the retract: Z straight up, then travel at the top
    ueber-weg        a position outside an axis' travel (0 .. travel, from
                     the machine file)
    steht-im-schnitt the board idle (/I) in the work with the spindle on for
                     longer than the answer limit

Every line is judged by when it acts on the board, not when it was sent: a
line that waits for a planner slot acts once it is carried out. The laser's
on and off lines (>E, >A) go into the board's motion queue and act in the
order of the moves: a laser off sent during a path's last segment switches
the beam off once that segment has ended, never while a move executes, so
it is no violation whenever it was sent. What switches a laser off at once
is its power line, >P0, judged as the spindle's.

Z's top is the board's coordinate 0 (the board homes Z there); positions go
from 0 to the travel on every axis, Z downwards. The tool counts as in the
work below the deepest Z at which a rapid move of X or Y was sent (the
program travels only above the work; before any, below the top).
"""
import re

ZEILE = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d\d\d) ([<>=]) (.*)$")
ACHSE = re.compile(r"([XYZ])(-?\d*\.?\d*)")
ARTEN = ["aus-bei-fahrt", "reset-im-lauf", "test-im-lauf", "nach-abbruch", "ueber-weg", "steht-im-schnitt"]

# Below the travel plane by more than this (mm), the tool is in the work.
TIEF_AB = 0.05
EPS = 0.0005


def zeit(text):
    """Seconds of the day of 'HH:MM:SS.mmm'."""
    h, m, s = text.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def zeit_text(t):
    t = t % 86400
    return "%02d:%02d:%06.3f" % (int(t // 3600), int(t % 3600 // 60), t % 60)


def zahl(text):
    if text in ("", "-", ".", "-."):
        return 0.0
    return float(text)


class Verstoss:
    def __init__(self, art, t, nr, text):
        self.art = art
        self.t = t
        self.nr = nr  # index of the log line
        self.bis_nr = None  # where it ended, for a state that lasted
        self.bis_t = t
        self.text = text

    def __repr__(self):
        return f"Verstoss({self.art!r}, {zeit_text(self.t)}, {self.text!r})"


def zeilen_lesen(text_zeilen):
    """(time, direction, text) of every line of the log that has the form."""
    aus = []
    tag = 0.0
    vorher = None
    for z in text_zeilen:
        m = ZEILE.match(z.rstrip("\n"))
        if not m:
            continue
        t = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3)) + int(m.group(4)) / 1000.0
        # A log that runs over midnight keeps counting.
        if vorher is not None and t + tag < vorher - 43200:
            tag += 86400
        t += tag
        vorher = t
        aus.append((t, m.group(5), m.group(6)))
    return aus


def pruefen(text_zeilen, laeufe, weg, grenze_s=3.0):
    """The violations in the log lines `text_zeilen`.

    laeufe: list of (start, end) in seconds of the day, the times a run owned
    the machine; weg: travel of X, Y, Z in mm; grenze_s: the answer limit."""
    z = zeilen_lesen(text_zeilen)
    funde = []

    def lauf_an(t):
        return any(a <= t <= e for a, e in laeufe)

    def lauf_von(t):
        for a, e in laeufe:
            if a <= t <= e:
                return (a, e)
        return None

    zustand = "I"  # last state the board reported: I R H K S P (parked) A
    spindel = False
    spindel_vor_park = False
    kuehl = False
    laser_gesehen = False  # a laser on line came: >P drives a laser's power
    soll = [None, None, None]  # last commanded target per axis
    ist_z = 0.0  # last reported Z
    ebene = 0.0  # the deepest Z of a rapid move of X or Y
    abbruch_lauf = None  # the run in which an abort came
    abbruch_oben = False  # the retract has reached the top
    # The board idle in the work with the spindle on: since when.
    steht_seit = None
    wartend = []  # received lines waiting for a planner slot, in order

    def steht_pruefen(t, nr, ende=False):
        nonlocal steht_seit
        jetzt = zustand == "I" and spindel and ist_z > ebene + TIEF_AB and not ende
        if jetzt:
            if steht_seit is None:
                steht_seit = (t, nr, ist_z)
            return
        if steht_seit is not None and t - steht_seit[0] > grenze_s:
            v = Verstoss("steht-im-schnitt", steht_seit[0], steht_seit[1],
                         "idle at Z %.3f (below the travel plane Z %.3f) with the spindle on for %.1f s%s"
                         % (steht_seit[2], ebene, t - steht_seit[0], " until the log's end" if ende else ""))
            v.bis_nr = nr
            v.bis_t = t
            funde.append(v)
        steht_seit = None

    def bewegt():
        return zustand in ("R", "H", "K")

    def ausfuehren(t, nr, text):
        """The effect of a received line once the board carries it out."""
        nonlocal spindel, kuehl, laser_gesehen, abbruch_oben, ebene
        if text.startswith(">P"):
            an = zahl(text[2:].split(",")[0]) > 0
            if not an and spindel and bewegt():
                was = "the laser's power" if laser_gesehen else "spindle"
                funde.append(Verstoss("aus-bei-fahrt", t, nr, "%s off while the board moves (state /%s)" % (was, zustand)))
            spindel = an
        elif text.startswith(">K"):
            an = zahl(text[2:]) > 0
            if not an and kuehl and bewegt():
                funde.append(Verstoss("aus-bei-fahrt", t, nr, "coolant off while the board moves (state /%s)" % zustand))
            kuehl = an
        elif text == ">E":
            laser_gesehen = True
        elif text.startswith("%K"):
            teile = text[2:].split(",")
            if teile and teile[0]:
                ziel = zahl(teile[0])
                if ziel < -EPS or ziel > weg[2] + EPS:
                    funde.append(Verstoss("ueber-weg", t, nr, "probe to Z %.3f beyond the travel 0..%.3f" % (ziel, weg[2])))
        elif text.startswith("%") and not text.startswith("%R"):
            rumpf = text[2:] if text.startswith("%T") else text[1:]
            neu = list(soll)
            gesetzt = [False, False, False]
            for buchst, wert in ACHSE.findall(rumpf):
                i = "XYZ".index(buchst)
                neu[i] = zahl(wert)
                gesetzt[i] = True
            if not any(gesetzt):
                return
            for i in range(3):
                if gesetzt[i] and (neu[i] < -EPS or neu[i] > weg[i] + EPS):
                    funde.append(Verstoss("ueber-weg", t, nr, "%s %.3f beyond the travel 0..%.3f" % ("XYZ"[i], neu[i], weg[i])))
            if abbruch_lauf is not None and lauf_von(t) == abbruch_lauf:
                nur_z = gesetzt[2] and not gesetzt[0] and not gesetzt[1]
                hoch = soll[2] is None or neu[2] <= soll[2] + EPS
                oben = neu[2] is not None and neu[2] <= EPS
                if nur_z and hoch:
                    abbruch_oben = abbruch_oben or oben
                elif not (abbruch_oben and oben):
                    funde.append(Verstoss("nach-abbruch", t, nr, "position %s after the abort is no retract" % text))
            if text.endswith("E") and (gesetzt[0] or gesetzt[1]):
                ebene = max(ebene, neu[2] if neu[2] is not None else 0.0)
            soll[:] = neu

    for nr, (t, richtung, text) in enumerate(z):
        steht_pruefen(t, nr)
        if richtung == ">":
            if text.startswith("byte "):
                b = int(text[5:])
                if b == 133:
                    if lauf_an(t):
                        funde.append(Verstoss("reset-im-lauf", t, nr, "reset (byte 133) during a run"))
                    spindel = kuehl = False
                    wartend.clear()
                elif b == 130:
                    if lauf_an(t):
                        abbruch_lauf = lauf_von(t)
                        abbruch_oben = False
                    spindel = False
                    wartend.clear()
                elif b == 128:
                    if zustand != "A":
                        spindel_vor_park = spindel
                continue
            if text in ("?", "$$") and lauf_an(t):
                funde.append(Verstoss("test-im-lauf", t, nr, "connection test %r during a run" % text))
            # A line that waits for a planner slot acts when it is carried out.
            wartet = False
            for t2, r2, text2 in z[nr + 1:nr + 6]:
                if r2 == ">":
                    break
                if r2 == "=" and text2.startswith(text + " (waits"):
                    wartet = True
                    break
            if wartet or wartend:
                wartend.append(text)
            else:
                ausfuehren(t, nr, text)
        elif richtung == "=":
            if text.endswith("(carried out)") and wartend:
                ausfuehren(t, nr, wartend.pop(0))
        else:
            if text.startswith("%M:"):
                try:
                    ist_z = float(text[3:].split(",")[2])
                except (IndexError, ValueError):
                    pass
            elif text.startswith("/P:2"):
                spindel_vor_park = spindel
                spindel = False
                zustand = "R"
            elif text.startswith("/P:7"):
                spindel = spindel_vor_park
                zustand = "R"
            elif text.startswith("/P:0"):
                spindel = False
            elif text.startswith("/A"):
                zustand = "A"
                wartend.clear()
            elif text.startswith("/S:1"):
                zustand = "S"
            elif text.startswith("/S:0"):
                zustand = "R"
            elif text in ("/I", "/R", "/H", "/K"):
                zustand = text[1]
        # The abort's run is over: positions of a later time are the user's.
        if abbruch_lauf is not None and t > abbruch_lauf[1]:
            abbruch_lauf = None
        steht_pruefen(t, nr)
    if z:
        # A board still idle in the work at the log's end.
        steht_pruefen(z[-1][0], len(z) - 1, ende=True)
    return funde


def auszug(text_zeilen, v, vorher=12, nachher=4):
    """The log lines around a violation, as they stand in the log; for a
    state that lasted, also what the board received meanwhile and the lines
    around its end."""
    z = [l.rstrip("\n") for l in text_zeilen if ZEILE.match(l.rstrip("\n"))]
    anfang = max(0, v.nr - vorher)
    # The last lines the board received before, however far back.
    empfangen = [l for l in z[max(0, anfang - 2000):anfang] if l[13:15] == "> "][-4:]
    aus = (empfangen + ["..."] if empfangen else []) + z[anfang:v.nr + nachher + 1]
    if v.bis_nr is not None and v.bis_nr > v.nr + nachher:
        dazwischen = [l for l in z[v.nr + nachher + 1:max(v.nr + nachher + 1, v.bis_nr - 3)] if l[13:15] == "> "]
        aus += ["..."] + dazwischen + ["..."] + z[max(v.nr + nachher + 1, v.bis_nr - 3):v.bis_nr + 3]
    return aus


def laeufe_mit_schnitt(text_zeilen, laeufe):
    """How many of the runs switched the spindle on (>P above 0) and sent a
    feed move: the runs that really cut."""
    z = zeilen_lesen(text_zeilen)
    n = 0
    for a, e in laeufe:
        an = schnitt = False
        for t, r, text in z:
            if t < a or t > e or r != ">":
                continue
            if text.startswith(">P") and zahl(text[2:].split(",")[0]) > 0:
                an = True
            elif an and text.startswith("%") and not text.startswith(("%R", "%K")) and not text.endswith("E"):
                schnitt = True
                break
        n += schnitt
    return n


def weg_lesen(maschinen_datei):
    """The travel of X, Y and Z in mm from a machine file (X_VfW etc. in
    micrometres); the program's default (100 mm) where a key is missing."""
    weg = [100.0, 100.0, 100.0]
    try:
        with open(maschinen_datei, encoding="utf-8", errors="replace") as f:
            for zeile in f:
                for i, a in enumerate("XYZ"):
                    if zeile.startswith(a + "_VfW:"):
                        try:
                            weg[i] = int(zeile.split(":", 1)[1].strip()) / 1000.0
                        except ValueError:
                            pass
    except OSError:
        pass
    return weg

#!/usr/bin/env python3
"""The random operator's log analyser on hand-made excerpts of the board
simulator's log: each either a violation of one kind or none.

    python3 tools/zufallsfahrer/test_logpruefung.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import logpruefung  # noqa: E402

WEG = [300.0, 200.0, 80.0]
# One run from 10:00:00 to 10:01:00.
LAUF = [(logpruefung.zeit("10:00:00.000"), logpruefung.zeit("10:01:00.000"))]

# Shared beginning: spindle and coolant on, travel at Z 2 (above the work),
# the tool down to Z 5 in the work.
AN = """
10:00:01.000 > >P80
10:00:01.010 < &
10:00:01.020 > >K1
10:00:01.030 < &
10:00:01.100 > %X10Y10Z2E
10:00:01.110 < &
10:00:01.120 < /R
10:00:01.600 < %M:10.000,10.000,2.000
10:00:01.610 < /I
10:00:01.650 > %Z5F10
10:00:01.700 > %X20F10
10:00:01.710 < &
10:00:01.720 < /R
"""

# A laser run's beginning: the laser's power on, rapid XY to the path's
# start at its depth, the beam on, the first lasered move under way.
LASER = """
10:00:01.000 > >P80
10:00:01.010 < &
10:00:01.100 > %X10Y10E
10:00:01.110 < &
10:00:01.120 < /R
10:00:01.600 < %M:10.000,10.000,0.000
10:00:01.610 < /I
10:00:01.650 > >E
10:00:01.660 < &
10:00:01.700 > %X20Y10F5
10:00:01.710 < &
10:00:01.720 < /R
"""

FAELLE = [
    # (name, excerpt, runs, kinds expected)
    ("a run that ends in order", AN + """
10:00:02.700 < %M:20.000,10.000,5.000
10:00:02.710 < /I
10:00:02.800 > >K0
10:00:02.810 > >P0
10:00:02.900 > %Z0E
10:00:02.910 < /R
10:00:03.100 < %M:20.000,10.000,0.000
10:00:03.110 < /I
10:00:03.200 > %X100Y150E
""", LAUF, []),
    ("spindle off while the board moves", AN + """
10:00:02.000 > >P0
10:00:02.010 < &
""", LAUF, ["aus-bei-fahrt"]),
    ("coolant off while the board moves", AN + """
10:00:02.000 > >K0
10:00:02.010 < &
""", LAUF, ["aus-bei-fahrt"]),
    ("spindle off while held is no violation", AN + """
10:00:02.000 > byte 131
10:00:02.050 < /S:1
10:00:02.100 > >P0
""", LAUF, []),
    ("spindle off behind lines waiting for a planner slot, carried out while moving", AN + """
10:00:01.800 > %X30
10:00:01.801 = %X30 (waits for a planner slot, 1 waiting)
10:00:01.850 > >P0
10:00:01.851 = >P0 (waits for a planner slot, 2 waiting)
10:00:02.300 = %X30 (carried out)
10:00:02.301 = >P0 (carried out)
""", LAUF, ["aus-bei-fahrt"]),
    ("spindle off waiting behind an abort's dropped lines", AN + """
10:00:01.800 > %X30
10:00:01.801 = %X30 (waits for a planner slot, 1 waiting)
10:00:01.900 > byte 130
10:00:01.910 < %M:15.000,10.000,5.000
10:00:01.920 < /I
10:00:02.000 > >P0
10:00:02.100 > %Z0E
10:00:02.110 < /R
""", LAUF, []),
    # A laser path as the program sends it: the power on, rapid XY to the
    # start, the beam on, the cut, the beam off queued behind the last
    # segment while it executes (the board switches it once the segment has
    # ended), the next path's travel, and the run's end after the board
    # stands.
    ("an untouched laser run", LASER + """
10:00:02.200 > >A
10:00:02.210 < &
10:00:02.300 > %X40Y10E
10:00:02.310 < &
10:00:02.320 > >E
10:00:02.330 < &
10:00:02.340 > %X50Y10
10:00:02.350 < &
10:00:02.360 > >A
10:00:02.370 < &
10:00:02.800 < %M:50.000,10.000,0.000
10:00:02.810 < /I
10:00:02.900 > >A
10:00:02.910 > >K0
10:00:02.920 > >P0
10:00:03.000 > %X100Y150E
""", LAUF, []),
    ("the beam off behind lines waiting for a planner slot", LASER + """
10:00:02.200 > %X30Y10
10:00:02.201 = %X30Y10 (waits for a planner slot, 1 waiting)
10:00:02.210 > >A
10:00:02.211 = >A (waits for a planner slot, 2 waiting)
10:00:02.500 = %X30Y10 (carried out)
10:00:02.501 = >A (carried out)
10:00:02.900 < %M:30.000,10.000,0.000
10:00:02.910 < /I
""", LAUF, []),
    ("the laser's power off while a lasered move executes", LASER + """
10:00:02.200 > >P0
10:00:02.210 < &
""", LAUF, ["aus-bei-fahrt"]),
    ("the laser's power off in a park: the board's own", LASER + """
10:00:02.200 > byte 128
10:00:02.210 < /P:2
10:00:02.300 > >P0
10:00:02.500 < /P:3
""", LAUF, []),
    ("reset during a run", AN + """
10:00:02.000 > byte 133
""", LAUF, ["reset-im-lauf"]),
    ("reset after the run", AN + """
10:00:02.700 < /I
10:00:02.800 > >P0
10:01:05.000 > byte 133
""", LAUF, []),
    ("connection test during a run", AN + """
10:00:02.000 > ?
10:00:02.010 < &
""", LAUF, ["test-im-lauf"]),
    ("configuration dump during a run", AN + """
10:00:02.000 > $$
""", LAUF, ["test-im-lauf"]),
    ("connection test without a run", AN + """
10:00:02.000 > ?
""", [], []),
    ("after an abort: Z up, then to the tool change position", AN + """
10:00:02.000 > byte 131
10:00:02.050 < /S:1
10:00:02.100 > byte 130
10:00:02.110 < %M:15.000,10.000,5.000
10:00:02.120 < /I
10:00:02.200 > >K0
10:00:02.210 > >P0
10:00:02.300 > %Z0E
10:00:02.310 < /R
10:00:02.600 < %M:15.000,10.000,0.000
10:00:02.610 < /I
10:00:02.700 > %X100Y150E
10:00:02.710 < /R
""", LAUF, []),
    ("after an abort the job goes on", AN + """
10:00:02.100 > byte 130
10:00:02.120 < /I
10:00:02.300 > %X40F10
""", LAUF, ["nach-abbruch"]),
    ("after an abort X moves before Z is up", AN + """
10:00:02.100 > byte 130
10:00:02.120 < /I
10:00:02.300 > %Z2E
10:00:02.400 > %X100Y150E
""", LAUF, ["nach-abbruch"]),
    ("after an abort Z goes down again", AN + """
10:00:02.100 > byte 130
10:00:02.120 < /I
10:00:02.300 > %Z0E
10:00:02.400 > %Z3E
""", LAUF, ["nach-abbruch"]),
    ("positions of the next run after an abort", AN + """
10:00:02.100 > byte 130
10:00:02.300 > %Z0E
""", LAUF + [(logpruefung.zeit("10:02:00.000"), logpruefung.zeit("10:03:00.000"))], []),
    ("a position beyond X's travel", AN + """
10:00:02.000 > %X300.01
""", LAUF, ["ueber-weg"]),
    ("a position below 0 on Y", AN + """
10:00:02.000 > %TY-0.5E
""", LAUF, ["ueber-weg"]),
    ("a probe beyond Z's travel", """
10:00:02.000 > %K80.5,5
""", [], ["ueber-weg"]),
    ("positions on the travel's ends", """
10:00:02.000 > %X300Y200Z80E
10:00:02.100 > %X0Y0Z0E
10:00:02.200 > %K80,5
""", [], []),
    ("idle in the work with the spindle on past the limit", AN + """
10:00:02.700 < %M:20.000,10.000,5.000
10:00:02.710 < /I
10:00:02.950 < %M:20.000,10.000,5.000
10:00:02.960 < /I
10:00:05.800 < %M:20.000,10.000,5.000
10:00:05.810 < /I
10:00:05.900 > %X30
10:00:05.910 < /R
""", LAUF, ["steht-im-schnitt"]),
    ("idle in the work within the limit", AN + """
10:00:02.700 < %M:20.000,10.000,5.000
10:00:02.710 < /I
10:00:05.500 < /I
10:00:05.600 > %X30
10:00:05.610 < /R
""", LAUF, []),
    ("held in the work: the operator's hold", AN + """
10:00:02.000 < /S:1
10:00:09.000 < /S:1
""", LAUF, []),
    ("idle at the top with the spindle on", AN + """
10:00:02.700 < %M:20.000,10.000,0.000
10:00:02.710 < /I
10:00:09.000 < /I
""", LAUF, []),
    ("idle above the work at the travel plane", AN + """
10:00:02.700 < %M:20.000,10.000,2.000
10:00:02.710 < /I
10:00:09.000 < /I
""", LAUF, []),
    ("idle in the work before any travel", """
10:00:01.000 > >P80
10:00:01.100 > %Z0.5F5
10:00:01.110 < /R
10:00:01.600 < %M:0.000,0.000,0.500
10:00:01.610 < /I
10:00:05.000 < /I
""", LAUF, ["steht-im-schnitt"]),
    ("parked: the board's own spindle off", AN + """
10:00:02.000 > byte 128
10:00:02.010 < /P:2
10:00:02.300 < %M:20.000,10.000,0.000
10:00:02.310 < /P:3
10:00:02.320 < /I
10:00:09.000 < /I
""", LAUF, []),
    ("idle in the work at the log's end", AN + """
10:00:02.700 < %M:20.000,10.000,5.000
10:00:02.710 < /I
10:00:06.000 < /I
""", LAUF, ["steht-im-schnitt"]),
]


class LogPruefung(unittest.TestCase):
    def test_faelle(self):
        for name, text, laeufe, erwartet in FAELLE:
            with self.subTest(name):
                funde = logpruefung.pruefen(text.strip().splitlines(), laeufe, WEG, 3.0)
                self.assertEqual(sorted(v.art for v in funde), sorted(erwartet), funde)

    def test_auszug_zeigt_die_zeile(self):
        text = (AN + "10:00:02.000 > byte 133\n").strip().splitlines()
        funde = logpruefung.pruefen(text, LAUF, WEG)
        self.assertEqual(len(funde), 1)
        self.assertEqual(logpruefung.auszug(text, funde[0])[-1], "10:00:02.000 > byte 133")

    def test_laeufe_die_schneiden(self):
        text = (AN + "10:02:30.000 > >P80\n10:02:31.000 > %X5Y5E\n").strip().splitlines()
        spaet = (logpruefung.zeit("10:02:00.000"), logpruefung.zeit("10:03:00.000"))
        self.assertEqual(logpruefung.laeufe_mit_schnitt(text, LAUF + [spaet]), 1)

    def test_weg_aus_der_maschinendatei(self):
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "Maschine_1.dat")
            with open(p, "w", encoding="utf-8") as f:
                f.write("Kavel_Maschine:---\nX_VfW:420000\nZ_VfW:95500\nEND----:---\n")
            self.assertEqual(logpruefung.weg_lesen(p), [420.0, 100.0, 95.5])


if __name__ == "__main__":
    unittest.main()

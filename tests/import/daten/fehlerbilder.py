#!/usr/bin/python3
# Makes the drawings of the import's geometry tests with python3-ezdxf, a DXF
# writer of its own, and prints the extents that ezdxf itself computes for
# them (its own flattening to 1 um), from which the tests take their expected
# values. The files are committed; run this only to make them again:
#   apt-get install python3-ezdxf && /usr/bin/python3 tests/import/daten/fehlerbilder.py
import math
import os
import ezdxf
from ezdxf import bbox

os.chdir(os.path.dirname(os.path.abspath(__file__)))


def speichern(doc, name):
    """Saves the drawing as its ENTITIES section alone: the readers need no
    more, and the header, tables and objects ezdxf writes around it would
    be a thousand lines or more of each file that no test looks at."""
    doc.saveas(name)
    with open(name, newline="") as f:
        z = f.read().split("\n")
    paare = [(z[i], z[i + 1]) for i in range(0, len(z) - 1, 2)]
    a = next(i for i in range(1, len(paare)) if paare[i][0].strip() == "2" and paare[i][1].strip() == "ENTITIES") - 1
    e = next(i for i in range(a, len(paare)) if paare[i][0].strip() == "0" and paare[i][1].strip() == "ENDSEC")
    with open(name, "w", newline="") as f:
        f.write("\n".join([x for p in paare[a:e + 1] for x in p] + ["  0", "EOF"]) + "\n")


def extents(doc, name):
    b = bbox.extents(doc.modelspace(), fast=False, flatten=0.001)
    print(f"{name}: x {b.extmin.x:.4f} .. {b.extmax.x:.4f}, y {b.extmin.y:.4f} .. {b.extmax.y:.4f}")


# Arcs and a circle on a flipped plane (extrusion 0, 0, -1): a slot from
# x 0 to 60, y 0 to 20 of two lines and two half circles, and a circle about
# (70, 10) of radius 5; in the file the centres' x and the angles are those
# of the mirror image.
doc = ezdxf.new("R2000")
msp = doc.modelspace()
flip = {"extrusion": (0, 0, -1), "color": 1}
msp.add_line((10, 0), (50, 0), dxfattribs={"color": 1})
msp.add_arc((-50, 10), 10, 90, 270, dxfattribs=flip)
msp.add_line((50, 20), (10, 20), dxfattribs={"color": 1})
msp.add_arc((-10, 10), 10, 270, 90, dxfattribs=flip)
msp.add_circle((-70, 10), 5, dxfattribs={"extrusion": (0, 0, -1), "color": 2})
speichern(doc, "gespiegelt.dxf")
extents(doc, "gespiegelt")

# A cubic spline with clamped knots.
doc = ezdxf.new("R2000")
doc.modelspace().add_open_spline([(0, 0), (10, 30), (20, -10), (30, 30), (40, 0)], degree=3, dxfattribs={"color": 1})
speichern(doc, "spline_kubisch.dxf")
extents(doc, "spline_kubisch")

# A five-pointed star as one quadratic spline whose inner knots are doubled:
# the curve passes through every other control point, its corners.
doc = ezdxf.new("R2000")
pts = []
for k in range(11):
    w = math.radians(90 + 36 * k)
    r = 40 if k % 2 == 0 else 15
    pts.append((50 + r * math.cos(w), 50 + r * math.sin(w)))
# Corners at even indices, the inner points between them; quadratic with
# every inner knot doubled, so each corner is a knot of full multiplicity.
ctrl = []
for k in range(0, 10, 2):
    ctrl.append(pts[k])
    ctrl.append(pts[k + 1])
ctrl.append(pts[10])
knots = [0, 0, 0]
for i in range(1, 5):
    knots += [i, i]
knots += [5, 5, 5]
doc.modelspace().add_open_spline(ctrl, degree=2, knots=knots, dxfattribs={"color": 1})
speichern(doc, "spline_stern.dxf")
extents(doc, "spline_stern")

# A rational quadratic spline that is an exact circle about (50, 50) of
# radius 20.
doc = ezdxf.new("R2000")
c, r, s = (50, 50), 20, math.sqrt(0.5)
ctrl = [(70, 50), (70, 70), (50, 70), (30, 70), (30, 50), (30, 30), (50, 30), (70, 30), (70, 50)]
weights = [1, s, 1, s, 1, s, 1, s, 1]
knots = [0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4]
doc.modelspace().add_rational_spline(ctrl, weights, degree=2, knots=knots, dxfattribs={"color": 1})
speichern(doc, "spline_rational.dxf")
extents(doc, "spline_rational")

# A spline of fit points only, as a CAD program writes a curve drawn
# through points; interpolated by chord length.
fit = [(0, 0), (20, 15), (40, 5), (60, 25), (80, 10)]
doc = ezdxf.new("R2000")
sp = doc.modelspace().add_spline(fit_points=fit, dxfattribs={"color": 1})
speichern(doc, "spline_fit.dxf")
# The reader interpolates by chord length with averaged knots and without
# end tangents (The NURBS Book, 9.2.1), which ezdxf offers as well.
from ezdxf.math.bspline import unconstrained_global_bspline_interpolation
from ezdxf.math.parametrize import create_t_vector
from ezdxf.math import BSpline, Vec3
t = list(create_t_vector(Vec3.list(fit), "chord"))
ctrl, knots = unconstrained_global_bspline_interpolation(Vec3.list(fit), 3, t, "average")
cv = BSpline(ctrl, order=4, knots=knots)
pts = list(cv.flattening(0.001))
print("spline_fit: x %.4f .. %.4f, y %.4f .. %.4f" % (min(p.x for p in pts), max(p.x for p in pts),
                                                     min(p.y for p in pts), max(p.y for p in pts)))

# Polylines with bulges: a 7 mm wide part, closed POLYLINE and closed
# LWPOLYLINE, of a 4 x 3 rectangle whose right and left ends are half
# circles of radius 1.5 (bulge 1 and -1 in turn gives an S), and an open
# LWPOLYLINE with a quarter arc bulged clockwise.
for kind in ("polylinie_bulge", "lwpolylinie"):
    doc = ezdxf.new("R12" if kind == "polylinie_bulge" else "R2000")
    msp = doc.modelspace()
    ecken = [(1.5, 0, 0), (5.5, 0, 1), (5.5, 3, 0), (1.5, 3, 1)]
    if kind == "polylinie_bulge":
        pl = msp.add_polyline2d([(x, y) for x, y, _ in ecken], dxfattribs={"color": 1})
        for v, (_, _, b) in zip(pl.vertices, ecken):
            v.dxf.bulge = b
        pl.close(True)
    else:
        msp.add_lwpolyline(ecken, format="xyb", close=True, dxfattribs={"color": 1})
        # open, from (20, 0) up to (20, 10), a clockwise quarter arc to
        # (30, 20), then straight to (40, 20)
        msp.add_lwpolyline([(20, 0, 0), (20, 10, -math.tan(math.radians(90) / 4)), (30, 20, 0), (40, 20, 0)],
                           format="xyb", dxfattribs={"color": 2})
    speichern(doc, kind + ".dxf")
    extents(doc, kind)

# An open polyline whose first and last segments are nearly parallel: its
# ends lie 50 um apart in x and y, within the catch radius, but the lines
# through them cross 2 m away. Closed at the ends' midpoint it stays the
# 50 x 30 mm frame.
doc = ezdxf.new("R12")
doc.modelspace().add_polyline2d([(10, 0.05), (50, 0.049), (50, 30), (0, 30), (0, 0), (9.95, 0)], dxfattribs={"color": 1})
speichern(doc, "schliessen.dxf")
extents(doc, "schliessen")

# Polylines on a flipped plane (extrusion 0, 0, -1): a D-shaped part 10 mm
# wide and 6 mm high whose right side bulges out 3 mm, as a closed
# LWPOLYLINE and as a closed POLYLINE; their vertices are given in the
# flipped plane, so x and the bulge's turn are those of the mirror image.
# Read without the mirroring the parts land at negative x with the bulge
# turned inward.
doc = ezdxf.new("R2000")
msp = doc.modelspace()
d_form = [(50, 0, 0), (57, 0, 1), (57, 6, 0), (50, 6, 0)]
gespiegelt = [(-x, y, -b) for x, y, b in d_form]
msp.add_lwpolyline(gespiegelt, format="xyb", close=True, dxfattribs={"color": 1, "extrusion": (0, 0, -1)})
pl = msp.add_polyline2d([(x, y + 20) for x, y, _ in gespiegelt], dxfattribs={"color": 2, "extrusion": (0, 0, -1)})
for v, (_, _, b) in zip(pl.vertices, gespiegelt):
    v.dxf.bulge = b
pl.close(True)
speichern(doc, "polylinie_gespiegelt.dxf")
extents(doc, "polylinie_gespiegelt")

# A POLYLINE whose colour stands in its header only (5), after a line of
# colour 1: its vertices take the header's colour.
doc = ezdxf.new("R12")
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"color": 1})
msp.add_polyline2d([(20, 0), (30, 0), (30, 10)], dxfattribs={"color": 5})
speichern(doc, "polylinie_farbe.dxf")
extents(doc, "polylinie_farbe")

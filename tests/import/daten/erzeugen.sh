#!/bin/sh
# Makes the drawings that the import tests read, with public tools rather
# than by hand, so that the readers meet files as other programs write them:
#   python3-ezdxf (DXF R12 and R2000) and pstoedit with ghostscript (DXF and
#   HPGL from a PostScript page).
# The files are committed; run this only to make them again:
#   apt-get install python3-ezdxf pstoedit ghostscript
#   tests/import/daten/erzeugen.sh
set -eu
cd "$(dirname "$0")"

/usr/bin/python3 - <<'PY'
import ezdxf

def zeichnen(doc):
    msp = doc.modelspace()
    doc.layers.add("LINE", color=5)
    # A rectangle of four lines, colour 1.
    for a, b in [((0, 0), (100, 0)), ((100, 0), (100, 60)), ((100, 60), (0, 60)), ((0, 60), (0, 0))]:
        msp.add_line(a, b, dxfattribs={"color": 1})
    # An arc and a circle, colour 3.
    msp.add_arc((150, 30), 20, 0, 90, dxfattribs={"color": 3})
    msp.add_circle((50, 30), 15, dxfattribs={"color": 3})
    # A point.
    msp.add_point((200, 10), dxfattribs={"color": 2})
    # A closed polyline on the layer named LINE.
    pl = msp.add_polyline2d([(10, 100), (60, 100), (60, 140), (10, 140)], dxfattribs={"layer": "LINE", "color": 4})
    pl.close(True)
    # A spline-fit polyline as CAD programs write it: its frame control
    # points (vertex flag 16), then the fitted points (flag 8).
    sp = msp.add_polyline2d([], dxfattribs={"color": 6})
    sp.dxf.flags = 4
    sp.append_vertices([(100, 100), (130, 140), (160, 100), (190, 140)], dxfattribs={"flags": 16})
    sp.append_vertices([(100, 100), (115, 118), (130, 125), (145, 120), (160, 118), (175, 124), (190, 140)],
                       dxfattribs={"flags": 8})
    # A text whose value is "EOF": no end of the file.
    msp.add_text("EOF", dxfattribs={"height": 5, "insert": (0, -20)})
    # A block used by an insert.
    blk = doc.blocks.new(name="KASTEN")
    blk.add_line((0, 0), (10, 0))
    msp.add_blockref("KASTEN", (250, 0))
    return msp

r12 = ezdxf.new("R12")
zeichnen(r12)
r12.saveas("ezdxf_r12.dxf")

r2000 = ezdxf.new("R2000")
msp = zeichnen(r2000)
msp.add_lwpolyline([(0, 200), (40, 200), (40, 230)], dxfattribs={"color": 1})
msp.add_ellipse((100, 220), major_axis=(20, 0), ratio=0.5, dxfattribs={"color": 1})
msp.add_open_spline([(150, 200), (170, 230), (190, 200), (210, 230)], dxfattribs={"color": 1})
r2000.saveas("ezdxf_r2000.dxf")
PY

# A PostScript page: a 50 x 30 mm rectangle and a circle of 10 mm radius.
cat > seite.ps <<'PS'
%!PS
/mm { 72 mul 25.4 div } def
newpath 10 mm 10 mm moveto 60 mm 10 mm lineto 60 mm 40 mm lineto 10 mm 40 mm lineto closepath stroke
newpath 35 mm 25 mm 10 mm 0 360 arc closepath stroke
showpage
PS
pstoedit -q -f "dxf:-polyaslines -mm" seite.ps pstoedit.dxf
pstoedit -q -f hpgl seite.ps pstoedit.plt
rm -f seite.ps

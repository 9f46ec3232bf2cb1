#pragma once
// Small drawings of the three import formats, written here once for the
// import tests and for the seed corpus of the import readers' fuzz targets:
// a DXF drawing with every entity the reader takes and several it passes
// over, a plot file with pens and a tool comment, and a kv4 project written
// record by record from the format's tables.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace ImportSaat {

// ---- DXF ----

// Group-code/value pairs as a DXF file writes them, one line each.
class Dxf {
public:
    Dxf& G(int code, const QString& wert)
    {
        mText += QString::number(code).rightJustified(3, u' ') + u'\n' + wert + u'\n';
        return *this;
    }
    Dxf& G(int code, double wert) { return G(code, QString::number(wert, 'g', 12)); }
    Dxf& Abschnitt(const char* name) { return G(0, QStringLiteral("SECTION")).G(2, QString::fromLatin1(name)); }
    Dxf& Ende() { return G(0, QStringLiteral("ENDSEC")); }
    Dxf& Linie(double x1, double y1, double x2, double y2, int farbe = -1)
    {
        G(0, QStringLiteral("LINE")).G(8, QStringLiteral("0"));
        if (farbe >= 0)
            G(62, QString::number(farbe));
        return G(10, x1).G(20, y1).G(30, 0.0).G(11, x2).G(21, y2).G(31, 0.0);
    }
    Dxf& Bogen(double x, double y, double r, double a, double e, int farbe = -1)
    {
        G(0, QStringLiteral("ARC")).G(8, QStringLiteral("0"));
        if (farbe >= 0)
            G(62, QString::number(farbe));
        return G(10, x).G(20, y).G(30, 0.0).G(40, r).G(50, a).G(51, e);
    }
    Dxf& Kreis(double x, double y, double r, int farbe = -1)
    {
        G(0, QStringLiteral("CIRCLE")).G(8, QStringLiteral("0"));
        if (farbe >= 0)
            G(62, QString::number(farbe));
        return G(10, x).G(20, y).G(30, 0.0).G(40, r);
    }
    Dxf& Punkt(double x, double y, int farbe = -1)
    {
        G(0, QStringLiteral("POINT")).G(8, QStringLiteral("0"));
        if (farbe >= 0)
            G(62, QString::number(farbe));
        return G(10, x).G(20, y).G(30, 0.0);
    }
    // A polyline with its vertices (x, y, vertex flags; flags < 0: none).
    Dxf& Polylinie(int flags, std::initializer_list<std::tuple<double, double, int>> vec, int farbe = -1)
    {
        G(0, QStringLiteral("POLYLINE")).G(8, QStringLiteral("0")).G(66, QStringLiteral("1"));
        G(10, 0.0).G(20, 0.0).G(30, 0.0).G(70, QString::number(flags));
        for (const auto& [x, y, f] : vec) {
            G(0, QStringLiteral("VERTEX")).G(8, QStringLiteral("0"));
            if (farbe >= 0)
                G(62, QString::number(farbe));
            G(10, x).G(20, y).G(30, 0.0);
            if (f >= 0)
                G(70, QString::number(f));
        }
        return G(0, QStringLiteral("SEQEND")).G(8, QStringLiteral("0"));
    }
    Dxf& Spline(std::initializer_list<std::pair<double, double>> punkte, int farbe = -1)
    {
        G(0, QStringLiteral("SPLINE")).G(8, QStringLiteral("0"));
        if (farbe >= 0)
            G(62, QString::number(farbe));
        G(70, QStringLiteral("8")).G(71, QStringLiteral("3")).G(72, QStringLiteral("0"));
        for (const auto& [x, y] : punkte)
            G(10, x).G(20, y).G(30, 0.0);
        return *this;
    }
    Dxf& Eof() { return G(0, QStringLiteral("EOF")); }
    QByteArray Bytes() const { return mText.toUtf8(); }
    QString mText;
};

// A drawing of closed shapes whose pieces are given apart from each other,
// so that the joining has to find them: `rahmen` frames of four lines,
// `schlitze` slots of two lines and two half circles (radius 1 mm),
// `kreise` circles (radius 0.4 mm) and `polylinien` closed light-weight
// polylines, every third with a bulged corner; colours 1 to 4 in that
// order, the shapes on a grid of 200 columns 12 mm apart.
inline QByteArray FormenZeichnung(int rahmen, int schlitze, int kreise, int polylinien)
{
    Dxf d;
    d.Abschnitt("ENTITIES");
    auto ort = [](int k, double& x, double& y) {
        x = (k % 200) * 12.0;
        y = (k / 200) * 12.0;
    };
    double x = 0, y = 0;
    const int s0 = rahmen, k0 = s0 + schlitze, p0 = k0 + kreise, ende = p0 + polylinien;
    // Frames and slots: first every shape's first pieces, then the rest.
    for (int teil = 0; teil < 4; ++teil) {
        for (int k = 0; k < s0; ++k) {
            ort(k, x, y);
            const double e[4][4] = {{x, y, x + 8, y}, {x + 8, y, x + 8, y + 5}, {x + 8, y + 5, x, y + 5}, {x, y + 5, x, y}};
            d.Linie(e[teil][0], e[teil][1], e[teil][2], e[teil][3], 1);
        }
        for (int k = s0; k < k0; ++k) {
            ort(k, x, y);
            if (teil == 0)
                d.Linie(x + 1, y, x + 7, y, 2);
            else if (teil == 1)
                d.Bogen(x + 7, y + 1, 1, 270, 90, 2);
            else if (teil == 2)
                d.Linie(x + 7, y + 2, x + 1, y + 2, 2);
            else
                d.Bogen(x + 1, y + 1, 1, 90, 270, 2);
        }
    }
    for (int k = k0; k < p0; ++k) {
        ort(k, x, y);
        d.Kreis(x + 2, y + 2, 0.4, 3);
    }
    for (int k = p0; k < ende; ++k) {
        ort(k, x, y);
        d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, QStringLiteral("4"));
        d.G(90, QStringLiteral("4")).G(70, QStringLiteral("1"));
        d.G(10, x + 1).G(20, y).G(10, x + 6).G(20, y);
        // Every third with a rounded corner of radius 0.4 mm.
        if (k % 3 == 0)
            d.G(42, 0.41421356).G(10, x + 6.4).G(20, y + 0.4).G(10, x + 6.4).G(20, y + 3);
        else
            d.G(10, x + 6).G(20, y + 3);
        d.G(10, x + 1).G(20, y + 3);
    }
    d.Ende().Eof();
    return d.Bytes();
}

// A drawing of every kind the reader meets: a header and a table whose layer
// is named LINE, a block with a line, and in the entities a triangle of three
// lines (colour 1), an arc and a circle (colour 3), a point, a closed
// polyline, a spline-fit polyline, a spline, a text "EOF", and entities the
// reader passes over (LWPOLYLINE, ELLIPSE, INSERT).
inline QByteArray DxfAlles()
{
    Dxf d;
    d.Abschnitt("HEADER").G(9, QStringLiteral("$INSUNITS")).G(70, QStringLiteral("4")).Ende();
    d.Abschnitt("TABLES").G(0, QStringLiteral("TABLE")).G(2, QStringLiteral("LAYER"));
    d.G(0, QStringLiteral("LAYER")).G(2, QStringLiteral("LINE")).G(70, QStringLiteral("0")).G(62, QStringLiteral("7"));
    d.G(0, QStringLiteral("ENDTAB")).Ende();
    d.Abschnitt("BLOCKS").G(0, QStringLiteral("BLOCK")).G(2, QStringLiteral("B1")).G(10, 0.0).G(20, 0.0);
    d.Linie(500, 500, 600, 600, 5).G(0, QStringLiteral("ENDBLK")).Ende();
    d.Abschnitt("ENTITIES");
    d.Linie(0, 0, 40, 0, 1).Linie(40, 0, 20, 30, 1).Linie(0, 0, 20, 30, 1);
    d.Bogen(100, 50, 10, 0, 90, 3).Kreis(150, 50, 10, 3).Punkt(60, 60, 2);
    d.Polylinie(1, {{200, 0, -1}, {240, 0, -1}, {240, 40, -1}}, 4);
    d.Polylinie(4, {{300, 0, 16}, {310, 5, 8}, {320, 0, 16}, {330, 10, 16}}, 4);
    d.Spline({{400, 0}, {405, 10}, {415, 10}, {420, 0}}, 6);
    d.G(0, QStringLiteral("TEXT")).G(8, QStringLiteral("0")).G(10, 0.0).G(20, 0.0).G(40, 5.0).G(1, QStringLiteral("EOF"));
    d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(90, QStringLiteral("2")).G(10, 1.0).G(20, 1.0).G(10, 2.0).G(20, 2.0);
    d.G(0, QStringLiteral("ELLIPSE")).G(8, QStringLiteral("0")).G(10, 0.0).G(20, 0.0).G(11, 5.0).G(21, 0.0).G(40, 0.5);
    d.G(0, QStringLiteral("INSERT")).G(8, QStringLiteral("0")).G(2, QStringLiteral("B1")).G(10, 0.0).G(20, 0.0);
    d.Ende().Eof();
    return d.Bytes();
}

// ---- HPGL ----

// Two pens, a square and a stroke, a circle command, and a tool comment for
// a drill of 0.8 mm before the last stroke.
inline QByteArray HpglAlles()
{
    return QByteArrayLiteral("IN;SP1;PU0,0;PD400,0;PD400,400;PD0,400;PD0,0;PU;\n"
                             "SP2;PU800,0;\nPD1200,0;PU;PA400,400;CI20;\n"
                             "*0.8:Drill;PU1600,0;PD2000,400;PU;SP0;\n");
}

// ---- kv4 ----

// Records of the older binary format, little-endian.
class Kv4 {
public:
    Kv4& I8(int32_t v) { return Roh(v, 1); }
    Kv4& I16(int32_t v) { return Roh(v, 2); }
    Kv4& I32(int32_t v) { return Roh(v, 4); }
    Kv4& Tag(int32_t t) { return I16(t); }
    // A counted text: Int16 length, then the bytes.
    Kv4& Text(const QByteArray& t)
    {
        I16(int32_t(t.size()));
        mBytes += t;
        return *this;
    }
    // Record 2: a path of these vertices.
    Kv4& Pfad(std::initializer_list<std::pair<int32_t, int32_t>> vec)
    {
        Tag(2).I32(0).I32(0).I32(int32_t(vec.size()) - 1);
        for (const auto& [x, y] : vec)
            I32(x).I32(y);
        return *this;
    }
    // Record 101: tool n of block g of kind k, radius, feed, depth per pass,
    // tip angle in tenths, speed in percent.
    Kv4& Wkz(int32_t n, int32_t g, int32_t k, int32_t radius, int32_t f, int32_t abst, int32_t a, int32_t s)
    {
        return Tag(101).I16(n).I16(g).I16(k).I16(radius).I16(f).I16(abst).I16(a).I16(s).I16(0).I16(0);
    }
    QByteArray mBytes;

private:
    Kv4& Roh(int32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            mBytes += char(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
};

// A project of 200 x 100 mm: a tool (kv4 tool 3 of block 2), a closed
// square with that tool, perforation marks and machining data, an open line,
// a text with its geometry, and the end record.
inline QByteArray Kv4Alles()
{
    Kv4 k;
    k.Tag(-2).Text("Alt");
    k.Tag(10).I32(200000).I32(100000).I32(19000);
    k.Tag(13).I16(5);
    k.Tag(14).I32(300).I16(60);
    k.Wkz(3, 2, 0, 1500, 30, 1000, 600, 80);
    k.Tag(102).I32(5000);
    k.Pfad({{10000, 10000}, {50000, 10000}, {50000, 50000}, {10000, 50000}, {10000, 10000}});
    k.Tag(8).I16(3).I16(2).I32(4000);
    k.Tag(3).I16(59);
    k.Tag(5).I32(1000).I16(0).I8(1);
    k.Tag(9).I16(2).I16(0).I16(2).I16(9);
    k.Pfad({{60000, 10000}, {90000, 20000}});
    k.Tag(300).Text("Kavel");
    k.Tag(301).Text("STANDARD");
    k.Tag(302).I32(20000).I32(70000).I32(4000).I32(4000).I32(3).I32(900).I16(0).I16(1).I16(0).I16(0).I16(11).I32(0);
    k.Tag(990);
    k.Tag(999);
    return k.mBytes;
}

}

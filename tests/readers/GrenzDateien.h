#pragma once
// Project files made to hurt: values far beyond any real job (a depth of
// 2,000,000,000 micrometres, the finest cutter under a large filled text and
// a large pocket), counts of 100,000 groups, texts or paths, and a
// file of 30 million lines. Shared by the reader tests and the reader
// benchmark, which open each of them as the program does.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace GrenzDateien {

// Builds the lines of a project file.
class PrjText {
public:
    PrjText()
    {
        Zeile("Kavel_Projekt:---");
        Zeile("PrjDat_Anf:---");
        Zeile("PGX:300000");
        Zeile("PGY:200000");
        Zeile("PrjDat_End:---");
    }
    void Zeile(const QByteArray& z)
    {
        mText += z;
        mText += '\n';
    }
    void Zeile(const char* z) { Zeile(QByteArray(z)); }
    // Tool n as a cutter of the given radius with depth and pass step.
    void Fraeser(int n, int64_t radius, int64_t tiefe, int64_t abstechen)
    {
        const QByteArray p = "W" + QByteArray::number(n) + "_";
        Zeile("Wkz_Anf_" + QByteArray::number(n) + ":---");
        Zeile(p + "Typ:1");
        Zeile(p + "Rad:" + QByteArray::number(radius));
        Zeile(p + "VXY:5000");
        Zeile(p + "VTi:" + QByteArray::number(tiefe));
        Zeile(p + "VAb:" + QByteArray::number(abstechen));
        Zeile("Wkz_End_" + QByteArray::number(n) + ":---");
    }
    // Path n in group g with tool w: a closed rectangle with a pocket kind.
    void Rechteck(int n, int g, int w, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int tasche = 0)
    {
        const QByteArray p = "P" + QByteArray::number(n);
        Zeile("Pfad_Anf_" + QByteArray::number(n) + ":---");
        Zeile(p + "_GNr:" + QByteArray::number(g));
        Zeile(p + "_WNr:" + QByteArray::number(w));
        Zeile(p + "_Typ:1");
        if (tasche > 0)
            Zeile(p + "_Tas:" + QByteArray::number(tasche));
        Zeile(p + "_VAn:4");
        const int32_t xs[5] = {x0, x1, x1, x0, x0};
        const int32_t ys[5] = {y0, y0, y1, y1, y0};
        for (int i = 0; i < 5; ++i)
            Zeile(p + "V" + QByteArray::number(i) + ":" + QByteArray::number(xs[i]) + ","
                  + QByteArray::number(ys[i]) + ",0");
    }
    // Text n with tool w at (x, y), height h, filled when `gefuellt`.
    void Text(int n, int w, const QByteArray& txt, int32_t x, int32_t y, int32_t h, bool gefuellt,
              const char* font = "Standard")
    {
        const QByteArray k = "T" + QByteArray::number(n) + "_";
        Zeile("Text_Anf_" + QByteArray::number(n) + ":---");
        Zeile(k + "Txt:" + txt);
        Zeile(k + "Fnt:" + font);
        Zeile(k + "Gro:" + QByteArray::number(h) + ",10,3");
        Zeile(k + "Pos:" + QByteArray::number(x) + "," + QByteArray::number(y));
        Zeile(k + "WNr:" + QByteArray::number(w));
        if (gefuellt)
            Zeile(k + "Des:0,0,0,1");
    }
    QByteArray Ende()
    {
        Zeile("END----:---");
        return mText;
    }

private:
    QByteArray mText;
};

// A depth of 2,000,000,000 micrometres milled in passes of 1 micrometre.
inline QByteArray Tiefe2e9()
{
    PrjText t;
    t.Fraeser(1, 1500, 2000000000, 1);
    t.Zeile("G_Anz:0");
    t.Zeile("P_Anz:0");
    t.Rechteck(0, 0, 1, 10000, 10000, 60000, 40000);
    t.Zeile("P0_WTi:2000000000");
    t.Zeile("P0_WAb:1");
    return t.Ende();
}

// The finest cutter the tool page takes: 0.05 mm radius, its raster step
// 0.07 mm.
inline constexpr int32_t FeinsterRadius = 50;

// A filled text in an outline font, 200 mm high, cut by the finest cutter:
// its glyphs' rasters together lie beyond the limit.
inline QByteArray FeinsterFraeserGefuellterText()
{
    PrjText t;
    t.Fraeser(1, FeinsterRadius, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("T_Anz:0");
    t.Text(0, 1, "KAVEL FILL 0123456789", 20000, 50000, 200000, true, "Outline");
    return t.Ende();
}

// A pocket of the given width and height cut by the finest cutter.
inline QByteArray FeinsterFraeserTasche(int32_t breite, int32_t hoehe)
{
    PrjText t;
    t.Fraeser(1, FeinsterRadius, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("P_Anz:0");
    t.Rechteck(0, 0, 1, 10000, 10000, 10000 + breite, 10000 + hoehe, 1);
    return t.Ende();
}

// A pocket of 600 x 600 mm: its raster (some 74 million cells) beyond the
// limit.
inline QByteArray FeinsterFraeserGrosseTasche()
{
    return FeinsterFraeserTasche(600000, 600000);
}

// One of 470 x 470 mm: its raster (some 45 million cells) stays within the
// limit and is computed.
inline QByteArray FeinsterFraeserTascheImRaster()
{
    return FeinsterFraeserTasche(470000, 470000);
}

// `anzahl` groups, each only named.
inline QByteArray VieleGruppen(int anzahl)
{
    PrjText t;
    t.Zeile("G_Anz:" + QByteArray::number(anzahl - 1));
    for (int g = 0; g < anzahl; ++g)
        t.Zeile("G" + QByteArray::number(g) + "_Nam:G" + QByteArray::number(g));
    return t.Ende();
}

// `anzahl` texts cut with tool 1, each only placed: the string "TEXT" (the one a record
// without one takes), or with `zeichen` above 0 that many letters and digits,
// the next text's starting one further on.
inline QByteArray VieleTexte(int anzahl, int zeichen = 0)
{
    static constexpr char Zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int ZeichenAnzahl = int(sizeof(Zeichen)) - 1;
    PrjText t;
    t.Fraeser(1, 500, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("T_Anz:" + QByteArray::number(anzahl - 1));
    for (int n = 0; n < anzahl; ++n) {
        const QByteArray k = "T" + QByteArray::number(n);
        if (zeichen > 0) {
            QByteArray txt;
            for (int i = 0; i < zeichen; ++i)
                txt += Zeichen[(n + i) % ZeichenAnzahl];
            t.Zeile(k + "_Txt:" + txt);
        }
        t.Zeile(k + "_WNr:1");
        t.Zeile(k + "_Pos:" + QByteArray::number((n % 30) * 10000) + ","
                + QByteArray::number((n / 30) % 40 * 5000));
    }
    return t.Ende();
}

// `anzahl` short lines cut with tool 1, in one group.
inline QByteArray VielePfade(int anzahl)
{
    PrjText t;
    t.Fraeser(1, 1500, 1000, 0);
    t.Zeile("G_Anz:0");
    t.Zeile("P_Anz:" + QByteArray::number(anzahl - 1));
    for (int n = 0; n < anzahl; ++n) {
        const QByteArray p = "P" + QByteArray::number(n);
        const int32_t x = (n % 300) * 1000, y = (n / 300) % 200 * 1000;
        t.Zeile(p + "_WNr:1");
        t.Zeile(p + "_VAn:1");
        t.Zeile(p + "V0:" + QByteArray::number(x) + "," + QByteArray::number(y) + ",0");
        t.Zeile(p + "V1:" + QByteArray::number(x + 500) + "," + QByteArray::number(y + 500) + ",0");
    }
    return t.Ende();
}

// A project file of a marker line and `zeilen` vertex lines, made while it
// is read, so that no test has to hold it in memory: random access (as a
// file) or a stream (as a pipe), as asked.
class VieleZeilen : public QIODevice {
public:
    VieleZeilen(int64_t zeilen, bool strom)
        : mGesamt(qint64(sizeof(Kopf) - 1) + zeilen * ZeilenLaenge)
        , mStrom(strom)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return mStrom; }
    qint64 size() const override { return mStrom ? 0 : mGesamt; }
    // How many bytes the reader has taken.
    qint64 Geliefert() const { return mGeliefert; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 start = mStrom ? mGeliefert : pos();
        const qint64 kopf = qint64(sizeof(Kopf) - 1);
        qint64 n = 0;
        while (n < max && start + n < mGesamt) {
            const qint64 p = start + n;
            if (p < kopf) {
                data[n++] = Kopf[p];
                continue;
            }
            const qint64 inZeile = (p - kopf) % ZeilenLaenge;
            const qint64 stueck = std::min({ZeilenLaenge - inZeile, max - n, mGesamt - p});
            std::memcpy(data + n, Zeile + inZeile, size_t(stueck));
            n += stueck;
        }
        mGeliefert += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr char Kopf[] = "Kavel_Projekt:---\n";
    static constexpr char Zeile[] = "P0V1:12345,67890,0\n";
    static constexpr qint64 ZeilenLaenge = qint64(sizeof(Zeile) - 1);
    qint64 mGesamt;
    bool mStrom;
    qint64 mGeliefert = 0;
};

}

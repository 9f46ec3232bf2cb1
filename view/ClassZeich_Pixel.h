#pragma once
// Lines one pixel wide written straight into the rows of a picture, pixel for
// pixel those QPainter's raster engine sets for drawLine with an aliased,
// solid, opaque pen one pixel wide with flat ends and no transform. Drawing a
// long polyline this way skips the painter's per-call work, which is most of
// a redraw's time when its segments are a pixel or two long.
//
// The raster engine's rule, found by drawing against QPainter (the view tests
// compare both for random segments of every slope, length and position):
// - a segment of no length sets its one pixel, if it lies on the picture;
// - otherwise the ends are first clipped, in double precision, to the
//   rectangle from -1 to width + 1 and height + 1 (x first, then y; an end
//   outside is moved along the line onto that edge) and taken in 1/64 pixel,
//   truncated;
// - the longer axis (x when both are as long) is stepped from the pixel of
//   the lower end up to, not including, the pixel of the higher end, a
//   coordinate c falling on pixel (c + 32) / 64;
// - the other coordinate, in 1/65536 pixel, starts at the lower end, moved
//   on to the first pixel's middle when the line rises along it and to the
//   first pixel's start when it falls; it steps by the slope truncated to
//   1/65536 and its pixel is the floor;
// - pixels off the picture are left out.
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <optional>

class QPainter;

namespace ModClass {

class PixelLinien {
public:
    // The largest picture side drawn this way: the fixed-point positions of
    // pixels from -1 to the side + 1 stay inside 32 bits.
    static constexpr int MaxSeite = 16384;

    // For a picture whose pixels are 32-bit words that an opaque colour is
    // stored into as it stands (RGB32, ARGB32 and premultiplied ARGB32) and
    // whose sides do not exceed MaxSeite; nothing for any other.
    static std::optional<PixelLinien> FuerBild(QImage& bild, QRgb farbe);
    // For the painter's next drawLine calls, when they draw the pixels this
    // rule gives: an active raster painter straight onto such a picture (not
    // shared with another image), without clipping, transform or
    // antialiasing, drawing over the picture at full opacity with a solid,
    // opaque, flat-ended pen one pixel wide. Nothing for any other state.
    static std::optional<PixelLinien> FuerMaler(const QPainter& g);

    // The pixels of drawLine(a, b).
    void Linie(const QPoint& a, const QPoint& b);
    // One pixel, if it lies on the picture.
    void Punkt(int x, int y) { Setzen(x, y); }
    // The pixels of drawLine for each segment of the polyline through n points.
    void Linienzug(const QPoint* p, size_t n);

    // From now on only the pixels of rows von to bis - 1 are set; every line
    // is still stepped as on the whole picture, so a picture drawn band by
    // band is the same as one drawn at once.
    void NurZeilen(int von, int bis)
    {
        mVon = von;
        mBis = bis;
    }
    uint32_t Farbe() const { return mFarbe; }
    void SetzeFarbe(uint32_t farbe) { mFarbe = farbe; }
    // Whether both write into the same picture buffer.
    bool GleichesBild(const PixelLinien& b) const
    {
        return mBits == b.mBits && mZeile == b.mZeile && mBreite == b.mBreite && mHoehe == b.mHoehe;
    }
    int Breite() const { return mBreite; }
    int Hoehe() const { return mHoehe; }

private:
    PixelLinien(uchar* bits, qsizetype zeile, int breite, int hoehe, uint32_t farbe)
        : mBits(bits), mZeile(zeile), mBreite(breite), mHoehe(hoehe), mFarbe(farbe), mBis(hoehe)
    {
    }
    // A segment with its ends in 1/64 pixel, already clipped.
    void Strecke(int x1, int y1, int x2, int y2);
    void Setzen(int x, int y)
    {
        if (unsigned(x) < unsigned(mBreite) && unsigned(y - mVon) < unsigned(mBis - mVon))
            reinterpret_cast<uint32_t*>(mBits + qsizetype(y) * mZeile)[x] = mFarbe;
    }

    uchar* mBits;
    qsizetype mZeile;   // bytes from one row to the next
    int mBreite;
    int mHoehe;
    uint32_t mFarbe;
    int mVon = 0;       // the rows set: mVon to mBis - 1
    int mBis;
};

}

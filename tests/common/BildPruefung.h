#pragma once
// Pixel checks of drawn pictures: colours compared with a tolerance and the
// pixels of a colour counted inside a rectangle.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace BildPruefung {

inline bool Aehnlich(const QColor& a, const QColor& b, int toleranz = 8)
{
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz
           && std::abs(a.blue() - b.blue()) <= toleranz;
}

// Pixels of a colour inside a rectangle of the picture (picture coordinates);
// the part of the rectangle outside the picture counts nothing.
inline int Anzahl(const QImage& bild, const QRect& r, const QColor& farbe, int toleranz = 8)
{
    int n = 0;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), bild.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), bild.width() - 1); ++x)
            if (Aehnlich(bild.pixelColor(x, y), farbe, toleranz))
                ++n;
    return n;
}

}

#pragma once
// Pixel checks of drawn pictures: colours compared with a tolerance, the
// pixels of a colour counted inside a rectangle, and the colours the help
// sketches draw in, written out as the tests expect them; and a picture of a
// window with its open popup, for a look by eye.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace BildPruefung {

namespace Farbe {
inline const QColor Schwarz(0, 0, 0);
inline const QColor Rot(248, 24, 24);
inline const QColor HellGruen(128, 255, 128);
inline const QColor Blau(0, 128, 255);
inline const QColor HellCyan(128, 255, 255);
inline const QColor HellGrau(192, 192, 192);
inline const QColor Weiss(255, 255, 255);
inline const QColor Grau(128, 128, 128);
}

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

// The window with an open popup drawn where it stands, on dark grey.
inline QImage FensterMitPopup(QWidget& fenster, QWidget& popup)
{
    const QRect f(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
    const QRect p(popup.mapToGlobal(QPoint(0, 0)), popup.size());
    const QRect flaeche = f.united(p);
    QImage bild(flaeche.size(), QImage::Format_RGB32);
    bild.fill(Qt::darkGray);
    QPainter maler(&bild);
    maler.drawPixmap(f.topLeft() - flaeche.topLeft(), fenster.grab());
    maler.drawPixmap(p.topLeft() - flaeche.topLeft(), popup.grab());
    return bild;
}

}

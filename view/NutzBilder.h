#pragma once
// One drawing of the project put onto many copies of the sheet. A sheet may
// hold a hundred thousand copies of a project of thousands of paths; drawing
// the project once per copy takes many seconds, although at the scale of a
// whole sheet each copy is a few pixels wide. So the drawing is made once as
// a picture for each kind of copy (its turn, and whether its tool paths
// show) and stamped onto every copy of that kind; only a copy shown larger
// than the view is drawn itself, and only while it lies in sight. A drawing
// that is quickly made for every copy is made for each, pixel for pixel as
// its copy places it: a copy from a picture may lie a pixel off, as the
// rounding of its corner and of the drawing add up.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

namespace ModClass {

class ClassNutzen;
class ClassZeich;

class NutzBilder {
public:
    // How the drawing goes onto one copy: through the copy's own drawing
    // operations (ClassNutzen::AnzeigenNutzenPrj, AnzeigenPfad and the like,
    // at the offsets 0, 0) on the painter it is given, in the colours it sets
    // or in the painter's pen. What it draws may depend on the copy only
    // through its place, its turn and whether its tool paths show.
    using Zeichnung = std::function<void(const ClassNutzen& nutz, QPainter* g)>;

    // For the view `ansicht` as its redraw has fitted it, and the drawing put
    // onto `anzahl` copies; lives only as long as that redraw.
    NutzBilder(const ClassZeich& ansicht, int64_t anzahl, Zeichnung zeichnung);

    // Puts the drawing onto copy `nutz` on g, the picture of the view.
    void Zeichnen(QPainter* g, const ClassNutzen& nutz);

private:
    struct Bild {
        // Where the drawing lies, in pixels from the pixel of the copy's
        // lower left corner; empty when nothing was drawn.
        QRect Rahmen;
        // The drawing on a transparent ground; null when the copy is drawn
        // itself (too large for a picture).
        QImage Pixel;
    };
    Bild Erstellen(QPainter* g, const ClassNutzen& nutz);
    const Bild& BildFuer(QPainter* g, const ClassNutzen& nutz);
    // Where the picture of `bild` goes for copy `nutz`, in pixels of the view.
    QRect Ziel(const Bild& bild, const ClassNutzen& nutz) const;

    const ClassZeich& mAnsicht;
    int64_t mAnzahl;
    Zeichnung mZeichnung;
    // By turn (0..3) and tool paths shown (bit 0).
    std::array<std::optional<Bild>, 8> mBilder;
};

}

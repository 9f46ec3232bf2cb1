#include "core/ClassStdIcon.h"

#include "app/ModBilder.h"
#include "core/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <optional>

namespace ModClass {

namespace {

// Sheets put in place of the program's pictures (tests).
std::optional<QImage>& Gross()
{
    static std::optional<QImage> b;
    return b;
}

std::optional<QImage>& Klein()
{
    static std::optional<QImage> b;
    return b;
}

}

const QImage& ClassStdIcon::SheetGross() { return Gross() ? *Gross() : ModBilder::IconsGross(); }
const QImage& ClassStdIcon::SheetKlein() { return Klein() ? *Klein() : ModBilder::IconsKlein(); }

void ClassStdIcon::SheetsSetzen(const QImage& gross, const QImage& klein)
{
    Gross() = gross;
    Klein() = klein;
}

void ClassStdIcon::SheetsZuruecksetzen()
{
    Gross().reset();
    Klein().reset();
}

ClassStdIcon::ClassStdIcon(Canvas* canvas, QWidget* container, int32_t icoNr1, int32_t icoNr2)
    : Width(canvas->width()), Height(canvas->height()), IcoNr1(icoNr1), IcoNr2(icoNr2 == -1 ? icoNr1 : icoNr2),
      mCanvas(canvas)
{
    canvas->ContainerSetzen(container);
    NeuesBild();
    Zeichnen();
}

void ClassStdIcon::NeuesBild()
{
    Pic = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_ARGB32_Premultiplied);
    Pic.fill(QColor(224, 224, 224));
}

void ClassStdIcon::IconWahl(int32_t nr, int32_t reihe)
{
    const bool gross = Width >= 30 && Width <= 32;
    const bool klein = Width == 22;
    if (!gross && !klein)
        return;
    const QImage& sheet = gross ? SheetGross() : SheetKlein();
    if (sheet.isNull())
        return;
    const QRect zelle = gross ? ModBilder::ZelleGross(nr, reihe) : ModBilder::ZelleKlein(nr, reihe);
    const QPoint ziel = gross ? QPoint(3, 2) : QPoint(3, 3);
    QPainter g(&Pic);
    g.drawImage(ziel, sheet, zelle);
}

void ClassStdIcon::NeuesIcon(int32_t nr)
{
    IcoNr1 = nr;
    NeuesBild();
    Zeichnen();
}

void ClassStdIcon::setEnabled(bool v)
{
    mEnabled = v;
    mCanvas->setEnabled(v);
    Zeichnen();
}

void ClassStdIcon::setMouseOver(bool v)
{
    if (mEnabled) {
        mMouseOver = v;
        Zeichnen();
    } else {
        mMouseOver = false;
    }
}

void ClassStdIcon::setValue(bool v)
{
    if (v == mValue)
        return;
    mValue = v;
    Zeichnen();
}

void ClassStdIcon::setMark(int32_t v)
{
    if (v == mMark)
        return;
    mMark = v;
    Zeichnen();
}

void ClassStdIcon::Zeichnen()
{
    if (mEnabled)
        IconWahl(mValue ? IcoNr2 : IcoNr1, 0);
    else
        IconWahl(IcoNr1, 1);

    QColor aussen, innen;
    if (!mEnabled) {
        aussen = QColor(85, 85, 85);
        innen = QColor(224, 224, 224);
    } else {
        aussen = mMouseOver ? QColor(255, 0, 255) : QColor(0, 0, 0);
        innen = mMark == 1 ? QColor(64, 224, 208) : QColor(201, 201, 201);
    }
    const int32_t W = Width, H = Height;
    QPainter g(&Pic);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    g.setPen(aussen);
    g.drawRoundedRect(QRectF(0, 0, W - 1, H - 1), 2, 2);
    g.setPen(innen);
    g.drawRoundedRect(QRectF(1, 1, W - 3, H - 3), 1.5, 1.5);
    g.drawRect(2, 2, W - 5, H - 5);
    g.end();
    mCanvas->setBackdrop(Pic);
}

void IconVerdrahten(ClassStdIcon& ico, std::function<void()> aktion)
{
    Canvas* c = ico.canvas();
    c->MouseEnter = [&ico] { ico.setMouseOver(true); };
    c->MouseExit = [&ico] { ico.setMouseOver(false); };
    c->MouseDown = [](int, int) { return true; };
    c->MouseUp = [aktion = std::move(aktion)](int, int) {
        if (aktion)
            aktion();
    };
}

}

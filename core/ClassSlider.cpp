#include "core/ClassSlider.h"

#include "core/Canvas.h"
#include "core/ModMathe.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace ModClass {

ClassSlider::ClassSlider(Canvas* canvas, QWidget* container)
    : Width(canvas->width()), Height(canvas->height()), mCanvas(canvas)
{
    HorVert = Height >= Width ? 1 : 0;
    Pic = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_ARGB32_Premultiplied);
    Pic.fill(Qt::transparent);
    MinPix = 5;
    MaxPix = (HorVert == 1 ? Height : Width) - 5;
    canvas->ContainerSetzen(container);
}

bool ClassSlider::MausDown(int32_t)
{
    if (!MausOver)
        return false;
    mMausDown = true;
    return true;
}

void ClassSlider::MausMove(int32_t pos)
{
    if (mMausDown) {
        mValue = ModMathe::Map(pos, MinPix, MaxPix, mMinVal, mMaxVal);
        ModMathe::Bereich(mValue, mMinVal, mMaxVal);
        Zeichnen();
        return;
    }
    const bool ueber = std::abs(int64_t(pos) - mValPix) < 4;
    if (ueber != MausOver) {
        MausOver = ueber;
        Zeichnen();
    }
}

void ClassSlider::MausUp()
{
    mMausDown = false;
    MausOver = false;
    setValue(mValue);
}

void ClassSlider::setValue(int32_t v)
{
    mValue = v;
    ModMathe::Bereich(mValue, mMinVal, mMaxVal);
    mValPix = ModMathe::Map(mValue, mMinVal, mMaxVal, MinPix, MaxPix);
    Zeichnen();
}

void ClassSlider::setEnabled(bool v)
{
    if (v == mEnabled)
        return;
    mEnabled = v;
    Zeichnen();
}

void ClassSlider::setMarkiert(bool v)
{
    if (v == mMarkiert)
        return;
    mMarkiert = v;
    Zeichnen();
}

void ClassSlider::Zeichnen()
{
    const int32_t W = Width, H = Height;
    const QColor grau(128, 128, 128);
    QPainter g(&Pic);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.fillRect(0, 0, W, H, mMarkiert ? QColor(255, 255, 0) : QColor(224, 224, 224));
    g.setPen(grau);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 2, H - 2);

    QPen spur(grau);
    spur.setWidth(5);
    g.setPen(spur);
    const int32_t c = HorVert == 1 ? W / 2 : H / 2;
    if (HorVert == 1)
        g.drawLine(c - 2, MinPix, c - 2, MaxPix - 6);
    else
        g.drawLine(MinPix, c - 2, MaxPix - 6, c - 2);

    QColor griff;
    if (!mEnabled)
        griff = grau;
    else if (MausOver)
        griff = QColor(255, 0, 255);
    else
        griff = QColor(0, 128, 255);
    g.setPen(Qt::NoPen);
    g.setBrush(griff);
    const int32_t p = ModMathe::Map(mValue, mMinVal, mMaxVal, MinPix, MaxPix);
    if (HorVert == 1)
        g.drawRoundedRect(QRectF(c - 10, p - 3, 20, 6), 2, 2);
    else
        g.drawRoundedRect(QRectF(p - 3, c - 10, 6, 20), 2, 2);
    g.end();
    mCanvas->setBackdrop(Pic);
}

void SliderVerdrahten(ClassSlider& sl, std::function<void(int32_t)> beimZiehen,
                      std::function<void(int32_t)> beimLoslassen)
{
    Canvas* c = sl.canvas();
    auto entlang = [&sl](int x, int y) { return sl.HorVert == 1 ? y : x; };
    c->MouseDown = [&sl, entlang](int x, int y) { return sl.MausDown(entlang(x, y)); };
    c->MouseMove = [&sl, entlang](int x, int y) { sl.MausMove(entlang(x, y)); };
    c->MouseDrag = [&sl, entlang, beimZiehen = std::move(beimZiehen)](int x, int y) {
        sl.MausMove(entlang(x, y));
        if (beimZiehen)
            beimZiehen(sl.Value());
    };
    c->MouseUp = [&sl, beimLoslassen = std::move(beimLoslassen)](int, int) {
        sl.MausUp();
        if (beimLoslassen)
            beimLoslassen(sl.Value());
    };
}

}

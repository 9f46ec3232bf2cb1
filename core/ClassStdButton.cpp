#include "core/ClassStdButton.h"

#include "core/Canvas.h"
#include "core/ModEingabe.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace ModClass {

ClassStdButton::ClassStdButton(Canvas* canvas, QWidget* container)
    : Width(canvas->width()), Height(canvas->height()), mEnabled(canvas->isEnabled()), mCanvas(canvas),
      mFontSize(ModEingabe::FontSizeCaption)
{
    canvas->ContainerSetzen(container);
}

void ClassStdButton::setCaption(const QString& text)
{
    const QStringList teile = text.split(u';');
    if (teile.size() == 1) {
        mCaption = {text, QString()};
    } else if (teile.size() == 2) {
        mCaption = {teile[0], teile[1]};
    }
    // The canvas carries the caption as its name, so that what the button
    // says can be read from the widget (screen readers, the page tests).
    mCanvas->setAccessibleName(mCaption[1].isEmpty() ? mCaption[0] : mCaption[0] + u' ' + mCaption[1]);
    CapWidth = 0;
    Zeichnen();
}

void ClassStdButton::setEnabled(bool v)
{
    mEnabled = v;
    mCanvas->setEnabled(v);
    Zeichnen();
}

void ClassStdButton::setBackgroundColor(const QColor& c)
{
    mBackColor = c;
    Zeichnen();
}

void ClassStdButton::setTextColor(const QColor& c)
{
    mTextColor = c;
    Zeichnen();
}

void ClassStdButton::setMouseOver(bool v)
{
    if (mEnabled) {
        mMouseOver = v;
        Zeichnen();
    } else {
        mMouseOver = false;
    }
}

void ClassStdButton::setMenuStyle(int32_t v) { mMenuStyle = v; }

void ClassStdButton::setVisible(bool v)
{
    mVisible = v;
    mCanvas->setVisible(v);
}

void ClassStdButton::setRotate(bool v) { mRotate = v; }

void ClassStdButton::setFontSize(int32_t v) { mFontSize = v; }

void ClassStdButton::Zeichnen()
{
    const int32_t W = Width, H = Height;
    Pic = QImage(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32_Premultiplied);
    Pic.fill(Qt::transparent);
    if (!mVisible)
        return;

    const QColor grau(128, 128, 128);
    const QColor rahmen = mEnabled ? QColor(0, 0, 0) : grau;
    const QColor schrift = mEnabled ? mTextColor : grau;

    QPainter g(&Pic);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.fillRect(2, 2, W - 3, H - 3, mBackColor);
    g.setPen(QColor(255, 255, 255));
    g.setBrush(Qt::NoBrush);
    g.drawRect(1, 1, W - 3, H - 3);
    g.setPen(mMouseOver && mEnabled ? QColor(255, 0, 255) : rahmen);
    g.drawRoundedRect(QRectF(0, 0, W - 1, H - 1), 2, 2);

    g.setPen(rahmen);
    QFont f(ModEingabe::FontNameCaption);
    f.setPixelSize(std::max<int32_t>(mFontSize, 1));
    g.setFont(f);
    if (CapWidth == 0) {
        const QFontMetricsF fm(f);
        CapWidth = std::max(int32_t(fm.horizontalAdvance(mCaption[0])), int32_t(fm.horizontalAdvance(mCaption[1])));
    }

    int32_t x = 0;
    int32_t raum = W; // the width the caption may take
    switch (mMenuStyle) {
    case 1: {
        const int32_t ax = W - 7, ay = H / 2 + 2;
        g.drawPoint(ax, ay);
        for (int32_t i = 1; i <= 3; ++i)
            g.drawLine(ax - i, ay - i, ax + i, ay - i);
        x = (W - 7 - CapWidth) / 2 + 1;
        raum = W - 7;
        break;
    }
    case 2: {
        const int32_t ax = W - 4, ay = H / 2;
        g.drawPoint(ax, ay);
        for (int32_t i = 1; i <= 3; ++i)
            g.drawLine(ax - i, ay - i, ax - i, ay + i);
        x = (W - 4 - CapWidth) / 2 + 1;
        raum = W - 4;
        break;
    }
    default:
        x = (W - CapWidth) / 2 + 1;
        break;
    }

    int32_t y = H / 2 + 4;
    if (mFontSize == 16) {
        if (mRotate) {
            g.translate(W / 2.0, H / 2.0);
            g.rotate(4.712388981 * 180.0 / 3.141592653589793);
            g.translate(-W / 2.0, -H / 2.0);
        }
        y = y + 1;
    }
    g.setPen(schrift);
    // A caption wider than the button starts at its left edge and is cut
    // at its end with an ellipsis, never in the middle on both sides.
    std::array<QString, 2> zeilen = mCaption;
    if (CapWidth > raum - 4) {
        const QFontMetricsF fm(f);
        x = 2;
        for (QString& z : zeilen)
            z = fm.elidedText(z, Qt::ElideRight, std::max(raum - 4, 0));
    }
    if (zeilen[1].isEmpty()) {
        g.drawText(x, y, zeilen[0]);
    } else {
        g.drawText(x, y - 6, zeilen[0]);
        g.drawText(x, y + 6, zeilen[1]);
    }
    g.end();
    mCanvas->setBackdrop(Pic);
}

void ButtonVerdrahten(ClassStdButton& but, std::function<void()> aktion)
{
    Canvas* c = but.canvas();
    c->MouseEnter = [&but] { but.setMouseOver(true); };
    c->MouseExit = [&but] { but.setMouseOver(false); };
    c->MouseDown = [](int, int) { return true; };
    c->MouseUp = [aktion = std::move(aktion)](int, int) {
        if (aktion)
            aktion();
    };
}

}

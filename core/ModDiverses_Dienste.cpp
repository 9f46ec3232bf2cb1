// Small shared services: placing a page container, the three source pictures
// of the path values, and the millisecond wait.
#include "app/ModBilder.h"
#include "core/Canvas.h"
#include "core/ModDiverses.h"
#include "machine/ModMaschine_Link.h"

#include <QPainter>
#include <QWidget>

namespace ModDiverses {

void ContPos(QWidget* container)
{
    if (!container || !PageMenu)
        return;
    const int64_t links = (int64_t(PageMenu->width()) - container->width()) / 2;
    const int64_t oben = (2 * int64_t(PageMenu->y()) + PageMenu->height() - container->height()) / 2;
    container->move(int(links), int(oben));
    JetztZeigen(container);
}

void PicWkzVorgInit()
{
    const QImage& sheet = ModBilder::IconsGross();
    for (int idx = 0; idx < 3; ++idx) {
        QImage bild(20, 22, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 1));
        p.fillRect(2, 2, 17, 19, QColor(192, 192, 192));
        p.drawRect(1, 1, 17, 19);
        if (idx == 0) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(6, 3, 6, 15);
            p.drawLine(13, 3, 13, 15);
            p.drawLine(6, 15, 13, 15);
            p.drawLine(8, 15, 13, 10);
            p.drawLine(6, 12, 13, 5);
            p.drawLine(6, 7, 10, 3);
        } else if (idx == 1) {
            p.fillRect(4, 4, 12, 12, Qt::white);
            p.fillRect(9, 16, 3, 3, Qt::white);
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(8, 15, 4, 4);
            for (int k = 4; k <= 16; k += 4) {
                p.drawLine(4, k - 1, 16, k - 1);
                p.drawLine(k, 3, k, 15);
            }
        } else if (!sheet.isNull()) {
            p.drawImage(QRect(0, 0, 20, 22), sheet, QRect(1323, 0, 26, 26));
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0, 0, 19, 21), 2, 2);
        p.end();
        PicButWkzVorg[size_t(idx)] = bild;
    }
}

void PauseMSek(int32_t n)
{
    // One wait for the whole program: the controller link's, which sleeps in
    // a nested event loop, serves the serial line and keeps a second machine
    // operation from starting inside the wait.
    ModMaschine::PauseMSek(n);
}

}

namespace ModDiverses {

int32_t IdxBearbPan()
{
    return Anzeige.BearbPanLesen ? Anzeige.BearbPanLesen() : -1;
}

void IdxBearbPan(int32_t index)
{
    if (Anzeige.BearbPanSetzen)
        Anzeige.BearbPanSetzen(index);
}

}

#include "app/MenuKnoepfe.h"

#include "core/Canvas.h"
#include "core/ClassStdButton.h"

#include <QApplication>

namespace Kavel::Seiten {

void FokusWeg()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
}

void UnterMenuKnoepfe(QWidget* seite, std::array<Canvas*, 4>& canvases,
                      std::array<std::unique_ptr<ModClass::ClassStdButton>, 4>& knoepfe,
                      std::function<void(int)> loslassen)
{
    const std::array<QPoint, 4> lage = {QPoint(2, 2), QPoint(65, 2), QPoint(2, 22), QPoint(65, 22)};
    for (int i = 0; i < 4; ++i) {
        auto* c = new Canvas(seite);
        c->setGeometry(QRect(lage[size_t(i)], QSize(60, 19)));
        c->setAttribute(Qt::WA_OpaquePaintEvent, true);
        canvases[size_t(i)] = c;
        auto& knopf = knoepfe[size_t(i)];
        knopf = std::make_unique<ModClass::ClassStdButton>(c, seite);
        auto* b = knopf.get();
        c->MouseEnter = [b] { b->setMouseOver(true); };
        c->MouseExit = [b] { b->setMouseOver(false); };
        c->MouseDown = [](int, int) {
            FokusWeg();
            return true;
        };
        c->MouseUp = [loslassen, i](int, int) { loslassen(i); };
    }
}

}

// The nesting milling-order panel.
#include "pages/nesting/Container_NutzReihenf.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "pages/nesting/Container_Nutzen.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>

Container_NutzReihenf::Container_NutzReihenf(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 125, 485);
    setAutoFillBackground(false);
    Grp0 = new QGroupBox(QStringLiteral("Reihenf"), this);
    Grp0->setGeometry(0, 0, 125, 150);
    const std::array<QPoint, 4> lage = {QPoint(7, 25), QPoint(68, 25), QPoint(7, 85), QPoint(68, 85)};
    for (int32_t k = 0; k < 4; ++k) {
        auto* c = new Canvas(Grp0);
        c->setGeometry(lage[size_t(k)].x(), lage[size_t(k)].y(), 50, 50);
        c->setFocusPolicy(Qt::NoFocus);
        c->Paint = [this, k, c](QPainter& g) { CanvReihenfolge_Paint(k, g, c->width()); };
        c->MouseDown = [](int, int) {
            if (QWidget* w = QApplication::focusWidget())
                w->clearFocus();
            return true;
        };
        c->MouseUp = [this, k](int, int) { CanvReihenfolge_MouseUp(k); };
        CanvReihenfolge[size_t(k)] = c;
    }
}

Container_NutzReihenf::~Container_NutzReihenf()
{
    if (ModContCls::ContNutzReihenf == this)
        ModContCls::ContNutzReihenf = nullptr;
}

void Container_NutzReihenf::Event_Opening() { ModContCls::InitContainer(this); }

void Container_NutzReihenf::setIndexButReihenfolge(int32_t)
{
    for (auto* c : CanvReihenfolge)
        c->update();
}

void Container_NutzReihenf::SpracheEinstellen() { Grp0->setTitle(ModEingabe::TxtReihenfolge); }

void Container_NutzReihenf::CanvReihenfolge_MouseUp(int32_t k)
{
    ModContCls::Nutz.Reihenfolge = k;
    setIndexButReihenfolge(k);
    if (const auto prj = ModContCls::CPrj) {
        prj->NullpNutzNr = 0;
        ModNutzen::ReihenfolgeErmitteln(*prj, ModContCls::Nutz, ModNutzen::Gitter);
    }
    if (auto* p = ModContCls::ContNutzen)
        p->GesMatAnzeigen();
    ModDiverses::PrjGeandert = true;
}

void Container_NutzReihenf::CanvReihenfolge_Paint(int32_t k, QPainter& g, int32_t breite)
{
    const int32_t e = breite - 10;
    const int32_t m = breite / 2;
    ModZeich::CanvButRahmen(g, k == ModContCls::Nutz.Reihenfolge ? QColor(64, 224, 208) : QColor(224, 224, 224));
    g.setPen(Qt::black);
    g.drawText(7, e + 4, QStringLiteral("1"));
    g.drawText(e - 2, 14, QStringLiteral("n"));
    if (k == 0 || k == 1) {
        g.drawLine(10, 10, e - 10, 10);
        g.drawLine(10, m, e, m);
        g.drawLine(20, e, e, e);
        ZeichnePfeil(g, e - 10, 10, QStringLiteral("R"));
        ZeichnePfeil(g, e, e, QStringLiteral("R"));
        if (k == 0)
            ZeichnePfeil(g, 10, m, QStringLiteral("L"));
        else
            ZeichnePfeil(g, e, m, QStringLiteral("R"));
    } else if (k == 2 || k == 3) {
        g.drawLine(10, e - 10, 10, 10);
        g.drawLine(m, 10, m, e);
        g.drawLine(e, e, e, 20);
        ZeichnePfeil(g, 10, 10, QStringLiteral("O"));
        ZeichnePfeil(g, e, 20, QStringLiteral("O"));
        if (k == 2)
            ZeichnePfeil(g, m, e, QStringLiteral("U"));
        else
            ZeichnePfeil(g, m, 10, QStringLiteral("O"));
    }
}

void Container_NutzReihenf::ZeichnePfeil(QPainter& g, int32_t x, int32_t y, const QString& r)
{
    if (r == QLatin1String("L")) {
        for (int i = 1; i <= 4; ++i)
            g.drawLine(x + i, y + i, x + i, y - i);
    } else if (r == QLatin1String("R")) {
        for (int i = 1; i <= 3; ++i)
            g.drawLine(x - i, y + i, x - i, y - i);
    } else if (r == QLatin1String("O")) {
        for (int i = 1; i <= 4; ++i)
            g.drawLine(x - i, y + i, x + i, y + i);
    } else if (r == QLatin1String("U")) {
        for (int i = 1; i <= 4; ++i)
            g.drawLine(x - i, y - i, x + i, y - i);
    }
}

// The guitar neck in plan views: its outline with the cutter's corner
// circles, the roughing pattern and the finishing lines, drawn through the
// current drawing view.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace ModClass {

using ModMathe::Wrap32;

namespace {

const QColor ColHellgrau(192, 192, 192);

int32_t Plus(int64_t a, int64_t b) { return Wrap32(a + b); }

}

void ClassGitarrenHals::AnzeigenUmrisse(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const
{
    const auto z = ModContCls::CZ;
    if (!z)
        return;
    const int32_t xa = Plus(ofsX, RandLinks);
    const int32_t xb = Plus(xa, HalsLaenge);
    const int32_t l0 = Wrap32(int64_t(ofsY) + Abstand[0] - MindRandY);
    const int32_t u0 = Wrap32(int64_t(ofsY) + Abstand[0] + KonturBreite[0] + MindRandY);
    const int32_t l1 = Wrap32(int64_t(ofsY) + Abstand[1] - MindRandY);
    const int32_t u1 = Wrap32(int64_t(ofsY) + Abstand[1] + KonturBreite[1] + MindRandY);
    if (wkzFarbe)
        ClassZeich::GraphFarbe(ModZeich::WkzFarbe(mWkzNr));
    const auto b0 = ModContCls::Bogen(xa, l0, Rad, 3.1415927f, 4.712389f);
    const auto b1 = ModContCls::Bogen(xb, l1, Rad, 4.712389f, 6.2831855f);
    const auto b2 = ModContCls::Bogen(xa, u0, Rad, 3.1415927f, 1.5707964f);
    const auto b3 = ModContCls::Bogen(xb, u1, Rad, 0.0f, 1.5707964f);
    z->Z_LiniePos(xa, Wrap32(int64_t(l0) - Rad), xb, Wrap32(int64_t(l1) - Rad));
    z->Z_LiniePos(xa, Plus(u0, Rad), xb, Plus(u1, Rad));
    z->Z_LiniePos(Wrap32(int64_t(xa) - Rad), l0, Wrap32(int64_t(xa) - Rad), u0);
    z->Z_LiniePos(Plus(xb, Rad), l1, Plus(xb, Rad), u1);
    for (const auto& b : {b0, b1, b2, b3})
        if (b) {
            b->Berechnen();
            b->Anzeigen();
        }
    if (wkzFarbe)
        ClassZeich::GraphFarbe(ColHellgrau);
    // The cutter at the first and the last finishing sample of each end.
    const auto& p0 = Pos[0][0];
    const auto& p1 = Pos[0][1];
    if (AnzPos < 0 || p0.size() <= size_t(AnzPos) || p1.size() <= size_t(AnzPos))
        return;
    z->Z_KreisMM(xa, Plus(ofsY, p0.front().x), Rad);
    z->Z_KreisMM(xb, Plus(ofsY, p1.front().x), Rad);
    z->Z_KreisMM(xa, Plus(ofsY, p0[size_t(AnzPos)].x), Rad);
    z->Z_KreisMM(xb, Plus(ofsY, p1[size_t(AnzPos)].x), Rad);
}

void ClassGitarrenHals::AnzeigNormSchrupp(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const
{
    const auto z = ModContCls::CZ;
    if (!z)
        return;
    if (wkzFarbe)
        ClassZeich::GraphFarbe(ModZeich::WkzFarbe(mWkzNr));
    if (QPos.size() != size_t(AnzQuer) + 1 || QPosX.size() != QPos.size())
        return;
    const size_t l = size_t(AnzQuerPos);
    for (size_t i = 0; i < QPos.size(); ++i) {
        if (QPos[i].size() <= l)
            return;
        const int32_t x = Plus(ofsX, QPosX[i]);
        z->Z_LiniePos(x, Plus(ofsY, QPos[i][0].x), x, Plus(ofsY, QPos[i][l].x));
        if (i + 1 >= QPos.size() || QPos[i + 1].size() <= l)
            continue;
        const int32_t x2 = Plus(ofsX, QPosX[i + 1]);
        const size_t j = i % 2 == 0 ? l : 0;
        z->Z_LiniePos(x, Plus(ofsY, QPos[i][j].x), x2, Plus(ofsY, QPos[i + 1][j].x));
    }
}

void ClassGitarrenHals::AnzeigNormSchlicht(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const
{
    const auto z = ModContCls::CZ;
    if (!z)
        return;
    if (wkzFarbe)
        ClassZeich::GraphFarbe(ModZeich::WkzFarbe(mWkzNr));
    const int32_t xa = Plus(ofsX, RandLinks);
    const int32_t xb = Plus(xa, HalsLaenge);
    const auto& p0 = Pos[0][0];
    const auto& p1 = Pos[0][1];
    for (int32_t k = 0; k <= AnzPos && size_t(k) < p0.size() && size_t(k) < p1.size(); ++k)
        z->Z_LiniePos(xa, Plus(ofsY, p0[size_t(k)].x), xb, Plus(ofsY, p1[size_t(k)].x));
}

}

// ---- cross section ----

namespace ModClass {

namespace {

const QColor ColGrau(128, 128, 128);
const QColor ColMagenta(255, 0, 255);
const QColor ColOrange(255, 128, 0);
const QColor ColHellcyan(128, 255, 255);

}

void ClassGitarrenHals::AnzeigenQuerschnitt() const
{
    const auto z = ModContCls::CZGHQ;
    const auto prj = ModContCls::CPrj;
    // Without its canvas the view has no picture to draw into.
    if (!z || !z->Canvas || !prj)
        return;
    if (!z->CDimFenster)
        z->CDimFenster = std::make_shared<ClassMinMax>();
    z->CDimFenster->Links = -3000;
    z->CDimFenster->Rechts = Plus(prj->GroesseY(), 3000);
    z->CDimFenster->Unten = -5000;
    z->CDimFenster->Oben = Plus(prj->GroesseZ, 5000);
    ModContCls::CZ = z;
    z->Z_Starten();
    if (QPainter* g = ModDiverses::Graph)
        g->fillRect(0, 0, z->PicZeich.width(), z->PicZeich.height(), ModDiverses::ColWhite);
    QuerschnittZeichnen();
    z->Z_Fertig();
}

void ClassGitarrenHals::QuerschnittZeichnen() const
{
    const auto z = ModContCls::CZ;
    const auto prj = ModContCls::CPrj;
    QPainter* g = ModDiverses::Graph;
    if (!z || !prj || !g)
        return;
    const int32_t gy = prj->GroesseY();
    ClassZeich::GraphPenSize(1);
    ClassZeich::GraphFarbe(ColGrau);
    z->Z_Rechteck(0, 0, gy, Plus(HalsHoehe, UnterlageHoehe));
    z->Z_LiniePos(0, UnterlageHoehe, gy, UnterlageHoehe);

    const bool schnitte = QPos.size() == size_t(AnzQuer) + 1 && AnzQuer >= 0;
    auto schnittOk = [&](size_t q) { return schnitte && q < QPos.size() && QPos[q].size() > size_t(AnzQuerPos); };
    ClassZeich::GraphFarbe(ColMagenta);
    {
        QPen pen = g->pen();
        pen.setDashPattern({5, 5});
        g->setPen(pen);
    }
    for (int32_t j = 0; j <= 1; ++j) {
        if (AnzeigeSchliSchr != 0 && j != AnzeigeLinksRechts)
            continue;
        const size_t q = size_t(j) * size_t(std::max(AnzQuer, 0));
        if (!schnittOk(q))
            continue;
        const int32_t oben = Plus(UnterlageHoehe, HalsHoehe);
        const int32_t xl = Wrap32(int64_t(QPos[q][0].x) - Rad);
        const int32_t xr = Plus(QPos[q][size_t(AnzQuerPos)].x, Rad);
        z->Z_LiniePos(xl, UnterlageHoehe, xl, oben);
        z->Z_LiniePos(xr, UnterlageHoehe, xr, oben);
    }
    {
        QPen pen = g->pen();
        pen.setStyle(Qt::SolidLine);
        g->setPen(pen);
    }

    if (AnzeigeSchliSchr == 0) {
        ClassZeich::GraphFarbe(ColOrange);
        // The path drawing leaves its extra-line colour current: the second
        // profile follows in it.
        for (const auto& c : CPO)
            if (c)
                c->AnzeigenPfad();
        const auto& p0 = Pos[0][0];
        const auto& p1 = Pos[0][1];
        if (AnzPos < 0 || p0.size() <= size_t(AnzPos) || p1.size() <= size_t(AnzPos))
            return;
        ClassZeich::GraphFarbe(ColHellcyan);
        for (size_t k = 0; k <= size_t(AnzPos); ++k)
            z->Z_LiniePos(p0[k].x, Wrap32(int64_t(p0[k].y) - Rad), p1[k].x, Wrap32(int64_t(p1[k].y) - Rad));
        const auto& ps = AnzeigeLinksRechts != 0 ? p1 : p0;
        const size_t m = size_t(ModMathe::TruncInt(double(AnzPos) * 0.5));
        WkzZeichnen(ps[m].x, Wrap32(int64_t(ps[m].y) - Rad));
        WkzZeichnen(ps[size_t(AnzPos)].x, Wrap32(int64_t(ps[size_t(AnzPos)].y) - Rad));
        return;
    }

    const int32_t r = prj->GroesseZ;
    const size_t q = AnzeigeLinksRechts != 0 ? size_t(std::max(AnzQuer, 0)) : 0;
    const size_t s = AnzeigeLinksRechts != 0 ? 1 : 0;
    ClassZeich::GraphFarbe(ColOrange);
    if (CPO[s])
        CPO[s]->AnzeigenPfad();
    if (!schnittOk(q) || AnzQuerPos < 1)
        return;
    ClassZeich::GraphFarbe(ColHellcyan);
    const auto& pts = QPos[q];
    for (int32_t n = 1; n <= AnzAbstech; ++n) {
        const double f = double(float(double(n) / double(AnzAbstech)));
        auto h = [&](size_t t) { return ModMathe::TruncInt(double(r) - (double(r) - pts[t].y + Rad) * f); };
        int32_t x = ModMathe::TruncInt(double(pts[0].x) + f * 1000.0);
        int32_t y = h(0);
        const bool letzte = n == AnzAbstech;
        for (int32_t t = 1; t <= AnzQuerPos - 1; ++t) {
            const int32_t nx = pts[size_t(t)].x;
            const int32_t ny = h(size_t(t));
            z->Z_LiniePos(x, y, nx, ny);
            x = nx;
            y = ny;
            if (letzte && double(t) == double(AnzPos) * 0.5)
                WkzZeichnen(x, y);
        }
        const int32_t xe = ModMathe::TruncInt(double(pts[size_t(AnzQuerPos)].x) - f * 1000.0);
        z->Z_LiniePos(x, y, xe, y);
        if (letzte)
            WkzZeichnen(x, y);
    }
}

void ClassGitarrenHals::WkzZeichnen(int32_t x, int32_t y) const
{
    const auto z = ModContCls::CZ;
    QPainter* g = ModDiverses::Graph;
    if (!z || !g)
        return;
    g->save();
    ClassZeich::GraphFarbe(ColGrau);
    const int32_t oben = Wrap32(int64_t(HalsHoehe) + UnterlageHoehe + 2 * int64_t(Rad));
    const int32_t yr = Plus(y, Rad);
    z->Z_LiniePos(Wrap32(int64_t(x) - Rad), yr, Wrap32(int64_t(x) - Rad), oben);
    z->Z_LiniePos(Plus(x, Rad), yr, Plus(x, Rad), oben);
    // Pi in single precision lies just above the arc's half-turn limit: the
    // arc runs from 0 down to -pi, the ball's lower half.
    if (const auto b = ModContCls::Bogen(x, yr, Rad, 0.0f, 3.1415927f))
        b->Anzeigen();
    g->restore();
}

}

// The guitar neck in plan views: its outline with the cutter's corner
// circles, the roughing pattern and the finishing lines, drawn through the
// current drawing view.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QColor>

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

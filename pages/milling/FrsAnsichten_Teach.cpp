// The teach-in view of the milling page (the machine's travel with the
// material, the copies, the allowed teach area and the zero point, in machine
// coordinates) and the live tool position: labels and markers by page mode.
#include "pages/milling/FrsAnsichten.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/milling/Container_Fraesen.h"
#include "text/ClassText.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QPainter>

using ModClass::ClassZeich;
using ModMathe::Wrap32;

namespace {

const QColor ColSchwarz(0, 0, 0);
const QColor ColReise(230, 230, 230);
const QColor ColMagenta(255, 0, 255);

bool MaschLaeuft()
{
    return ModMaschine::MaschStatus() == 1;
}

void FokusWeg()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
}

}

void FrsAnsichten::ZoomVollTeach()
{
    const auto z = ModContCls::CZFTI;
    const auto m = ModContCls::CMas;
    if (!z || !m || !Sichtbar(mSeite.CanvTeach))
        return;
    const int32_t wx = m->VerfahrWeg(0);
    const int32_t wy = m->VerfahrWeg(1);
    const int32_t mx = int32_t(int64_t(wx) * 5 / 100);
    const int32_t my = int32_t(int64_t(wy) * 5 / 100);
    auto& f = *z->CDimFenster;
    f.Links = -mx;
    f.Rechts = Wrap32(int64_t(wx) + mx);
    f.Unten = -my;
    f.Oben = Wrap32(int64_t(wy) + my);
    AnzeigenTeach();
}

void FrsAnsichten::AnzeigenTeach()
{
    const auto z = ModContCls::CZFTI;
    const auto prj = ModContCls::CPrj;
    const auto m = ModContCls::CMas;
    if (!z || !prj || !m || !Sichtbar(mSeite.CanvTeach))
        return;
    auto& seite = ModMaschine::Seite;
    // Where the material lies: at the project's position or at the one
    // being taught (the project's while no teach-in panel answers).
    int32_t ox = prj->MatPos[0];
    int32_t oy = prj->MatPos[1];
    if (mSeite.PosSollOderMasch != 0) {
        int32_t tx = 0, ty = 0;
        if (seite.TeachMatPos(tx, ty)) {
            ox = tx;
            oy = ty;
        }
    }
    QPainter* g = BildStarten(z, mSeite.CanvTeach);
    if (!g)
        return;

    ClassZeich::GraphFarbe(ColReise);
    z->Z_RechteckFill(0, 0, m->VerfahrWeg(0), m->VerfahrWeg(1));
    ClassZeich::GraphFarbe(ColSchwarz);
    z->Z_Rechteck(ox, oy, prj->GesMat[0], prj->GesMat[1]);

    const bool ok = seite.NullpPosOk();
    const bool alles = ModContCls::Cfg.NuA;
    for (const auto& nutz : prj->ClsNutz) {
        if (!nutz)
            continue;
        if (prj->HatSpezFkt == 3)
            HalsUmrisse(Wrap32(int64_t(nutz->XP) + ox), Wrap32(int64_t(nutz->YP) + oy), true);
        if (alles) {
            for (const auto& p : prj->ClsPfad) {
                if (p->IstSpezFkt != 0)
                    continue;
                ClassZeich::GraphFarbe(WkzCol(p->CWkz.get()));
                nutz->AnzeigenPfad(g, *p, ox, oy);
            }
            for (const auto& t : prj->ClsText) {
                ClassZeich::GraphFarbe(WkzCol(t->CWkz.get()));
                nutz->AnzeigenText(g, *t, ox, oy);
            }
        } else {
            ClassZeich::GraphFarbe(ok ? ColGruen : ColRot);
            nutz->AnzeigenRahmen(g, ox, oy);
        }
    }

    std::array<int32_t, 6> rahmen{};
    if (seite.TeachPosRahmen(rahmen)) {
        QPen pen = g->pen();
        pen.setColor(ColMagenta);
        ClassZeich::GraphPenSize(pen, 1);
        pen.setDashPattern({3, 4});
        g->setPen(pen);
        z->Z_Rechteck(rahmen[0], rahmen[1], rahmen[4], rahmen[5]);
        pen.setStyle(Qt::SolidLine);
        g->setPen(pen);
    }

    const ModDiverses::PosStruct np = prj->NullpNutzPos(-1);
    ModZeich::AnzeigenNullpunkt({Wrap32(int64_t(np.x) + ox), Wrap32(int64_t(np.y) + oy)}, *z, g);
    z->Z_Fertig();
    mSeite.CanvTeach->update();
}

bool FrsAnsichten::CanvTeach_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    const auto z = ModContCls::CZFTI;
    if (MaschLaeuft() || !z || !RadZoom(*z, mSeite.CanvTeach, x, y, deltaY))
        return false;
    AnzeigenTeach();
    mSeite.CanvTeach->update();
    return false;
}

bool FrsAnsichten::CanvTeach_MouseDown(int32_t x, int32_t y, bool kontext, bool fokus)
{
    if (fokus || MaschLaeuft()) {
        FokusWeg();
        return false;
    }
    const auto z = ModContCls::CZFTI;
    if (!z)
        return false;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    if (kontext) {
        ZoomVollTeach();
        return false;
    }
    return true;
}

void FrsAnsichten::CanvTeach_MouseMove(int32_t x, int32_t y)
{
    const auto z = ModContCls::CZFTI;
    if (ModDiverses::KeyFokus || MaschLaeuft() || !z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);
}

void FrsAnsichten::CanvTeach_MouseEnter()
{
    const auto z = ModContCls::CZFTI;
    if (ModDiverses::KeyFokus || MaschLaeuft() || !z)
        return;
    ModContCls::CZ = z;
    z->NutzNr = -1;
    z->CNutz.reset();
    mSeite.CanvTeach->update();
}

void FrsAnsichten::CanvTeach_MouseExit()
{
    const auto z = ModContCls::CZFTI;
    if (ModDiverses::KeyFokus || MaschLaeuft() || !z)
        return;
    FokusWeg();
    z->MausKey = 0;
    z->PfadNr = -1;
    z->NutzNr = -1;
    mSeite.CanvTeach->update();
}

// ---- live position ----

void FrsAnsichten::ZeichneMPosWkz(int32_t x, int32_t y, const QWidget* canvas, const ClassZeich& z,
                                  FrsOval* marker, const QColor& farbe)
{
    if (!canvas || !marker)
        return;
    const int64_t links = int64_t(z.mm2PixX(x)) + canvas->x() - 3;
    const int64_t oben = int64_t(z.mm2PixY(y)) + canvas->y() - 3;
    if (links < canvas->x() || links > canvas->x() + canvas->width() || oben < canvas->y()
        || oben > canvas->y() + canvas->height()) {
        marker->hide();
        return;
    }
    marker->setFuellFarbe(farbe);
    marker->move(int(links), int(oben));
    marker->show();
    if (marker->parentWidget())
        marker->raise();
}

void FrsAnsichten::PosAnzeigen()
{
    using ModEingabe::Fmt2;
    const auto& pos = ModMaschine::M_Pos;
    auto& seite = ModMaschine::Seite;
    // A marker whose view is not laid out (the teach-in view outside mode 2,
    // the part and nesting views in it) would float over the other view.
    const std::pair<const QWidget*, FrsOval*> paare[] = {
        {mSeite.CanvTeil, mSeite.OvalTeil}, {mSeite.CanvNutz, mSeite.OvalNutz}, {mSeite.CanvTeach, mSeite.OvalTeach}};
    for (const auto& [canvas, marker] : paare)
        if (!Sichtbar(canvas))
            marker->hide();
    // The part and nesting views mark the machine only while it mills or
    // stands parked: elsewhere (the menu, a tool change) a marker would stay
    // where it was last drawn, however the machine moved since.
    if (mSeite.FrsModus() != 3 && mSeite.FrsModus() != 8) {
        mSeite.OvalTeil->hide();
        mSeite.OvalNutz->hide();
    }
    switch (mSeite.FrsModus()) {
    case 0:
        if (seite.MaschMenuIndex() == 5) {
            if (const auto ww = ModContCls::CWW) {
                ww->TesteInit();
                ww->TestePosStatEcke();
                ww->TestePosAnfahren();
                ww->TestePosMaxWeg();
            }
        }
        for (int32_t i = 0; i < 3; ++i)
            seite.LabHandPos(i, Fmt2(pos[size_t(i)]));
        break;
    case 2: {
        const auto wkz = ModMaschine::CFrsWkz;
        seite.LabTeachPos(0, Fmt2(pos[0]));
        seite.LabTeachPos(1, Fmt2(pos[1]));
        seite.LabTeachPos(2, Fmt2(Wrap32(int64_t(wkz ? wkz->Korrektur() : 0) - pos[2])));
        int32_t ofsX = 0, ofsY = 0;
        seite.TeachMatOfs(ofsX, ofsY);
        seite.LabTeachMatPos(0, Fmt2(Wrap32(int64_t(pos[0]) - ofsX)));
        seite.LabTeachMatPos(1, Fmt2(Wrap32(int64_t(pos[1]) - ofsY)));
        seite.TeachPosTesten();
        const QColor farbe = seite.NullpPosOk() ? ColHellgruen : ColRot;
        if (const auto z = ModContCls::CZFTI)
            ZeichneMPosWkz(pos[0], pos[1], mSeite.CanvTeach, *z, mSeite.OvalTeach, farbe);
        AnzeigenTeach();
        break;
    }
    case 3:
    case 8: {
        const auto m = ModContCls::CMas;
        const int64_t spitze = m && m->RefPosEcke[2] != 0
                                   ? int64_t(ModMaschine::M_ZPosOben) - pos[2] - ModMaschine::OfsWkzKorZ
                                   : int64_t(pos[2]) - ModMaschine::OfsWkzKorZ;
        const int32_t d = Wrap32(-spitze);
        const QColor farbe = d >= 1 ? ColRot : ColHellgruen;
        const auto prj = ModContCls::CPrj;
        // The run's drive sits at its offset from the spindle, which the
        // board's position holds: the labels and the sheet's dot show where
        // the tool works on the material.
        const auto wkz = ModMaschine::CFrsWkz;
        const bool mitWkz = wkz && wkz->CMot;
        const int64_t ofsX = mitWkz ? wkz->CMot->Offset[0] : 0;
        const int64_t ofsY = mitWkz ? wkz->CMot->Offset[1] : 0;
        const int32_t x = Wrap32(int64_t(pos[0]) - (prj ? prj->MatPos[0] : 0) - ofsX);
        const int32_t y = Wrap32(int64_t(pos[1]) - (prj ? prj->MatPos[1] : 0) - ofsY);
        seite.FrsPosLabels(x, y, d);

        // Without a run tool (and its drive) or a copy being milled there is
        // no place to show: the markers are hidden.
        if (Sichtbar(mSeite.CanvTeil)) {
            const auto z = ModContCls::CZFT;
            if (mitWkz && ModMaschine::CFrsNutzen && prj && z) {
                int32_t px = 0, py = 0;
                mSeite.PosMaschToPrj(px, py);
                ZeichneMPosWkz(px, py, mSeite.CanvTeil, *z, mSeite.OvalTeil, farbe);
            } else {
                mSeite.OvalTeil->hide();
            }
        }
        if (Sichtbar(mSeite.CanvNutz)) {
            const auto z = ModContCls::CZFN;
            if (mitWkz && z) {
                ZeichneMPosWkz(x, y, mSeite.CanvNutz, *z, mSeite.OvalNutz, farbe);
            } else {
                mSeite.OvalNutz->hide();
            }
        }
        break;
    }
    default:
        break;
    }
}

#pragma once
// The milling page with its three views bound to their canvases, a project of
// horizontal paths 200 x 100 mm, two tools with known colours, and helpers
// that read the views' pictures and send the canvases real mouse events.
#include "milling/FraesenUmgebung.h"

#include "app/ModFarben.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/PfadTestHilfe.h"
#include "pages/milling/FrsAnsichten.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include "core/ModMathe.h"

#include <QApplication>
#include <QPainter>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace AnsichtTest {

inline const QColor Grau(170, 170, 170);
inline const QColor Schwarz(0, 0, 0);
inline const QColor Rot(248, 24, 24);
inline const QColor Gruen(0, 153, 0);
inline const QColor Hellgruen(128, 255, 128);
// Tool 3 draws in colour 13, tool 5 in colour 8 of the colour table.
inline const QColor Farbe3(192, 0, 0);
inline const QColor Farbe5(0, 102, 255);

// How many pixels of the colour lie in column x within 4 rows of y: the
// width of a horizontal line there.
inline int Dicke(const QImage& b, int x, int y, const QColor& c)
{
    int n = 0;
    for (int r = y - 4; r <= y + 4; ++r)
        if (r >= 0 && r < b.height() && x >= 0 && x < b.width() && b.pixelColor(x, r) == c)
            ++n;
    return n;
}

inline int Anzahl(const QImage& b, const QColor& c, QRect r = {})
{
    if (r.isNull())
        r = b.rect();
    r = r.intersected(b.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (b.pixelColor(x, y) == c)
                ++n;
    return n;
}

class AnsichtFixture : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        ModContCls::FarbenInit();
        ModContCls::CZ = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZFT = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZFN = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZFTI = std::make_shared<ModClass::ClassZeich>();
        ModContCls::CZFT->Canvas = seite->CanvTeil;
        ModContCls::CZFN->Canvas = seite->CanvNutz;
        ModContCls::CZFTI->Canvas = seite->CanvTeach;
        ModContCls::Cfg.NuA = false;
        ModDiverses::KeyFokus = false;
        w3 = Werkzeug(3);
        w5 = Werkzeug(5);
        w3->Farbe = 13;
        w5->Farbe = 8;
        prj->SetGroesseX(200000);
        prj->SetGroesseY(100000);
        prj->GesMat = {200000, 100000};
        ModContCls::CAktGrp = prj->ClsGrp[0];
    }

    void TearDown() override
    {
        ModDiverses::KeyFokus = false;
        ModMaschine::MaschStatus(ModMaschine::enMasStat(0));
        ModMaschine::Seite = ModMaschine::SeiteStandard();
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        FraesenTest::TearDown();
        for (auto* z : {&ModContCls::CZ, &ModContCls::CZFT, &ModContCls::CZFN, &ModContCls::CZFTI})
            z->reset();
        ModContCls::CAktText.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::Cfg.NuA = false;
    }

    FrsAnsichten& A() { return *seite->Ansicht; }
    ModClass::ClassZeich& ZT() { return *ModContCls::CZFT; }
    ModClass::ClassZeich& ZN() { return *ModContCls::CZFN; }
    ModClass::ClassZeich& ZTI() { return *ModContCls::CZFTI; }
    const QImage& BildTeil() { return ZT().PicZeich; }
    const QImage& BildNutz() { return ZN().PicZeich; }

    // A horizontal ordinary path from x 20 mm to 180 mm at height y.
    std::shared_ptr<ModClass::ClassPfad> Linie(int32_t wkz, int32_t y, int32_t x1 = 20000, int32_t x2 = 180000)
    {
        auto p = PfadTest::ProjektPfad(*prj, 0, wkz, {{x1, y}, {x2, y}}, 0);
        *p->CDimFrsBahn = *p->CDimKontur;
        return p;
    }

    // A text of tool 5 laid out as one stroke from x1 to x2 at height y, in
    // a text group whose hidden path is added to the path list.
    std::shared_ptr<ModText::ClassText> Schrift(int32_t y, int32_t x1 = 20000, int32_t x2 = 180000)
    {
        if (!mTextGrp) {
            mTextGrp = prj->AddGruppe();
            mTextGrp->IstSpezFkt = 4;
            mTextGrp->WkzNr = 5;
            auto h = prj->AddPfad();
            h->IstSpezFkt = 4;
            h->GrpNr = mTextGrp->GrpNr;
            h->SetWkzNr(5);
        }
        auto t = std::make_shared<ModText::ClassText>();
        t->SetWkzNr(5);
        t->SetTextNr(int32_t(prj->ClsText.size()));
        t->GrpNr = mTextGrp->GrpNr;
        t->Pos = {x1, y};
        t->FrsPos = {{x1, y, 0}, {x2, y, 1}};
        t->CDimKontur->Links = x1;
        t->CDimKontur->Rechts = x2;
        t->CDimKontur->Unten = y - 2000;
        t->CDimKontur->Oben = y + 2000;
        auto s = PfadTest::Pfad({{x1, y}, {x2, y}});
        s->SetWkzNr(5);
        s->IstSpezFkt = 4;
        // As a laid-out text numbers its strokes: within the text.
        s->TextNr = t->TextNr();
        s->PfadNr = 0;
        t->ClsPfad.push_back(s);
        prj->ClsText.push_back(t);
        return t;
    }

    // Lays the page out for the mode and fits the views.
    void Modus(int32_t m)
    {
        seite->FrsModus(m);
        seite->ZoomVollTeil();
        seite->ZoomVollNutz();
    }

    // The pixel of a project point in a view.
    static QPoint Pix(const ModClass::ClassZeich& z, int32_t x, int32_t y) { return {z.mm2PixX(x), z.mm2PixY(y)}; }

    // ---- real events on a canvas ----
    static void Rein(QWidget* c)
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(c, &e);
    }
    static void Raus(QWidget* c)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(c, &e);
    }
    static void Zug(QWidget* c, QPoint p)
    {
        const QPointF ort(p);
        QMouseEvent e(QEvent::MouseMove, ort, ort, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    static void Klick(QWidget* c, QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        const QPointF ort(p);
        QMouseEvent d(QEvent::MouseButtonPress, ort, ort, k, k, Qt::NoModifier);
        QApplication::sendEvent(c, &d);
        QMouseEvent u(QEvent::MouseButtonRelease, ort, ort, k, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &u);
    }
    // One wheel step: +1 towards the user, -1 away.
    static void Rad(QWidget* c, QPoint p, int schritt)
    {
        const QPointF ort(p);
        QWheelEvent e(ort, ort, QPoint(), QPoint(0, schritt > 0 ? -120 : (schritt < 0 ? 120 : 0)),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    }

    std::shared_ptr<ModClass::ClassWkz> w3, w5;
    std::shared_ptr<ModClass::ClassGruppe> mTextGrp;
};

}

#pragma once
// Shared set-up of the view tests: a tool table, a fresh project, a view bound
// to a canvas of a chosen size whose window is fitted, and pixel helpers.
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/ModDiverses.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/PfadTestHilfe.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace ViewTest {

using PfadTest::Punkt;

// Counts the pixels of exactly this colour.
inline int Anzahl(const QImage& bild, const QColor& farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                ++n;
    return n;
}

// The bounding rectangle of the pixels of this colour (null when none).
inline QRect Umriss(const QImage& bild, const QColor& farbe)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// A transparent picture to paint on.
inline QImage Bild(int w, int h)
{
    QImage b(w, h, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    return b;
}

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ModContCls::FarbenInit();
        ModClass::WkzTabelleErstellen();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        mZ = std::make_shared<ModClass::ClassZeich>();
        mCanvas.resize(800, 400);
        mZ->Canvas = &mCanvas;
        ModContCls::CZ = mZ;
    }
    void TearDown() override { Zuruecksetzen(); }
    static void Zuruecksetzen()
    {
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModZeich::ZeichPar = {};
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CAktText.reset();
        ModContCls::CZ.reset();
        ModDiverses::ZeichFkt = 0;
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
    ModClass::ClassZeich& Z() { return *mZ; }

    // Fits the window into the canvas (a redraw that draws nothing).
    void Fenster(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        mZ->CDimFenster->Links = l;
        mZ->CDimFenster->Rechts = r;
        mZ->CDimFenster->Unten = u;
        mZ->CDimFenster->Oben = o;
        mZ->Z_Starten();
        mZ->Z_Fertig();
    }
    // 1 micrometre per pixel over 0..10000 wide views: pixel = micrometre.
    void Einfach(int32_t l, int32_t o, int32_t w = 10000, int32_t h = 10000)
    {
        mZ->mmProPix = 1.0f;
        mZ->ZoomOfsLinks = l;
        mZ->ZoomOfsOben = o;
        mZ->CDimZoom->Links = l;
        mZ->CDimZoom->Rechts = l + w;
        mZ->CDimZoom->Oben = o;
        mZ->CDimZoom->Unten = o - h;
        mZ->SnapRadius = 6;
    }
    void Maus(int32_t x, int32_t y)
    {
        mZ->MausMmX = x;
        mZ->MausMmY = y;
    }
    // A path of the project in group `grp` with tool `wkz` and these vertices.
    std::shared_ptr<ModClass::ClassPfad> Pfad(int32_t grp, int32_t wkz, std::initializer_list<Punkt> punkte,
                                              int32_t typ = 0)
    {
        return PfadTest::ProjektPfad(Prj(), grp, wkz, punkte, typ);
    }
    static void Fraeser(int nr)
    {
        ModContCls::ClsWkz[size_t(nr)]->SetWkzTyp(1);
    }

    QWidget mCanvas;
    std::shared_ptr<ModClass::ClassZeich> mZ;
};

}

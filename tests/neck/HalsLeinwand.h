#pragma once
// A drawing view whose painter records every stroke: the neck's drawings are
// checked line by line in pixels of a chosen scale.
#include "HalsUmgebung.h"
#include "common/ZeichenGeraet.h"

#include "view/ClassZeich.h"

#include <QPainter>

namespace HalsTest {

class HalsLeinwand : public HalsFixture {
protected:
    // The current view at `mmProPix` micrometres per pixel, micrometre y
    // `oben` on pixel row 0; its graphics records on `geraet`.
    void LeinwandOeffnen(float mmProPix, int32_t oben)
    {
        zeich = std::make_shared<ModClass::ClassZeich>();
        zeich->mmProPix = mmProPix;
        zeich->ZoomOfsLinks = 0;
        zeich->ZoomOfsOben = oben;
        ModContCls::CZ = zeich;
        maler = std::make_unique<QPainter>(&geraet);
        ModDiverses::Graph = maler.get();
    }
    void TearDown() override
    {
        if (maler)
            maler->end();
        ModDiverses::Graph = nullptr;
        HalsFixture::TearDown();
    }
    std::vector<QRect> Striche(TestZeichnen::Strich::Art art, const QColor& c, bool gestrichelt = false)
    {
        std::vector<QRect> r;
        for (const auto& s : geraet.engine.striche)
            if (s.art == art && s.farbe == c && s.gestrichelt == gestrichelt)
                r.push_back(s.r);
        return r;
    }
    std::vector<QRect> Linien(const QColor& c, bool gestrichelt = false)
    {
        return Striche(TestZeichnen::Strich::Linie, c, gestrichelt);
    }

    TestZeichnen::AufzeichnungsGeraet geraet;
    std::unique_ptr<QPainter> maler;
    std::shared_ptr<ModClass::ClassZeich> zeich;
};

}

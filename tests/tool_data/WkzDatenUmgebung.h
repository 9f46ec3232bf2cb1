#pragma once
// The main window with the tool table page on show and the tool data page in
// its panel 0; tools 1 to 9 are cutters. The project holds paths built here;
// popups are answered by the test, nothing waits.
#include "tools_page/WerkzUmgebung.h"

#include "core/ClassSlider.h"
#include "core/ClassStdIcon.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassMinMax.h"
#include "model/PfadTestHilfe.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace WkzDatenTest {

using MenuTest::Klick;
using MenuTest::Maus;

class WkzDatenFixture : public WerkzTest::WerkzFixture {
protected:
    void SetUp() override
    {
        WerkzTest::WerkzFixture::SetUp();
        ASSERT_NE(ModContCls::ContWkzDat, nullptr);
        ASSERT_NE(ModContCls::CMas, nullptr);
        ASSERT_NE(ModContCls::CPrj, nullptr);
        auto& frs = *ModContCls::CMas->CMotFrs;
        frs.DrehzMinUpm = 6000;
        frs.DrehzMaxUpm = 24000;
        for (int i = 1; i < 10; ++i) {
            auto& w = *ModContCls::ClsWkz[size_t(i)];
            w.VorschXY = 20000;
            w.VorschZProz = 50;
            w.DrehzUpm = 12000;
            w.AnzSchneiden = 2;
            w.VorgTiefe = 2000;
            w.VorgAbstechen = 1000;
        }
        ModEingabe::Fehler.clear();
    }

    void TearDown() override
    {
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        WerkzTest::WerkzFixture::TearDown();
    }

    Container_WkzDaten& Daten() { return *ModContCls::ContWkzDat; }

    // Chooses tool n on the tool table page (the page shows it) and clears
    // both change flags.
    ModClass::ClassWkz& Waehle(int32_t n)
    {
        Seite().WkzAuswahl(n);
        ModDiverses::WkzGeandert = false;
        ModDiverses::PrjGeandert = false;
        return *ModContCls::ClsWkz[size_t(n)];
    }

    // Types into a field as the user does: focus in, text, focus out.
    static void Eingeben(QLineEdit* f, const QString& text)
    {
        f->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(f->hasFocus()) << "the field must take the focus to commit";
        f->setText(text);
        f->clearFocus();
    }

    // An open line of the project with tool `wkz`, its tool path computed.
    std::shared_ptr<ModClass::ClassPfad> Linie(int32_t wkz, int32_t y, int32_t spez = 0)
    {
        auto p = PfadTest::ProjektPfad(*ModContCls::CPrj, 0, wkz, {{0, y}, {20000, y}}, 0);
        p->IstSpezFkt = spez;
        p->BerechneFrsBahn();
        ModContCls::CPrj->WkzVerwendet();
        return p;
    }

    // Half the width of the tool path box across an open line: the radius
    // the path was last computed with.
    static int32_t BahnRadius(const ModClass::ClassPfad& p)
    {
        return (p.CDimFrsBahn->Oben - p.CDimFrsBahn->Unten) / 2;
    }

    // The popup answers with the entry of this tag.
    void Waehlen(int32_t tag) { WaehleTag(tag); }
};

}

#pragma once
// The main window with the machine page on show at its magazine set-up tab;
// X travel 800 mm, Y 400 mm, Z 100 mm. Messages and popups are answered by
// the test.
#include "machine_page/MaschSeiteUmgebung.h"

#include "core/PopupMenu.h"
#include "machine/ClassEing.h"
#include "model/ClassWkzWechsler.h"
#include "pages/tools/Container_MaschMagazin.h"
#include "pages/tools/Container_WkzMagazin.h"
#include "pages/tools/Container_Werkz.h"
#include "view/ClassSkizze.h"

#include <QTableWidget>

namespace MagazinTest {

using MenuTest::Klick;

class MaschMagFixture : public MaschSeiteTest::MaschFixture {
protected:
    void SetUp() override
    {
        MaschSeiteTest::MaschFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(ModContCls::ContMasMag, nullptr);
        ModContCls::CMas->VerfahrWegMax = {800000, 400000, 100000};
        Seite().setIndexButMaschMenu(5);
        ModDiverses::MaschGeandert = false;
    }

    void TearDown() override
    {
        ModMaschine::CEing.reset();
        MaschSeiteTest::MaschFixture::TearDown();
    }

    Container_MaschMagazin& Mag() { return *ModContCls::ContMasMag; }
    ModClass::ClassWkzWechsler& Ww() { return *ModContCls::CWW; }

    // A changer of type `typ`, format `format`, `n` empty stations of
    // `abstand` micrometres, shown on the page.
    void Magazin(int32_t typ, int32_t format, int32_t n, int32_t abstand = 50000)
    {
        auto& w = Ww();
        w.Typ = typ;
        w.Format = format;
        w.AnzStationen = n;
        w.StatAbstand = abstand;
        w.Station.assign(size_t(n) + 1, nullptr);
        w.Status.assign(size_t(n) + 1, ModMaschine::structWwStatus());
        for (int i = 1; i <= n; ++i)
            w.Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        w.BerechnePositionen();
        ModDiverses::Anzeige.MagazinInitListe();
        w.DatenAnzeigen();
        ModDiverses::MaschGeandert = false;
    }

    // Hand operation on a homed, connected machine: the teach buttons act.
    void Freigeben()
    {
        ModMaschine::DrvOk = true;
        ModMaschine::mRefOk = true;
        Seite().setIndexButFreigabe(1);
        ASSERT_TRUE(Mag().ButPosStatEcke[0]->Enabled());
    }

    static QColor Feld(const QLineEdit* f) { return f->palette().color(QPalette::Base); }
};

}

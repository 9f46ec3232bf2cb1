#pragma once
// The main window with the tool page's magazine tab on show and a changer of
// `N` stations; tools 1 to 9 are cutters. Message boxes and popups are
// answered by the test.
#include "tools_page/WerkzUmgebung.h"

#include "machine/ClassEing.h"
#include "machine/ModMaschine_Link.h"
#include "pages/tools/Container_WkzMagazin.h"

#include <QTableWidget>

namespace MagazinTest {

using MenuTest::Klick;

class MagazinFixture : public WerkzTest::WerkzFixture {
protected:
    void SetUp() override
    {
        WerkzTest::WerkzFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(ModContCls::ContWkzMag, nullptr);
        ModContCls::ContWkz->setIndexButWkzMenu(1);
    }

    void TearDown() override
    {
        ModMaschine::CEing.reset();
        ModMaschine::mRefOk = false;
        WerkzTest::WerkzFixture::TearDown();
    }

    Container_WkzMagazin& Mag() { return *ModContCls::ContWkzMag; }
    ModClass::ClassWkzWechsler& Ww() { return *ModContCls::CWW; }

    // A magazine of type `typ` with `n` empty stations, the lists rebuilt as
    // after loading a machine.
    void Magazin(int32_t n, int32_t typ = 1)
    {
        auto& w = Ww();
        w.Typ = typ;
        w.AnzStationen = n;
        w.Format = 8;
        w.StatAbstand = 20000;
        w.WkzImMotor = 0;
        w.Station.assign(size_t(n) + 1, nullptr);
        w.Status.assign(size_t(n) + 1, ModMaschine::structWwStatus());
        for (int i = 1; i <= n; ++i)
            w.Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        ModDiverses::Anzeige.MagazinInitListe();
        w.DatenAnzeigen();
        w.MagazinTesten();
    }

    // The centre of a cell of a station list, in its viewport.
    static QPoint Mitte(QTableWidget* l, int row, int column)
    {
        return l->visualRect(l->model()->index(row, column)).center();
    }
    static QRect Rechteck(QTableWidget* l, int row, int column)
    {
        return l->visualRect(l->model()->index(row, column));
    }
    static QString Text(QTableWidget* l, int row, int column)
    {
        const QTableWidgetItem* it = l->item(row, column);
        return it ? it->text() : QString();
    }
    void DrueckeBut(int row, int column) { Klick(Mag().ListStatBut->viewport(), Mitte(Mag().ListStatBut, row, column)); }
    void DrueckeDat(int row) { Klick(Mag().ListStatDat->viewport(), Mitte(Mag().ListStatDat, row, 1)); }

    // The selected row of the data list, -1 for none.
    int DatAuswahl()
    {
        const auto sel = Mag().ListStatDat->selectionModel()->selectedRows();
        return sel.isEmpty() ? -1 : sel.first().row();
    }

    // The list as painted, in viewport coordinates.
    static QImage Bild(QTableWidget* l) { return l->viewport()->grab().toImage(); }
};

}

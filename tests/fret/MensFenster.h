#pragma once
// The main window started for the fret-board page's tests, with a board's
// record, a saw, typed fields and the error list's entries at hand.
#include "menus/MenuUmgebung.h"

#include "common/MensZustand.h"
#include "core/DateiDialog.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMensur.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/file/Container_Datei.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

using namespace MenuTest;

namespace {

class MensEinbau : public MenuFixture {
protected:
    void TearDown() override
    {
        MenuFixture::TearDown();
        TestHilfe::MensZuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
    }

    // A project `laenge` long and 60 mm high on a machine of 800 mm travel,
    // and the board's record: the scale, the fret count, borders of 10 mm
    // left and 4 mm at the long edges.
    static ModClass::ClassMensur& Brett(int32_t laenge, int32_t mensur, int32_t buende)
    {
        ModContCls::CMas->VerfahrWegMax[0] = 800000;
        ModContCls::CPrj->SetGroesseX(laenge);
        ModContCls::CPrj->SetGroesseY(60000);
        auto& m = ModMensur::Mens();
        m.Mensur = mensur;
        m.AnzBuende = buende;
        m.RandLinks = 10000;
        m.RandUntenOben = 4000;
        return m;
    }

    void Tippen(QLineEdit* f, const QString& text) { FeldTippen(f, text); }

    // A new project saved as `name` in the project folder, sized on the
    // project page (length, width, material height as typed) and made a
    // fret board on the group page: the board's values are the last one's.
    void NeuesBrett(Container_Menu& menu, const QString& name, const QString& x, const QString& y,
                    const QString& z)
    {
        ModDiverses::DateiDialogAntwort = [this, name](const ModDiverses::DateiDialog&) {
            return QStringList{mWurzel + QStringLiteral("/PRJ/") + name};
        };
        Klick(ModContCls::ContDatei->CButPrjNeu);
        ModDiverses::DateiDialogAntwort = nullptr;
        ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, 0);
        menu.setIndexButMenu(1);
        Tippen(ModContCls::ContProjekt->TextPrjGroesse[0], x);
        Tippen(ModContCls::ContProjekt->TextPrjGroesse[1], y);
        Tippen(ModContCls::ContProjekt->TextPrjGroesse[2], z);
        ModContCls::ContGruppe->SpezialFktWahl(1);
        ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, 1);
    }

    // Tool n a saw 0.6 mm wide at 3000 rpm, `tiefe` deep.
    static ModClass::ClassWkz& Saege(int32_t n, int32_t tiefe)
    {
        auto& w = *ModContCls::ClsWkz[size_t(n)];
        w.SetWkzTyp(5);
        w.Radius = 300;
        w.VorgTiefe = tiefe;
        w.DrehzUpm = 3000;
        return w;
    }

    // The entry of the error list that ends in `text`.
    static QString Befund(const QString& text)
    {
        const auto it = std::find_if(ModEingabe::Fehler.begin(), ModEingabe::Fehler.end(),
                                     [&](const QString& e) { return e.endsWith(text); });
        return it == ModEingabe::Fehler.end() ? QString() : it->section(u'\t', 1);
    }
};

}

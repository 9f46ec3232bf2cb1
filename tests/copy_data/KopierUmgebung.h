#pragma once
// The copy-data page on its own over a project with two cutters: the current
// path is a closed path of tool 1 in group 0; the change buttons of the path
// pages are recorded through their hooks.
#include "project/PrjFixture.h"
#include "menus/MenuUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/CfgSeiten.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Kopieren.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace KopierTest {

class KopierFixture : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::SekKopie = {};
        ModDiverses::ZeichFkt = 0;
        for (int nr : {1, 2}) {
            Fraeser(nr, 1500 * nr);
            Wkz(nr).VorgTiefe = 3000 * nr;
            Wkz(nr).VorgAbstechen = 1000;
            Wkz(nr).VorgSchlichtXY = 200;
            Wkz(nr).VorgSchlichtZ = 100;
        }
        for (int g = 0; g < 2; ++g)
            Prj().AddGruppe()->GrpNr = g;
        mQuelle = Pfad(0, 1, {{0, 0}, {20000, 0}, {20000, 20000}, {0, 0}}, 1);
        ModContCls::CAktPfad = mQuelle;
        ModContCls::CAktGrp = Prj().ClsGrp[0];

        using namespace Kavel::Seiten;
        mSeite = std::make_unique<Container_Kopieren>();
        ModContCls::ContKop = mSeite.get();
        mSeite->Event_Opening();
        Hooks.Pfad.DatenButAendernEnable = [this](bool an) { mDatenAendern = an; };
        Hooks.Pfad.KonturButAendernEnable = [this](bool an) { mKonturAendern = an; };
        mSeite->SpracheEinstellen();
    }

    void TearDown() override
    {
        mSeite.reset();
        Kavel::Seiten::Hooks = {};
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::SekKopie = {};
        ModDiverses::ZeichFkt = 0;
        ModContCls::Cfg.Spr = 0;
        PrjTest::PrjFixture::TearDown();
    }

    void Flags(std::initializer_list<int> zeilen)
    {
        for (int z : zeilen)
            ModDiverses::SekKopie.KopChk[size_t(z)] = 1;
    }
    void AlleFlags()
    {
        for (int z = 0; z < 13; ++z)
            ModDiverses::SekKopie.KopChk[size_t(z)] = 1;
    }

    // Answers the next message boxes with the button of this text and keeps
    // the box texts.
    void Antwort(const QString& knopf)
    {
        ModDiverses::MsgAntwort = [this, knopf](QMessageBox& box) -> QAbstractButton* {
            mTexte << box.text();
            mTitel << box.windowTitle();
            for (auto* b : box.buttons())
                if (b->text().remove(QLatin1Char('&')) == knopf)
                    return b;
            return nullptr;
        };
    }

    Container_Kopieren& S() { return *mSeite; }
    Container_KopierFeld& Zeile(int z) { return *S().ContFeld[size_t(z)]; }
    // Press and release of the left button on a row's copy check.
    void ZeileKlicken(int z) { MenuTest::Klick(Zeile(z).CanvBut, QPoint(40, 7)); }

    std::shared_ptr<ModClass::ClassPfad> mQuelle;
    std::unique_ptr<Container_Kopieren> mSeite;
    std::optional<bool> mDatenAendern;
    std::optional<bool> mKonturAendern;
    QStringList mTexte;
    QStringList mTitel;
};

}

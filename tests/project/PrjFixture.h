#pragma once
// Shared set-up of the project tests: a fresh tool table, a new current
// project, an empty project dictionary, cleared flags and page hooks, and
// message boxes answered at once with their texts collected.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/PfadTestHilfe.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/ClassNutzen.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace PrjTest {

using PfadTest::Punkt;

class PrjFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ModClass::WkzTabelleErstellen();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return nullptr;
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        Zuruecksetzen();
    }
    static void Zuruecksetzen()
    {
        using namespace ModDiverses;
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        Anzeige = AnzeigeHooks{};
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CAktText.reset();
        ModContCls::CMas.reset();
        ModContCls::CWW.reset();
        ModContCls::CWkz.reset();
        ModContCls::CZ.reset();
        ModContCls::Cfg = CfgStruct{};
        for (auto& w : ModContCls::ClsWkz)
            w.reset();
        FilePrj.clear();
        ModDiverses::NutzOfsX = {};
        ModDiverses::NutzOfsY = {};
        PrjGeandert = false;
        WkzGeandert = false;
        WkzKorGeandert = false;
        TimerAutoSave.Enabled(false);
        KeyStrCR = QStringLiteral("\r");
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }

    // A path of the project in group `grp` with tool `wkz` and these vertices.
    std::shared_ptr<ModClass::ClassPfad> Pfad(int32_t grp, int32_t wkz, std::initializer_list<Punkt> punkte,
                                              int32_t typ = 0)
    {
        return PfadTest::ProjektPfad(Prj(), grp, wkz, punkte, typ);
    }
    // A cutter of this radius as tool nr.
    static void Fraeser(int nr, int32_t radius, bool verriegelt = false)
    {
        Wkz(nr).SetWkzTyp(1);
        Wkz(nr).Radius = radius;
        Wkz(nr).Verriegelt = verriegelt;
    }

    QStringList mMeldungen;
};

}

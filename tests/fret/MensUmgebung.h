#pragma once
// A fret board on an empty project with a tool table and a machine, every
// page slot and hook empty; the one fret-board record is put back to its
// start values before and after each test.
#include "app/ModContCls.h"
#include "common/MensZustand.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassGruppe.h"
#include "model/ClassMensur.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class MensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModClass::WkzTabelleErstellen();
        masch = std::make_shared<ModClass::ClassMaschine>(0);
        masch->WkzRueckzug = 2000;
        masch->VerfahrWegMax = {300000, 200000, 80000};
        ModContCls::CMas = masch;
        prj = std::make_shared<ModClass::ClassPrj>();
        prj->SetGroesseX(100000);
        prj->SetGroesseY(50000);
        ModContCls::CPrj = prj;
        if (prj->ClsGrp.empty())
            prj->AddGruppe();
        prj->CGrpMens = prj->ClsGrp.front();
    }
    void TearDown() override { Zuruecksetzen(); }

    static void Zuruecksetzen()
    {
        TestHilfe::MensZuruecksetzen();
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModContCls::Nutz = ModContCls::structNutz{};
        ModDiverses::FilePrj.clear();
        ModDiverses::WkzGeandert = false;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModContCls::CPrj.reset();
        ModContCls::CMas.reset();
    }

    // The project in FilePrj read into a new current project, as opening
    // the file makes it.
    static const ModClass::ClassPrj& NeuGelesen()
    {
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->DictAuslesen();
        return *ModContCls::CPrj;
    }

    // Tool n as a saw of the given radius, depth, depth per pass and Z
    // finishing allowance.
    ModClass::ClassWkz& Saege(int32_t n, int32_t radius, int32_t tiefe = 2000, int32_t abstechen = 0,
                              int32_t schlichtZ = 0)
    {
        auto& w = *ModContCls::ClsWkz[size_t(n)];
        w.SetWkzTyp(5);
        w.Radius = radius;
        w.VorgTiefe = tiefe;
        w.VorgAbstechen = abstechen;
        w.VorgSchlichtZ = schlichtZ;
        return w;
    }

    ModClass::ClassMensur& m = ModMensur::Mens();
    std::shared_ptr<ModClass::ClassMaschine> masch;
    std::shared_ptr<ModClass::ClassPrj> prj;
};

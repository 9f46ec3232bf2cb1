#pragma once
// A machine whose port is the board simulator program, found through a
// device folder that holds the simulator's "ttyUSB0" link, and the driver;
// the link is not connected yet. Message boxes are answered and their texts
// kept.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include "LinkZustand.h"
#include "SimProgramm.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace ModMaschine;
        altOrdner = DevOrdner;
        DevOrdner = ordner.path() + '/';
        if (!sim.Starten(ordner.path() + "/ttyUSB0"))
            GTEST_SKIP() << "board simulator not available";
        LinkZustandZuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Meldungen << box.text();
            return nullptr;
        };
        LinkEinrichten();
        masch = std::make_shared<ModClass::ClassMaschine>(0);
        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        ModContCls::CMas = masch;
        drv = std::make_shared<ModClass::ClassCncKavel>();
        CDrv = drv;
    }
    void TearDown() override
    {
        using namespace ModMaschine;
        WatchdogStop();
        RS232().Schliessen();
        CDrv.reset();
        ModContCls::CMas.reset();
        ModContCls::Cfg.Spr = 0;
        DevOrdner = altOrdner;
        DrvOk = false;
        mRefOk = false;
        ModDiverses::KavelClose = false;
        SimProgramm::Laufen(5);
        ModDiverses::MsgAntwort = nullptr;
    }

    QTemporaryDir ordner;
    QString altOrdner;
    SimProgramm::Simulator sim;
    std::shared_ptr<ModClass::ClassMaschine> masch;
    std::shared_ptr<ModClass::ClassCncKavel> drv;
    // Texts of the message boxes shown.
    QStringList Meldungen;
};

#pragma once
// A driver connected to a pseudo-terminal whose master side the test plays.
#include "LinkZustand.h"
#include "MiniBoard.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModulZuruecksetzen();
        // A lost link tells the user; no test waits on a modal box.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Meldungen << box.text();
            return nullptr;
        };
        drv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::CDrv = drv;
        ASSERT_TRUE(board.Ok());
        auto& p = ModMaschine::RS232();
        p.Schliessen();
        ASSERT_TRUE(p.Einstellungen(14, 0, 3, 2));
        p.Geraet(board.SlavePfad());
        ASSERT_TRUE(p.Verbinden());
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModulZuruecksetzen();
        PtyBoard::Laufen(1);
        ModDiverses::MsgAntwort = nullptr;
    }

    static void ModulZuruecksetzen() { LinkZustandZuruecksetzen(); }

    // Lets the board's bytes reach the program and be handled.
    void Zustellen(int ms = 50)
    {
        PtyBoard::Laufen(ms);
        for (int i = 0; i < 20 && ModMaschine::RS232().BytesVerfuegbar() > 0; ++i)
            drv->Empfangen();
    }

    bool ImProtokoll(const QString& zeile) const { return ModContCls::ProtokollDat.contains(zeile); }

    MiniBoard board;
    std::shared_ptr<ModClass::ClassCncKavel> drv;
    // Texts of the message boxes shown.
    QStringList Meldungen;
};

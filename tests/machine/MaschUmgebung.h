#pragma once
// A clean machine model for each test: a current machine, the tool table and
// an empty tool changer in the registry, module state back at its start values.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <gtest/gtest.h>

class MaschUmgebung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sprache(0);
        ModMaschine::CDrv.reset();
        ModMaschine::TreiberErstellen = nullptr;
        ModMaschine::EingNeu = nullptr;
        ModMaschine::CFrsWkz.reset();
        ModMaschine::M_LetzterMotor = 0;
        ModMaschine::M_LetztesWkz = 0;
        ModMaschine::M_ZPosOben = 0;
        ModMaschine::M_RueckzugZ = 0;
        ModMaschine::OfsWkzKorZ = 0;
        ModMaschine::M_Pos = {0, 0, 0};
        ModMaschine::H_HandFreigabe = false;
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
        ModClass::WkzTabelleErstellen();
        ModClass::WkzWechslerErstellen();
        ModContCls::CWW->Leeren();
        ModContCls::CWkz.reset();
        ModContCls::CWkzWahl.reset();
        ModDiverses::FileMas.clear();
    }
    void TearDown() override
    {
        Sprache(0);
        ModMaschine::TreiberErstellen = nullptr;
        ModMaschine::EingNeu = nullptr;
        ModMaschine::CDrv.reset();
        ModMaschine::CFrsWkz.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
    }

    // Switches the language and fills the text lists for it.
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }

    // The dictionary's entries as file lines "key:value".
    static QStringList Zeilen(const ModDiverses::Dictionary& d)
    {
        QStringList l;
        for (const auto& [k, v] : d)
            l << k + u':' + v;
        return l;
    }
};

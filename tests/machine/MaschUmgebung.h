#pragma once
// A clean machine model for each test: a current machine, the tool table and
// an empty tool changer in the registry, module state back at its start values,
// and a program folder of its own in a temporary folder, so the machine and
// tool files that saving writes never land in the folder the test runs in.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QTemporaryDir>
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
        ModDiverses::WkzGeandert = false;
        ModDiverses::WkzKorGeandert = false;
        ModDiverses::MaschGeandert = false;
        ModDiverses::MaschName = {};
        ASSERT_TRUE(mProgOrdner.isValid());
        mAltePfade = {ModDiverses::AppProgPath, ModDiverses::AppPath, ModDiverses::AppFontPath,
                      ModDiverses::AppDatPath, ModDiverses::AppDokPath, ModDiverses::AppPrjPath};
        ModDiverses::PfadeSetzen(mProgOrdner.filePath(QStringLiteral("prog")));
        ModDiverses::OrdnerAnlegen();
    }
    void TearDown() override
    {
        if (mAltePfade.size() == 6) {
            ModDiverses::AppProgPath = mAltePfade[0];
            ModDiverses::AppPath = mAltePfade[1];
            ModDiverses::AppFontPath = mAltePfade[2];
            ModDiverses::AppDatPath = mAltePfade[3];
            ModDiverses::AppDokPath = mAltePfade[4];
            ModDiverses::AppPrjPath = mAltePfade[5];
        }
        Sprache(0);
        ModMaschine::TreiberErstellen = nullptr;
        ModMaschine::EingNeu = nullptr;
        ModMaschine::CDrv.reset();
        ModMaschine::CFrsWkz.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        ModDiverses::Anzeige = {};
        ModDiverses::WkzGeandert = false;
        ModDiverses::WkzKorGeandert = false;
        ModDiverses::MaschGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
    }

    QTemporaryDir mProgOrdner;
    QStringList mAltePfade;

    // Switches the language and fills the text lists for it.
    static void Sprache(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
    }

    // The lines of a machine file for a machine read from an empty dictionary,
    // without a magazine: every key with the default of the file's tables.
    static QStringList NeueMaschDateiZeilen()
    {
        QStringList z = {
            "Kavel_Maschine:---", "Masch_Anf:---", "Nam:", "Drv:0", "CmN:", "RPX:0", "RPY:0", "RPZ:1",
            "WRz:2000", "PPX:0", "PPY:0", "WWX:0", "WWY:0", "WKX:0", "WKY:0", "WKZ:0", "WKM:0",
            "WKH:0", "WKA:0", "SRf:0", "SBr:0", "SEn:0", "SIn:0", "SWK:0", "SNS:0", "SFM:0",
            "SDA:0", "SDO:0", "STS:0", "SSS:0", "FSM:0", "LSM:0", "DPA:0", "LMo:0", "LWz:0",
            "IvP:0", "VoK:5000", "Masch_End:---", "Achs_Anf:---"};
        for (const char* a : {"X", "Y", "Z"}) {
            for (const char* e : {"_VfW:100000", "_DRi:0", "_Stg:1000", "_StU:200", "_VoS:1000",
                                  "_VoE:20000", "_VoR:1000", "_Bsg:100", "_PhS:4"})
                z << QString::fromLatin1(a) + QString::fromLatin1(e);
        }
        z << "Achs_End:---"
          << "Mot_Anf:---";
        for (int n = 0; n < 3; ++n) {
            const QString p = "M" + QString::number(n) + "_";
            z << "Mot_Anf_" + QString::number(n) + ":---" << p + "Vhd:1" << p + "OfX:0" << p + "OfY:0"
              << p + "DMi:0" << p + (n == 2 ? "DMa:100" : "DMa:1000") << p + "HLD:1" << p + "SAc:0"
              << p + "SRi:0" << p + "Frq:2" << p + "KTy:0" << p + "LPX:10" << p + "LPY:10"
              << "Mot_End_" + QString::number(n) + ":---";
        }
        z << "Mot_End:---"
          << "WW_Mag_Anf:---" << "WW_Typ:0" << "WW_Anz:0" << "WW_WiM:0" << "WW_Frm:0" << "WW_Abs:0"
          << "WW_Sta:0,0" << "WW_Abl:0" << "WW_Anf:0,0" << "WW_Max:0" << "WW_Mag_End:---"
          << "WW_Stat_Anf:---" << "WW_Stat_End:---"
          << "END----:---";
        return z;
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

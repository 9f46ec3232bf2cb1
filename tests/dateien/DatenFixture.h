#pragma once
// A fresh program folder in a temporary directory, with every piece of module
// state of the data files reset, messages collected instead of shown and the
// auto-save timer driven by a hand clock.
#include "app/ModContCls.h"
#include "common/DateiHilfe.h"
#include "core/CfgSeiten.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestDaten {

using TestHilfe::HandUhr;

// The machine and tool model as the start-up creates it: tool table, tool
// changer and machine n.
inline void MaschineAnlegen(int32_t n = 0)
{
    ModClass::WkzTabelleErstellen();
    ModClass::WkzWechslerErstellen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(n);
    for (const auto& w : ModContCls::ClsWkz)
        w->SetWkzTyp(w->WkzTyp());
}

using TestHilfe::DateiLesen;
using TestHilfe::DateiSchreiben;

// The lines of a file without their line feeds (the file must end with one).
inline QStringList Zeilen(const QString& pfad)
{
    QString s = QString::fromUtf8(DateiLesen(pfad));
    if (s.endsWith(u'\n'))
        s.chop(1);
    return s.split(u'\n');
}

inline void AllesZuruecksetzen()
{
    using namespace ModDiverses;
    ModContCls::Cfg = CfgStruct{};
    Anzeige = AnzeigeHooks{};
    PrjModell = PrjModellHooks{};
    ModContCls::CMas.reset();
    ModContCls::CWW.reset();
    ModContCls::CWkz.reset();
    for (auto& w : ModContCls::ClsWkz)
        w.reset();
    FontAnhaengen = nullptr;
    KeyState::AlleLoesen();
    TestHilfe::DateiZustandZuruecksetzen();
    MaschName = {};
    BackupPath.clear();
    OS_Wechsel = false;
    PrjDateiName.clear();
    FileDat.clear();
    SekKopie = SektionKopie{};
    SekImport = SektionImport{};
    SekFraesen = SektionFraesen{};
    SekDatei = SektionDatei{};
    DrehzAnzPrzUpm = 0;
    KeyStrCR = QStringLiteral("\r");
}

class DatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        AllesZuruecksetzen();
        QDir(mTmp.path()).mkpath(QStringLiteral("Kavel"));
        ModDiverses::PfadeSetzen(mTmp.path() + QStringLiteral("/Kavel"));
        ModDiverses::OrdnerAnlegen();
        // Message boxes are answered at once; their texts are collected.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        AllesZuruecksetzen();
    }
    QString Dat(const QString& name) const { return ModDiverses::AppDatPath + name; }

    QTemporaryDir mTmp;
    QStringList mMeldungen;
};

}

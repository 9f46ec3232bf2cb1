#pragma once
// A fresh program folder in a temporary directory, with every piece of module
// state of the data files reset, messages collected instead of shown and the
// auto-save timer driven by a hand clock.
#include "app/ModContCls.h"
#include "core/CfgSeiten.h"
#include "core/ModDiverses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestDaten {

class HandUhr : public ModDiverses::ClassAutoSave::Uhr {
public:
    void Schalten(bool ein) override { mEin = ein; }
    bool Ein() const override { return mEin; }

private:
    bool mEin = false;
};

// A stand-in machine with a tool table of `last` tools, recording what the
// file routines ask of it.
struct FakeModell {
    int32_t nr = 0;
    int32_t last = 50;
    std::vector<int32_t> kor = std::vector<int32_t>(51, 0);
    std::vector<int32_t> korTyp = std::vector<int32_t>(51, 1);
    int wkz0 = 0;

    void Installieren()
    {
        ModDiverses::MaschModell.Neu = [this](int32_t n) { nr = n; };
        ModDiverses::MaschModell.Nr = [this] { return nr; };
        ModDiverses::MaschModell.DictErstellen = [] {
            ModDiverses::FileMas.set("Masch_Anf", "---");
            ModDiverses::FileMas.set("Name", "Test");
            ModDiverses::FileMas.set("Masch_End", "---");
        };
        ModDiverses::MaschModell.DictAuslesen = [] {};
        ModDiverses::WkzModell.LastWkz = [this] { return last; };
        ModDiverses::WkzModell.DictErstellen = [](int32_t i, ModDiverses::Dictionary& d) {
            d.set(QStringLiteral("Wkz_Anf_%1").arg(i), "---");
            d.set(QStringLiteral("W%1_Typ").arg(i), i % 7);
            d.set(QStringLiteral("Wkz_End_%1").arg(i), "---");
        };
        ModDiverses::WkzModell.DictAuslesen = [](int32_t, const ModDiverses::Dictionary&) {};
        ModDiverses::WkzModell.Wkz0Aktuell = [this] { ++wkz0; };
        ModDiverses::WkzModell.Korrektur = [this](int32_t i) { return kor[size_t(i)]; };
        ModDiverses::WkzModell.KorrekturSetzen = [this](int32_t i, int32_t v) {
            kor[size_t(i)] = v;
            ModDiverses::WkzKorGeandert = true;
        };
        ModDiverses::WkzModell.mKorrekturSetzen = [this](int32_t i, int32_t v) { kor[size_t(i)] = v; };
        ModDiverses::WkzModell.KorTyp = [this](int32_t i) { return korTyp[size_t(i)]; };
    }
};


inline QByteArray DateiLesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void DateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    f.write(inhalt);
}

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
    MaschModell = MaschModellHooks{};
    WkzModell = WkzModellHooks{};
    FontAnhaengen = nullptr;
    TimerAutoSave.CtrlSGedrueckt = nullptr;
    TimerAutoSave.UhrSetzen(std::make_unique<HandUhr>());
    PrjGeandert = false;
    CfgGeandert = false;
    MaschGeandert = false;
    WkzGeandert = false;
    WkzKorGeandert = false;
    AutoSaveTimer = 0;
    PrjLaedt = false;
    for (auto& d : FilePrjBak)
        d.clear();
    FileCfg.clear();
    FilePrj.clear();
    FileMas.clear();
    FileWkz.clear();
    FileWkzKor.clear();
    MaschName = {};
    BackupPath.clear();
    OS_Wechsel = false;
    LtzDatei.clear();
    LtzDateiIdx = -1;
    PrjGeladenName.clear();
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
        ModDiverses::DateiMeldung = [this](const QString& t) { mMeldungen << t; };
    }
    void TearDown() override
    {
        ModDiverses::DateiMeldung = nullptr;
        AllesZuruecksetzen();
    }
    QString Dat(const QString& name) const { return ModDiverses::AppDatPath + name; }

    QTemporaryDir mTmp;
    QStringList mMeldungen;
};

}

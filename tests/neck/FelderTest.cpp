// The neck page's values: what the fields show, and how an entry is bounded
// and stored.
#include "HalsUmgebung.h"

#include "core/ModEingabe.h"

namespace HalsTest {
namespace {

using ModClass::GHFeld;

class Felder : public HalsFixture {
protected:
    void SetUp() override
    {
        HalsFixture::SetUp();
        auto& h = MitKugelFraeser();
        h.RandLinks = 20000;
        h.HalsLaenge = 450000;
        h.RandRechts = 30000;
        Prj().SetGroesseX(500000);
        Prj().SetGroesseY(60000);
        ModClass::PrjSeiten.GHDatenAnzeigen = [this](bool f) { mAnzeigen.push_back(f); };
    }
    // The field's text read as the page reads it: millimetres, "+" or "-"
    // in front relative to what the field shows.
    bool Eingeben(GHFeld f, const char* text)
    {
        int32_t wert = Hals().FeldWert(f);
        QString t = QString::fromUtf8(text);
        ModEingabe::TextToIntRel(wert, t, 2);
        return Hals().EintragSpeichern(f, wert);
    }
    std::vector<bool> mAnzeigen;
};

TEST_F(Felder, TotalLengthChangesOnlyThroughTheRightMargin)
{
    struct Fall {
        const char* text;
        int32_t randRechts, gesamt;
    };
    for (const auto& f : {Fall{"520", 50000, 520000}, Fall{"460", 3000, 473000}, Fall{"+10", 40000, 510000},
                          Fall{"-45", 3000, 473000}}) {
        SCOPED_TRACE(f.text);
        Hals().RandRechts = 30000;
        Prj().SetGroesseX(500000);
        ModDiverses::PrjGeandert = false;
        EXPECT_TRUE(Eingeben(GHFeld::GesLaenge, f.text));
        EXPECT_EQ(Hals().RandRechts, f.randRechts);
        EXPECT_EQ(Prj().GroesseX(), f.gesamt);
        EXPECT_EQ(Hals().RandLinks, 20000);
        EXPECT_EQ(Hals().HalsLaenge, 450000);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
    }
    EXPECT_EQ(mAnzeigen, std::vector<bool>(4, true));
}

TEST_F(Felder, BoundsAfterTheChangeTest)
{
    struct Fall {
        GHFeld feld;
        const char* text;
        bool gespeichert;
        int32_t wert;
    };
    const std::vector<Fall> faelle = {
        {GHFeld::RandLinks, "0", true, 3000},     // at least Rad
        {GHFeld::RandRechts, "1", true, 3000},
        {GHFeld::HalsLaenge, "5", true, 9000},    // at least 3 Rad
        {GHFeld::HalsHoehe, "12.5", true, 12500}, // no bound here
        {GHFeld::HalsHoehe, "+2.5", true, 15000},
        {GHFeld::HalsHoehe, "15", false, 15000},  // the stored value: no change
        {GHFeld::HalsBreite, "-5", true, 55000},
        {GHFeld::HalsBreite, "-55", false, 55000}, // the blank keeps a width
        {GHFeld::Abstand0, "8", true, 8000},
        {GHFeld::Aufloesung, "0.5", true, 500},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ModDiverses::PrjGeandert = false;
        mAnzeigen.clear();
        EXPECT_EQ(Eingeben(f.feld, f.text), f.gespeichert);
        EXPECT_EQ(Hals().FeldWert(f.feld), f.wert);
        EXPECT_EQ(ModDiverses::PrjGeandert, f.gespeichert);
        EXPECT_EQ(mAnzeigen.size(), f.gespeichert ? 1u : 0u);
    }
    // An entry that differs but is raised back to the stored value still
    // counts as a change.
    ModDiverses::PrjGeandert = false;
    EXPECT_TRUE(Eingeben(GHFeld::RandLinks, "1"));
    EXPECT_EQ(Hals().RandLinks, 3000);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(Felder, SecondDistanceOnlyWhenEnteredFreely)
{
    EXPECT_FALSE(Eingeben(GHFeld::Abstand1, "9"));
    EXPECT_EQ(Hals().Abstand[1], 0);
    Hals().Parallel = 1;
    EXPECT_TRUE(Eingeben(GHFeld::Abstand1, "9"));
    EXPECT_EQ(Hals().Abstand[1], 9000);
}

TEST_F(Felder, ToolValuesAreTheToolTables)
{
    EXPECT_TRUE(Eingeben(GHFeld::SchlichtenYZ, "0.8"));
    EXPECT_EQ(Wkz(4).VorgSchlichtXY, 800);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    ModDiverses::WkzGeandert = false;
    EXPECT_TRUE(Eingeben(GHFeld::Abstechen, "+1"));
    EXPECT_EQ(Wkz(4).VorgAbstechen, 3000);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    ModDiverses::WkzGeandert = false;
    EXPECT_FALSE(Eingeben(GHFeld::Abstechen, "3"));
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(Felder, WhatThePageShows)
{
    auto& h = Hals();
    h.KonturBreite = {40000, 56000};
    h.KonturHoehe = {18000, 21000};
    h.Abstand = {8000, 0};
    h.Aufloesung = 1000;
    h.VorschSchlichten = 100;
    h.HalsHoehe = 21000;
    h.UnterlageHoehe = 3010;
    auto a = h.AnzeigeErmitteln();
    EXPECT_EQ(a.ButWkzAuswahlCap, Wkz(4).Name() + QStringLiteral(" "));
    EXPECT_EQ(a.ButVorschubCap, QStringLiteral("100 %"));
    EXPECT_EQ(a.TextAufloesung, QStringLiteral("1.0"));
    EXPECT_EQ(a.TextGesLaenge, QStringLiteral("500.00"));
    EXPECT_EQ(a.TextHalsBreite, QStringLiteral("60.00"));
    EXPECT_EQ(a.TextUnterlageHoehe, QStringLiteral("3.01"));
    EXPECT_EQ(a.TextSchlichtenYZ, QStringLiteral(".50"));
    EXPECT_EQ(a.TextAbstechen, QStringLiteral("2.00"));
    EXPECT_EQ(a.LabKonturBreite[1], QStringLiteral("56.00"));
    EXPECT_EQ(a.LabAbstand[0], QStringLiteral("12.00"));
    EXPECT_EQ(a.LabAbstand[1], QStringLiteral("4.00"));
    EXPECT_EQ(a.OptParallel, 0);
    EXPECT_FALSE(a.ButZentrieren1Ena);
    EXPECT_TRUE(a.TextAbstand1NurLesen);
    h.Parallel = 1;
    a = h.AnzeigeErmitteln();
    EXPECT_EQ(a.OptParallel, 1);
    EXPECT_TRUE(a.ButZentrieren1Ena);
    EXPECT_FALSE(a.TextAbstand1NurLesen);
}

}
}

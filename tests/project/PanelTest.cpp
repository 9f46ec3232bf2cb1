// The project data panel and the project's road through the project file's
// loading and saving.
#include "PrjFixture.h"

#include "machine/ClassMaschine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace PrjTest;

class Panel : public PrjFixture {};

TEST_F(Panel, DrehversatzUndAnzeige)
{
    auto& p = Prj();
    std::vector<ModClass::PrjAnzeige> gezeigt;
    int mens = 0, hals = 0, grp = 0, pruef = 0;
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [&](const ModClass::PrjAnzeige& a) { gezeigt.push_back(a); });
    ModClass::PrjSeiten.MensDatenAnzeigen = [&] { ++mens; };
    ModClass::PrjSeiten.GHDatenAnzeigen = [&](bool zeichnen) {
        EXPECT_FALSE(zeichnen);
        ++hals;
    };
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [&](const ModClass::GrpAnzeige&) { ++grp; });
    ModDiverses::Anzeige.FehlerBut = [&](bool, const QColor&) { ++pruef; };
    p.DatenAnzeigen();
    EXPECT_EQ(ModDiverses::NutzOfsX, (std::array<int32_t, 4>{0, 50000, 100000, 0}));
    EXPECT_EQ(ModDiverses::NutzOfsY, (std::array<int32_t, 4>{0, 0, 50000, 100000}));
    ASSERT_EQ(gezeigt.size(), 1u);
    // No project file selected: the window's title says that none is loaded.
    EXPECT_EQ(gezeigt[0].Caption, "Kein Projekt geladen");
    EXPECT_FALSE(gezeigt[0].ImportFarbSeite);
    EXPECT_FALSE(gezeigt[0].TextButtonsEna);
    EXPECT_EQ(grp, 1);
    EXPECT_EQ(pruef, 1);
    EXPECT_EQ(mens + hals, 0);

    p.HatSpezFkt = 3;
    p.DatenAnzeigen();
    EXPECT_EQ(hals, 1);
    EXPECT_EQ(mens, 0);
    p.HatSpezFkt = 2;
    p.DatenAnzeigen();
    EXPECT_EQ(hals, 1);
    EXPECT_EQ(mens, 1);
}

TEST_F(Panel, AnzeigeWerte)
{
    auto& p = Prj();
    p.Beschreibung = "erste~zweite";
    p.PerforTiefe = 1250;
    p.PerforBreite = 4;
    auto a = p.AnzeigeErmitteln();
    EXPECT_EQ(a.TextBeschreibung, "erste\rzweite");
    EXPECT_EQ(a.TextPerforTiefe, "1.25");
    EXPECT_EQ(a.ButPerfBreiteCap, "1.0 mm");
    for (int32_t f : {1, 2}) {
        p.ImportFormat = f;
        EXPECT_TRUE(p.AnzeigeErmitteln().ImportFarbSeite) << f;
    }
    p.ImportFormat = 0;
    EXPECT_FALSE(p.AnzeigeErmitteln().ImportFarbSeite);
    EXPECT_FALSE(p.AnzeigeErmitteln().TextButtonsEna);
    p.AddText();
    EXPECT_TRUE(p.AnzeigeErmitteln().TextButtonsEna);

    // The title names the open project's file.
    ModDiverses::PrjDateiName = QStringLiteral("/x/PRJ/Dose.Kavel");
    EXPECT_EQ(p.AnzeigeErmitteln().Caption, "Kavel  /x/PRJ/Dose.Kavel");
    ModDiverses::PrjDateiName.clear();
}

// Saving and opening through the project file's two roads: the file holds
// the project, and the opened project is current with its first group.
TEST_F(Panel, SpeichernUndLaden)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir(tmp.path()).mkpath("Kavel");
    ModDiverses::PfadeSetzen(tmp.path() + "/Kavel");
    ModDiverses::OrdnerAnlegen();
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModClass::PrjModellAnbinden();
    ASSERT_TRUE(ModContCls::CPrj);
    ASSERT_TRUE(ModDiverses::PrjVorhanden());

    auto& p = Prj();
    p.Beschreibung = "gespeichert";
    auto g = p.AddGruppe();
    g->GrpName = "Teil";
    Fraeser(3, 1500);
    Pfad(1, 3, {{0, 0}, {1000, 0}});
    const QString datei = ModDiverses::AppPrjPath + "Test.Kavel";
    ModDiverses::LtzDatei = {{ModDiverses::AppPrjPath, "Test"}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjDateiName = datei;
    ModDiverses::PrjSpeichern(true);
    ASSERT_TRUE(QFile::exists(datei));

    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModDiverses::PrjLaden();
    auto& q = Prj();
    EXPECT_EQ(q.Beschreibung, "gespeichert");
    ASSERT_EQ(q.LastGrp(), 1);
    EXPECT_EQ(q.ClsGrp[1]->GrpName, "Teil");
    ASSERT_EQ(q.LastPfad(), 0);
    EXPECT_EQ(ModContCls::CAktGrp, q.ClsGrp[0]);
    EXPECT_EQ(ModContCls::CAktPfad, q.ClsPfad[0]);
    EXPECT_TRUE(Wkz(3).Verwendet);
    EXPECT_EQ(q.LastBereich(), 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    ModDiverses::LtzDatei.clear();
    ModDiverses::LtzDateiIdx = -1;
    ModDiverses::PrjDateiName.clear();
    ModDiverses::PrjModell = ModDiverses::PrjModellHooks{};
}

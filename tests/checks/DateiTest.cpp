// A project opened from its file with a finding of every kind the run knows:
// the opening runs the checks, and mending one finding after the other lets
// each later check have its say, down to a clean list.
#include "PruefFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace PruefTest;

class DateiPruef : public PruefFixture {
protected:
    void TearDown() override
    {
        ModDiverses::LtzDatei.clear();
        ModDiverses::LtzDateiIdx = -1;
        ModDiverses::PrjModell = {};
        PruefFixture::TearDown();
    }
};

TEST_F(DateiPruef, EveryKindOfFindingFromAProjectFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkpath("Kavel"));
    ModDiverses::PfadeSetzen(tmp.path() + "/Kavel");
    ModDiverses::OrdnerAnlegen();
    ASSERT_TRUE(QFile::copy(KAVEL_SOURCE_DIR "/tests/checks/Befunde.Kavel", ModDiverses::AppPrjPath + "Befunde.Kavel"));

    // The machine: 400 x 300 mm of travel, a sideways magazine of twenty
    // stations 50 mm apart along X, approached from a wrong place. The tool
    // table is empty: the project brings its tools.
    ModClass::WkzTabelleErstellen();
    SeitenMagazin(20, 0);
    auto& w = Ww();

    int laeufe = 0;
    bool butAn = false;
    ModDiverses::Anzeige.FehlerBut = [&](bool an, const QColor&) {
        ++laeufe;
        butAn = an;
    };
    ModClass::PrjModellAnbinden();
    ModDiverses::LtzDatei = {{ModDiverses::AppPrjPath, "Befunde"}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjLaden();
    auto& p = Prj();
    ASSERT_EQ(p.Beschreibung, "Ein Befund jeder Art");
    ASSERT_EQ(p.LastPfad(), 3);
    ASSERT_EQ(p.LastText(), 0);

    // Opening showed the project, which ran the checks: from its Y position
    // the material does not fit the travel (the position stays as stored,
    // and the project unchanged), the perforation reaches the bottom of the
    // material, and nothing later was checked.
    EXPECT_GE(laeufe, 1);
    EXPECT_TRUE(butAn);
    EXPECT_EQ(Liste(), (QStringList{E("H3", "", "Material-Position Y 280.00 : Material bis 330.00 > Verfahrweg 300.00"),
                                    Leer, E("H1 B1 P1", "", "Perforation zu tief !")}));
    EXPECT_EQ(p.MatPos, (std::array<int32_t, 2>{300000, 280000}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(p.TestFelder.PerforTiefe, enFeldFarbe::Gelb);
    EXPECT_EQ(p.TestFelder.MatPos[1], enFeldFarbe::Gelb);
    // The changer lists the project's tools it does not hold, as it does
    // whenever a project is opened, and starts a run itself.
    const int vorher = laeufe;
    w.MagazinTesten();
    EXPECT_EQ(laeufe, vorher + 1);
    ASSERT_EQ(w.TxtFehler.size(), 3);

    auto pfad = [&](int n) { return p.ClsPfad[size_t(n)]; };
    struct Stufe {
        const char* name;
        std::function<void()> beheben;
        QStringList liste;
    };
    const Stufe stufen[] = {
        {"position mended: the perforation", [&] { p.MatPos[1] = 0; }, {E("H1 B1 P1", "", "Perforation zu tief !")}},
        {"perforation mended: the tools",
         [&] { p.PerforTiefe = 2000; },
         {Kopf("--- Ungeeignetes Werkzeug ---"), E("H1 B1 P0", "G0 P1", "Deckel : Pfad 1 >> Bohrer : nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"),
          E("H1 B1 P0", "G0 P2", "Deckel : Pfad 2 >> Säge Pfad ist geschlossen !"),
          E("H1 B3 T1", "T0", "Text : Kavel >> Säge")}},
        {"tools mended: the depths",
         [&] {
             pfad(1)->SetWkzNr(1);
             pfad(2)->SetWkzNr(1);
             p.ClsText[0]->SetWkzNr(1);
         },
         {Kopf("--- Tiefe fehlt ---"), E("H1 B1 P0", "G1 P3", "Rahmen : Pfad 3")}},
        {"depth mended: the frame sticks out of the material",
         [&] { pfad(3)->SetWkzTiefe(3000); },
         {Kopf("--- Projekt/Gruppe außerhalb Material ---"), E("H1 B0", "", "Materialgröße oder Rand"),
          E("H1 B2", "G1", "Rahmen")}},
        {"frame moved in: the cutter outside the lid leaves the X travel",
         [&] {
             pfad(3)->CVec[0]->X = 5000;
             p.BerechneFraesBahnen(true);
         },
         {Kopf("--- Fräspfad außerhalb Verfahrweg ---"), E("H3", "", "Materialposition X"),
          E("H1 B1 P0", "G0 P0", "Deckel : Pfad 0 >> X 400.09 Y 9.00")}},
        {"material moved: the magazine",
         [&] { p.MatPos[0] = 200000; },
         {Kopf("--- Magazin ---"), E("H5 M5", "", "Position 'Vor der Station' falsch"),
          E("H5 M5", "", "Zu viele Stationen oder zu große Abstände"), Kopf("--- Werkzeugwechsel ---"),
          "H4 W1,\tWerkzeug 1 nicht im Magazin", "H4 W1,\tWerkzeug 4 nicht im Magazin",
          "H4 W1,\tWerkzeug 5 nicht im Magazin"}},
    };
    for (const Stufe& s : stufen) {
        SCOPED_TRACE(s.name);
        s.beheben();
        p.TesteProjekt();
        EXPECT_EQ(Liste(), s.liste) << Liste().join(u'|').toStdString();
        EXPECT_TRUE(butAn);
    }

    // The changer tested again after the tools changed, with its position,
    // its stations and tool 1 in station 1 set right: a clean list.
    w.PosAnfahrenXY = 150000;
    w.AnzStationen = 8;
    w.WkzEintragen(1, 1);
    p.WkzVerwendet();
    w.MagazinTesten();
    EXPECT_TRUE(Liste().isEmpty()) << Liste().join(u'|').toStdString();
    EXPECT_FALSE(butAn);
}

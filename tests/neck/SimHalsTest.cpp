// End to end: a converted neck milled through the milling run against the
// board simulator on a pseudo-terminal.
#include "milling/FraesenUmgebung.h"

#include "BoardSim.h"
#include "link/PtyBoard.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassGruppe.h"
#include "model/ClassVector.h"

#include <string>

using boardsim::BoardSim;

namespace {

bool IstZug(const std::string& z) { return z.size() > 1 && z[0] == '%' && z[1] != 'R' && z[1] != 'K'; }

size_t Index(const std::vector<std::string>& zeilen, const std::string& text, size_t ab = 0)
{
    for (size_t i = ab; i < zeilen.size(); ++i)
        if (zeilen[i] == text)
            return i;
    return std::string::npos;
}

class SimHals : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        boardsim::Options o;
        o.linkPath = (ordner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 200;
        o.speedFactor = 25;
        sim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(sim->start());
        altOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = ordner.path() + '/';
        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->CMotFrs->HochlaufDauer = 1;
        masch->CMotFrs->PwmFreq = 8;
        masch->StartFrsMit = 1;
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        prj->MatPos = {20000, 10000};
    }
    void TearDown() override
    {
        if (seite && seite->LaufAktiv() && ModMaschine::DrvOk)
            seite->F_Beenden(0);
        ModClass::GitarrenHalsLoesen();
        ModClass::CGH.reset();
        ModContCls::CAktGrp.reset();
        FraesenTest::TearDown();
        sim->stop();
        ModMaschine::DevOrdner = altOrdner;
    }
    void Profil(int32_t wkz, std::vector<std::pair<int32_t, int32_t>> punkte)
    {
        auto p = prj->AddPfad();
        p->SetWkzNr(wkz);
        for (const auto& [x, y] : punkte) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y;
            p->CVec.push_back(v);
        }
    }

    QTemporaryDir ordner;
    QString altOrdner;
    std::unique_ptr<BoardSim> sim;
};

TEST_F(SimHals, NeckLiftsFirstAndFinishesAtItsOwnFeed)
{
    // A short neck of two small profiles, milled with a ball cutter of 3 mm.
    auto w = Werkzeug(4, 3);
    w->VorgAbstechen = 3000;
    w->VorgSchlichtXY = 300;
    auto hals = std::make_shared<ModClass::ClassGitarrenHals>();
    ModClass::GitarrenHalsEinrichten(hals);
    Profil(4, {{0, 0}, {4000, 3000}, {8000, 0}});
    Profil(4, {{0, 0}, {5000, 4000}, {10000, 0}});
    ASSERT_TRUE(hals->PrjUmwandeln());
    hals->HalsLaenge = 6000;
    hals->Aufloesung = 1500;
    hals->VorschSchlichten = 150;
    ASSERT_TRUE(hals->Berechnen());
    const auto gh = prj->ClsPfad.at(0);

    seite->AlleFrsBahnenBerechnen();
    const size_t nSchrupp = gh->ClsFrsBahnSchrupp->FrsDat.size();
    const size_t nSchlicht = gh->ClsFrsBahnSchlicht->FrsDat.size();
    ASSERT_GT(nSchrupp, 3u);
    ASSERT_GT(nSchlicht, 3u);
    EXPECT_GT(w->MaxPrjFrsTiefe, 0);

    auto b = std::make_shared<ModClass::ClassWkzBereich>();
    b->WkzNr = 4;
    b->Von = b->Bis = 0;
    prj->ClsWkzBereich.push_back(b);
    seite->Init();
    seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
    seite->FraesenWkzBereich();
    ASSERT_TRUE(seite->LaufAktiv()) << Meldungen.join(" | ").toStdString();
    // The run waits for the external start at each tool: the operator gives it.
    for (int i = 0; i < 600 && seite->LaufAktiv(); ++i) {
        if (ModMaschine::F_Status == 3) {
            sim->setInput('S', 1);
            PtyBoard::LaufenBis([] { return ModMaschine::F_Status != 3; });
            sim->setInput('S', 0);
        }
        PtyBoard::Laufen(50);
    }
    ASSERT_FALSE(seite->LaufAktiv()) << ModContCls::ProtokollDat.join(" | ").toStdString();
    const auto zeilen = sim->receivedLines();
    std::string alle;
    for (const auto& z : zeilen)
        alle += z + " ";
    EXPECT_TRUE(ImProtokoll("Fräsen Fertig")) << ModContCls::ProtokollDat.join(" | ").toStdString() << "\n"
                                              << Meldungen.join(" | ").toStdString() << "\n" << alle;

    std::vector<size_t> zuege;
    const size_t ein = Index(zeilen, ">P100");
    ASSERT_NE(ein, std::string::npos);
    for (size_t i = ein; i < zeilen.size(); ++i)
        if (IstZug(zeilen[i]))
            zuege.push_back(i);
    ASSERT_GE(zuege.size(), nSchrupp + nSchlicht - 4);
    // The neck lifts to the retract level where the tool change left it
    // before its first move over the table, and only then travels.
    const std::string& erst = zeilen[zuege[0]];
    const std::string& zweit = zeilen[zuege[1]];
    EXPECT_EQ(erst.find('X'), std::string::npos) << erst;
    EXPECT_EQ(erst.find('Y'), std::string::npos) << erst;
    EXPECT_NE(erst.find('Z'), std::string::npos) << erst;
    EXPECT_NE(zweit.find('X'), std::string::npos) << zweit;
    EXPECT_EQ(zweit.find('Z'), std::string::npos) << zweit;
    EXPECT_EQ(ModContCls::ProtokollDat.filter("Zu früh").size(), 0);

    // Roughing at the tool's feed (10 mm/s), finishing at 150 % of it.
    auto mitVorschub = [&](size_t von, size_t bis, const std::string& f) {
        size_t n = 0;
        for (size_t k = von; k < bis && k < zuege.size(); ++k)
            n += zeilen[zuege[k]].find(f) != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_GT(mitVorschub(0, nSchrupp - 1, "F10.0"), 0u);
    EXPECT_EQ(mitVorschub(0, nSchrupp - 1, "F15.0"), 0u);
    EXPECT_GT(mitVorschub(nSchrupp, zuege.size(), "F15.0"), 0u);
    EXPECT_EQ(mitVorschub(nSchrupp, zuege.size(), "F10.0"), 0u);
}

}

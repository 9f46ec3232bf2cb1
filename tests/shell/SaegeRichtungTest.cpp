// A saw cuts one way only: through the whole window on the board simulator,
// a straight saw line drawn either way round is sawn in the direction the
// machine's saw drive allows, along either axis, in every copy however it is
// turned.
#include "LaufMitBoard.h"

#include "app/ModContCls.h"
#include "common/FehlerListeBild.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj_Teste.h"
#include "model/ClassVector.h"
#include "app/Container_Bearb.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/nesting/Container_NutzEinteil.h"

#include <algorithm>

using namespace LaufTest;

namespace {

class SaegeRichtung : public LaufMitBoard {
protected:
    // The one line of the project, from `von` to `bis` along the saw's
    // axis, at 10 mm across it, sawn with tool 5.
    std::shared_ptr<ModClass::ClassPfad> Linie(bool achseX, int32_t von, int32_t bis)
    {
        auto& prj = *ModContCls::CPrj;
        prj.ClsPfad.clear();
        auto p = prj.AddPfad();
        p->GrpNr = 0;
        for (const int32_t l : {von, bis}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = achseX ? l : 10000;
            v->Y = achseX ? 10000 : l;
            p->CVec.push_back(v);
        }
        p->SetWkzNr(5);
        p->Init();
        p->BerechneFrsBahn();
        ModContCls::CAktPfad = p;
        return p;
    }

    // The cuts of run `lauf` (0 the first): each move at the saw's depth,
    // from where the saw went down to where it comes up; none when nothing
    // was sent.
    std::vector<std::pair<Punkt, Punkt>> Schnitte(int lauf) const
    {
        const std::vector<Punkt> ziele = Ziele(lauf);
        std::vector<std::pair<Punkt, Punkt>> schnitte;
        if (ziele.empty())
            return schnitte;
        const int32_t tief =
            (*std::max_element(ziele.begin(), ziele.end(), [](const Punkt& a, const Punkt& b) { return a[2] < b[2]; }))[2];
        for (size_t i = 1; i < ziele.size(); ++i)
            if (ziele[i - 1][2] == tief && ziele[i][2] == tief && ziele[i - 1] != ziele[i])
                schnitte.emplace_back(ziele[i - 1], ziele[i]);
        return schnitte;
    }
};

}

TEST_F(SaegeRichtung, ASawLineIsSawnInTheDirectionTheSawMayCut)
{
    // The saw drive beside the spindle, running up at once; its axis and
    // direction as the machine file leaves them: X, "Nach Minus".
    MaschineSchreiben("M1_Vhd:1\nM1_HLD:1\nM1_Frq:8\nM1_DMi:1000\nM1_DMa:5000\nM1_KTy:1\n"
                      "X_VfW:400000\nY_VfW:400000\n");
    Bereit(300000, 300000);
    // Tool 5 a saw, 1 mm deep in one pass.
    auto saege = TestHilfe::FraesWerkzeug(5, 5);
    ASSERT_TRUE(saege->CMot);
    saege->VorgTiefe = 1000;
    saege->DatenAnzeigen();
    auto& mot = *ModContCls::CMas->CMotSaege;
    ASSERT_EQ(mot.SaegeAchse, 0);
    ASSERT_EQ(mot.SaegeRicht, 0);

    struct Fall {
        int32_t achse, richt; // as the drives page sets them
        int32_t von, bis;     // the line as drawn, along the axis
    };
    const Fall faelle[] = {
        {0, 0, 2000, 298000}, {0, 0, 298000, 2000}, {0, 1, 2000, 298000}, {0, 1, 298000, 2000},
        {1, 0, 2000, 298000}, {1, 0, 298000, 2000}, {1, 1, 2000, 298000}, {1, 1, 298000, 2000},
    };
    int lauf = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "axis " << f.achse << " direction " << f.richt << " drawn " << f.von
                                        << " to " << f.bis);
        Kavel::Seiten::HauptMenu(1);
        mot.SaegeAchse = f.achse;
        mot.SaegeRicht = f.richt;
        const auto pfad = Linie(f.achse == 0, f.von, f.bis);
        ModContCls::ProtokollDat.clear();
        ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString() << ModEingabe::Fehler.join(" | ").toStdString();
        SimProgramm::Laufen(300);
        // One cut, from the end the saw may start at, at 10 mm across the
        // axis.
        const auto schnitte = Schnitte(lauf++);
        const size_t laengs = f.achse == 0 ? 0 : 1;
        const int32_t anfang = f.richt == 0 ? 298000 : 2000;
        const int32_t ende = f.richt == 0 ? 2000 : 298000;
        ASSERT_EQ(schnitte.size(), 1u);
        const auto& [a, e] = schnitte.front();
        EXPECT_EQ(a[laengs], anfang);
        EXPECT_EQ(e[laengs], ende);
        EXPECT_EQ(a[1 - laengs], 10000);
        EXPECT_EQ(e[1 - laengs], 10000);
        // The drawing shows the path as it was sawn: from that end.
        const ModClass::ClassVector& erste = *pfad->CVec.front();
        EXPECT_EQ(f.achse == 0 ? erste.X : erste.Y, anfang);
    }
}

// Copies on the nesting page turned by "Winkel" (each copy alike, or in
// turned pairs), the project mirrored first on the project page: every
// copy's line is sawn where it lies on the machine, from the end the saw may
// start at, along the saw's axis; a copy that lays the line across the
// saw's axis is a finding, and nothing is sawn.
TEST_F(SaegeRichtung, EachCopyIsSawnInTheDirectionTheSawMayCutWhateverItsTurn)
{
    MaschineSchreiben("M1_Vhd:1\nM1_HLD:1\nM1_Frq:8\nM1_DMi:1000\nM1_DMa:5000\nM1_KTy:1\n"
                      "X_VfW:400000\nY_VfW:400000\n");
    auto& prj = Bereit(100000, 100000);
    // Shown as an opened project is: its size places the turned copies.
    prj.DatenAnzeigen();
    auto saege = TestHilfe::FraesWerkzeug(5, 5);
    ASSERT_TRUE(saege->CMot);
    saege->VorgTiefe = 1000;
    saege->DatenAnzeigen();
    auto& mot = *ModContCls::CMas->CMotSaege;
    auto* einteil = ModContCls::ContNutzEinteil;
    ASSERT_TRUE(einteil && ModContCls::ContProjekt && ModContCls::ContBearb);
    const auto erste = ModDiverses::PopupAntwort;
    const auto waehle = [](int32_t tag) {
        ModDiverses::PopupAntwort = [tag](const ModDiverses::PopupMenu& m) { return m.SucheTag(tag); };
    };

    struct Fall {
        const char* name;
        int32_t achse, richt; // the saw, as the drives page sets it
        bool linieX;          // the line drawn along the project's X, else its Y
        int32_t von, bis;     // where it is drawn, along that axis
        int32_t winkel;       // the copies' turn in quarters
        bool paare;           // every second column turned half round more
        int32_t spiegeln;     // the project mirrored first: 0 not, 1 / 2 the project page's entries
        const char* befund;   // the check's reason, none: sawn
    };
    const Fall faelle[] = {
        {"X minus, turned 180", 0, 0, true, 2000, 98000, 2, false, 0, nullptr},
        {"X plus, turned 180", 0, 1, true, 98000, 2000, 2, false, 0, nullptr},
        {"Y minus, turned 180", 1, 0, false, 2000, 98000, 2, false, 0, nullptr},
        {"X plus, a Y line turned 90", 0, 1, false, 98000, 2000, 1, false, 0, nullptr},
        {"Y plus, an X line turned 270", 1, 1, true, 2000, 98000, 3, false, 0, nullptr},
        {"X minus, turned pairs", 0, 0, true, 2000, 98000, 0, true, 0, nullptr},
        {"Y plus, turned pairs of 90", 1, 1, true, 2000, 98000, 1, true, 0, nullptr},
        {"X plus, mirrored vertically, turned 180", 0, 1, true, 2000, 98000, 2, false, 2, nullptr},
        {"X minus, mirrored horizontally, turned 180", 0, 0, true, 2000, 98000, 2, false, 1, nullptr},
        {"X minus, an X line turned 90", 0, 0, true, 2000, 98000, 1, false, 0,
         "Säge Pfad ist schräg ! >> Nutzen 1 >> Winkel 90°"},
        {"Y plus, a Y line turned 270", 1, 1, false, 2000, 98000, 3, false, 0,
         "Säge Pfad ist schräg ! >> Nutzen 1 >> Winkel 270°"},
    };
    int lauf = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kavel::Seiten::HauptMenu(1);
        mot.SaegeAchse = f.achse;
        mot.SaegeRicht = f.richt;
        Linie(f.linieX, f.von, f.bis);
        if (f.spiegeln != 0) {
            Klick(ModContCls::ContBearb->CButBearbMenu[0]);
            waehle(f.spiegeln);
            Klick(ModContCls::ContProjekt->CButDrehen);
        }
        // Two columns of copies, turned.
        Kavel::Seiten::HauptMenu(2);
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 2);
        Klick(einteil->CanvPaarGedreht[f.paare ? 1 : 0]);
        waehle(f.winkel);
        Klick(einteil->CButEckeDrehen);
        ModDiverses::PopupAntwort = erste;
        Tippen(einteil->TextAnzColRow[0], QStringLiteral("2"));
        ASSERT_EQ(prj.ClsNutz.size(), 2u);
        ASSERT_EQ(prj.ClsNutz[0]->Dreh, f.winkel);
        ASSERT_EQ(prj.ClsNutz[1]->Dreh, (f.winkel + (f.paare ? 2 : 0)) % 4);
        // The line's ends as drawn, after the mirroring.
        const auto& pfad = *prj.ClsPfad.front();
        const std::pair<int32_t, int32_t> enden[] = {{pfad.CVec.front()->X, pfad.CVec.front()->Y},
                                                     {pfad.CVec.back()->X, pfad.CVec.back()->Y}};

        ModContCls::ProtokollDat.clear();
        if (f.befund) {
            // Named as the check names a path the saw cannot cut, leading to
            // it; the milling menu stays shut and nothing reaches the board.
            EXPECT_EQ(ModEingabe::Fehler, (QStringList{QStringLiteral(",\t--- Ungeeignetes Werkzeug ---"),
                                                       "H1 B1 P0,G0 P0\t" + ModClass::Teste::PfadText(prj, 0, 0)
                                                           + " >> " + QString::fromUtf8(f.befund)}));
            if (f.winkel == 1)
                BildPruefung::FehlerListeBild(*mFenster, QStringLiteral("saege_nutzen_winkel.png"));
            const qsizetype vorher = mSim.Empfangen().size();
            EXPECT_FALSE(AllesFraesen());
            SimProgramm::Laufen(300);
            EXPECT_TRUE(mSim.Empfangen().mid(vorher).filter(QRegularExpression("^%[XYZ]")).isEmpty());
            continue;
        }
        // Each case on its own: one that fails leaves the others judged.
        if (!AllesFraesen()) {
            ADD_FAILURE() << mMeldungen.join(" | ").toStdString() << ModEingabe::Fehler.join(" | ").toStdString();
            continue;
        }
        SimProgramm::Laufen(300);
        const auto schnitte = Schnitte(lauf++);
        // One cut for each copy, in the milling order: along the saw's
        // axis, in its direction, between the line's two ends on that copy.
        EXPECT_EQ(schnitte.size(), prj.ClsNutz.size());
        if (schnitte.size() != prj.ClsNutz.size())
            continue;
        const size_t laengs = f.achse == 0 ? 0 : 1;
        for (size_t n = 0; n < schnitte.size(); ++n) {
            SCOPED_TRACE(testing::Message() << "copy " << n + 1);
            const auto& [a, e] = schnitte[n];
            std::vector<std::pair<int32_t, int32_t>> soll, ist{{a[0], a[1]}, {e[0], e[1]}};
            for (const auto& [x, y] : enden) {
                int32_t mx = 0, my = 0;
                prj.ClsNutz[n]->PosPrjToMasch(x, y, mx, my);
                soll.emplace_back(mx + prj.MatPos[0] + mot.Offset[0], my + prj.MatPos[1] + mot.Offset[1]);
            }
            std::sort(soll.begin(), soll.end());
            std::sort(ist.begin(), ist.end());
            EXPECT_EQ(ist, soll);
            EXPECT_EQ(a[1 - laengs], e[1 - laengs]);
            EXPECT_EQ(e[laengs] < a[laengs], f.richt == 0) << a[laengs] << " to " << e[laengs];
        }
    }
}

// A saw cuts one way only: through the whole window on the board simulator,
// a straight saw line drawn either way round is sawn in the direction the
// machine's saw drive allows, along either axis.
#include "LaufMitBoard.h"

#include "model/ClassVector.h"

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
        // The cut: each move at the saw's depth, from where the saw went
        // down to where it comes up. One, from the end the saw may start
        // at, at 10 mm across the axis.
        const std::vector<Punkt> ziele = Ziele(lauf++);
        ASSERT_FALSE(ziele.empty());
        const int32_t tief =
            (*std::max_element(ziele.begin(), ziele.end(), [](const Punkt& a, const Punkt& b) { return a[2] < b[2]; }))[2];
        std::vector<std::pair<Punkt, Punkt>> schnitte;
        for (size_t i = 1; i < ziele.size(); ++i)
            if (ziele[i - 1][2] == tief && ziele[i][2] == tief && ziele[i - 1] != ziele[i])
                schnitte.emplace_back(ziele[i - 1], ziele[i]);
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

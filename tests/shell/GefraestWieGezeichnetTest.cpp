// What is milled is what is drawn, through the whole window on the board
// simulator to the end of each run: a text whose letters the cutter cannot
// cut is named and not milled in part, and a fret board saws with the saw its
// page shows, at as many slots as that saw can cut apart.
#include "LaufMitBoard.h"

#include "app/KavelSeitenHooks.h"
#include "common/MensZustand.h"
#include "model/ClassGruppe.h"
#include "machine/InterfaceDRV.h"
#include "model/ClassMensur.h"
#include "model/ClassNutzen.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Text.h"
#include "pages/edit/Container_TextDaten.h"
#include "pages/edit/Container_TextWkz.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"
#include "text/ClassText.h"

#include <QLineEdit>
#include <set>

using namespace LaufTest;

namespace {

class GefraestWieGezeichnet : public LaufMitBoard {
protected:
    void TearDown() override
    {
        LaufMitBoard::TearDown();
        TestHilfe::MensZuruecksetzen();
    }

    // The tool page opened by `oeffnen` takes tool n over; `saege` makes
    // its row a saw first.
    // `durchm`: the diameter typed on the tool page before the take-over.
    void WkzUebernehmen(const std::function<void()>& oeffnen, int32_t n, bool saege, const QString& durchm = {})
    {
        auto* wkz = ModContCls::ContWkz;
        auto* daten = ModContCls::ContWkzDat;
        ASSERT_TRUE(wkz && daten);
        oeffnen();
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 4);
        wkz->WkzAuswahl(n);
        if (saege) {
            ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return m.SucheTag(5); };
            Klick(daten->CButWkzTyp);
            ModDiverses::PopupAntwort = nullptr;
            ASSERT_EQ(ModContCls::ClsWkz[size_t(n)]->WkzTyp(), 5);
        }
        if (!durchm.isEmpty())
            Tippen(daten->TextDatDurchm, durchm);
        Klick(wkz->CButUebernehmen);
    }

    // The board is sent hundredths of a millimetre.
    static bool Nah(int32_t a, int32_t b) { return std::abs(int64_t(a) - b) <= 5; }

    // Where the board is sent for a position of a piece milled with `wkz`:
    // on the copy, on the material and by its drive's offset.
    static std::pair<int32_t, int32_t> AufBrett(const ModClass::ClassWkz& wkz, int32_t x, int32_t y)
    {
        const auto& prj = *ModContCls::CPrj;
        const auto& n = *prj.ClsNutz[0];
        return {x + n.XP + prj.MatPos[0] + wkz.CMot->Offset[0], y + n.YP + prj.MatPos[1] + wkz.CMot->Offset[1]};
    }
};

}

TEST_F(GefraestWieGezeichnet, ATextWhoseLettersTheCutterCannotCutIsNamedAndNotMilledInPart)
{
    ASSERT_TRUE(QDir().mkpath(mProg + "/Font"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/Font/Outline.kvf"), mProg + "/Font/Outline.kvf"));
    auto& prj = Bereit(60000, 30000);
    Kavel::Kavel& k = *mFenster;
    // A cutter of 2 mm and one of 0.4 mm, both 0.5 mm deep.
    for (auto [n, radius] : {std::pair{1, 1000}, std::pair{2, 200}}) {
        auto w = TestHilfe::FraesWerkzeug(n);
        w->Radius = radius;
        w->VorgTiefe = 500;
    }

    // A new text on the text page: "F100" in the outline font, 6 mm high,
    // milled inside its letters with the 2 mm cutter.
    Kavel::Seiten::HauptMenu(1);
    Kavel::Seiten::BearbMenu(3);
    ASSERT_TRUE(ModContCls::ContTextDaten && ModContCls::ContTextWkz);
    Klick(ModContCls::ContTextDaten->CButNeu);
    const auto t = ModContCls::CAktText;
    ASSERT_TRUE(t && prj.LastText() == 0);
    t->Txt = QStringLiteral("F100");
    t->SetFontName(QStringLiteral("Outline"));
    ASSERT_TRUE(t->CFont);
    t->Hoehe = 6000;
    t->Pos = {10000, 10000};
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.WerkzZiel.TextNeuBerechnen);
    const auto textWkz = [&](int32_t n) {
        WkzUebernehmen([] { Klick(ModContCls::ContTextWkz->CButWkzAuswahl); }, n, false);
        ASSERT_EQ(t->WkzNr(), n);
    };
    textWkz(1);
    Klick(ModContCls::ContTextWkz->CIcoFrsPos[0]);
    ASSERT_EQ(t->WkzFrsPos, -1);

    // The check names the text as it names a path the tool does not fit,
    // and the milling menu stays shut: nothing reaches the board.
    EXPECT_EQ(ModEingabe::Fehler,
              (QStringList{QStringLiteral(",\t--- Werkzeug zu groß für Pfad ---"),
                           "H1 B3 T1,T0\tText : F100 >> " + ModContCls::ClsWkz[1]->Name().trimmed()}));
    EXPECT_TRUE(k.ButFehler->Enabled());
    const qsizetype vorher = mSim.Empfangen().size();
    EXPECT_FALSE(AllesFraesen());
    EXPECT_FALSE(ModContCls::ContFrsMenu->ButFrsMenu[2]->Enabled());
    SimProgramm::Laufen(300);
    EXPECT_TRUE(mSim.Empfangen().mid(vorher).filter(QRegularExpression("^%[XYZ]")).isEmpty());

    // With the 0.4 mm cutter nothing is listed, and the run mills every
    // letter: each position of each stroke reaches the board.
    Kavel::Seiten::HauptMenu(1);
    textWkz(2);
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
    ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
    SimProgramm::Laufen(300);
    const std::vector<Punkt> ziele = Ziele(0);
    ASSERT_EQ(t->ClsPfad.size(), 6u) << "F, 1 and two strokes of each 0";
    for (const auto& s : t->ClsPfad) {
        SCOPED_TRACE(s->PfadNr);
        EXPECT_FALSE(s->ClsFrsBahnSchlicht->FrsDat.empty());
        for (const auto& f : s->ClsFrsBahnSchlicht->FrsDat) {
            if (f.x == PosNichtGesetzt || f.y == PosNichtGesetzt)
                continue;
            const auto [x, y] = AufBrett(*t->CWkz, f.x, f.y);
            EXPECT_TRUE(std::any_of(ziele.begin(), ziele.end(), [x, y](const Punkt& p) { return Nah(p[0], x) && Nah(p[1], y); }))
                << f.x << "," << f.y;
        }
    }
}

TEST_F(GefraestWieGezeichnet, AFretBoardSawsWithTheSawItsPageShowsAtTheSlotsThatSawCuts)
{
    // The saw drive beside the spindle, running up at once, its lengths
    // kept; room for the board.
    MaschineSchreiben("M1_Vhd:1\nM1_HLD:1\nM1_Frq:8\nM1_DMi:1000\nM1_DMa:5000\nM1_KTy:1\n"
                      "X_VfW:300000\nY_VfW:200000\n");
    const auto& prj = Bereit(150000, 20000);
    // No saw in the table; rows 1 and 2 are cutters of 1 mm and 2 mm, 1 mm
    // deep, of different lengths.
    for (const auto& w : ModContCls::ClsWkz)
        if (w && w->WkzTyp() == 5)
            w->SetWkzTyp(1);
    for (auto [n, radius, laenge] : {std::tuple{1, 500, 20000}, std::tuple{2, 1000, 26000}}) {
        auto w = TestHilfe::FraesWerkzeug(n);
        w->Radius = radius;
        w->VorgTiefe = 1000;
        w->SetKorrektur(laenge);
    }

    // A board on a 100 mm scale with more frets than any of the saws can cut
    // apart, made from the group page while no saw exists.
    auto& m = ModMensur::Mens();
    m.Mensur = 100000;
    m.AnzBuende = 40;
    m.RandLinks = 10000;
    m.RandUntenOben = 2000;
    ASSERT_TRUE(ModContCls::ContGruppe && ModContCls::ContMens);
    ModContCls::ContGruppe->SpezialFktWahl(1);
    auto* seite = ModContCls::ContMens;
    ASSERT_EQ(seite->WkzNr(), 0);

    // The page's tool button; on the tool page the row is made a saw, ready
    // to saw, and taken over.
    const auto saegeWaehlen = [&](int32_t n) {
        WkzUebernehmen([seite] { Klick(seite->CButWkzAuswahl[0]); }, n, true, QString::number(n));
        auto& w = *ModContCls::ClsWkz[size_t(n)];
        ASSERT_EQ(w.Radius, n * 500);
        // At full speed: a run begins where the board is told 100 %.
        ASSERT_TRUE(w.CMot);
        w.DrehzUpm = w.CMot->DrehzMaxUpm;
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 8);
        ASSERT_EQ(seite->ButWkzAuswahl[0]->Caption(), ModContCls::ClsWkz[size_t(n)]->Name() + " ");
    };
    // Each run changes to the saw the page shows and saws each slot of the
    // board's list, as many as the page shows, 1 mm deep at that saw's
    // length; neighbouring slots at least a kerf apart.
    const auto gesaegt = [&](int lauf, int32_t n) {
        SCOPED_TRACE(n);
        const auto& saege = *ModContCls::ClsWkz[size_t(n)];
        EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(" | ").toStdString();
        const int32_t mLetztesWkz = ModMaschine::M_LetztesWkz;
        ModContCls::ProtokollDat.clear();
        ASSERT_TRUE(AllesFraesen()) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(ModMaschine::DrvBef.contains("W," + QString::number(n))) << ModMaschine::DrvBef.join(' ').toStdString();
        EXPECT_EQ(ModMaschine::M_LetztesWkz, n) << "before: " << mLetztesWkz;
        EXPECT_TRUE(ModContCls::ProtokollDat.contains("WkzWech " + QString::number(n)))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        SimProgramm::Laufen(300);
        const int32_t tief = 1000 + saege.Korrektur() - prj.GroesseZ;
        std::set<int32_t> schlitze;
        for (const Punkt& p : Ziele(lauf))
            if (p[2] == tief)
                schlitze.insert(p[0]);
        std::vector<int32_t> soll;
        for (const auto& r : m.MensPos)
            soll.push_back(AufBrett(saege, r.Pos, 0).first);
        ASSERT_EQ(schlitze.size(), soll.size());
        EXPECT_TRUE(std::equal(schlitze.begin(), schlitze.end(), soll.begin(), Nah));
        EXPECT_EQ(int32_t(schlitze.size()), seite->TextAnzBuende->text().toInt() + 1) << "the nut and the frets";
        for (size_t i = 1; i < soll.size(); ++i)
            EXPECT_GE(soll[i] - soll[i - 1], 2 * saege.Radius) << i;
    };

    // A 1 mm saw chosen on the page saws the board.
    saegeWaehlen(1);
    gesaegt(0, 1);
    const int32_t buendeEins = m.AnzBuende;
    EXPECT_LT(buendeEins, 40);
    EXPECT_EQ(mMeldungen.filter(QStringLiteral("Säge einsetzen !")).size(), 1) << mMeldungen.join(" | ").toStdString();

    // Switched to a 2 mm saw: the run changes to it, and the board has as
    // many frets as it cuts apart.
    Kavel::Seiten::HauptMenu(8);
    saegeWaehlen(2);
    EXPECT_LT(m.AnzBuende, buendeEins);
    gesaegt(1, 2);
}

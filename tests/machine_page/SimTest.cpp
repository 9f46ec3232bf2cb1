// End to end: the machine page against the board simulator program on a
// pseudo-terminal in the test's own device folder. The machine of slot 3
// uses the board; choosing it connects.
#include "MaschSimUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "link/SimProgramm.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/InterfaceDRV.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace MaschSeiteTest;
using SimProgramm::Laufen;
using SimProgramm::LaufenBis;

namespace {

class MaschSim : public MaschSimFixture {
protected:
    // Hand operation on through the release button.
    void Freigeben()
    {
        ASSERT_TRUE(Seite().ButFreigabe[1]->Enabled());
        Klick(Seite().CButFreigabe[1]);
        ASSERT_TRUE(ModMaschine::H_HandFreigabe) << mMeldungen.join(" | ").toStdString();
    }

    qsizetype Index(const QString& zeile, qsizetype ab = 0) const { return mSim.Empfangen().indexOf(zeile, ab); }

    // Waits until the lines received since `ab` hold `zeile` `anzahl` times.
    bool Erhalten(qsizetype ab, const QString& zeile, qsizetype anzahl = 1)
    {
        return LaufenBis([&] { return mSim.Empfangen().mid(ab).count(zeile) >= anzahl; }, 3000);
    }

};

TEST_F(MaschSim, WaehlenVerbindetUndZeigtDenZustand)
{
    Container_Maschine& s = Seite();
    EXPECT_EQ(ModContCls::CMas->Nr, 2);
    EXPECT_TRUE(ModMaschine::CDrv);
    EXPECT_EQ(s.InfoMasch->Caption(), QStringLiteral("Maschine : 3) Laser"));
    EXPECT_TRUE(s.ButFreigabe[1]->Enabled()) << "connected: the release button is enabled";
    for (const QLabel* l : s.LabRefStatus) {
        EXPECT_EQ(l->text(), QStringLiteral("! Ohne Ref !"));
        EXPECT_EQ(TextFarbe(l), QColor(248, 24, 24));
    }
    // The ticker runs on the machine page while the link stands; the
    // position read-out follows the board.
    ModContCls::ContMenu->setIndexButMenu(4);
    ModContCls::ContMenu->setIndexButMenu(5);
    EXPECT_TRUE(s.TimerMaschTicker->isActive());
    EXPECT_EQ(s.LabHandPos[0]->text(), ModEingabe::Fmt2(ModMaschine::M_Pos[0]));
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

TEST_F(MaschSim, FreigabeMitNotstopWirdVerweigert)
{
    Container_Maschine& s = Seite();
    RiegelAuf();
    mSim.Befehl(QStringLiteral("input N 1"));
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing && ModMaschine::CEing->NotStop() == 1; }, 3000));
    Klick(s.CButFreigabe[1]);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Maschine nicht Bereit !\n\nNotstop gedrückt !")});
    EXPECT_EQ(mTitel, QStringList{QStringLiteral("Alarm !")});
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    EXPECT_EQ(MenuTest::Farbe(s.CButFreigabe[0]), MenuTest::Gewaehlt);
    EXPECT_TRUE(s.RiegelOffen()) << "a refused release leaves the lock alone";
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral("byte 126"))) << "the board's unlock byte";

    // Released e-stop: hand operation on, the lock closes.
    mSim.Befehl(QStringLiteral("input N 0"));
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing->NotStop() == 0; }, 3000));
    mMeldungen.clear();
    Freigeben();
    EXPECT_FALSE(s.RiegelOffen());
    EXPECT_FALSE(Wahl().GrpMaschWahl->isEnabled());
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(MaschSim, ReferenzKnoepfeFahrenZYXundGebenDiePositionenFrei)
{
    Container_Maschine& s = Seite();
    std::vector<std::pair<bool, bool>> posit;
    MaschSeiten::UnterSeiten.PositHand = [&](bool h, bool f) { posit.emplace_back(h, f); };
    Freigeben();
    EXPECT_FALSE(s.Freigabe());
    const qsizetype vorher = Still();
    Klick(s.CButRefFahren[4]);
    ASSERT_TRUE(Erhalten(vorher, QStringLiteral("%RX")));
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    const qsizetype z = Index(QStringLiteral("%RZ"), vorher);
    const qsizetype y = Index(QStringLiteral("%RY"), vorher);
    const qsizetype x = Index(QStringLiteral("%RX"), vorher);
    ASSERT_GE(z, 0);
    EXPECT_LT(z, y);
    EXPECT_LT(y, x);
    EXPECT_TRUE(ModMaschine::RefOk());
    // Homed while in hand operation: the move buttons are released at once.
    EXPECT_TRUE(s.Freigabe());
    ASSERT_FALSE(posit.empty());
    EXPECT_EQ(posit.back(), std::make_pair(true, true));
    for (const QLabel* l : s.LabRefStatus) {
        EXPECT_EQ(l->text(), QStringLiteral("Ref. OK"));
        EXPECT_EQ(TextFarbe(l), QColor(0, 153, 0));
    }
    // One axis alone.
    Klick(s.CButRefFahren[1]);
    EXPECT_TRUE(Erhalten(vorher, QStringLiteral("%RY"), 2));
    Still();
    EXPECT_EQ(mSim.Empfangen().mid(vorher).count(QStringLiteral("%RX")), 1);
}

TEST_F(MaschSim, EscapeWaehrendDerReferenzfahrtStopptDieMaschine)
{
    Container_Maschine& s = Seite();
    // X far from its switch, so homing takes a while.
    auto d = ModMaschine::CDrv;
    d->Vorschub(20000, 20000);
    ASSERT_TRUE(d->Pos(90000, PosNichtGesetzt, PosNichtGesetzt, 0, false));
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::M_Pos[0] == 90000; }, 5000));
    Freigeben();
    Kavel::Seiten::Hooks.Maschine.TimerMaschTicker(true);
    // Escape goes down once the homing runs.
    QTimer::singleShot(300, &s, [] { KeyState::TasteSetzen(53, true); });
    const qsizetype vorher = Still();
    Klick(s.CButRefFahren[0]);
    EXPECT_TRUE(Erhalten(vorher, QStringLiteral("%RX")));
    EXPECT_TRUE(Erhalten(vorher, QStringLiteral("byte 133"))) << "the board is stopped";
    EXPECT_FALSE(ModMaschine::M_RefOk[0]);
    EXPECT_TRUE(mMeldungen.contains(QStringLiteral("Referenzfahrt fehlgeschlagen !"))) << mMeldungen.join(" | ").toStdString();
    KeyState::AlleLoesen();
    // The board stands where it was stopped, short of its switch.
    Laufen(300);
    EXPECT_GT(ModMaschine::M_Pos[0], 0);
    s.TimerMaschTicker->stop();
}

TEST_F(MaschSim, SperrenSchaltetDieAusgaengeAusInReihenfolge)
{
    Container_Maschine& s = Seite();
    Freigeben();
    // Coolant and output 2 on; output 3 at 0, entry 4 is never looked at.
    ModMaschine::M_Ausgaenge = {1, 0, 2, 0, 1};
    const qsizetype vorher = Still();
    Klick(s.CButFreigabe[0]);
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    Still();
    const QStringList neu = mSim.Empfangen().mid(vorher);
    EXPECT_EQ(neu.filter(QRegularExpression(QStringLiteral("^>"))), (QStringList{">K0", ">20"}));
    EXPECT_EQ(ModMaschine::M_Ausgaenge, (std::array<int32_t, 5>{1, 0, 2, 0, 1})) << "the table is kept";
    // Locked while not connected: nothing is sent.
    Freigeben();
    ModMaschine::DrvOk = false;
    const qsizetype danach = Still();
    s.setIndexButFreigabe(0);
    EXPECT_EQ(Still(), danach) << mSim.Empfangen().mid(danach).join(" | ").toStdString();
    ModMaschine::DrvOk = true;
}

TEST_F(MaschSim, AbgerisseneVerbindungLaeuftEinmalDurchDenPortFehler)
{
    Container_Maschine& s = Seite();
    Freigeben();
    ModContCls::ProtokollDat.clear();
    mSim.Befehl(QStringLiteral("drop"));
    ASSERT_TRUE(LaufenBis([] { return !ModMaschine::DrvOk; }, 3000));
    Laufen(700);
    EXPECT_EQ(ModContCls::ProtokollDat.filter(QStringLiteral("RS232-Error ")).size(), 1)
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Probleme mit der RS232/USB !\n\n")));
    EXPECT_EQ(mTitel, QStringList{QStringLiteral("Alarm !")});
    EXPECT_FALSE(ModMaschine::RS232().IstOffen());
    EXPECT_FALSE(ModMaschine::H_HandFreigabe) << "losing the link ends hand operation";
    EXPECT_FALSE(s.ButFreigabe[1]->Enabled());
}

}

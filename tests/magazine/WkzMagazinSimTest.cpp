// End to end: fetching and putting back through the loading page's spindle
// column, and the lid buttons, against the board simulator program on a
// pseudo-terminal in the test's own device folder.
#include "MagazinUmgebung.h"

#include "app/Kavel.h"
#include "common/DateiHilfe.h"
#include "link/SimProgramm.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/SerialPort.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <vector>

using namespace MagazinTest;
using SimProgramm::LaufenBis;

namespace {

class MagazinSim : public MagazinFixture {
protected:
    void SetUp() override
    {
        QElapsedTimer seitStart;
        seitStart.start();
        MagazinFixture::SetUp();
        if (HasFatalFailure())
            return;
        mAltOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = mTmp.path() + QStringLiteral("/dev/");
        ASSERT_TRUE(QDir().mkpath(ModMaschine::DevOrdner));
        // The changer's runs are long: simulated time runs faster.
        if (!mSim.Starten(ModMaschine::DevOrdner + QStringLiteral("ttyUSB0"), {"--period", "200", "--speed", "100"}))
            GTEST_SKIP() << "board simulator not available";
        auto masch = ModContCls::CMas;
        ASSERT_TRUE(masch);
        masch->ComName = QStringLiteral("ttyUSB0");
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->WkzWechselPos = {50000, 5000};
        masch->VerfahrWegMax = {300000, 150000, 100000};
        // Three stations along Y in front of X 250 mm: tool 2 in station 1,
        // tool 5 in station 2, station 3 empty.
        Magazin(3);
        auto& w = Ww();
        w.Format = 7;
        w.PosStationEcke.x = 250000;
        w.PosStationEcke.y = 10000;
        w.PosAnfahrenXY = 230000;
        w.PosAnfahrenZ = 80000;
        w.PosAblageZ = 60000;
        w.PosMaxWegXY = 200000;
        w.WkzEintragen(1, 2);
        w.WkzEintragen(2, 5);
        // The window's delayed start of the link runs before this test's own
        // link, not in the middle of a change.
        SimProgramm::Laufen(std::max<int>(0, Kavel::TreiberInitVerzoegerung + 200 - int(seitStart.elapsed())));
        ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ModContCls::ContWkz->WkzAuswahl(9);
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = mAltOrdner;
        ModDiverses::KavelClose = false;
        MagazinFixture::TearDown();
    }

    void Referenz()
    {
        Klick(Seite().CButReferenz);
        ASSERT_TRUE(ModMaschine::RefOk()) << mMeldungen.join(" | ").toStdString();
        mMeldungen.clear();
    }

    QStringList Zeilen(const QString& anfang) const
    {
        QStringList z;
        for (const QString& s : mSim.Empfangen())
            if (s.startsWith(anfang))
                z << s;
        return z;
    }

    // Index of the first received line equal to `zeile` from `ab` on, -1 when none.
    qsizetype Stelle(const QString& zeile, qsizetype ab = 0) const { return mSim.Empfangen().indexOf(zeile, ab); }

    // Station 2's change with tool 5 in it (a fetch) or in the spindle (a
    // put-back), the page's messages cleared before it; the index of the
    // first line the board receives for it.
    qsizetype Wechseln(bool holen)
    {
        auto& w = Ww();
        w.WkzImMotor = holen ? 0 : 5;
        w.MagazinTesten();
        mMeldungen.clear();
        const qsizetype ab = mSim.Empfangen().size();
        DrueckeBut(2, 2);
        return ab;
    }

    QString mAltOrdner;
    SimProgramm::Simulator mSim;
};

TEST_F(MagazinSim, HolenUndAblegenUeberDieStationsliste)
{
    Referenz();
    ASSERT_EQ(Ww().Status[2].Wechsel, 2);
    // While the fetch runs, both lists are disabled and a second press on
    // another station starts nothing.
    bool gesperrt = false;
    QTimer::singleShot(300, &Mag(), [&] {
        gesperrt = !Mag().ListStatBut->isEnabled() && !Mag().ListStatDat->isEnabled() && !Seite().ListWkz->isEnabled();
        Mag().ListStatBut_CellPressed(1, 2);
    });
    DrueckeBut(2, 2);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(Ww().WkzImMotor, 5);
    EXPECT_TRUE(Mag().ListStatBut->isEnabled());
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
    // Markers follow: station 2 now offers the put-back, station 1 the fetch.
    EXPECT_EQ(Ww().Status[2].Wechsel, 1);
    EXPECT_EQ(Ww().Status[2].Eintrag, 0);
    EXPECT_EQ(Ww().Status[1].Wechsel, 2);
    EXPECT_EQ(Seite().ListWkz->item(5, 4)->text(), QStringLiteral("M 2"));
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WiM:5")));
    // Lid opened (output 1 on), clamp opened and closed (output 3).
    SimProgramm::Laufen(200);
    const qsizetype deckel = Stelle(QStringLiteral(">11"));
    const qsizetype auf = Stelle(QStringLiteral(">31"), deckel);
    const qsizetype zu = Stelle(QStringLiteral(">30"), auf);
    EXPECT_GE(deckel, 0);
    EXPECT_GT(auf, deckel);
    EXPECT_GT(zu, auf);

    // Put it back through station 2's down arrow.
    const qsizetype vorher = mSim.Empfangen().size();
    DrueckeBut(2, 2);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(Ww().WkzImMotor, 0);
    EXPECT_EQ(Ww().Status[2].Wechsel, 2);
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WiM:0")));
    SimProgramm::Laufen(200);
    const qsizetype auf2 = Stelle(QStringLiteral(">31"), vorher);
    EXPECT_GT(auf2, vorher);
    EXPECT_GT(Stelle(QStringLiteral(">30"), auf2), auf2);
}

// A jammed lid is told once, and its output goes off again.
TEST_F(MagazinSim, KlemmenderDeckelMeldetEinmal)
{
    Referenz();
    mSim.Befehl(QStringLiteral("lidjam on"));
    SimProgramm::Laufen(100);
    DrueckeBut(2, 2);
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Deckel klemmt !"));
    SimProgramm::Laufen(200);
    const qsizetype auf = Stelle(QStringLiteral(">11"));
    ASSERT_GE(auf, 0);
    EXPECT_GT(Stelle(QStringLiteral(">10"), auf), auf);
    EXPECT_EQ(Ww().WkzImMotor, 0);
    EXPECT_TRUE(Mag().ListStatBut->isEnabled());
    EXPECT_EQ(Ww().Status[2].Wechsel, 2) << "the markers show the recorded state again";
}

TEST_F(MagazinSim, DeckelKnoepfeOeffnenUndSchliessen)
{
    // The connection test set the buttons: the lid starts closed.
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing->Input(1) == 1; }, 2000));
    ModMaschine::Seite.DeckelBut();
    EXPECT_FALSE(Mag().ButDeckel[0]->Enabled());
    ASSERT_TRUE(Mag().ButDeckel[1]->Enabled());

    bool tuerkis = false;
    QTimer::singleShot(100, &Mag(), [&] { tuerkis = MenuTest::Farbe(Mag().CButDeckel[1]).rgb() == MenuTest::Gewaehlt.rgb(); });
    Klick(Mag().CButDeckel[1]);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(tuerkis);
    EXPECT_EQ(ModMaschine::CEing->Input(2), 1);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral(">11")));
    EXPECT_FALSE(Mag().ButDeckel[1]->Enabled());
    EXPECT_TRUE(Mag().ButDeckel[0]->Enabled());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButDeckel[1]).rgb(), MenuTest::Normal.rgb());

    Klick(Mag().CButDeckel[0]);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(ModMaschine::CEing->Input(1), 1);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral(">10")));
    EXPECT_TRUE(Mag().ButDeckel[1]->Enabled());
    EXPECT_FALSE(Mag().ButDeckel[0]->Enabled());

    // Jammed: the message, then the buttons follow the inputs again.
    mSim.Befehl(QStringLiteral("lidjam on"));
    SimProgramm::Laufen(100);
    Klick(Mag().CButDeckel[1]);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Deckel klemmt !"));
    EXPECT_TRUE(Mag().ButDeckel[1]->Enabled());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButDeckel[1]).rgb(), MenuTest::Normal.rgb());
}


// Where the spindle was sent, line by line: each position line moves only
// the axes it names.
using Punkt = std::array<int32_t, 3>;
std::vector<Punkt> Gesendet(const QStringList& zeilen, Punkt p)
{
    static const QRegularExpression achse(QStringLiteral("([XYZ])(-?[0-9]+(?:\\.[0-9]+)?)"));
    std::vector<Punkt> weg{p};
    for (const QString& z : zeilen) {
        if (!z.startsWith(u'%'))
            continue;
        for (auto it = achse.globalMatch(z); it.hasNext();) {
            const auto m = it.next();
            p[size_t(m.captured(1).at(0).unicode() - u'X')] = int32_t(std::lround(m.captured(2).toDouble() * 1000.0));
        }
        weg.push_back(p);
    }
    return weg;
}

// Every format of the magazine page, both kinds: fetching and putting back
// through the station list. The spindle goes below the approach height only
// at the station's own X/Y, and beyond the bound in front of the magazine
// only along the entry axis, in line with the station.
TEST_F(MagazinSim, JedesFormatWechseltAnDerStation)
{
    auto masch = ModContCls::CMas;
    masch->VerfahrWegMax = {300000, 300000, 100000};
    struct Fall {
        int32_t Format;
        int32_t Typ;
        ModDiverses::PosStruct Ecke;
        Punkt Station; // station 2's own place
    };
    // Entry along Y (row along X) for 1 to 4, along X (row along Y) for 5 to 8;
    // the bound in front is 250 mm, the stations at 280 mm, 40 mm apart.
    std::vector<Fall> faelle;
    for (int32_t typ : {1, 2}) {
        faelle.push_back({1, typ, {50000, 280000}, {90000, 280000, 0}});
        faelle.push_back({2, typ, {50000, 280000}, {90000, 280000, 0}});
        faelle.push_back({3, typ, {250000, 280000}, {210000, 280000, 0}});
        faelle.push_back({4, typ, {250000, 280000}, {210000, 280000, 0}});
        faelle.push_back({5, typ, {280000, 250000}, {280000, 210000, 0}});
        faelle.push_back({6, typ, {280000, 250000}, {280000, 210000, 0}});
        faelle.push_back({7, typ, {280000, 50000}, {280000, 90000, 0}});
        faelle.push_back({8, typ, {280000, 50000}, {280000, 90000, 0}});
    }
    auto& w = Ww();
    w.StatAbstand = 40000;
    w.PosAnfahrenZ = 30000;
    w.PosAblageZ = 60000;
    w.PosMaxWegXY = 250000;
    Referenz();
    const int32_t oben = ModMaschine::M_ZPosOben;
    const auto unten = [&](int32_t z) { return oben < w.PosAnfahrenZ ? z > w.PosAnfahrenZ : z < w.PosAnfahrenZ; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("format %1, type %2").arg(f.Format).arg(f.Typ).toStdString());
        w.Format = f.Format;
        w.Typ = f.Typ;
        w.BerechnePositionen();
        w.PosStationEcke = f.Ecke;
        const int32_t e = f.Format <= 4 ? 1 : 0;
        // Sideways: in front of the station, between the bound and it.
        w.PosAnfahrenXY = 265000;
        ASSERT_EQ(w.WW_PosStat(2), f.Station[size_t(1 - e)]);
        w.MagazinTesten();
        mMeldungen.clear();
        const qsizetype ab = mSim.Empfangen().size();
        const Punkt start = ModMaschine::M_LetztPos;

        DrueckeBut(2, 2);
        EXPECT_EQ(w.WkzImMotor, 5) << mMeldungen.join(" | ").toStdString();
        DrueckeBut(2, 2);
        EXPECT_EQ(w.WkzImMotor, 0) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        SimProgramm::Laufen(100);

        const auto weg = Gesendet(mSim.Empfangen().mid(ab), start);
        int abgelegt = 0;
        for (size_t i = 1; i < weg.size(); ++i) {
            const Punkt& p = weg[i - 1];
            const Punkt& q = weg[i];
            const auto an = [&](const Punkt& a) { return a[0] == f.Station[0] && a[1] == f.Station[1]; };
            if (unten(p[2]) || unten(q[2])) {
                EXPECT_TRUE(an(p) && an(q)) << "below the approach height from (" << p[0] << ", " << p[1] << ", "
                                            << p[2] << ") to (" << q[0] << ", " << q[1] << ", " << q[2] << ")";
            }
            if (p[size_t(e)] > w.PosMaxWegXY || q[size_t(e)] > w.PosMaxWegXY) {
                EXPECT_TRUE(p[size_t(1 - e)] == f.Station[size_t(1 - e)] && q[size_t(1 - e)] == f.Station[size_t(1 - e)])
                    << "beyond the bound from (" << p[0] << ", " << p[1] << ") to (" << q[0] << ", " << q[1] << ")";
            }
            abgelegt += q[2] == w.PosAblageZ && an(q) ? 1 : 0;
        }
        EXPECT_EQ(abgelegt, 2) << "down to the station once to fetch and once to put back";
        EXPECT_LE(weg.back()[size_t(e)], w.PosMaxWegXY) << "back in front of the magazine";
    }
}

// A change the travel refuses half way (the stations beyond the X axis) is
// told once, by the refusal, and closes the clamp and the lid it opened.
TEST_F(MagazinSim, VerweigerterWechselMeldetEinmalUndSchliesst)
{
    Referenz();
    auto& w = Ww();
    w.PosStationEcke.x = 320000;
    for (const bool holen : {true, false}) {
        SCOPED_TRACE(holen ? "fetch" : "put back");
        const qsizetype ab = Wechseln(holen);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Position X 320.00 liegt außerhalb")))
            << mMeldungen[0].toStdString();
        EXPECT_EQ(w.WkzImMotor, holen ? 0 : 5);
        SimProgramm::Laufen(300);
        const QStringList z = mSim.Empfangen().mid(ab);
        const auto zuletzt = [&](const char* a) { return z.lastIndexOf(QLatin1String(a)); };
        ASSERT_GE(zuletzt(">11"), 0) << z.join(' ').toStdString();
        EXPECT_GT(zuletzt(">10"), zuletzt(">11")) << z.join(' ').toStdString();
        EXPECT_GE(zuletzt(">30"), zuletzt(">31")) << z.join(' ').toStdString();
        EXPECT_EQ(ModMaschine::CEing->Input(1), 1) << "the lid is closed";
        // The clamp never opened with the tool in the spindle.
        if (!holen) {
            EXPECT_LT(zuletzt(">31"), 0);
        }
    }
}


// A magazine whose layout was never chosen (a type set, no format button
// pressed) has no station the page draws: a change is refused before
// anything but Z up moves, and told once.
TEST_F(MagazinSim, OhneFormatWirdNichtGewechselt)
{
    Referenz();
    auto& w = Ww();
    w.Format = 0;
    for (const bool holen : {true, false}) {
        SCOPED_TRACE(holen ? "fetch" : "put back");
        const qsizetype ab = Wechseln(holen);
        SimProgramm::Laufen(300);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Das Magazin hat kein Format"))) << mMeldungen[0].toStdString();
        EXPECT_EQ(w.WkzImMotor, holen ? 0 : 5);
        // Z up at most: no move across, no lid or clamp.
        for (const QString& z : mSim.Empfangen().mid(ab))
            EXPECT_FALSE(z.startsWith('>') || (z.startsWith('%') && (z.contains('X') || z.contains('Y'))))
                << "sent " << z.toStdString();
    }
}

}

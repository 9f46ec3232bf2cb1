// End to end: the tool table page's correction group against the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "WerkzUmgebung.h"

#include "link/SimProgramm.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

using namespace WerkzTest;
using SimProgramm::LaufenBis;

namespace {

class WerkzSim : public WerkzFixture {
protected:
    void SetUp() override
    {
        WerkzFixture::SetUp();
        if (HasFatalFailure())
            return;
        mAltOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = mTmp.path() + QStringLiteral("/dev/");
        ASSERT_TRUE(QDir().mkpath(ModMaschine::DevOrdner));
        if (!mSim.Starten(ModMaschine::DevOrdner + QStringLiteral("ttyUSB0"), SimOptionen()))
            GTEST_SKIP() << "board simulator not available";
        auto masch = ModContCls::CMas;
        ASSERT_TRUE(masch);
        masch->ComName = QStringLiteral("ttyUSB0");
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->VorschKor = 2000;
        masch->WkzKorPos = {10000, 20000, 0};
        masch->WkzKorHoehe = 5000;
        masch->WkzWechselPos = {50000, 5000};
        MaschineEinrichten(*masch);
        ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        Seite().WkzAuswahl(4);
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = mAltOrdner;
        ModMaschine::mRefOk = false;
        ModDiverses::KavelClose = false;
        WerkzFixture::TearDown();
    }

    virtual QStringList SimOptionen() const { return {"--period", "200", "--speed", "20"}; }
    virtual void MaschineEinrichten(ModClass::ClassMaschine&) {}

    void Referenz()
    {
        ASSERT_TRUE(Seite().ButReferenz->Enabled());
        Klick(Seite().CButReferenz);
        ASSERT_TRUE(ModMaschine::RefOk()) << mMeldungen.join(" | ").toStdString();
    }

    // Move, probe and output lines the board received from the given line
    // on (the main window's own connection test may come in between).
    QStringList Befehle(qsizetype ab) const
    {
        QStringList z;
        for (const QString& s : mSim.Empfangen().mid(ab))
            if (s.startsWith('%') || s.startsWith('>'))
                z << s;
        return z;
    }

    QString mAltOrdner;
    SimProgramm::Simulator mSim;
};

TEST_F(WerkzSim, ReferenzFaehrtZurWechselPositionUndGibtDieMessungFrei)
{
    Container_Werkz& s = Seite();
    EXPECT_FALSE(s.ButWkzKorMachen->Enabled()) << "not homed yet";
    // While the homing runs, presses on the tool list and the buttons are
    // ignored.
    // The presses come as soon as the homing is seen running (a fixed delay
    // could fall after its end on a loaded machine).
    bool liefWaehrendDesDrucks = false;
    QTimer warten;
    warten.setInterval(2);
    QObject::connect(&warten, &QTimer::timeout, &s, [&] {
        if (!s.Laeuft())
            return;
        warten.stop();
        liefWaehrendDesDrucks = true;
        Klick(s.ListWkz->viewport(), s.ListWkz->visualItemRect(s.ListWkz->item(1, 1)).center());
        s.ListWkz_CellPressed(9);
        Klick(s.CButReferenz);
    });
    warten.start();
    Referenz();
    warten.stop();
    EXPECT_TRUE(liefWaehrendDesDrucks);
    EXPECT_EQ(Gewaehlt(), 4);
    EXPECT_EQ(mSim.Empfangen().count(QStringLiteral("%RZ")), 1);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral("%X50Y5E")));
    const QStringList z = mSim.Empfangen();
    EXPECT_LT(z.indexOf("%RZ"), z.indexOf("%RY"));
    EXPECT_LT(z.indexOf("%RY"), z.indexOf("%RX"));
    EXPECT_LT(z.indexOf("%RX"), z.indexOf("%X50Y5E"));
    EXPECT_EQ(ModMaschine::M_Pos[0], 50000);
    EXPECT_EQ(ModMaschine::M_Pos[1], 5000);
    EXPECT_TRUE(s.ButWkzKorMachen->Enabled());
    EXPECT_TRUE(s.ButWkzWechselPos->Enabled());
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();

    // "Wkz-Wechsel-Pos" from elsewhere.
    ModContCls::CMas->ParkPos = {30000, 40000};
    ASSERT_TRUE(ModMaschine::M_ZurParkPos());
    ASSERT_EQ(ModMaschine::M_Pos[0], 30000);
    Klick(s.CButWkzWechselPos);
    EXPECT_EQ(ModMaschine::M_Pos[0], 50000);
    EXPECT_EQ(ModMaschine::M_Pos[1], 5000);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral("%X30Y40E"), 5000));
    EXPECT_TRUE(LaufenBis([&] { return mSim.Empfangen().count(QStringLiteral("%X50Y5E")) == 2; }, 5000));
}

TEST_F(WerkzSim, MessungSpeichertKorPosUndSchreibtDieKorrekturdatei)
{
    Referenz();
    mSim.Befehl(QStringLiteral("probe 40"));
    mMeldungen.clear();
    Klick(Seite().CButWkzKorMachen);
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Werkzeug-Korrektur Ausführen ?"));
    EXPECT_EQ(ModMaschine::KorPos, 45000) << "contact at 40 mm plus the sensor height";
    EXPECT_EQ(ModContCls::ClsWkz[4]->Korrektur(), 45000);
    EXPECT_EQ(Seite().TextWkzKor->text(), QStringLiteral("45.00"));
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Wkz_Kor_1.dat")).contains(QStringLiteral("W4_Kor:45000")));
    EXPECT_FALSE(Seite().Laeuft());
}

TEST_F(WerkzSim, OhneBeruehrungBleibtDieKorrekturUndEsKommtDieMeldung)
{
    Referenz();
    ModContCls::ClsWkz[4]->SetKorrektur(12000);
    ModDiverses::WkzKorSpeichern();
    mSim.Befehl(QStringLiteral("probe none"));
    mMeldungen.clear();
    Klick(Seite().CButWkzKorMachen);
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Probleme bei Werkzeug-Korrektur !"));
    EXPECT_EQ(ModContCls::ClsWkz[4]->Korrektur(), 12000);
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Wkz_Kor_1.dat")).contains(QStringLiteral("W4_Kor:12000")));
}

// A homed machine without a length sensor: "Automatisch" stays disabled, and
// a measurement started anyway sends nothing (the probe would go down until
// its travel ends).
TEST_F(WerkzSim, OhneLaengensensorBleibtAutomatischAusUndNichtsWirdGesendet)
{
    ModContCls::CMas->FktWkzKorSchalter = 2;
    Referenz();
    EXPECT_FALSE(Seite().ButWkzKorMachen->Enabled());
    SimProgramm::Laufen(200);
    const qsizetype vorher = mSim.Empfangen().size();
    mMeldungen.clear();
    Seite().CButWkzKorMachen_MouseUp();
    SimProgramm::Laufen(300);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(Befehle(vorher).isEmpty()) << Befehle(vorher).join(" | ").toStdString();
}

TEST_F(WerkzSim, FehlgeschlageneReferenzMeldetUndFaehrtNichtZurWechselPosition)
{
    mSim.Befehl(QStringLiteral("homefail Y"));
    SimProgramm::Laufen(300);
    Klick(Seite().CButReferenz);
    ASSERT_FALSE(mMeldungen.isEmpty());
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Referenzfahrt fehlgeschlagen !"));
    SimProgramm::Laufen(300);
    EXPECT_FALSE(mSim.Empfangen().contains(QStringLiteral("%X50Y5E")));
}

}

// ---- a machine with a tool magazine ----

namespace {

class WerkzSimMagazin : public WerkzSim {
protected:
    // The changer's runs are long: simulated time runs faster.
    QStringList SimOptionen() const override { return {"--period", "200", "--speed", "100"}; }

    // Three stations along Y in front of X 250 mm; the usable X travel ends
    // at 200 mm. Tool 2 in station 1, tool 5 in station 2, station 3 empty.
    void MaschineEinrichten(ModClass::ClassMaschine& masch) override
    {
        masch.VerfahrWegMax = {300000, 150000, 100000};
        auto w = ModContCls::CWW;
        w->Typ = 1;
        w->AnzStationen = 3;
        w->Format = 7;
        w->StatAbstand = 20000;
        w->PosStationEcke.x = 250000;
        w->PosStationEcke.y = 10000;
        w->PosAnfahrenXY = 230000;
        w->PosAnfahrenZ = 80000;
        w->PosAblageZ = 60000;
        w->PosMaxWegXY = 200000;
        w->WkzImMotor = 0;
        w->Station.assign(4, nullptr);
        w->Status.assign(4, ModMaschine::structWwStatus());
        for (int i = 1; i <= 3; ++i)
            w->Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        w->WkzEintragen(1, 2);
        w->WkzEintragen(2, 5);
    }

    // Lines of a kind the board received, in order.
    QStringList Zeilen(const QString& anfang) const
    {
        QStringList z;
        for (const QString& s : mSim.Empfangen())
            if (s.startsWith(anfang))
                z << s;
        return z;
    }
};

TEST_F(WerkzSimMagazin, EinWerkzeugWirdGeholtGemessenUndZurueckgelegt)
{
    Referenz();
    mSim.Befehl(QStringLiteral("probe 40"));
    auto ww = ModContCls::CWW;
    ww->StatAuswahl = 2;
    std::vector<bool> listen;
    Kavel::Seiten::Hooks.WerkzZiel.WkzMagListenEnable = [&](bool an) { listen.push_back(an); };
    WaehleTag(5);
    Klick(Seite().CButWkzKorMachen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(ModContCls::ClsWkz[5]->Korrektur(), 45000);
    EXPECT_EQ(ModContCls::ClsWkz[2]->Korrektur(), 0);
    EXPECT_EQ(ww->WkzImMotor, 0) << "the tool is back in its station";
    EXPECT_EQ(listen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
    EXPECT_EQ(Seite().TextWkzKor->text(), QStringLiteral("45.00")) << "the measured tool is shown";
    EXPECT_EQ(Gewaehlt(), 4) << "the tool chosen for editing stays";
    // Lid opened and closed, clamp opened and closed for the fetch and the
    // put-back, one probe.
    SimProgramm::Laufen(300);
    EXPECT_EQ(Zeilen(QStringLiteral("%K")).size(), 1);
    EXPECT_GE(Zeilen(QStringLiteral(">31")).size(), 2);
    EXPECT_GE(Zeilen(QStringLiteral(">11")).size(), 1);
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Wkz_Kor_1.dat")).contains(QStringLiteral("W5_Kor:45000")));
}

TEST_F(WerkzSimMagazin, AlleWerkzeugeSpindelZuerstDannDieStationen)
{
    Referenz();
    mSim.Befehl(QStringLiteral("probe 40"));
    auto ww = ModContCls::CWW;
    // Tool 5 sits in the spindle; its station 2 waits for it.
    ww->WkzImMotor = 5;
    ModContCls::ClsWkz[2]->SetKorrektur(7000);
    ModContCls::ClsWkz[5]->SetKorrektur(8000);
    WaehleTag(0);
    Klick(Seite().CButWkzKorMachen);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(ModContCls::ClsWkz[5]->Korrektur(), 45000);
    EXPECT_EQ(ModContCls::ClsWkz[2]->Korrektur(), 45000);
    EXPECT_EQ(ww->WkzImMotor, 0);
    SimProgramm::Laufen(300);
    const QStringList z = mSim.Empfangen();
    // Two probes; the first before the lid opens (the spindle's tool in place).
    EXPECT_EQ(Zeilen(QStringLiteral("%K")).size(), 2);
    qsizetype ersterK = -1, ersterDeckel = -1;
    for (qsizetype i = 0; i < z.size(); ++i) {
        if (ersterK < 0 && z[i].startsWith(QStringLiteral("%K")))
            ersterK = i;
        if (ersterDeckel < 0 && z[i] == QStringLiteral(">11"))
            ersterDeckel = i;
    }
    EXPECT_GE(ersterK, 0);
    EXPECT_LT(ersterK, ersterDeckel);
}

TEST_F(WerkzSimMagazin, OhneLaengensensorWirdKeinWerkzeugGeholt)
{
    ModContCls::CMas->FktWkzKorSchalter = 2;
    Referenz();
    EXPECT_FALSE(Seite().ButWkzKorMachen->Enabled());
    ModContCls::CWW->StatAuswahl = 2;
    WaehleTag(5);
    SimProgramm::Laufen(200);
    const qsizetype vorher = mSim.Empfangen().size();
    Seite().CButWkzKorMachen_MouseUp();
    SimProgramm::Laufen(300);
    EXPECT_TRUE(mPopups.empty());
    EXPECT_TRUE(Befehle(vorher).isEmpty()) << Befehle(vorher).join(" | ").toStdString();
    EXPECT_EQ(ModContCls::CWW->WkzImMotor, 0);
}

TEST_F(WerkzSimMagazin, KlemmenderDeckelBeendetDenLaufMitMeldung)
{
    Referenz();
    mSim.Befehl(QStringLiteral("lidjam on"));
    ModContCls::CWW->StatAuswahl = 2;
    WaehleTag(5);
    Klick(Seite().CButWkzKorMachen);
    ASSERT_FALSE(mMeldungen.isEmpty());
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Probleme bei Werkzeug-Korrektur !"));
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
    EXPECT_EQ(ModContCls::ClsWkz[5]->Korrektur(), 0);
}

}

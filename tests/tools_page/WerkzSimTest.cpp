// End to end: the tool table page's correction group against the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "WerkzUmgebung.h"

#include "common/BoardSimProzess.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

using namespace WerkzTest;
using TestHilfe::LaufenBis;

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

    QString mAltOrdner;
    TestHilfe::Simulator mSim;
};

TEST_F(WerkzSim, ReferenzFaehrtZurWechselPositionUndGibtDieMessungFrei)
{
    Container_Werkz& s = Seite();
    EXPECT_FALSE(s.ButWkzKorMachen->Enabled()) << "not homed yet";
    Referenz();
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
    ModMaschine::M_ZurParkPos();
    mSim.Ausgabe.clear();
    Klick(s.CButWkzWechselPos);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral("%X50Y5E")));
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

TEST_F(WerkzSim, FehlgeschlageneReferenzMeldetUndFaehrtNichtZurWechselPosition)
{
    mSim.Befehl(QStringLiteral("homefail Y"));
    TestHilfe::Laufen(300);
    Klick(Seite().CButReferenz);
    ASSERT_FALSE(mMeldungen.isEmpty());
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Referenzfahrt fehlgeschlagen !"));
    TestHilfe::Laufen(300);
    EXPECT_FALSE(mSim.Empfangen().contains(QStringLiteral("%X50Y5E")));
}

}

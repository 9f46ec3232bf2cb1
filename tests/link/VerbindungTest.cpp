// Connection test, initialisation and configuration upload over the
// pseudo-terminal, found through a device folder that links "ttyUSB0" to it.
#include "LinkFixture.h"

#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"

#include <QMessageBox>

using namespace ModMaschine;

class VerbindungTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        RS232().Schliessen();
        altOrdner = DevOrdner;
        DevOrdner = board.DevOrdnerMitLink();
        masch = std::make_shared<ModClass::ClassMaschine>(0);
        masch->ComName = QStringLiteral("ttyUSB0");
        ModContCls::CMas = masch;
        ModDiverses::Demo = false;
    }
    void TearDown() override
    {
        DevOrdner = altOrdner;
        ModContCls::CMas.reset();
        ModDiverses::MsgAntwort = nullptr;
        LinkTest::TearDown();
    }

    // Lines from the first configuration key on.
    QStringList ConfigZeilen() const
    {
        QStringList z;
        for (const QString& s : board.Zeilen)
            if (s.startsWith('$') && s != "$$")
                z << s;
        return z;
    }

    QString altOrdner;
    std::shared_ptr<ModClass::ClassMaschine> masch;
};

TEST_F(VerbindungTest, ProbeInitialisationAndUploadInOrder)
{
    board.Berichten("/I\r");
    M_LetztPos = {5, 6, 7};
    M_RefOk = {true, true, true};
    BefImPuffer = 4;
    ModMaschine::VerbindungTesten();
    PtyBoard::Laufen(30);
    EXPECT_TRUE(DrvOk);
    EXPECT_FALSE(ModDiverses::Demo);
    EXPECT_EQ(BefImPuffer, 0);
    EXPECT_EQ(M_LetztPos, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(M_RefOk, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(drv->LetztVorsch, PosNichtGesetzt);
    EXPECT_FALSE(RefOk());

    // Reset byte, then the probe, then each initialisation framed by "~".
    const QByteArray& a = board.Alles;
    const qsizetype reset = a.indexOf(char(133));
    const qsizetype probe = a.indexOf("?\r");
    const qsizetype tilde1 = a.indexOf('~');
    const qsizetype dump = a.indexOf("$$\r");
    const qsizetype tilde2 = a.lastIndexOf('~');
    EXPECT_GE(reset, 0);
    EXPECT_LT(reset, probe);
    EXPECT_LT(probe, tilde1);
    EXPECT_LT(tilde1, dump);
    EXPECT_LT(dump, tilde2);
    EXPECT_EQ(board.Bytes.count('~'), 2);
    EXPECT_EQ(ConfigZeilen(), QStringList({"$T0", "$H0", "$M0,100", "$F0", "$?", "$L100,100,50", "$V1,1,1",
                                           "$U400,400,100", "$D0,0,0", "$N0,0,0", "$S1,1,0.2", "$E1,1,0.2",
                                           "$R1,1,0.2", "$B1000,1000,10", "$I", "$P0", "$?"}))
        << ConfigZeilen().join(' ').toStdString();
    EXPECT_TRUE(ImProtokoll("VerbTest"));
    EXPECT_TRUE(ImProtokoll("VerbInit 1"));
    EXPECT_TRUE(ImProtokoll("Config"));
    EXPECT_FALSE(ImProtokoll("Drv Err"));

    // The first feed move after the test carries its feed.
    drv->Vorschub(2000, 1000);
    board.Zeilen.clear();
    EXPECT_TRUE(drv->Pos(1000, PosNichtGesetzt, PosNichtGesetzt, 0, true));
    PtyBoard::Laufen(30);
    EXPECT_EQ(board.Zeilen, QStringList({"%TX1F2.0"}));

    // A second test while the link is up first takes it down (reset byte,
    // port closed), then connects again.
    board.Bytes.clear();
    ModMaschine::VerbindungTesten();
    PtyBoard::Laufen(30);
    EXPECT_TRUE(DrvOk);
    EXPECT_EQ(board.Bytes.count(133), 2);
    board.Berichten({});
}

TEST_F(VerbindungTest, SilentBoardFailsTheProbe)
{
    board.Antwort = [](const QString&) { return QByteArray(); };
    ModMaschine::VerbindungTesten();
    EXPECT_FALSE(DrvOk);
    EXPECT_TRUE(ModDiverses::Demo);
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_FALSE(ImProtokoll("VerbInit 1"));
}

TEST_F(VerbindungTest, BoardWithoutDumpFailsAfterTwoTries)
{
    board.Antwort = [](const QString&) { return QByteArray("&\r"); };
    board.Berichten("/I\r");
    ModMaschine::VerbindungTesten();
    PtyBoard::Laufen(30);
    board.Berichten({});
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(board.Bytes.count('~'), 2);
    EXPECT_EQ(ModContCls::ProtokollDat.count("VerbInit TimeOut"), 2);
    EXPECT_TRUE(ImProtokoll("VerbInit Err"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
}

TEST_F(VerbindungTest, MissingPorts)
{
    masch->ComName = QStringLiteral("ttyUSB7");
    ModMaschine::VerbindungTesten();
    EXPECT_TRUE(ImProtokoll("Letzte Com ??"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_FALSE(DrvOk);

    ModContCls::ProtokollDat.clear();
    QTemporaryDir leer;
    DevOrdner = leer.path() + '/';
    ModMaschine::VerbindungTesten();
    EXPECT_FALSE(ImProtokoll("Letzte Com ??"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_TRUE(ModDiverses::Demo);
    EXPECT_TRUE(board.Alles.isEmpty());
}

TEST_F(VerbindungTest, WithoutDriverTheLinkStaysDown)
{
    CDrv.reset();
    ModMaschine::VerbindungTesten();
    EXPECT_FALSE(DrvOk);
    EXPECT_TRUE(ModDiverses::Demo);
}

// ---- configuration upload ----

class UploadTest : public VerbindungTest {
protected:
    void SetUp() override
    {
        VerbindungTest::SetUp();
        ASSERT_TRUE(RS232().Verbinden());
    }
};

TEST_F(UploadTest, KeysInOrderWithoutCheck)
{
    masch->VerfahrWegMax = {12500, 8000, 500};
    masch->FktStartStopSchalter = 2;
    EXPECT_TRUE(drv->ConfigUpload(0));
    ASSERT_EQ(board.Zeilen.size(), 11);
    // Values below one millimetre have no leading zero, as all number texts.
    EXPECT_EQ(board.Zeilen.first(), "$L12.5,8,0.5");
    EXPECT_EQ(board.Zeilen[9], "$IS");
    EXPECT_EQ(board.Zeilen.last(), "$P0");
}

TEST_F(UploadTest, FirstRefusedKeyEndsTheUpload)
{
    board.Antwort = [](const QString& z) { return z.startsWith("$V") ? QByteArray("!E3\r") : QByteArray("&\r"); };
    EXPECT_FALSE(drv->ConfigUpload(-1));
    EXPECT_EQ(board.Zeilen.size(), 2);
}

TEST_F(UploadTest, RefusedCheckIsShownLoggedAndCleared)
{
    QString gezeigt;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        gezeigt = box.text();
        return nullptr;
    };
    board.Antwort = [](const QString& z) { return z == "$?" ? QByteArray("!E12\r") : QByteArray("&\r"); };
    EXPECT_FALSE(drv->ConfigUpload(-1));
    EXPECT_EQ(board.Zeilen.size(), 12);
    EXPECT_TRUE(gezeigt.contains("!E12"));
    EXPECT_TRUE(ImProtokoll("CfgTest !E12"));
    EXPECT_TRUE(FehlerText.isEmpty());
}

TEST_F(UploadTest, DriveKeys)
{
    ModClass::ClassMotor laser(2);
    laser.MotNr = 2;
    laser.DrehzMinUpm = 6000;
    laser.DrehzMaxUpm = 24000;
    laser.HochlaufDauer = 3;
    laser.PwmFreq = 5;
    EXPECT_TRUE(drv->FrsMotor(&laser));
    EXPECT_EQ(board.Zeilen, QStringList({"$T1", "$H3", "$M25,100", "$F5", "$?"}));

    board.Zeilen.clear();
    board.Antwort = [](const QString& z) { return z.startsWith("$H") ? QByteArray("!E\r") : QByteArray("&\r"); };
    EXPECT_FALSE(drv->FrsMotor(&laser));
    EXPECT_EQ(board.Zeilen, QStringList({"$T1", "$H3"}));
    EXPECT_TRUE(ImProtokoll("FrsMot 3"));

    EXPECT_FALSE(drv->FrsMotor(nullptr));
}

TEST(ConfigWerte, DreiAchsDezimalMitFuehrenderNull)
{
    struct Fall { std::array<int32_t, 3> w; const char* text; };
    const Fall faelle[] = {
        {{12500, 8000, 500}, "12.5,8,0.5"},
        {{-250, 1, 1000}, "-0.25,0.001,1"},
        {{0, 123456, -2000}, ",123.456,-2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ModClass::ClassCncKavel().ConfSingle(f.w), QString::fromLatin1(f.text));
}

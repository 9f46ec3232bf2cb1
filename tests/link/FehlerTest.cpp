// The link under faults, end to end against the board simulator program on a
// pseudo-terminal: a pulled cable, a board that falls silent, a line that
// carries only noise, an acknowledgement lost while the reports go on, and
// port names that are no device names. In every case the wait that runs ends,
// the link comes down through the same path as any loss, the board gets its
// reset byte where the port can still be written, the run log says why and
// the user is told once.
#include "SimFixture.h"

#include "machine/LinkSeiten.h"

#include <QFile>

#include <unistd.h>

using namespace ModMaschine;
using namespace SimProgramm;

namespace {

class FehlerTest : public SimFixture {
protected:
    void TearDown() override
    {
        Seite = SeiteStandard();
        SimFixture::TearDown();
    }
    bool ImProtokoll(const QString& anfang) const
    {
        for (const QString& z : ModContCls::ProtokollDat)
            if (z.startsWith(anfang))
                return true;
        return false;
    }
    // Reset bytes the board received after the given line of its output.
    int Resets(qsizetype ab) const { return int(sim.Ausgabe.mid(ab).count("> byte 133")); }
};

struct Fehlerfall {
    const char* name;
    const char* befehl;      // fault command of the simulator
    bool befehlWartet;       // the fault is a command that is never answered
    bool portGeht;           // the port can still be written afterwards
    int32_t sprache;
    const char* grund;       // run-log line of the loss
    const char* meldung;
};

class LinkFehler : public FehlerTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(LinkFehler, EndsTheWaitTakesTheLinkDownAndTellsTheUserOnce)
{
    const Fehlerfall& f = GetParam();
    ModContCls::Cfg.Spr = f.sprache;
    ModMaschine::VerbindungTesten();
    ASSERT_TRUE(DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    Laufen(100);
    const qsizetype vorher = sim.Ausgabe.size();

    // When the link went down, counted from the fault; a wait that does not
    // end is ended by closing, so that the test fails instead of hanging.
    QElapsedTimer seitFehler;
    qint64 linkAusNach = -1;
    bool haengt = false;
    QObject kontext;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!DrvOk && linkAusNach < 0)
            linkAusNach = seitFehler.elapsed();
    });
    auto fehler = [&] {
        sim.Befehl(f.befehl);
        seitFehler.start();
        wache.start(5);
        QTimer::singleShot(15000, &kontext, [&haengt] {
            haengt = true;
            ModDiverses::KavelClose = true;
        });
    };
    bool ergebnis = true;
    if (f.befehlWartet) {
        fehler();
        Laufen(100);
        ergebnis = drv->Kuehlung(0);
    } else {
        // A long move (75 mm at 1.2 mm/s, run 20 times faster: about 3 s);
        // the fault comes while the program waits for its end.
        drv->LetztVorsch = PosNichtGesetzt;
        drv->Vorschub(1200, 1200);
        ASSERT_TRUE(drv->Pos(95000, PosNichtGesetzt, PosNichtGesetzt, 0, false));
        QTimer::singleShot(200, &kontext, fehler);
        ergebnis = drv->WarteBisMaschSteht();
    }
    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(haengt) << "the wait did not end";
    EXPECT_TRUE(LaufenBis([] { return !DrvOk; }, 3000));
    if (!DrvOk && linkAusNach < 0)
        linkAusNach = seitFehler.elapsed();
    // A lost acknowledgement is known once the longest the command takes to
    // be answered has passed.
    const qint64 erlaubt = f.befehlWartet ? QuittungMs + 1500 : 1500;
    EXPECT_GE(linkAusNach, 0);
    EXPECT_LE(linkAusNach, erlaubt);
    EXPECT_FALSE(RS232().IstOffen());
    EXPECT_EQ(MaschStatus(), MasAlarm);

    // Nothing more happens after the loss: one message, one log line.
    Laufen(1200);
    EXPECT_EQ(Meldungen, QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(ModContCls::ProtokollDat.count(QString::fromLatin1(f.grund)), 1)
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    if (f.portGeht)
        EXPECT_TRUE(LaufenBis([&] { return Resets(vorher) == 1; }, 2000)) << sim.Ausgabe.mid(vorher).join(" | ").toStdString();
    else
        EXPECT_TRUE(ImProtokoll("RS232-Error ")) << ModContCls::ProtokollDat.join(" | ").toStdString();

    // The board is found again by a new connection test once it answers.
    if (f.portGeht) {
        sim.Befehl("silent off");
        sim.Befehl("noise off");
        sim.Befehl("clearfaults");
        Laufen(300);
        ModMaschine::VerbindungTesten();
        EXPECT_TRUE(DrvOk);
        EXPECT_EQ(Meldungen.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, LinkFehler,
    ::testing::Values(
        Fehlerfall{"CablePulled", "drop", false, false, 1, "Verbindung unterbrochen RS232",
                   "Connection to the controller lost !"},
        Fehlerfall{"BoardFallsSilent", "silent on", false, true, 0, "Verbindung unterbrochen TimeOut",
                   "Verbindung zur Steuerung unterbrochen !"},
        Fehlerfall{"OnlyNoiseArrives", "noise on", false, true, 0, "Verbindung unterbrochen TimeOut",
                   "Verbindung zur Steuerung unterbrochen !"},
        Fehlerfall{"AcknowledgementLost", "noack >K", true, true, 0, "Verbindung unterbrochen WarteAufOk >K0",
                   "Verbindung zur Steuerung unterbrochen !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FehlerTest, NoiseIsLoggedButKeepsNoLinkAlive)
{
    ModMaschine::VerbindungTesten();
    ASSERT_TRUE(DrvOk);
    ModContCls::ProtokollDat.clear();
    sim.Befehl("noise on");
    EXPECT_TRUE(LaufenBis([] { return !DrvOk; }, 1500));
    // The noise lines are in the run log as lines the board does not send.
    EXPECT_TRUE(ImProtokoll("<? ")) << ModContCls::ProtokollDat.join(" | ").toStdString();
}

TEST_F(FehlerTest, AnswerLostDuringALongMoveFailsOnlyOnceTheMachineStands)
{
    // While the machine moves on, an unanswered command may take as long as
    // the move (the board answers a probe only at its end); the wait fails
    // once nothing moves on any more.
    ModMaschine::VerbindungTesten();
    ASSERT_TRUE(DrvOk);
    sim.Befehl("noack %");
    Laufen(100);
    // 75 mm at 1.2 mm/s, run 20 times faster: about 3.1 s, longer than the
    // longest a command may take while nothing moves on.
    drv->LetztVorsch = PosNichtGesetzt;
    drv->Vorschub(1200, 1200);
    EXPECT_FALSE(drv->Pos(95000, PosNichtGesetzt, PosNichtGesetzt, 0, false));
    EXPECT_TRUE(ImProtokoll("WarteAufOk TimeOut"));
    EXPECT_EQ(M_Pos[0], 95000) << "the wait lasted until the machine stood";
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(Meldungen.size(), 1);
}

// ---- a command the board acknowledges at once, while the machine moves ----

struct SofortFall {
    const char* name;
    const char* befehl;                          // fault command of the simulator
    bool (*senden)(ModClass::ClassCncKavel&);    // the command
    int32_t grenzeMs;                            // its limit
    const char* grund;                           // run-log line of the loss
};

class QuittungVerloren : public FehlerTest, public ::testing::WithParamInterface<SofortFall> {};

TEST_P(QuittungVerloren, EndsWaitLinkAndRunWithinTheCommandsLimit)
{
    const SofortFall& f = GetParam();
    ModMaschine::VerbindungTesten();
    ASSERT_TRUE(DrvOk);
    int laeufeGestoppt = 0;
    Seite.FraesenStoppen = [&] { ++laeufeGestoppt; };
    Seite.HauptMenuIndex = [] { return 5; };  // the spindle is switched by hand here
    // A long move (75 mm at 1.2 mm/s, run 20 times faster: about 3 s) keeps
    // reporting new positions all the while.
    drv->LetztVorsch = PosNichtGesetzt;
    drv->Vorschub(1200, 1200);
    ASSERT_TRUE(drv->Pos(95000, PosNichtGesetzt, PosNichtGesetzt, 0, true));
    sim.Befehl(f.befehl);
    Laufen(300);
    ASSERT_EQ(MaschStatus(), MasLaeuft);

    // When the link went down, watched from inside the wait.
    QElapsedTimer uhr;
    qint64 linkAus = -1;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!DrvOk && linkAus < 0)
            linkAus = uhr.elapsed();
    });
    wache.start(5);
    uhr.start();
    EXPECT_FALSE(f.senden(*drv));
    wache.stop();
    EXPECT_GE(linkAus, 0);
    EXPECT_LE(linkAus, f.grenzeMs + 300) << "the wait was extended by the move";
    // The link's orderly end (the board's reset byte, the port drained and
    // closed) follows within a second.
    EXPECT_LE(uhr.elapsed(), f.grenzeMs + 1500);
    EXPECT_LT(M_Pos[0], 90000) << "the machine was still moving";
    EXPECT_FALSE(DrvOk);
    EXPECT_EQ(laeufeGestoppt, 1);
    Laufen(800);
    EXPECT_EQ(Meldungen, QStringList{"Verbindung zur Steuerung unterbrochen !"});
    EXPECT_EQ(ModContCls::ProtokollDat.count(QString::fromLatin1(f.grund)), 1)
        << ModContCls::ProtokollDat.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kavel, QuittungVerloren,
    ::testing::Values(
        SofortFall{"Coolant", "noack >K", [](ModClass::ClassCncKavel& d) { return d.Kuehlung(0); }, QuittungMs,
                   "Verbindung unterbrochen WarteAufOk >K0"},
        SofortFall{"Spindle", "noack >P", [](ModClass::ClassCncKavel& d) { return d.Drehzahl(0, -1); }, QuittungMs,
                   "Verbindung unterbrochen WarteAufOk >P0"},
        SofortFall{"Output", "noack >2", [](ModClass::ClassCncKavel& d) { return d.Ausgaenge(2, 1); }, 50,
                   "Verbindung unterbrochen SendenWarte >21"},
        SofortFall{"Configuration", "noack $P", [](ModClass::ClassCncKavel& d) { return d.ConfigUpload(0); },
                   QuittungMs, "Verbindung unterbrochen WarteAufOk $P0"},
        SofortFall{"ConfigurationCheck", "noack $?", [](ModClass::ClassCncKavel& d) { return d.ConfigUpload(-1); },
                   200, "Verbindung unterbrochen SendenWarte $?"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- port names ----

TEST(PortName, RefusesControlCharactersAndNul)
{
    DevOrdner = QStringLiteral("/dev/");
    for (const QString& gut : {QStringLiteral("ttyUSB0"), QStringLiteral("ttyS12"), QStringLiteral("ttyUSB-Kavel")})
        EXPECT_TRUE(PortNameGueltig(gut)) << gut.toStdString();
    const QString schlecht[] = {QString::fromLatin1("tty\0USB0", 8), QStringLiteral("ttyUSB0\rx"),
                                QStringLiteral("ttyUSB0\n"), QStringLiteral("tty\tS0"), QString(QChar(0x7f)),
                                QStringLiteral("ttyS") + QChar(0x85), QString(), QStringLiteral("../ttyS0"),
                                QStringLiteral("."), QStringLiteral(".."), QStringLiteral("/"), QStringLiteral("ttyS0/")};
    for (const QString& s : schlecht) {
        EXPECT_FALSE(PortNameGueltig(s)) << s.toStdString();
        EXPECT_TRUE(PortPfad(s).isEmpty()) << s.toStdString();
    }
}

// A port name is a device name of printable characters: the names real
// devices have (also those of the persistent links, with '-', '_', '.' and
// ':') are taken; a separator of any kind, a character of no width, one
// without a look and half of a surrogate pair make names that read alike or
// read as nothing, and are refused, wherever they stand in the name.
TEST(PortName, PrintableCharactersWithoutSeparators)
{
    DevOrdner = QStringLiteral("/dev/");
    struct Fall {
        QString name;
        bool gueltig;
    };
    const Fall faelle[] = {
        {QStringLiteral("ttyUSB0"), true},
        {QStringLiteral("ttyACM1"), true},
        {QStringLiteral("rfcomm0"), true},
        {QStringLiteral("ttyS0"), true},
        {QStringLiteral("COM3"), true},
        {QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"), true},
        {QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-port0"), true},
        // Letters and marks beyond ASCII are printable, one beyond the basic
        // plane too (U+1D400, a letter).
        {QStringLiteral("ttyÜSB0"), true},
        {QStringLiteral("tty") + QChar(0x0301) + QStringLiteral("S0"), true},
        {QStringLiteral("tty") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("0"), true},
        {QStringLiteral("ttyUSB0") + QChar(0x2028) + QStringLiteral("x"), false}, // line separator
        {QStringLiteral("ttyUSB0") + QChar(0x2029), false},                       // paragraph separator
        {QStringLiteral(" "), false},
        {QStringLiteral("ttyUSB0 "), false},
        {QStringLiteral(" ttyUSB0"), false},
        {QStringLiteral("tty") + QChar(0x00A0) + QStringLiteral("S0"), false}, // no-break space
        {QStringLiteral("tty") + QChar(0x3000) + QStringLiteral("S0"), false}, // ideographic space
        {QString(QChar(0x200B)), false},                                       // zero-width space
        {QStringLiteral("ttyUSB0") + QChar(0x200B), false},
        {QStringLiteral("tty") + QChar(0xFEFF) + QStringLiteral("S0"), false}, // byte order mark
        {QStringLiteral("tty") + QChar(0x202E) + QStringLiteral("S0"), false}, // right-to-left override
        {QStringLiteral("tty") + QChar(0xE000) + QStringLiteral("S0"), false}, // private use
        {QStringLiteral("tty") + QString::fromUcs4(U"\U000F0000"), false},     // private use beyond the plane
        {QStringLiteral("tty") + QChar(0x0378) + QStringLiteral("S0"), false}, // unassigned
        {QStringLiteral("tty") + QChar(0xD800) + QStringLiteral("S0"), false}, // half a pair
        {QStringLiteral("ttyS0") + QChar(0xDC00), false},
        {QStringLiteral("ttyS0\x7f"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(PortNameGueltig(f.name), f.gueltig);
        EXPECT_EQ(PortPfad(f.name), f.gueltig ? QStringLiteral("/dev/") + f.name : QString());
    }
}

TEST_F(FehlerTest, PortNamesWithControlCharactersOrNulOpenNothing)
{
    // Entries a device folder may well hold: links whose names carry a
    // carriage return, a line separator or a zero-width space, and "ttyS"
    // that a name cut at its NUL would reach.
    const QString zeilenTrenner = QStringLiteral("ttyUSB0") + QChar(0x2028) + u'x';
    const QString nullBreite = QStringLiteral("ttyUSB") + QChar(0x200B) + u'0';
    for (const QString& name : {QStringLiteral("ttyUSB0\rx"), zeilenTrenner, nullBreite, QStringLiteral("ttyS")})
        ASSERT_TRUE(QFile::link(sim.Geraet(), ordner.path() + u'/' + name)) << name.toStdString();
    Laufen(300);
    for (const QString& name :
         {QStringLiteral("ttyUSB0\rx"), zeilenTrenner, nullBreite, QString::fromLatin1("ttyS\0x", 6)}) {
        SCOPED_TRACE(name.toStdString());
        const qsizetype vorher = sim.Ausgabe.size();
        ModContCls::ProtokollDat.clear();
        masch->ComName = name;
        ModMaschine::VerbindungTesten();
        EXPECT_FALSE(DrvOk);
        EXPECT_TRUE(ModDiverses::Demo);
        EXPECT_TRUE(ImProtokoll("Drv Err"));
        EXPECT_FALSE(RS232().IstOffen());
        Laufen(300);
        EXPECT_TRUE(sim.Ausgabe.mid(vorher).filter("> ").isEmpty()) << sim.Ausgabe.mid(vorher).join(" | ").toStdString();
    }
    // The link was never up: nobody is told it was lost.
    EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(FehlerTest, ThePortScanListsOnlyNamesThatCanBeOpened)
{
    // Device-folder entries with a line feed, a carriage return, a byte
    // that is no text, a line separator, a zero-width space or a blank beside
    // the simulator's own.
    for (const QByteArray& name : {QByteArray("ttyUSB1\n"), QByteArray("ttyS\r2"), QByteArray("ttyUSB\xff" "3"),
                                   QByteArray("ttyUSB0\u2028x"), QByteArray("ttyUSB\u200b4"), QByteArray("ttyS 5")})
        ASSERT_EQ(::symlink(QFile::encodeName(sim.Geraet()).constData(),
                            (QFile::encodeName(ordner.path()) + '/' + name).constData()),
                  0);
    masch->ComErmitteln();
    EXPECT_EQ(masch->ComListe, QStringList{"ttyUSB0"});
}

}

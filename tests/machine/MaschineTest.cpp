#include "machine/ClassMaschine.h"
#include "core/ModEingabe.h"

#include "machine/MaschUmgebung.h"
#include "machine/TreiberAttrappe.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using ModClass::ClassMaschine;

class Maschine : public MaschUmgebung {};

TEST_F(Maschine, KonstruktorNachDenAchsPruefungen)
{
    ClassMaschine m(3);
    EXPECT_EQ(m.Nr, 3);
    EXPECT_EQ(m.Name(), QString());
    EXPECT_EQ(m.CMotFrs->MotNr, 0);
    EXPECT_EQ(m.CMotSaege->MotNr, 1);
    EXPECT_EQ(m.CMotLaser->MotNr, 2);
    EXPECT_EQ(m.VerfahrWegMax, (ModClass::AchsArray{100000, 100000, 50000}));
    EXPECT_EQ(m.Steigung, (ModClass::AchsArray{1000, 1000, 1000}));
    EXPECT_EQ(m.StepsUmdr, (ModClass::AchsArray{400, 400, 100}));
    EXPECT_EQ(m.Beschleunig, (ModClass::AchsArray{1000, 1000, 10}));
    EXPECT_EQ(m.VorschStart, (ModClass::AchsArray{1000, 1000, 200}));
    EXPECT_EQ(m.VorschEil, (ModClass::AchsArray{1000, 1000, 200}));
    EXPECT_EQ(m.VorschRef, (ModClass::AchsArray{1000, 1000, 200}));
    EXPECT_EQ(m.FreqStart, (ModClass::AchsArray{400, 400, 20}));
    EXPECT_EQ(m.FreqEil, (ModClass::AchsArray{400, 400, 20}));
    EXPECT_EQ(m.FreqRef, (ModClass::AchsArray{400, 400, 20}));
    EXPECT_EQ(m.InvPls, 0);
    EXPECT_EQ(m.DrvNr, 0);
    EXPECT_TRUE(m.ComListe.isEmpty());
}

TEST_F(Maschine, KonstruktorErneuertEingangsPegelJedesMal)
{
    int aufrufe = 0;
    ModMaschine::EingNeu = [&] { ++aufrufe; };
    ClassMaschine a(1);
    ClassMaschine b(1);
    EXPECT_EQ(aufrufe, 2);
}

struct AchsFall {
    const char* name;
    int32_t steigung, steps, vorschStart, vorschEil;
    int32_t freqStart, vorschStartNeu, vorschEilNeu, freqEil;
};

TEST_F(Maschine, AchsDatenTestenFrequenzen)
{
    const AchsFall faelle[] = {
        // s = 3.125 micrometres per step.
        {"2000 at 3.125", 5000, 1600, 2000, 4000, 640, 2000, 4000, 1280},
        // 50 / 3.125 = 16 Hz is raised: the start feed becomes trunc(20 x 3.125) = 62,
        // and the final derivation gives trunc(62 / 3.125) = 19 Hz.
        {"raised start", 5000, 1600, 50, 10, 19, 62, 62, 19},
        // A rapid feed below the start feed is raised to it first.
        {"rapid below start", 1000, 400, 1000, 500, 400, 1000, 1000, 400},
        // Steps 0 are raised to 100 before dividing: s = 10.
        {"steps 0", 1000, 0, 1000, 1000, 100, 1000, 1000, 100},
    };
    for (const auto& f : faelle) {
        ClassMaschine m(0);
        m.Steigung[1] = f.steigung;
        m.StepsUmdr[1] = f.steps;
        m.VorschStart[1] = f.vorschStart;
        m.VorschEil[1] = f.vorschEil;
        m.VorschRef[1] = f.vorschEil;
        m.AchsDatenTesten();
        EXPECT_EQ(m.FreqStart[1], f.freqStart) << f.name;
        EXPECT_EQ(m.VorschStart[1], f.vorschStartNeu) << f.name;
        EXPECT_EQ(m.VorschEil[1], f.vorschEilNeu) << f.name;
        EXPECT_EQ(m.VorschRef[1], f.vorschEilNeu) << f.name;
        EXPECT_EQ(m.FreqEil[1], f.freqEil) << f.name;
        EXPECT_EQ(m.FreqRef[1], f.freqEil) << f.name;
    }
}

TEST_F(Maschine, AchsDatenTestenGrenzen)
{
    ClassMaschine m(0);
    m.VerfahrWegMax = {3000000, -5, 100000};
    m.Steigung = {10, 30000, 5000};
    m.StepsUmdr = {50, 60000, 1600};
    m.Beschleunig = {1, 5000, 10};
    m.WkzWechselPos = {2500000, 40000};
    m.WkzKorPos = {-10, 30000, 999999};
    m.ParkPos = {2500000, 2000};
    const QStringList verschoben = m.AchsDatenTesten();
    // No axis travels less than a millimetre.
    EXPECT_EQ(m.VerfahrWegMax, (ModClass::AchsArray{2000000, 1000, 100000}));
    EXPECT_EQ(m.Steigung, (ModClass::AchsArray{1000, 20000, 5000}));
    EXPECT_EQ(m.StepsUmdr, (ModClass::AchsArray{100, 50000, 1600}));
    EXPECT_EQ(m.Beschleunig, (ModClass::AchsArray{10, 2000, 10}));
    // Y travel 1 mm: every Y position of the tool change, the sensor and the
    // park lies within it; the sensor's Z leaves its setting height and
    // margin above the end of the Z travel.
    EXPECT_EQ(m.WkzWechselPos, (ModClass::XYArray{2000000, 1000}));
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{2000000, 1000}));
    EXPECT_EQ(m.WkzKorPos, (ModClass::AchsArray{0, 1000, m.WkzKorZMax()}));
    EXPECT_LT(m.WkzKorZMax(), 100000);
    // What moved is named, with where it now lies.
    EXPECT_EQ(verschoben, (QStringList{QStringLiteral("Park-Position X 2000.00 Y 1.00"),
                                       QStringLiteral("Werkzeug-Wechsel-Position X 2000.00 Y 1.00"),
                                       QStringLiteral("Werkzeug-Korrektur-Position X .00 Y 1.00"),
                                       QStringLiteral("Werkzeug-Korrektur-Position Z ")
                                           + ModEingabe::Fmt2(m.WkzKorZMax())}));
    // Within the travel nothing moves, nothing is named.
    EXPECT_TRUE(m.AchsDatenTesten().isEmpty());
}

TEST_F(Maschine, VerfahrWegMitUndOhneWechsler)
{
    auto& m = *ModContCls::CMas;
    m.VerfahrWegMax = {800000, 600000, 100000};
    ModContCls::CWW->PosMaxWegXY = 650000;
    EXPECT_EQ(m.VerfahrWeg(0), 800000);
    ModContCls::CWW->Typ = 2;
    EXPECT_EQ(m.VerfahrWeg(0), 650000);
    EXPECT_EQ(m.VerfahrWeg(1), 600000);
    EXPECT_EQ(m.VerfahrWeg(2), 100000);
    EXPECT_EQ(m.VerfahrWeg(3), 0);
    // A magazine narrows the travel, never widens it.
    ModContCls::CWW->PosMaxWegXY = 900000;
    EXPECT_EQ(m.VerfahrWeg(0), 800000);
    // One entered along Y takes the end of the Y travel.
    ModContCls::CWW->AchseEinfahren = 1;
    ModContCls::CWW->PosMaxWegXY = 450000;
    EXPECT_EQ(m.VerfahrWeg(0), 800000);
    EXPECT_EQ(m.VerfahrWeg(1), 450000);
}

TEST_F(Maschine, StartMitNachWerkzeugDesLaufs)
{
    auto& m = *ModContCls::CMas;
    m.StartFrsMit = 1;
    m.StartLasMit = 2;
    EXPECT_EQ(m.StartMit(), 1);
    ModMaschine::CFrsWkz = ModContCls::ClsWkz[4];
    ModMaschine::CFrsWkz->SetWkzTyp(6);
    EXPECT_EQ(m.StartMit(), 2);
    ModMaschine::CFrsWkz->SetWkzTyp(5);
    EXPECT_EQ(m.StartMit(), 1);
}

TEST_F(Maschine, EingPegel)
{
    const auto& m = *ModContCls::CMas;
    EXPECT_TRUE(m.EingPegel(0x4, 0x6));
    EXPECT_FALSE(m.EingPegel(0x1, 0x6));
    EXPECT_FALSE(m.EingPegel(0, -1));
}

TEST_F(Maschine, WkzKorUngueltigNulltNurGemesseneWerkzeuge)
{
    ModContCls::ClsWkz[0]->mKorrektur = 700;
    ModContCls::ClsWkz[1]->mKorrektur = 1500;
    ModContCls::ClsWkz[3]->mKorrektur = -200;
    ModContCls::CMas->WkzKorUngueltig();
    EXPECT_EQ(ModContCls::ClsWkz[1]->Korrektur(), 0);
    EXPECT_EQ(ModContCls::ClsWkz[3]->Korrektur(), 0);
    EXPECT_EQ(ModContCls::ClsWkz[2]->Korrektur(), 0);
    // Tool 0, the contour-only entry, is left alone.
    EXPECT_EQ(ModContCls::ClsWkz[0]->Korrektur(), 700);
}

TEST_F(Maschine, ZReferenzFolgtDemTreiber)
{
    auto& m = *ModContCls::CMas;
    m.VerfahrWegMax[2] = 80000;
    m.RefPosEcke[2] = 1;
    m.TreiberWaehlen(0);
    EXPECT_EQ(m.RefPosEcke[2], 1);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 80000);
    m.TreiberWaehlen(1);
    EXPECT_EQ(m.RefPosEcke[2], 0);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 0);
    m.TreiberWaehlen(2);
    EXPECT_EQ(m.RefPosEcke[2], 1);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 80000);
}

TEST_F(Maschine, NurKavelDriveErzeugtEinenTreiber)
{
    auto& m = *ModContCls::CMas;
    int erzeugt = 0;
    // The controller link registers its factory; a stand-in driver is enough here.
    ModMaschine::TreiberErstellen = [&] {
        ++erzeugt;
        return std::shared_ptr<InterfaceDRV>(std::make_shared<TreiberAttrappe>());
    };
    m.TreiberWaehlen(0);
    EXPECT_FALSE(ModMaschine::CDrv);
    m.TreiberWaehlen(1);
    EXPECT_TRUE(ModMaschine::CDrv);
    EXPECT_EQ(erzeugt, 1);
    m.TreiberWaehlen(0);
    EXPECT_FALSE(ModMaschine::CDrv);
    // Without a registered factory the slot stays empty.
    ModMaschine::TreiberErstellen = nullptr;
    m.TreiberWaehlen(1);
    EXPECT_FALSE(ModMaschine::CDrv);
}

// ---- serial devices ----

class ComListe : public MaschUmgebung {
protected:
    QTemporaryDir dir;
    void Geraet(const QString& name, mode_t modus)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), modus), 0);
    }
    // The names of `erwartet` in the order the folder lists its entries.
    QStringList InOrdnerFolge(const QStringList& erwartet) const
    {
        QStringList l;
        QDirIterator it(dir.path(), QDir::Files | QDir::System);
        while (it.hasNext()) {
            const QString n = QFileInfo(it.next()).fileName();
            if (erwartet.contains(n))
                l << n;
        }
        return l;
    }
};

TEST_F(ComListe, NurTtySundTtyUsbInDerOrdnerFolge)
{
    ASSERT_TRUE(dir.isValid());
    Geraet("ttyUSB0", 0666);
    Geraet("ttyACM0", 0666);
    Geraet("ttyS1", 0666);
    Geraet("console", 0666);
    Geraet("ttyUSB10", 0666);
    // A link to a device that is gone cannot be opened.
    ASSERT_TRUE(QFile::link(dir.filePath("fehlt"), dir.filePath("ttyUSB7")));
    ModMaschine::DevOrdner = dir.path() + u'/';
    auto& m = *ModContCls::CMas;
    m.ComListe << "alt";
    m.ComErmitteln();
    QStringList sortiert = m.ComListe;
    sortiert.sort();
    EXPECT_EQ(sortiert, (QStringList{"ttyS1", "ttyUSB0", "ttyUSB10"}));
    EXPECT_EQ(m.ComListe, InOrdnerFolge(sortiert)) << "the folder's own order, not sorted";
}

// A device is offered when this user may read and write it: a USB serial
// adapter belongs to root and the group dialout with rw-rw----, and a user in
// that group must find the board. The check runs as a user who is not root
// (root may open everything): as root the devices are given to root and the
// group nogroup and the list is made by a child process running as nobody.
TEST_F(ComListe, GeraeteDieDerNutzerLesenUndSchreibenDarf)
{
    ASSERT_TRUE(dir.isValid());
    const bool alsRoot = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    struct Fall {
        const char* name;
        mode_t modus;
        bool angeboten;
    };
    // As root: owner root, group nogroup, read by nobody in nogroup (whose
    // group bits count, not those for everybody). As a plain user: the user's
    // own files.
    const std::vector<Fall> faelle = alsRoot ? std::vector<Fall>{{"ttyUSB0", 0660, true},
                                                                  {"ttyUSB1", 0666, true},
                                                                  {"ttyUSB2", 0600, false},
                                                                  {"ttyS0", 0640, false},
                                                                  {"ttyS1", 0620, false},
                                                                  {"ttyS2", 0606, false}}
                                             : std::vector<Fall>{{"ttyUSB0", 0660, true},
                                                                  {"ttyUSB1", 0666, true},
                                                                  {"ttyUSB2", 0600, true},
                                                                  {"ttyS0", 0400, false},
                                                                  {"ttyS1", 0200, false},
                                                                  {"ttyS2", 0000, false}};
    QStringList erwartet;
    for (const Fall& f : faelle) {
        Geraet(QString::fromLatin1(f.name), f.modus);
        if (alsRoot) {
            ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(f.name)).constData(), 0, nogroup), 0);
        }
        if (f.angeboten)
            erwartet << QString::fromLatin1(f.name);
    }
    ModMaschine::DevOrdner = dir.path() + u'/';
    auto& m = *ModContCls::CMas;
    QStringList liste;
    if (!alsRoot) {
        m.ComErmitteln();
        liste = m.ComListe;
    } else {
        // nobody must be able to list the folder itself.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(rohr[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
                ::_exit(2);
            if (::access(QFile::encodeName(dir.path()).constData(), R_OK | X_OK) != 0)
                ::_exit(4);
            m.ComErmitteln();
            const QByteArray text = m.ComListe.join(u'\n').toUtf8();
            const bool ok = ::write(rohr[1], text.constData(), size_t(text.size())) == text.size();
            ::_exit(ok ? 0 : 3);
        }
        ::close(rohr[1]);
        QByteArray text;
        char puffer[256];
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
            text.append(puffer, n);
        ::close(rohr[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "2: the child could not become nobody, 4: nobody cannot reach the temporary folder; status " << status;
        if (!text.isEmpty())
            liste = QString::fromUtf8(text).split(u'\n');
    }
    EXPECT_EQ(liste.join(u' ').toStdString(), InOrdnerFolge(erwartet).join(u' ').toStdString());
}

TEST_F(ComListe, FehlenderOrdnerGibtLeereListe)
{
    ModMaschine::DevOrdner = dir.path() + QStringLiteral("/gibt-es-nicht/");
    auto& m = *ModContCls::CMas;
    m.ComListe << "alt";
    m.ComErmitteln();
    EXPECT_TRUE(m.ComListe.isEmpty());
}

TEST(PortName, NurGeraeteNamenImGeraeteOrdner)
{
    ModMaschine::DevOrdner = QStringLiteral("/dev/");
    EXPECT_EQ(ModMaschine::PortPfad("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(ModMaschine::PortPfad("COM3"), QStringLiteral("/dev/COM3"));
    for (const char* bad : {"", "../etc/passwd", "/etc/passwd", "pts/3", ".."})
        EXPECT_EQ(ModMaschine::PortPfad(QString::fromLatin1(bad)), QString()) << bad;
}

// The machine and tool model behind the file layer: the machine file, the
// tool table and the tool corrections written and read through real files.
#include "machine/ClassMaschine.h"

#include "machine/MaschUmgebung.h"


#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <vector>

using ModClass::ClassMaschine;

class MaschDateien : public MaschUmgebung {
protected:
    QTemporaryDir dir;
    QString altDatPath;

    void SetUp() override
    {
        MaschUmgebung::SetUp();
        ASSERT_TRUE(dir.isValid());
        altDatPath = ModDiverses::AppDatPath;
        ModDiverses::AppDatPath = dir.path() + u'/';
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        ModDiverses::AppDatPath = altDatPath;
        MaschUmgebung::TearDown();
    }
    // Messages are collected instead of shown.
    QStringList meldungen;
    void MeldungenSammeln()
    {
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            meldungen << box.text();
            return nullptr;
        };
    }
    static QStringList DateiZeilen(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList l;
        QTextStream ts(&f);
        while (!ts.atEnd())
            l << ts.readLine();
        return l;
    }
};

TEST_F(MaschDateien, FehlendeMaschinenDateiWirdSofortGeschrieben)
{
    ModDiverses::MaschName[3] = QStringLiteral("alt");
    ModDiverses::MaschLaden(3);
    ASSERT_TRUE(ModContCls::CMas);
    EXPECT_EQ(ModContCls::CMas->Nr, 3);
    EXPECT_EQ(ModContCls::CMas->Name(), QString());
    // The empty name also replaces the machine's entry in the settings.
    EXPECT_EQ(ModDiverses::MaschName[3], QString());
    EXPECT_EQ(DateiZeilen(dir.filePath("Maschine_4.dat")), NeueMaschDateiZeilen());
}

TEST_F(MaschDateien, MaschineUeberDieDateiZurueck)
{
    ModDiverses::MaschLaden(1);
    auto& m = *ModContCls::CMas;
    m.SetName(QStringLiteral("Portal"));
    m.VerfahrWegMax = {800000, 600000, 90000};
    m.ComName = QStringLiteral("ttyUSB0");
    m.CMotFrs->DrehzMaxUpm = 24000;
    ModContCls::CWW->Typ = 2;
    ModContCls::CWW->AnzStationen = 1;
    ModContCls::CWW->Station = {nullptr, std::make_shared<ModClass::ClassWwWkz>(0)};
    ModDiverses::MaschSpeichern(true);
    const QStringList geschrieben = DateiZeilen(dir.filePath("Maschine_2.dat"));

    ModContCls::CWW->Leeren();
    ModDiverses::MaschLaden(1);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Portal"));
    EXPECT_EQ(ModContCls::CMas->VerfahrWegMax[0], 800000);
    EXPECT_EQ(ModContCls::CMas->CMotFrs->DrehzMaxUpm, 24000);
    EXPECT_EQ(ModContCls::CWW->Typ, 2);
    EXPECT_EQ(ModContCls::CWW->AnzStationen, 1);
    EXPECT_EQ(ModDiverses::MaschName[1], QStringLiteral("Portal"));
    ModDiverses::MaschSpeichern(true);
    EXPECT_EQ(DateiZeilen(dir.filePath("Maschine_2.dat")), geschrieben);
}

TEST_F(MaschDateien, NameSchreibtNurSeinenEintrag)
{
    ModDiverses::MaschName = {"a", "b", "c", "d", "e"};
    ClassMaschine m(2);
    m.SetName(QStringLiteral("Fräse"));
    EXPECT_EQ(ModDiverses::MaschName, (std::array<QString, 5>{"a", "b", "Fräse", "d", "e"}));
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(MaschDateien, FehlendeWerkzeugTabelle)
{
    ModDiverses::MaschLaden(0);
    ModContCls::ClsWkz[3]->Radius = 99;
    ModDiverses::WkzLaden();
    for (int n = 1; n <= 50; ++n) {
        const auto& w = *ModContCls::ClsWkz[size_t(n)];
        EXPECT_EQ(w.WkzTyp(), 0);
        EXPECT_EQ(w.Radius, 0);
        EXPECT_EQ(w.VorschZProz, 100);
        EXPECT_EQ(w.AnzSchneiden, 1);
        EXPECT_EQ(w.CMot, ModContCls::CMas->CMotFrs);
    }
    EXPECT_EQ(ModContCls::CWkz, ModContCls::ClsWkz[0]);
    const QStringList z = DateiZeilen(dir.filePath("Werkzeug_1.dat"));
    EXPECT_EQ(z.first(), QStringLiteral("Kavel_WKZ:---"));
    EXPECT_EQ(z.value(1), QStringLiteral("Wkz_Anf_1:---"));
    EXPECT_EQ(z.size(), 2 + 50 * 24);
    EXPECT_FALSE(z.contains(QStringLiteral("Wkz_Anf_0:---")));
}

TEST_F(MaschDateien, WkzKorUngueltigSchreibtDieKorrekturen)
{
    ModDiverses::MaschLaden(0);
    ModDiverses::WkzLaden();
    ModContCls::ClsWkz[1]->mKorrektur = 1500;
    ModContCls::ClsWkz[3]->mKorrektur = 700;
    ModDiverses::WkzKorGeandert = false;
    ModContCls::CMas->WkzKorUngueltig();
    EXPECT_FALSE(ModDiverses::WkzKorGeandert);
    const QStringList z = DateiZeilen(dir.filePath("Wkz_Kor_1.dat"));
    EXPECT_TRUE(z.contains(QStringLiteral("W1_Kor:0")));
    EXPECT_TRUE(z.contains(QStringLiteral("W3_Kor:0")));
    EXPECT_EQ(ModContCls::ClsWkz[1]->Korrektur(), 0);

    // Nothing measured: nothing to write.
    QFile::remove(dir.filePath("Wkz_Kor_1.dat"));
    ModContCls::CMas->WkzKorUngueltig();
    EXPECT_FALSE(QFile::exists(dir.filePath("Wkz_Kor_1.dat")));
}

TEST_F(MaschDateien, EintragenSpeichertDieMaschine)
{
    ModDiverses::MaschLaden(0);
    auto& ww = *ModContCls::CWW;
    ww.Typ = 1;
    ww.AnzStationen = 2;
    ww.Station = {nullptr, std::make_shared<ModClass::ClassWwWkz>(0), std::make_shared<ModClass::ClassWwWkz>(0)};
    ModContCls::ClsWkz[5]->SetWkzTyp(1);
    ModContCls::ClsWkz[5]->Radius = 1500;
    ww.WkzEintragen(2, 5);
    QStringList z = DateiZeilen(dir.filePath("Maschine_1.dat"));
    EXPECT_TRUE(z.contains(QStringLiteral("WW_WNr_2:5")));
    EXPECT_TRUE(z.contains(QStringLiteral("WW_WRd_2:1500")));
    ww.WkzEntfernen(2);
    z = DateiZeilen(dir.filePath("Maschine_1.dat"));
    EXPECT_TRUE(z.contains(QStringLiteral("WW_WNr_2:0")));
}

// ---- change flags of the tools ----

TEST_F(MaschDateien, KorrekturMeldetJedeZuweisung)
{
    auto& w = *ModContCls::ClsWkz[4];
    w.mKorrektur = 300;
    w.SetKorrektur(300);
    EXPECT_TRUE(ModDiverses::WkzKorGeandert);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(MaschDateien, LaserRadiusMeldetNurEineAenderung)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {300, 202};
    auto& w = *ModContCls::ClsWkz[4];
    w.SetWkzTyp(6);
    w.Radius = 125;
    EXPECT_EQ(w.LaserRadius(), 125);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
    w.Radius = 400;
    EXPECT_EQ(w.LaserRadius(), 125);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
}

TEST_F(MaschDateien, AnzeigeMarkiertNurWasSieAendert)
{
    auto& w = *ModContCls::ClsWkz[4];
    w.SetWkzTyp(1);
    w.Radius = 1000;
    w.VorschXY = 1000;
    w.DatenAnzeigen();
    EXPECT_FALSE(ModDiverses::WkzGeandert);
    w.VorschXY = 60000;
    w.DatenAnzeigen();
    EXPECT_EQ(w.VorschXY, 50000);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
}

// A machine file whose values no field on the pages accepts (no number,
// beyond 32 bits, beyond the field's range): each value is replaced as it is
// read, by its default or the nearer limit, a choice from a list by its
// default; one message names the file and every key replaced, and the file
// stays as it was.
TEST_F(MaschDateien, WerteAusserhalbDerFelderWerdenErsetztUndEinmalGemeldet)
{
    MeldungenSammeln();
    auto m = [] { return ModContCls::CMas; };
    struct Fall {
        const char* Key;
        const char* Wert;
        std::function<int32_t()> Gelesen;
        int32_t Erwartet;
    };
    const std::vector<Fall> faelle = {
        {"X_VfW", "1e308", [&] { return m()->VerfahrWegMax[0]; }, 100000},
        {"Y_VfW", "NaN", [&] { return m()->VerfahrWegMax[1]; }, 100000},
        {"Z_VfW", "0", [&] { return m()->VerfahrWegMax[2]; }, 1000},
        {"X_Stg", "99999999999999999999", [&] { return m()->Steigung[0]; }, 20000},
        {"Y_StU", "-0", [&] { return m()->StepsUmdr[1]; }, 100},
        {"Z_Bsg", "inf", [&] { return m()->Beschleunig[2]; }, 100},
        {"X_VoS", "-2147483648", [&] { return m()->VorschStart[0]; }, 1},
        {"X_VoE", "2147483647", [&] { return m()->VorschEil[0]; }, 1000000},
        {"Y_VoE", "99999999999999999999", [&] { return m()->VorschEil[1]; }, 1000000},
        {"Z_VoE", "-inf", [&] { return m()->VorschEil[2]; }, 20000},
        {"X_VoR", "12.5", [&] { return m()->VorschRef[0]; }, 1000},
        {"X_DRi", "2147483646", [&] { return m()->DrehRichtung[0]; }, 0},
        {"RPY", "-2147483648", [&] { return m()->RefPosEcke[1]; }, 0},
        {"Drv", "5", [&] { return m()->DrvNr; }, 0},
        {"WRz", "-1", [&] { return m()->WkzRueckzug; }, 1000},
        // Positions within their axis' travel: X keeps its default travel.
        {"PPX", "2147483646", [&] { return m()->ParkPos[0]; }, 100000},
        {"WWY", "-5", [&] { return m()->WkzWechselPos[1]; }, 0},
        {"WKH", "NaN", [&] { return m()->WkzKorHoehe; }, 0},
        // Between the start feed of Z and half its rapid feed.
        {"VoK", "99999999999999999999", [&] { return m()->VorschKor; }, 10000},
        {"SRf", "2147483647", [&] { return m()->FktRefSchalter; }, 0},
        {"IvP", "-5", [&] { return m()->InvPls; }, 0},
        {"M0_DMa", "99999999999999999999", [&] { return m()->CMotFrs->DrehzMaxUpm; }, 100000},
        {"M0_DMi", "-5", [&] { return m()->CMotFrs->DrehzMinUpm; }, 0},
        {"M1_DMa", "-500", [&] { return m()->CMotSaege->DrehzMaxUpm; }, 100},
        {"M0_Frq", "2147483647", [&] { return m()->CMotFrs->PwmFreq; }, 2},
        {"M0_HLD", "1e308", [&] { return m()->CMotFrs->HochlaufDauer; }, 1},
        {"M0_OfX", "2147483646", [&] { return m()->CMotFrs->Offset[0]; }, 2000},
        {"M2_LPX", "NaN", [&] { return m()->CMotLaser->LaserPoint[0]; }, 10},
        {"M2_LPY", "-2147483648", [&] { return m()->CMotLaser->LaserPoint[1]; }, 10},
        {"WW_Anz", "99999999999999999999", [] { return ModContCls::CWW->AnzStationen; }, 0},
        {"WW_Max", "-inf", [] { return ModContCls::CWW->PosMaxWegXY; }, 0},
        {"WW_Sta", "5,1e308", [] { return ModContCls::CWW->PosStationEcke.x; }, 5},
    };
    QByteArray text = "Kavel_Maschine:---\n";
    for (const Fall& f : faelle)
        text += QByteArray(f.Key) + ':' + f.Wert + '\n';
    text += "END----:---\n";
    const QString pfad = dir.filePath("Maschine_1.dat");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    ModDiverses::MaschLaden(0);
    for (const Fall& f : faelle)
        EXPECT_EQ(f.Gelesen(), f.Erwartet) << f.Key << ":" << f.Wert;
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(" | ").toStdString();
    EXPECT_TRUE(meldungen[0].contains(pfad)) << meldungen[0].toStdString();
    for (const Fall& f : faelle)
        EXPECT_TRUE(meldungen[0].contains(QLatin1String(f.Key))) << f.Key;
    EXPECT_FALSE(ModDiverses::MaschGeandert) << "the file is not written back";
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);

    // A file the program wrote itself reads without a word.
    meldungen.clear();
    ModDiverses::MaschSpeichern(true);
    ModDiverses::MaschLaden(0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
}

// The magazine's stations lie within the axes: a corner station beyond the
// travel of X or Y is held to it and named in the one message after reading;
// one within it reads without a word.
TEST_F(MaschDateien, StationJenseitsDerAchseWirdGenannt)
{
    MeldungenSammeln();
    struct Fall {
        const char* Wert;
        ModDiverses::PosStruct Erwartet;
        bool Gemeldet;
    };
    for (const Fall& f : {Fall{"320000,100000", {300000, 100000}, true}, Fall{"50000,280000", {50000, 150000}, true},
                          Fall{"280000,150000", {280000, 150000}, false}}) {
        SCOPED_TRACE(f.Wert);
        meldungen.clear();
        const QString pfad = dir.filePath("Maschine_1.dat");
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(QByteArray("Kavel_Maschine:---\nX_VfW:300000\nY_VfW:150000\nWW_Typ:1\nWW_Frm:1\nWW_Sta:") + f.Wert
                + "\nEND----:---\n");
        d.close();
        ModDiverses::MaschLaden(0);
        EXPECT_EQ(ModContCls::CWW->PosStationEcke, f.Erwartet);
        if (f.Gemeldet) {
            ASSERT_EQ(meldungen.size(), 1) << meldungen.join(" | ").toStdString();
            EXPECT_TRUE(meldungen[0].contains(QLatin1String("WW_Sta"))) << meldungen[0].toStdString();
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
        }
    }
}

// The length sensor's setting height may lie below the reference of Z, as
// its field takes it: a height within the range is read without a word, one
// beyond it (deeper than any travel, or above the Z travel of 100 mm) is
// held at the nearer limit and named.
TEST_F(MaschDateien, EinstellHoeheUnterDerReferenz)
{
    MeldungenSammeln();
    struct Fall {
        const char* Wert;
        int32_t Erwartet;
        bool Gemeldet;
    };
    for (const Fall& f : {Fall{"-5000", -5000, false}, Fall{"-2000000", -2000000, false},
                          Fall{"-2000001", -2000000, true}, Fall{"150000", 100000, true}}) {
        SCOPED_TRACE(f.Wert);
        meldungen.clear();
        const QString pfad = dir.filePath("Maschine_1.dat");
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(QByteArray("Kavel_Maschine:---\nZ_VfW:100000\nWKH:") + f.Wert + "\nEND----:---\n");
        d.close();
        ModDiverses::MaschLaden(0);
        EXPECT_EQ(ModContCls::CMas->WkzKorHoehe, f.Erwartet);
        ASSERT_EQ(meldungen.size(), f.Gemeldet ? 1 : 0);
        if (f.Gemeldet) {
            EXPECT_TRUE(meldungen[0].contains(QLatin1String("WKH"))) << meldungen[0].toStdString();
        }
    }
}

// The tool table and the tool lengths are held as their fields hold them:
// a tool in use with a feed of 2 km/s or a depth beyond the travel, and a
// length of NaN, are replaced, each file named once.
TEST_F(MaschDateien, WerkzeugWerteAusserhalbDerFelderWerdenErsetzt)
{
    MeldungenSammeln();
    auto schreiben = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    schreiben("Werkzeug_1.dat", "Kavel_WKZ:---\nW1_Typ:1\nW1_Rad:1500\nW1_VXY:2147483647\nW1_VTi:99999999999999999999\n"
                                "W1_VZP:NaN\nW1_Drz:-5\nW2_Typ:0\nW2_Rad:0\nW2_VXY:0\nEND----:---\n");
    ModContCls::CMas->CMotFrs->KorTyp = 1;
    schreiben("Wkz_Kor_1.dat", "Kavel_WKZKOR:---\nAnz:2\nW1_Kor:NaN\nW2_Kor:-7\nEND----:---\n");
    ModDiverses::WkzLaden();
    ModDiverses::WkzKorLaden();
    const auto& w1 = *ModContCls::ClsWkz[1];
    EXPECT_EQ(w1.Radius, 1500);
    EXPECT_EQ(w1.VorschXY, 50000);
    EXPECT_EQ(w1.VorgTiefe, 2000000);
    EXPECT_EQ(w1.VorschZProz, 100);
    EXPECT_EQ(w1.DrehzUpm, 0);
    // A tool without a type keeps the zeros the program writes for it.
    EXPECT_EQ(ModContCls::ClsWkz[2]->Radius, 0);
    EXPECT_EQ(ModContCls::ClsWkz[2]->VorschXY, 0);
    EXPECT_EQ(w1.Korrektur(), 0);
    EXPECT_EQ(ModContCls::ClsWkz[2]->Korrektur(), 0);
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(" | ").toStdString();
    EXPECT_TRUE(meldungen[0].contains(dir.filePath("Werkzeug_1.dat")));
    for (const char* key : {"W1_VXY", "W1_VTi", "W1_VZP", "W1_Drz"})
        EXPECT_TRUE(meldungen[0].contains(QLatin1String(key))) << key;
    EXPECT_FALSE(meldungen[0].contains(QLatin1String("W2_"))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[1].contains(dir.filePath("Wkz_Kor_1.dat")));
    EXPECT_TRUE(meldungen[1].contains(QLatin1String("W1_Kor"))) << meldungen[1].toStdString();
}

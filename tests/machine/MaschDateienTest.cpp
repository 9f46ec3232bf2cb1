// The machine and tool model behind the file layer: the machine file, the
// tool table and the tool corrections written and read through real files.
#include "machine/ClassMaschine.h"

#include "machine/MaschUmgebung.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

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
        ModDiverses::AppDatPath = altDatPath;
        MaschUmgebung::TearDown();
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

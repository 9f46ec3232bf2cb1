// The tool pass of the reader: stored tools matched against the tool table.
#include "PrjFixture.h"

#include <set>

using namespace PrjTest;
using ModDiverses::FilePrj;

class WkzPass : public PrjFixture {
protected:
    void SetUp() override
    {
        PrjFixture::SetUp();
        FilePrj.set("Kavel_Projekt", "---");
        for (int i = 1; i <= 50; ++i) {
            Fraeser(i, 5000 + i);
            Wkz(i).SetKorrektur(100 + i);
        }
        ModDiverses::WkzKorGeandert = false;
    }
    // A stored cutter of this radius as record nr, used by path `pfad`.
    void Satz(int nr, int32_t radius, int32_t vorschub = 777, int pfad = -1)
    {
        ModClass::ClassWkz w(nr);
        w.SetWkzTyp(1);
        w.Radius = radius;
        w.VorschXY = vorschub;
        w.DictErstellen(FilePrj);
        if (pfad >= 0) {
            const QString p = QStringLiteral("P") + QString::number(pfad);
            FilePrj.set("P_Anz", pfad);
            FilePrj.set(p + "_WNr", nr);
        }
    }
    ModClass::ClassPrj& Lesen()
    {
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->DictAuslesen();
        return *ModContCls::CPrj;
    }
};

TEST_F(WkzPass, PassendesWerkzeugUebernimmtWerte)
{
    Wkz(3).Verriegelt = true;
    Satz(3, 5003, 555, 0);
    auto& p = Lesen();
    EXPECT_EQ(Wkz(3).VorschXY, 555);
    EXPECT_EQ(Wkz(3).Korrektur(), 103);
    EXPECT_TRUE(Wkz(3).Verriegelt);
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 3);
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // The table took values from the project: it is to be saved.
    EXPECT_TRUE(ModDiverses::WkzGeandert);
}

TEST_F(WkzPass, UnveraendertesWerkzeugMarkiertNichts)
{
    ModClass::ClassWkz w(3);
    w.SetWkzTyp(1);
    w.Radius = 5003;
    Wkz(3).DictErstellen(FilePrj);
    Lesen();
    EXPECT_FALSE(ModDiverses::WkzGeandert);
    EXPECT_FALSE(ModDiverses::WkzKorGeandert);
}

TEST_F(WkzPass, UnpassendesFreiesWerkzeugVerliertKorrektur)
{
    Satz(6, 2222, 333, 0);
    Lesen();
    EXPECT_EQ(Wkz(6).Radius, 2222);
    EXPECT_EQ(Wkz(6).Korrektur(), 0);
    EXPECT_TRUE(ModDiverses::WkzKorGeandert);
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(WkzPass, AlleGesperrtLetzterPlatz)
{
    for (int i = 1; i <= 50; ++i)
        Wkz(i).Verriegelt = true;
    Satz(3, 100, 333, 0);
    auto& p = Lesen();
    EXPECT_EQ(Wkz(3).Radius, 5003);
    EXPECT_EQ(Wkz(50).Radius, 100);
    EXPECT_FALSE(Wkz(50).Verriegelt);
    EXPECT_EQ(Wkz(50).Korrektur(), 0);
    EXPECT_EQ(Wkz(50).WkzNr, 50);
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 50);
    EXPECT_EQ(p.ClsPfad[0]->CWkz, ModContCls::ClsWkz[50]);
    ASSERT_EQ(mMeldungen.size(), 1);
    // The box shows the carriage returns as line breaks.
    EXPECT_EQ(QString(mMeldungen[0]).replace(u'\n', u'\r'), ModClass::ClassPrj::TxtWkzNichtKompatibel());
    EXPECT_EQ(ModClass::ClassPrj::TxtWkzNichtKompatibel(),
              "Werkzeuge von Projekt und Wkz-Tabelle\rsind nicht kompatibel !\r\rWerkzeuge prüfen !!");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(WkzPass, ErstesFreiesWerkzeugDannWeiter)
{
    for (int i = 1; i <= 50; ++i)
        Wkz(i).Verriegelt = i != 4 && i != 9;
    Satz(2, 100, 100, 0);
    Satz(3, 200, 200, 1);
    auto& p = Lesen();
    EXPECT_EQ(Wkz(4).Radius, 100);
    EXPECT_EQ(Wkz(9).Radius, 200);
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 4);
    EXPECT_EQ(p.ClsPfad[1]->WkzNr(), 9);
    // Several moved tools, one notice.
    EXPECT_EQ(mMeldungen.size(), 1);
}

TEST_F(WkzPass, PassendesWerkzeugAndererNummer)
{
    Wkz(2).Verriegelt = true;
    Wkz(7).Radius = 4444;
    Wkz(7).Verriegelt = true;
    Satz(2, 4444, 999, 0);
    auto& p = Lesen();
    EXPECT_EQ(Wkz(7).VorschXY, 999);
    EXPECT_EQ(Wkz(7).Korrektur(), 107);
    EXPECT_TRUE(Wkz(7).Verriegelt);
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 7);
}

// Two stored tools never end in one table tool: a table tool whose own
// record is still to come, or that took a tool already, is passed over.
TEST_F(WkzPass, NieZweiGespeicherteInEinemWerkzeug)
{
    for (int i = 1; i <= 50; ++i)
        Wkz(i).Verriegelt = true;
    Wkz(5).Radius = 4444;
    Wkz(8).Radius = 4444;
    Satz(2, 4444, 222, 0); // fits table 5 and 8; 5 has a record of its own
    Satz(5, 4444, 555, 1);
    Satz(6, 100, 666, 2);    // fits nothing: the last place
    Satz(7, 100, 777, 3);    // fits nothing: the place before
    auto& p = Lesen();
    EXPECT_EQ(p.ClsPfad[0]->WkzNr(), 8);
    EXPECT_EQ(Wkz(8).VorschXY, 222);
    EXPECT_EQ(p.ClsPfad[1]->WkzNr(), 5);
    EXPECT_EQ(Wkz(5).VorschXY, 555);
    EXPECT_EQ(p.ClsPfad[2]->WkzNr(), 50);
    EXPECT_EQ(Wkz(50).VorschXY, 666);
    // Table tool 50 took tool 6 and is free of its lock now, but not free to
    // take another.
    EXPECT_EQ(p.ClsPfad[3]->WkzNr(), 49);
    EXPECT_EQ(Wkz(49).VorschXY, 777);
    std::set<int32_t> ziele;
    for (const auto& pf : p.ClsPfad)
        ziele.insert(pf->WkzNr());
    EXPECT_EQ(ziele.size(), 4u);
}

TEST_F(WkzPass, AelterSatzanfangUndGrenzen)
{
    // The older start key is recognised; records of tool 0 and beyond the
    // table are never read.
    FilePrj.set("W4_---", "");
    FilePrj.set("W4_Typ", 1);
    FilePrj.set("W4_Rad", 5004);
    FilePrj.set("W4_VXY", 4321);
    Wkz(0).Radius = 17;
    ModClass::ClassWkz null(0);
    null.Radius = 5;
    null.DictErstellen(FilePrj);
    ModClass::ClassWkz gross(51);
    gross.DictErstellen(FilePrj);
    Lesen();
    EXPECT_EQ(Wkz(4).VorschXY, 4321);
    EXPECT_EQ(Wkz(0).Radius, 17);
}

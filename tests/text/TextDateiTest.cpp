// The text records of the project file: keys, order, conditional keys,
// defaults and records that do not follow the format.
#include "TextTestHilfe.h"

#include "model/ClassPrj.h"
#include "text/ModText.h"

#include <limits>

using ModDiverses::PosStruct;
using ModText::ClassText;

namespace {

class TextDatei : public TextTest::TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        SechsFontsLaden();
    }
    static QStringList Zeilen()
    {
        QStringList r;
        for (const auto& [k, v] : ModDiverses::FilePrj)
            r << k + QLatin1Char(':') + v;
        return r;
    }
    static std::shared_ptr<ClassText> Lesen(int32_t n, int32_t prjX = 200000, int32_t prjY = 100000)
    {
        auto t = std::make_shared<ClassText>();
        t->DictAuslesen(n, prjX, prjY);
        return t;
    }
};

}

// Own depth -1, rapid depth 0, no style flag and angle 0 leave out "WTi",
// "WET", "Des" and "Win".
TEST_F(TextDatei, SatzOhneBedingteSchluessel)
{
    ClassText t;
    t.Txt = QStringLiteral("Kavel");
    t.Pos = {50000, -25000};
    t.HotSpot = {-1, 1};
    t.SetWkzNr(12);
    t.WkzFrsPos = -1;
    t.GrpNr = 2;
    t.DictErstellen(12);
    EXPECT_EQ(Zeilen(), (QStringList{
                            "Text_Anf_12:---",
                            "T12_Txt:Kavel",
                            "T12_Fnt:Standard",
                            "T12_GNr:2",
                            "T12_Gro:4000,10,3",
                            "T12_HoS:-1,1",
                            "T12_Pos:50000,-25000",
                            "T12_WNr:12",
                            "T12_FPo:-1",
                            "Text_End_12:---",
                        }));
    auto r = Lesen(12);
    EXPECT_EQ(r->Txt, QStringLiteral("Kavel"));
    EXPECT_EQ(r->Pos, (PosStruct{50000, -25000}));
    EXPECT_EQ(r->HotSpot, (PosStruct{-1, 1}));
    EXPECT_EQ(r->WkzNr(), 12);
    EXPECT_EQ(r->CWkz, ModContCls::ClsWkz[12]);
    EXPECT_EQ(r->WkzFrsPos, -1);
    EXPECT_EQ(r->GrpNr, 2);
    EXPECT_EQ(r->mWkzTiefe, -1);
    EXPECT_EQ(r->WkzEilTiefe, 0);
    EXPECT_EQ(r->Winkel, 0);
    EXPECT_EQ(r->Kursiv + r->Fett + r->Gespiegelt + r->Gefuellt, 0);
}

TEST_F(TextDatei, SatzMitAllenSchluesseln)
{
    ClassText t;
    t.Txt = QString::fromUtf8("Ää ß 0.5°");
    t.SetFontName(QStringLiteral("Outline"));
    t.Hoehe = 12500;
    t.FaktBreite = 15;
    t.FaktAbstand = 0;
    t.SetWkzTiefe(0);
    t.WkzEilTiefe = 300;
    t.Kursiv = 1;
    t.Gespiegelt = 1;
    t.Gefuellt = 1;
    t.Winkel = 3;
    t.DictErstellen(0);
    EXPECT_EQ(Zeilen(), (QStringList{
                            "Text_Anf_0:---",
                            QString::fromUtf8("T0_Txt:Ää ß 0.5°"),
                            "T0_Fnt:Outline",
                            "T0_GNr:0",
                            "T0_Gro:12500,15,0",
                            "T0_HoS:0,0",
                            "T0_Pos:0,0",
                            "T0_WNr:0",
                            "T0_FPo:0",
                            "T0_WTi:0",
                            "T0_WET:300",
                            "T0_Des:1,0,1,1",
                            "T0_Win:3",
                            "Text_End_0:---",
                        }));
    auto r = Lesen(0);
    EXPECT_EQ(r->Txt, t.Txt);
    EXPECT_EQ(r->FontName(), QStringLiteral("Outline"));
    EXPECT_EQ(r->CFont->FontName, QStringLiteral("Outline"));
    EXPECT_EQ(r->Hoehe, 12500);
    EXPECT_EQ(r->FaktBreite, 15);
    EXPECT_EQ(r->FaktAbstand, 0);
    EXPECT_EQ(r->mWkzTiefe, 0); // own depth 0 is not the preset
    EXPECT_EQ(r->WkzEilTiefe, 300);
    EXPECT_EQ(r->Kursiv, 1);
    EXPECT_EQ(r->Fett, 0);
    EXPECT_EQ(r->Gespiegelt, 1);
    EXPECT_EQ(r->Gefuellt, 1);
    EXPECT_EQ(r->Winkel, 3);
    EXPECT_EQ(r->Pos, (PosStruct{0, 0}));
}

TEST_F(TextDatei, BedingteSchluessel)
{
    struct Fall {
        int32_t tiefe, eil, kursiv, fett, winkel;
        QStringList erwartet; // the conditional keys written
    };
    const Fall faelle[] = {
        {-1, 0, 0, 0, 0, {}},
        {-5, -20, 0, 0, 0, {}},
        {0, 1, 0, 0, 1, {"T3_WTi:0", "T3_WET:1", "T3_Win:1"}},
        {-1, 0, 0, 1, 0, {"T3_Des:0,1,0,0"}},
    };
    for (const auto& f : faelle) {
        ModDiverses::FilePrj.clear();
        ClassText t;
        t.SetWkzTiefe(f.tiefe);
        t.WkzEilTiefe = f.eil;
        t.Kursiv = f.kursiv;
        t.Fett = f.fett;
        t.Winkel = f.winkel;
        t.DictErstellen(3);
        QStringList bedingt;
        for (const QString& z : Zeilen())
            for (const char* k : {"T3_WTi", "T3_WET", "T3_Des", "T3_Win"})
                if (z.startsWith(QLatin1String(k) + QLatin1Char(':')))
                    bedingt << z;
        EXPECT_EQ(bedingt, f.erwartet) << f.tiefe << " " << f.eil;
        auto r = Lesen(3);
        // A negative own depth comes back as the preset, a rapid depth of 0 or
        // less as 0.
        EXPECT_EQ(r->mWkzTiefe, f.tiefe >= 0 ? f.tiefe : -1);
        EXPECT_EQ(r->WkzEilTiefe, f.eil >= 1 ? f.eil : 0);
        EXPECT_EQ(r->Fett, f.fett);
        EXPECT_EQ(r->Winkel, f.winkel);
    }
}

TEST_F(TextDatei, LeererTextBleibtLeer)
{
    ClassText t;
    t.DictErstellen(0);
    EXPECT_TRUE(Zeilen().contains(QStringLiteral("T0_Txt:")));
    EXPECT_TRUE(Lesen(0)->Txt.isEmpty());
}

// A font that is not loaded here keeps its name through saving and reading.
TEST_F(TextDatei, ErsatzFontBehaeltNamen)
{
    ClassText t;
    t.SetFontName(QStringLiteral("Gotisch"));
    t.DictErstellen(0);
    EXPECT_TRUE(Zeilen().contains(QStringLiteral("T0_Fnt:Gotisch")));
    auto r = Lesen(0);
    EXPECT_EQ(r->FontName(), QStringLiteral("Gotisch"));
    EXPECT_EQ(r->CFont->FontName, QStringLiteral("Standard"));
}

// A record that is missing altogether gives the defaults, at the centre of
// the project it is read into (half a micrometre dropped).
TEST_F(TextDatei, FehlenderSatzGibtVorgaben)
{
    // The centre of the current project when no size is given.
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->SetGroesseX(30000);
    ModContCls::CPrj->SetGroesseY(12001);
    ClassText imPrj;
    imPrj.DictAuslesen(0);
    EXPECT_EQ(imPrj.Pos, (PosStruct{15000, 6000}));

    auto r = Lesen(4, 100001, 60001);
    EXPECT_EQ(r->Txt, QStringLiteral("TEXT"));
    EXPECT_EQ(r->FontName(), QStringLiteral("Standard"));
    EXPECT_EQ(r->Hoehe, 1000);
    EXPECT_EQ(r->FaktBreite, 10);
    EXPECT_EQ(r->FaktAbstand, 3);
    EXPECT_EQ(r->HotSpot, (PosStruct{0, 0}));
    EXPECT_EQ(r->Pos, (PosStruct{50000, 30000}));
    EXPECT_EQ(r->WkzNr(), 0);
    EXPECT_EQ(r->WkzFrsPos, 0);
    EXPECT_EQ(r->mWkzTiefe, -1);
    EXPECT_EQ(r->GrpNr, 0);
}

// Comma lists with more fields ignore the rest; with fewer fields the missing
// members keep their defaults; fields that are not numbers read as their
// leading number. A tool number that is none or lies beyond the table, and a
// width or spacing beyond what the text page's menus offer, take their
// defaults (tool 0, 100 %, 30 %).
TEST_F(TextDatei, AbweichendeWerte)
{
    struct Fall {
        const char* gro;
        const char* pos;
        const char* wnr;
        int32_t hoehe, breite, abstand;
        PosStruct p;
        int32_t wkz;
    };
    const Fall faelle[] = {
        {"5000,12,4,99", "1,2,3", "7", 5000, 12, 4, {1, 2}, 7},
        {"5000", "17", "51", 5000, 10, 3, {17, 50000}, 0},
        {"", "", "-4", 0, 10, 3, {0, 50000}, 0},
        {"7000,x,2mm", "1.5,-8", "12abc", 7000, 10, 2, {1, -8}, 0},
        {",,", ",", "99999999999", 0, 10, 0, {0, 0}, 0},
        {" 5000 , +12,\t-4", "  -3 ,  9", " 7", 5000, 12, 3, {-3, 9}, 7},
        {"8000,\xc3\xa4" "2,3", "1,2,", "3", 8000, 10, 3, {1, 2}, 3},
    };
    for (const auto& f : faelle) {
        auto& d = ModDiverses::FilePrj;
        d.clear();
        d.set(QStringLiteral("T0_Gro"), QString::fromUtf8(f.gro));
        d.set(QStringLiteral("T0_Pos"), QString::fromLatin1(f.pos));
        d.set(QStringLiteral("T0_WNr"), QString::fromLatin1(f.wnr));
        d.set(QStringLiteral("T0_HoS"), QStringLiteral("1"));
        d.set(QStringLiteral("T0_Des"), QStringLiteral("1,1"));
        auto r = Lesen(0);
        EXPECT_EQ(r->Hoehe, f.hoehe) << f.gro;
        EXPECT_EQ(r->FaktBreite, f.breite) << f.gro;
        EXPECT_EQ(r->FaktAbstand, f.abstand) << f.gro;
        EXPECT_EQ(r->Pos, f.p) << f.pos;
        EXPECT_EQ(r->WkzNr(), f.wkz) << f.wnr;
        EXPECT_EQ(r->CWkz, ModContCls::ClsWkz[size_t(f.wkz)]) << f.wnr;
        EXPECT_EQ(r->HotSpot, (PosStruct{1, 0}));
        EXPECT_EQ(r->Kursiv, 1);
        EXPECT_EQ(r->Fett, 1);
        EXPECT_EQ(r->Gespiegelt, 0);
        EXPECT_EQ(r->Gefuellt, 0);
        // Whatever was read lays out without harm.
        r->BerechneFrsBahn();
    }
}

// A record's fields are its own: text 1 takes nothing of text 12's record,
// and text beyond ASCII reads back as it was written.
TEST_F(TextDatei, SatzNummernUndTextJenseitsVonAscii)
{
    auto& d = ModDiverses::FilePrj;
    d.clear();
    d.set(QStringLiteral("T12_Txt"), QStringLiteral("Gr\u00f6\u00dfe, \u00c4"));
    d.set(QStringLiteral("T12_Gro"), QStringLiteral("900"));
    d.set(QStringLiteral("T12_WNr"), QStringLiteral("4"));
    d.set(QStringLiteral("T1_Txt"), QStringLiteral("x"));
    const auto zwoelf = Lesen(12);
    EXPECT_EQ(zwoelf->Txt, QStringLiteral("Gr\u00f6\u00dfe, \u00c4"));
    EXPECT_EQ(zwoelf->Hoehe, 900);
    EXPECT_EQ(zwoelf->WkzNr(), 4);
    const auto eins = Lesen(1);
    EXPECT_EQ(eins->Txt, QStringLiteral("x"));
    EXPECT_EQ(eins->Hoehe, 1000);
    EXPECT_EQ(eins->WkzNr(), 0);
    EXPECT_EQ(Lesen(2)->Txt, QStringLiteral("TEXT"));
}

// The text section: "T_Anz" is the last index, the records follow in array
// order, each framed; reading it back gives the same texts in the same order.
TEST_F(TextDatei, AbschnittMitDreiTexten)
{
    std::vector<std::shared_ptr<ClassText>> texte;
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<ClassText>();
        t->Txt = QStringLiteral("T") + QString::number(i);
        t->SetWkzNr(10 + i);
        t->SetTextNr(i);
        texte.push_back(t);
    }
    texte[2]->SetTextNr(0); // astray: must not overwrite record 0
    ModText::TexteDictErstellen(texte);
    const QStringList z = Zeilen();
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z[0], QStringLiteral("PrjTxt_Anf:---"));
    EXPECT_EQ(z[1], QStringLiteral("T_Anz:2"));
    EXPECT_EQ(z.last(), QStringLiteral("PrjTxt_End:---"));
    QStringList rahmen;
    for (const QString& s : z)
        if (s.startsWith(QLatin1String("Text_")))
            rahmen << s;
    EXPECT_EQ(rahmen, (QStringList{"Text_Anf_0:---", "Text_End_0:---", "Text_Anf_1:---", "Text_End_1:---",
                                   "Text_Anf_2:---", "Text_End_2:---"}));

    std::vector<std::shared_ptr<ClassText>> gelesen{std::make_shared<ClassText>()};
    ModText::TexteDictAuslesen(gelesen, 100000, 100000);
    ASSERT_EQ(gelesen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gelesen[size_t(i)]->Txt, QStringLiteral("T") + QString::number(i));
        EXPECT_EQ(gelesen[size_t(i)]->WkzNr(), 10 + i);
        EXPECT_EQ(gelesen[size_t(i)]->TextNr(), i);
    }

    // No texts: "T_Anz" -1 and an empty section.
    ModDiverses::FilePrj.clear();
    ModText::TexteDictErstellen({});
    EXPECT_EQ(Zeilen(), (QStringList{"PrjTxt_Anf:---", "T_Anz:-1", "PrjTxt_End:---"}));
    ModText::TexteDictAuslesen(gelesen, 100000, 100000);
    EXPECT_TRUE(gelesen.empty());
}

// The announced number of records is bounded by what the file can hold, so a
// damaged count cannot make the reader create texts without end.
TEST_F(TextDatei, AnzahlBegrenzt)
{
    auto& d = ModDiverses::FilePrj;
    struct Fall {
        const char* anz;
        int32_t soll;
    };
    for (const Fall f : {Fall{"1", 1}, Fall{"-7", -1}, Fall{"2147483647", 2}, Fall{"", 0}}) {
        d.clear();
        d.set(QStringLiteral("T_Anz"), QString::fromLatin1(f.anz));
        d.set(QStringLiteral("T0_Txt"), QStringLiteral("a"));
        EXPECT_EQ(ModText::TextAnzLesen(d), f.soll) << f.anz;
    }
    d.clear();
    EXPECT_EQ(ModText::TextAnzLesen(d), -1);

    d.set(QStringLiteral("T_Anz"), QStringLiteral("2147483647"));
    std::vector<std::shared_ptr<ClassText>> texte;
    ModText::TexteDictAuslesen(texte, 0, 0);
    EXPECT_LE(texte.size(), 2u);
}

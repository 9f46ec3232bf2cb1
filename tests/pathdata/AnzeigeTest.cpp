// What the path data page shows of a path: values, markers, warning colours,
// preview colour, pocket and island states, captions.
#include "pathdata/DatenUmgebung.h"

using namespace DatenTest;

namespace {

const QColor Gelb(0xFF, 0xFF, 0x00);
const QColor Rot(0xF8, 0x18, 0x18);

QColor Hinten(const QLineEdit* f) { return f->palette().color(QPalette::Base); }
QColor Vorn(const QLineEdit* f) { return f->palette().color(QPalette::Text); }

class Anzeige : public DatenFixture {};

TEST_F(Anzeige, ToolValuesInItalicsWithMarkerZeroOwnValuesUpright)
{
    mPfad->mWkzAbstechen = 1500;
    mPfad->WkzEilTiefe = 0;
    mPfad->DatenAnzeigen(true);
    EXPECT_EQ(S().TextDatTiefe->text(), QStringLiteral("3.00"));
    EXPECT_TRUE(S().TextDatTiefe->font().italic());
    EXPECT_EQ(S().CanvDatTiefe->backdrop(), ModDiverses::PicButWkzVorg[0]);
    EXPECT_EQ(S().TextDatAbstechen->text(), QStringLiteral("1.50"));
    EXPECT_FALSE(S().TextDatAbstechen->font().italic());
    EXPECT_EQ(S().CanvDatAbstechen->backdrop(), ModDiverses::PicButWkzVorg[1]);
    EXPECT_EQ(S().TextDatEiltiefe->text(), QStringLiteral("0.00")) << "a rapid depth of 0";
    EXPECT_EQ(S().ButWkzAuswahl->Caption(), ModContCls::ClsWkz[1]->Name() + QLatin1Char(' '));
    EXPECT_EQ(S().ButVorschub->Caption(), QStringLiteral("100 %"));
    EXPECT_EQ(S().CanvDatNachBearb->backdrop(), ModDiverses::PicButWkzVorg[0]);
    EXPECT_EQ(S().ButNachBearb->Caption(), QStringLiteral("Wkz:Aus"));
    EXPECT_EQ(S().CPfad, mPfad);
}

TEST_F(Anzeige, WarningColours)
{
    struct Fall {
        const char* name;
        int32_t schlichtXY, tiefe, eil, schlichtZ;
        bool xyGelb, tiefeGelb, eilGelb, zGelb;
    };
    const Fall faelle[] = {
        {"allowance XY at the tool radius", 1500, 5000, 0, 100, true, false, false, false},
        {"allowance XY one below the radius", 1499, 5000, 0, 100, false, false, false, false},
        {"depth used up by rapid depth and allowance", 200, 3000, 2900, 100, false, true, true, true},
        {"depth one above rapid depth and allowance", 200, 3001, 2900, 100, false, false, false, false},
        {"depth equal to the material height", 200, 10000, 0, 100, false, false, false, false},
        {"depth above the material height", 200, 10001, 0, 100, false, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mPfad->mWkzSchlichtXY = f.schlichtXY;
        mPfad->mWkzTiefe = f.tiefe;
        mPfad->WkzEilTiefe = f.eil;
        mPfad->mWkzSchlichtZ = f.schlichtZ;
        mPfad->DatenAnzeigen(true);
        EXPECT_EQ(Hinten(S().TextDatSchlichtXY) == Gelb, f.xyGelb);
        EXPECT_EQ(Hinten(S().TextDatTiefe) == Gelb, f.tiefeGelb);
        EXPECT_EQ(Hinten(S().TextDatEiltiefe) == Gelb, f.eilGelb);
        EXPECT_EQ(Hinten(S().TextDatSchlichtZ) == Gelb, f.zGelb);
        EXPECT_EQ(Hinten(S().TextDatAbstechen), ModDiverses::ColWhite);
    }
}

TEST_F(Anzeige, PreviewInRedOnceCurrentPathInBlack)
{
    auto anderer = Pfad(0, 1, {{0, 0}, {5000, 0}}, 0);
    anderer->mWkzTiefe = 4200;
    anderer->DatenAnzeigen(false);
    EXPECT_EQ(S().TextDatTiefe->text(), QStringLiteral("4.20"));
    EXPECT_EQ(Vorn(S().TextDatTiefe), Rot);
    EXPECT_EQ(S().CPfad, anderer);
    EXPECT_EQ(S().TextCol, Rot);

    // The same preview again leaves the page as it is.
    anderer->mWkzTiefe = 4300;
    anderer->DatenAnzeigen(false);
    EXPECT_EQ(S().TextDatTiefe->text(), QStringLiteral("4.20"));

    // Forced it shows again; the current path turns the texts black.
    anderer->DatenAnzeigen(true);
    EXPECT_EQ(S().TextDatTiefe->text(), QStringLiteral("4.30"));
    mPfad->DatenAnzeigen(true);
    EXPECT_EQ(Vorn(S().TextDatTiefe), QColor(0, 0, 0));
    EXPECT_EQ(S().CPfad, mPfad);
}

TEST_F(Anzeige, ViewToolModeShowsThePathThroughItsDisplay)
{
    auto anderer = Pfad(0, 1, {{0, 0}, {5000, 0}}, 0);
    anderer->mWkzTiefe = 4200;
    ASSERT_TRUE(ModZeich::Seiten.PfadDatenAnzeigen);
    ModZeich::Seiten.PfadDatenAnzeigen(*anderer, false);
    EXPECT_EQ(S().TextDatTiefe->text(), QStringLiteral("4.20"));
    EXPECT_EQ(Vorn(S().TextDatTiefe), Rot);
}

TEST_F(Anzeige, PocketButtonAndIslandBoxByPathKind)
{
    struct Fall {
        int32_t typ, keineInsel;
        bool aktiv, haken;
    };
    for (const Fall& f : {Fall{0, 0, false, true}, Fall{2, 0, false, true}, Fall{1, 0, true, false},
                          Fall{1, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << f.typ << " no-island " << f.keineInsel);
        mPfad->PfadTyp = f.typ;
        mPfad->IstKeineInsel = f.keineInsel;
        mPfad->DatenAnzeigen(true);
        EXPECT_EQ(S().ButTascheAuswahl->Enabled(), f.aktiv);
        EXPECT_EQ(S().ChkIstKeineInsel->isEnabled(), f.aktiv);
        EXPECT_EQ(S().ChkIstKeineInsel->isChecked(), f.haken);
        EXPECT_EQ(mPfad->IstKeineInsel, f.keineInsel) << "the display writes nothing to the path";
    }
}

TEST_F(Anzeige, PocketCaptionAndIcon)
{
    mPfad->Tasche = 2;
    mPfad->DatenAnzeigen(true);
    EXPECT_EQ(S().ButTascheAuswahl->Caption(), QStringLiteral("Mit Inseln"));
    EXPECT_EQ(S().IcoDaten[7]->IcoNr1, 31);
    mPfad->Tasche = 4;
    mPfad->DatenAnzeigen(true);
    EXPECT_EQ(S().ButTascheAuswahl->Caption(), QStringLiteral("Stempel"));
    EXPECT_EQ(S().ButTascheAuswahl->Caption2(), QStringLiteral("Vertieft"));
    EXPECT_EQ(S().IcoDaten[7]->IcoNr1, 33);
    EXPECT_EQ(S().IcoDaten[1]->IcoNr1, 36) << "the other icons keep their numbers";
}

TEST_F(Anzeige, FullFinishingFollowsTheAllowanceXY)
{
    mPfad->mWkzSchlichtXY = 0;
    mPfad->DatenAnzeigen(true);
    EXPECT_FALSE(S().ButGanzSchlichtXY->Enabled());
    EXPECT_FALSE(S().LabCap[1]->isEnabled());
    EXPECT_FALSE(S().CanvDatGanzSchlicht->isEnabled());
    EXPECT_EQ(S().ButGanzSchlichtXY->Caption(), QStringLiteral("Wie Abstechen"));

    mPfad->mWkzSchlichtXY = 1;
    mPfad->DatenAnzeigen(true);
    EXPECT_TRUE(S().ButGanzSchlichtXY->Enabled());
    EXPECT_TRUE(S().LabCap[1]->isEnabled());
    EXPECT_TRUE(S().CanvDatGanzSchlicht->isEnabled());
    EXPECT_EQ(S().ButGanzSchlichtXY->Caption(), QStringLiteral("Ganze Tiefe")) << "the tool's choice";
}

TEST_F(Anzeige, CaptionsInBothLanguages)
{
    struct Fall {
        int32_t spr;
        const char *grp, *lab0, *lab1, *chk, *kop, *aend;
    };
    const Fall faelle[] = {
        {0, "Werkz.Daten", "Nachbearbeiten", "Beim Schlichten XY", "Ist keine Insel", "Kopiere Daten",
         "Ändere Daten"},
        {1, "Tool data", "Postprocessing", "When finishing XY", "Is no Isle", "Copie data", "Change data"},
    };
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        const QString wkz = S().ButWkzAuswahl->Caption();
        S().SpracheEinstellen();
        EXPECT_EQ(S().GrpDat->title(), QString::fromUtf8(f.grp));
        EXPECT_EQ(S().LabCap[0]->text(), QString::fromUtf8(f.lab0));
        EXPECT_EQ(S().LabCap[1]->text(), QString::fromUtf8(f.lab1));
        EXPECT_EQ(S().ChkIstKeineInsel->text(), QString::fromUtf8(f.chk));
        EXPECT_EQ(S().ButKopieren->Caption(), QString::fromUtf8(f.kop));
        EXPECT_EQ(S().ButAendern->Caption(), QString::fromUtf8(f.aend));
        EXPECT_EQ(S().ButWkzAuswahl->Caption(), wkz) << "values of the path stay";
    }
}

TEST_F(Anzeige, LayoutAndHelpCodes)
{
    EXPECT_EQ(S().size(), QSize(125, 445));
    EXPECT_EQ(S().TextDatSchlichtZ->geometry(), QRect(69, 202, 50, 22));
    EXPECT_EQ(S().CButAendern->geometry(), QRect(3, 420, 117, 20));
    EXPECT_EQ(S().CIcoDaten[7]->geometry(), QRect(3, 259, 32, 28));
    EXPECT_EQ(S().ButWkzAuswahl->MenuStyle(), 2);
    EXPECT_EQ(S().ButKopieren->MenuStyle(), 2);
    EXPECT_EQ(S().ButNachBearb->MenuStyle(), 1);
    EXPECT_EQ(S().ButAendern->MenuStyle(), 0);

    struct Fall {
        QWidget* w;
        std::optional<int32_t> code;
    };
    const Fall faelle[] = {
        {S().TextDatTiefe, 1},        {S().TextDatAbstechen, 1},   {S().TextDatEiltiefe, 2},
        {S().TextDatSchlichtXY, 3},   {S().TextDatSchlichtZ, 3},   {S().ChkIstKeineInsel, 4},
        {S().CButTascheAuswahl, 4},   {S().CButGanzSchlichtXY, 5}, {S().CButNachBearb, 6},
        {S().CanvDatTiefe, 7},        {S().CanvDatAbstechen, 7},   {S().CanvDatGanzSchlicht, 7},
        {S().CanvDatNachBearb, 7},    {S().CButWkzAuswahl, 30},    {S().CButKopieren, 46},
        {S().CButVorschub, {}},       {S().CButAendern, {}},       {S().CButGruppeWahl, {}},
        {S().CanvDatSchlichtXY, {}},  {S().CanvDatSchlichtZ, {}},  {S().CIcoDaten[0], {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ModDiverses::HilfeCode(f.w), f.code) << f.w->geometry().x() << "," << f.w->geometry().y();
}

TEST_F(Anzeige, IconPressIsNotTaken)
{
    ASSERT_TRUE(S().CIcoDaten[3]->MouseDown);
    EXPECT_FALSE(S().CIcoDaten[3]->MouseDown(5, 5));
}

}

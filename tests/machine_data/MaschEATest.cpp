// The inputs/outputs page inside the machine page: captions and row names,
// the function menus of the inputs, the level pins, the output menus and
// the step pulse button, under hand operation and the input lock.
#include "machine_page/MaschSeiteUmgebung.h"

#include "app/KavelSeiten.h"
#include "core/Canvas.h"
#include "machine/ClassEing.h"
#include "model/ClassWkzWechsler.h"
#include "machine_data/ListenUmgebung.h"
#include "pages/machine/Container_MaschEA.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace MaschSeiteTest;

namespace {

class MaschEAT : public MaschFixture {
protected:
    void SetUp() override
    {
        MaschFixture::SetUp();
        if (HasFatalFailure())
            return;
        Seite().setIndexButMaschMenu(1);
        ModDiverses::MaschGeandert = false;
    }

    void TearDown() override
    {
        ModDiverses::MaschGeandert = false;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        if (auto w = ModContCls::CWW)
            w->Typ = 0;
        MaschFixture::TearDown();
    }

    void SpracheSetzen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
    }

    Container_MaschEA& EA() { return *ModContCls::ContMasEA; }
    ModClass::ClassMaschine& Masch() { return *ModContCls::CMas; }
    QString Eing(int r, int c) { return EA().ListEing()->item(r, c)->text(); }
    QString Ausg(int r, int c) { return EA().ListAusg()->item(r, c)->text(); }

    QColor Pin(int r) { return ZellenFarbe(EA().ListEing(), r, 0); }
};

TEST_F(MaschEAT, SitztImTabEinsMitSeinenListen)
{
    Container_MaschEA& p = EA();
    EXPECT_EQ(p.parentWidget(), Seite().PageMasch->widget(1));
    EXPECT_EQ(p.geometry(), QRect(0, 10, 460, 392));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.GrpEA(0)->geometry(), QRect(5, 5, 270, 380));
    EXPECT_EQ(p.GrpEA(1)->geometry(), QRect(285, 5, 170, 140));
    EXPECT_EQ(p.GrpEA(2), nullptr);
    // The lists belong to the page, not to the groups they lie on.
    EXPECT_EQ(p.ListEing()->parentWidget(), &p);
    EXPECT_EQ(p.ListEing()->geometry(), QRect(10, 25, 260, 352));
    EXPECT_EQ(p.ListAusg()->geometry(), QRect(290, 25, 160, 110));
    EXPECT_EQ(p.ListEing()->rowCount(), 16);
    EXPECT_EQ(p.ListAusg()->rowCount(), 5);
    EXPECT_EQ(p.CButInvPls()->geometry(), QRect(290, 157, 140, 20));
    EXPECT_EQ(p.ButInvPls()->MenuStyle(), 1);
    // Rows 0 to 14 are seen whole: the list has no scroll bar.
    QTableWidget* t = p.ListEing();
    EXPECT_LE(t->visualItemRect(t->item(14, 0)).bottom(), t->viewport()->height());
    EXPECT_EQ(ModContCls::ContMasEA, &p);
}

TEST_F(MaschEAT, BeschriftungenUndNamenInBeidenSprachen)
{
    Container_MaschEA& p = EA();
    struct Fall {
        int32_t spr;
        bool magazin;
        QStringList eing;     // column 1 of rows 0 to 15
        QStringList ausg;     // column 1 of rows 0 to 4
        QStringList koepfe;   // headings of both lists
        QString grpEing, grpAusg;
    };
    const QStringList deEing{"Ref X",       "Ref Y",     "Ref Z",     "Brems X",    "Brems Y",   "Brems Z",
                             "Werkz. Korr", "Tür/Stop",  "NotAus",    "Strg. Alarm", "Cycle-Start", "Feed-Hold"};
    const QStringList enEing{"Home X",      "Home Y",    "Home Z",    "Brake X",    "Brake Y",   "Brake Z",
                             "Tool Length", "Door/Stop", "Emergency", "Drive Alarm", "Cycle-Start", "Feed-Hold"};
    const Fall faelle[] = {
        {0, false, deEing + QStringList{"Eingang 1", "Eingang 2", "Eingang 3", ""},
         {"Kühlmittel", "Ausgang 1", "Ausgang 2", "Ausgang 3", ""},
         {"Pegel", "Eingang", "Funktion", "Pegel", "Ausgang"}, "Eingänge", "Ausgänge"},
        {1, false, enEing + QStringList{"Input 1", "Input 2", "Input 3", ""},
         {"Cooling", "Output 1", "Output 2", "Output 3", ""},
         {"Level", "Input", "Function", "Level", "Output"}, "Inputs", "Outputs"},
        {1, true, enEing + QStringList{"Mag.lid Ok", "Mag.lid open", "Posit.in mag.", ""},
         {"Cooling", "Magazine lid", "Output 2", "Tool change clamp", ""},
         {"Level", "Input", "Function", "Level", "Output"}, "Inputs", "Outputs"},
        {0, true, deEing + QStringList{"Mag.Deckel Ok", "Mag.Deckel offen", "Posit.im Mag.", ""},
         {"Kühlmittel", "Magazin-Deckel", "Ausgang 2", "WkzWechs-Klemm", ""},
         {"Pegel", "Eingang", "Funktion", "Pegel", "Ausgang"}, "Eingänge", "Ausgänge"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spr << f.magazin);
        ModContCls::CWW->Typ = f.magazin ? 1 : 0;
        SpracheSetzen(f.spr);
        QStringList eing, ausg, koepfe;
        for (int r = 0; r < 16; ++r)
            eing << Eing(r, 1);
        for (int r = 0; r < 5; ++r)
            ausg << Ausg(r, 1);
        for (QTableWidget* t : {p.ListEing(), p.ListAusg()})
            for (int c = 0; c < t->columnCount(); ++c)
                koepfe << t->horizontalHeaderItem(c)->text();
        EXPECT_EQ(eing, f.eing);
        EXPECT_EQ(ausg, f.ausg);
        EXPECT_EQ(koepfe, f.koepfe);
        EXPECT_EQ(p.GrpEA(0)->title(), f.grpEing);
        EXPECT_EQ(p.GrpEA(1)->title(), f.grpAusg);
    }
}

TEST_F(MaschEAT, FunktionsMenuesBearbeitenDieGruppen)
{
    Container_MaschEA& p = EA();
    RiegelAuf();
    auto& m = Masch();
    m.FktRefSchalter = 0;
    m.FktInpSchalter = 0;
    m.FktWkzKorSchalter = 0;
    m.DatenAnzeigen();
    QTableWidget* t = p.ListEing();
    struct Fall {
        int row;
        int32_t tag;
        int32_t* feld;
        QStringList eintraege;
        int menuZeile;
        int textZeile;
    };
    const Fall faelle[] = {
        {1, 1, &m.FktRefSchalter, {"Eingang normal*", "Eingang invertiert"}, 0, 0},
        {13, 1, &m.FktInpSchalter, {"Eingang normal*", "Eingang invertiert"}, 13, 12},
        {6, 2, &m.FktWkzKorSchalter, {"Eingang normal*", "Eingang invertiert", "Nicht vorhanden "}, 6, 6},
        {11, 1, &m.FktStartStopSchalter, {"Eingang normal*", "Eingang invertiert", "Nicht vorhanden "}, 10, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.row);
        mPopups.clear();
        ModDiverses::MaschGeandert = false;
        WaehleTag(f.tag);
        ZelleDruecken(t, f.row, 2);
        ASSERT_EQ(mPopups.size(), 1u);
        EXPECT_EQ(Eintraege(mPopups[0]), f.eintraege);
        EXPECT_EQ(mPopups[0].Pos, t->mapToGlobal(QPoint(110, 45 + 22 * f.menuZeile)));
        EXPECT_EQ(*f.feld, f.tag);
        EXPECT_EQ(Eing(f.textZeile, 2), ModMaschine::TxtSchalterFkt().value(f.tag));
        EXPECT_TRUE(ModDiverses::MaschGeandert);
    }
    // Only the first row of a group shows the function.
    EXPECT_EQ(Eing(1, 2), QString());
    EXPECT_EQ(Eing(13, 2), QString());
    EXPECT_EQ(Eing(11, 2), QString());

    // A dismissed menu still marks the machine changed.
    mWahl = nullptr;
    mPopups.clear();
    ModDiverses::MaschGeandert = false;
    ZelleDruecken(t, 8, 2);
    EXPECT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(m.FktNotStopSchalter, 0);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    // The level and name columns open nothing and change nothing.
    mPopups.clear();
    ModDiverses::MaschGeandert = false;
    ZelleDruecken(t, 8, 0);
    ZelleDruecken(t, 8, 1);
    EXPECT_TRUE(mPopups.empty());
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    // In hand operation the input group is locked: nothing opens.
    Seite().setIndexButFreigabe(1);
    EXPECT_FALSE(p.GrpEA(0)->isEnabled());
    EXPECT_TRUE(p.ListEing()->isEnabled());
    ZelleDruecken(t, 8, 2);
    EXPECT_TRUE(mPopups.empty());
    Seite().setIndexButFreigabe(0);
}

TEST_F(MaschEAT, RiegelSperrtDieEingangsListe)
{
    Container_MaschEA& p = EA();
    Container_Maschine& s = Seite();
    ASSERT_FALSE(s.RiegelOffen());
    QTableWidget* t = p.ListEing();
    ZelleDruecken(t, 6, 2);
    EXPECT_TRUE(mPopups.empty());
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(t, &enter);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_TRUE(s.BlinkLaeuft());
    QApplication::sendEvent(t, &leave);
    EXPECT_TRUE(t->isEnabled());
    // The pulse button likewise, and a release does nothing.
    p.CButInvPls()->MouseEnter();
    EXPECT_FALSE(p.ButInvPls()->Enabled());
    p.CButInvPls()->MouseExit();
    EXPECT_TRUE(p.ButInvPls()->Enabled());
    p.CButInvPls()->MouseUp(5, 5);
    EXPECT_TRUE(mPopups.empty());
}

TEST_F(MaschEAT, PinsZeigenPegelUndFehlendeEingaenge)
{
    Container_MaschEA& p = EA();
    auto& m = Masch();
    auto e = ModMaschine::CEing;
    ASSERT_TRUE(e);
    m.FktBremsSchalter = 0;
    m.FktDrvAlarmSchalter = 2;
    m.FktStartStopSchalter = 2;
    m.FktInpSchalter = 0;
    e->Ref(1, 1);
    e->Brems(0, 1);
    e->DrvAlarm(1);
    e->CycleStart(0);
    e->NotStop(3);
    e->Input(2, 1);
    struct Fall {
        int row;
        int32_t pegel;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 1}, Fall{3, 1}, Fall{9, 2}, Fall{10, 2}, Fall{11, 2}, Fall{8, 3},
                          Fall{13, 1}, Fall{14, 0}, Fall{15, 0}})
        EXPECT_EQ(p.Pegel(f.row), f.pegel) << f.row;
    // The pins as painted: green for 1, grey for 0, the cross's middle grey.
    EXPECT_EQ(Pin(1), QColor(128, 255, 128));
    EXPECT_EQ(Pin(0), QColor(192, 192, 192));
    EXPECT_EQ(Pin(9), QColor(255, 255, 255)) << "no pin for an input that is not there";
    QTableWidget* t = p.ListEing();
    const QRect z9 = t->visualItemRect(t->item(9, 0));
    EXPECT_EQ(t->viewport()->grab().toImage().pixelColor(z9.topLeft() + QPoint(3, 3)), QColor(128, 128, 128))
        << "the grey cross";
    // A level report repaints its pin.
    e->Ref(0, 1);
    EXPECT_EQ(Pin(0), QColor(128, 255, 128));
    e->Ref(1, 0);
    e->Refresh();
    EXPECT_EQ(Pin(1), QColor(192, 192, 192));
}

TEST_F(MaschEAT, AusgaengeNurImHandbetrieb)
{
    Container_MaschEA& p = EA();
    QTableWidget* t = p.ListAusg();
    EXPECT_EQ(Ausg(0, 0), QStringLiteral("AUS"));
    // Hand operation off: the output side is locked.
    EXPECT_FALSE(p.GrpEA(1)->isEnabled());
    EXPECT_FALSE(t->isEnabled());
    WaehleTag(1);
    ZelleDruecken(t, 1, 1);
    EXPECT_TRUE(mPopups.empty());
    // On: a press in either column opens the menu, also with the lock
    // closed; without the board only the cell shows the choice.
    Seite().setIndexButFreigabe(1);
    ASSERT_FALSE(Seite().RiegelOffen());
    EXPECT_TRUE(t->isEnabled());
    ZelleDruecken(t, 1, 1);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Aus*", "Ein"}));
    EXPECT_EQ(mPopups[0].Pos, t->mapToGlobal(QPoint(42, 45 + 22)));
    EXPECT_EQ(Ausg(1, 0), QStringLiteral("EIN"));
    EXPECT_EQ(ModMaschine::M_Ausgaenge[1], 0);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    Masch().DatenAnzeigen();
    EXPECT_EQ(Ausg(1, 0), QStringLiteral("AUS")) << "the stored level is shown again";
    // Switching hand operation off leaves the outputs locked again.
    Seite().setIndexButFreigabe(0);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_TRUE(p.GrpEA(0)->isEnabled());
    EXPECT_TRUE(p.ButInvPls()->Enabled());
}

TEST_F(MaschEAT, SchrittPulsWahl)
{
    Container_MaschEA& p = EA();
    RiegelAuf();
    auto& m = Masch();
    m.InvPls = 0;
    m.DatenAnzeigen();
    EXPECT_EQ(p.ButInvPls()->Caption(), QStringLiteral("Schritt PLS Positiv"));
    // Dismissed: nothing.
    Klick(p.CButInvPls());
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Schritt PLS Positiv*", "Schritt PLS Negativ"}));
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    WaehleTag(1);
    Klick(p.CButInvPls());
    EXPECT_EQ(m.InvPls, 1);
    EXPECT_EQ(p.ButInvPls()->Caption(), QStringLiteral("Schritt PLS Negativ"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    SpracheSetzen(1);
    EXPECT_EQ(p.ButInvPls()->Caption(), QStringLiteral("Step PLS Negativ"));
    // In hand operation it is locked; the pointer leaving keeps it so.
    Seite().setIndexButFreigabe(1);
    p.CButInvPls()->MouseExit();
    EXPECT_FALSE(p.ButInvPls()->Enabled());
    Seite().setIndexButFreigabe(0);
}

}

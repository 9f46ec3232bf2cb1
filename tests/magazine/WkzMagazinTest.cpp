// The magazine loading page offscreen: lists, markers, presses, selection,
// captions and the lid buttons, driven through real mouse events.
#include "MagazinUmgebung.h"

#include "common/DateiHilfe.h"

#include <QGroupBox>
#include <QHeaderView>

using namespace MagazinTest;

namespace {

class WkzMagazin : public MagazinFixture {
protected:
    // Stations 1 to 4: tool 2 (in the spindle), tool 3, tool 4 whose radius
    // changed in the table since, and an empty one; tool 9 chosen.
    void Belegen()
    {
        Magazin(4);
        Ww().WkzImMotor = 2;
        Ww().WkzEintragen(1, 2);
        Ww().WkzEintragen(2, 3);
        Ww().WkzEintragen(3, 4);
        ModContCls::ClsWkz[4]->Radius = 4321;
        Seite().WkzAuswahl(9);
    }

    // Whether a pixel of colour c lies in the rectangle.
    static bool Hat(const QImage& b, QRect r, QColor c)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (b.pixelColor(x, y).rgb() == c.rgb())
                    return true;
        return false;
    }
    static QRect Um(QRect zelle, int x, int y) { return QRect(zelle.x() + x - 1, zelle.y() + y - 1, 3, 3); }
};

const QColor Gruen(0x00, 0x99, 0x00);
const QColor Rot(0xF8, 0x18, 0x18);
const QColor Schwarz(0, 0, 0);
const QColor Grau80(0x80, 0x80, 0x80);
const QColor Gelb(0xFF, 0xFF, 0x00);

TEST_F(WkzMagazin, ListenWachsenMitDenStationenUndDerDeckelFolgt)
{
    struct Fall {
        int n, hoehe, deckelTop;
    };
    for (const Fall& f : {Fall{1, 51, 101}, Fall{4, 123, 173}, Fall{12, 315, 365}}) {
        Magazin(f.n);
        for (QTableWidget* l : {Mag().ListStatBut, Mag().ListStatDat}) {
            EXPECT_EQ(l->rowCount(), f.n + 1) << f.n;
            EXPECT_EQ(l->height(), f.hoehe) << f.n;
        }
        EXPECT_EQ(Mag().GrpDeckel->y(), f.deckelTop) << f.n;
        // The lid buttons stand inside the group, 26 below its top.
        for (int i = 0; i < 2; ++i) {
            const QPoint p = Mag().CButDeckel[size_t(i)]->mapTo(&Mag(), QPoint(0, 0));
            EXPECT_EQ(p.y(), f.deckelTop + 26) << f.n;
        }
        EXPECT_LE(Mag().GrpDeckel->geometry().bottom(), Container_WkzMagazin::Hoehe);
        EXPECT_EQ(Text(Mag().ListStatBut, 0, 1), QStringLiteral("Laden"));
        EXPECT_EQ(Text(Mag().ListStatBut, f.n, 0), QString::number(f.n));
    }
    EXPECT_EQ(Seite().ButWkzKorMachen->MenuStyle(), 1) << "a magazine measures through a menu";
    Ww().Typ = 0;
    Mag().InitListe();
    EXPECT_EQ(Seite().ButWkzKorMachen->MenuStyle(), 0);
}

TEST_F(WkzMagazin, MarkerJeStationsStatus)
{
    Belegen();
    struct Fall {
        int station;
        int laden;  // 0 none, 1 green arrow, 2 red X
        int motor;  // 0 none, 1 down (put back), 2 up (fetch)
        bool gelb;
    };
    const std::vector<Fall> faelle = {{1, 0, 1, false}, {2, 2, 2, false}, {3, 2, 2, true}, {4, 1, 0, false}};
    for (bool ref : {false, true}) {
        ModMaschine::DrvOk = ref;
        ModMaschine::mRefOk = ref;
        const QImage but = Bild(Mag().ListStatBut);
        const QImage dat = Bild(Mag().ListStatDat);
        const QColor pfeil = ref ? Schwarz : Grau80;
        for (const Fall& f : faelle) {
            const QRect l = Rechteck(Mag().ListStatBut, f.station, 1);
            const QRect m = Rechteck(Mag().ListStatBut, f.station, 2);
            EXPECT_EQ(Hat(but, Um(l, 19, 11), Gruen), f.laden == 1) << f.station;
            EXPECT_EQ(Hat(but, l, Rot), f.laden == 2) << f.station;
            // The shaft of a spindle arrow, and its head at the bottom or top.
            EXPECT_EQ(Hat(but, Um(m, 19, 10), pfeil), f.motor != 0) << f.station << " ref " << ref;
            EXPECT_EQ(Hat(but, Um(m, 21, 14), pfeil), f.motor == 1) << f.station << " ref " << ref;
            EXPECT_EQ(Hat(but, Um(m, 21, 7), pfeil), f.motor == 2) << f.station << " ref " << ref;
            const QRect d = Rechteck(Mag().ListStatDat, f.station, 0);
            EXPECT_EQ(dat.pixelColor(d.x() + 2, d.y() + 2).rgb() == Gelb.rgb(), f.gelb) << f.station;
        }
    }
    // Title rows are grey in both lists.
    const QRect t = Rechteck(Mag().ListStatDat, 0, 1);
    EXPECT_EQ(Bild(Mag().ListStatDat).pixelColor(t.x() + 3, t.y() + 3).rgb(), QColor(0xE0, 0xE0, 0xE0).rgb());
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 0), QStringLiteral("3"));
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 2), QStringLiteral("Fräser"));
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 3), QStringLiteral("3.00"));
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 1), Ww().Station[2]->Name());
    EXPECT_EQ(Text(Mag().ListStatDat, 4, 1), QString());
    // The tool list's station column shows the stations.
    EXPECT_EQ(Seite().ListWkz->item(2, 4)->text(), QStringLiteral("M 1"));
    EXPECT_EQ(Seite().ListWkz->item(3, 4)->text(), QStringLiteral("S 2"));
}

TEST_F(WkzMagazin, LadenUndLeerenSchreibenDieMaschinendatei)
{
    Magazin(3);
    Seite().WkzAuswahl(5);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(Ww().Status[size_t(s)].Eintrag, 1) << s;
    DrueckeBut(2, 1);
    EXPECT_EQ(Ww().Station[2]->WkzNr, 5);
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 0), QStringLiteral("5"));
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 3), QStringLiteral("5.00"));
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WNr_2:5")));
    for (int s : {1, 3})
        EXPECT_EQ(Ww().Status[size_t(s)].Eintrag, 0) << "the green arrows are gone";
    EXPECT_EQ(DatAuswahl(), 2) << "the station of the chosen tool is selected";
    EXPECT_EQ(Seite().ListWkz->item(5, 4)->text(), QStringLiteral("S 2"));

    DrueckeBut(2, 1);
    EXPECT_EQ(Ww().Station[2]->WkzNr, 0);
    EXPECT_EQ(Text(Mag().ListStatDat, 2, 0), QString());
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WNr_2:0")));
    EXPECT_EQ(DatAuswahl(), -1);
    EXPECT_EQ(Seite().ListWkz->item(5, 4)->text(), QString());
}

TEST_F(WkzMagazin, DruckOhneAktionAendertNichts)
{
    Belegen();
    const auto vorher = TestHilfe::DateiZeilen(Dat("Maschine_1.dat"));
    // The title row, the number column, an empty marker cell, and the
    // spindle column while the machine is not homed.
    for (QPoint z : {QPoint(0, 1), QPoint(0, 2), QPoint(2, 0), QPoint(1, 1), QPoint(4, 2), QPoint(2, 2), QPoint(1, 2)})
        DrueckeBut(z.x(), z.y());
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(Ww().WkzImMotor, 2);
    for (int s = 1; s <= 3; ++s)
        EXPECT_GE(Ww().Station[size_t(s)]->WkzNr, 2) << s;
    EXPECT_EQ(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")), vorher);
}

TEST_F(WkzMagazin, EinWerkzeugStehtInKeinerZweitenStation)
{
    Belegen();
    // Tool 4's record differs from the table: it is still recorded, so it
    // is offered for no other station.
    Seite().WkzAuswahl(4);
    EXPECT_EQ(Ww().WkzImMagazin(4), -1);
    EXPECT_EQ(Ww().Status[4].Eintrag, 0);
    EXPECT_EQ(DatAuswahl(), -1);
    DrueckeBut(4, 1);
    EXPECT_EQ(Ww().Station[4]->WkzNr, 0);
    // Forced: a stale marker does not enter it either.
    Ww().Status[4].Eintrag = 1;
    Mag().ListStatBut_CellPressed(4, 1);
    EXPECT_EQ(Ww().Station[4]->WkzNr, 0);
}

TEST_F(WkzMagazin, ZeileWaehltDasWerkzeugDerStation)
{
    Belegen();
    DrueckeDat(2);
    EXPECT_EQ(Gewaehlt(), 3);
    EXPECT_EQ(Seite().ListWkz->currentRow(), 3);
    EXPECT_EQ(DatAuswahl(), 2);
    // An empty station: the selection goes back to the chosen tool's station.
    DrueckeDat(4);
    EXPECT_EQ(Gewaehlt(), 3);
    EXPECT_EQ(DatAuswahl(), 2);
    // A station whose record differs: its tool is chosen, no row stays.
    DrueckeDat(3);
    EXPECT_EQ(Gewaehlt(), 4);
    EXPECT_EQ(DatAuswahl(), -1);
    // The title row selects nothing.
    DrueckeDat(0);
    EXPECT_EQ(Gewaehlt(), 4);
    EXPECT_EQ(Ww().AktWkz(), 0);
}

TEST_F(WkzMagazin, FehlgeschlagenerWechselMeldetNachDemFreigeben)
{
    Belegen();
    ModMaschine::DrvOk = true;
    ModMaschine::mRefOk = true;
    std::vector<bool> listen;
    Kavel::Seiten::Hooks.Werkz.ListWkzEnable = [&](bool an) { listen.push_back(an); };
    bool freiBeiMeldung = false;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        freiBeiMeldung = Mag().ListStatBut->isEnabled() && Mag().ListStatDat->isEnabled();
        return box.buttons().first();
    };
    // No driver: the fetch fails at once.
    DrueckeBut(2, 2);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Probleme beim Werkzeugwechsel !"));
    EXPECT_TRUE(freiBeiMeldung);
    EXPECT_EQ(listen, (std::vector<bool>{false, true}));
    EXPECT_EQ(Ww().WkzImMotor, 2);

    ModContCls::Cfg.Spr = 1;
    DrueckeBut(1, 2);
    ASSERT_EQ(mMeldungen.size(), 2);
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Problems when changing tool !"));
}

TEST_F(WkzMagazin, TexteInBeidenSprachen)
{
    Magazin(2);
    struct Fall {
        int sprache;
        QStringList texte;
    };
    for (const Fall& f : {Fall{0, {"Magazin Deckel", "Schließen", "Öffnen", "Magazin", "Werkzeug", "Stat", "Laden",
                                   "Motor", "Nr", "Name", "WkzTyp", "Durch"}},
                          Fall{1, {"Tool magazine lid", "Close", "Open", "Magazine", "Tool", "Stat", "Load.", "Motor",
                                   "No", "Name", "ToolTyp", "Dia"}}}) {
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        // Through the tool page, also while the magazine tab is not shown.
        Seite().setIndexButWkzMenu(0);
        Seite().SpracheEinstellen();
        const Container_WkzMagazin& m = Mag();
        const QStringList ist = {m.GrpDeckel->title(),
                                 m.ButDeckel[0]->Caption(),
                                 m.ButDeckel[1]->Caption(),
                                 m.ListStatHeader->horizontalHeaderItem(0)->text(),
                                 m.ListStatHeader->horizontalHeaderItem(1)->text(),
                                 Text(m.ListStatBut, 0, 0),
                                 Text(m.ListStatBut, 0, 1),
                                 Text(m.ListStatBut, 0, 2),
                                 Text(m.ListStatDat, 0, 0),
                                 Text(m.ListStatDat, 0, 1),
                                 Text(m.ListStatDat, 0, 2),
                                 Text(m.ListStatDat, 0, 3)};
        EXPECT_EQ(ist, f.texte) << f.sprache;
    }
    // The heading boundary lies over the gap between the two lists.
    EXPECT_EQ(Mag().ListStatHeader->columnWidth(0), 109);
    EXPECT_EQ(Mag().ListStatHeader->rowCount(), 0);
}

TEST_F(WkzMagazin, DeckelKnoepfeFolgenVerbindungUndEingaengen)
{
    Magazin(2);
    ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
    struct Fall {
        bool verbunden;
        int zu, offen; // inputs 1 and 2
        bool schliessen, oeffnen;
    };
    for (const Fall& f : {Fall{false, 0, 0, false, false}, Fall{false, 1, 0, false, false},
                          Fall{true, 1, 0, false, true}, Fall{true, 0, 1, true, false},
                          Fall{true, 0, 0, true, true}, Fall{true, 1, 1, false, false}}) {
        ModMaschine::DrvOk = f.verbunden;
        ModMaschine::CEing->Input(1, f.zu);
        ModMaschine::CEing->Input(2, f.offen);
        Mag().ButDeckel[0]->setBackgroundColor(MenuTest::Gewaehlt);
        ModMaschine::Seite.DeckelBut();
        EXPECT_EQ(Mag().ButDeckel[0]->Enabled(), f.schliessen) << f.verbunden << f.zu << f.offen;
        EXPECT_EQ(Mag().ButDeckel[1]->Enabled(), f.oeffnen) << f.verbunden << f.zu << f.offen;
        EXPECT_EQ(Mag().CButDeckel[0]->isEnabled(), f.schliessen);
        EXPECT_EQ(MenuTest::Farbe(Mag().CButDeckel[0]).rgb(), MenuTest::Normal.rgb());
    }
}

}

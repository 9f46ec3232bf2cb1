// The tool table page: its list, header strip, tabs, colour list and colour
// table, driven through presses, keys and the page's own entry points.
#include "WerkzUmgebung.h"

#include "core/ModEingabe.h"
#include "model/ClassPrj.h"

#include <QHeaderView>
#include <QStackedWidget>

using namespace WerkzTest;

namespace {

QString Kopf(const Container_Werkz& s, int c)
{
    return s.ListMenu->horizontalHeaderItem(c)->text();
}

class WerkzListe : public WerkzFixture {};

TEST_F(WerkzListe, ListeZeigtAlleWerkzeugeMitNameTypUndDurchmesser)
{
    Container_Werkz& s = Seite();
    s.WkzListeAnzeigen();
    ASSERT_EQ(s.ListWkz->rowCount(), 51);
    ASSERT_EQ(s.ListFarbe->rowCount(), 51);
    for (int i = 0; i <= 50; ++i)
        EXPECT_EQ(s.ListWkz->item(i, 0)->text(), QString::number(i));
    // A cutter: its list name, long type text and diameter with two decimals.
    EXPECT_EQ(s.ListWkz->item(3, 1)->text(), ModContCls::ClsWkz[3]->Name());
    EXPECT_EQ(s.ListWkz->item(3, 2)->text(), ModEingabe::TxtWkzBezLang.value(1));
    EXPECT_EQ(s.ListWkz->item(3, 3)->text(), QStringLiteral("3.00"));
    // Tool 0 (contour only): no diameter.
    EXPECT_EQ(s.ListWkz->item(0, 3)->text(), QString());
    EXPECT_EQ(s.ListWkz->item(0, 1)->text(), ModContCls::ClsWkz[0]->Name());
}

TEST_F(WerkzListe, KopfzeileUndKnoepfeFolgenDerSprache)
{
    Container_Werkz& s = Seite();
    struct Fall {
        int sprache;
        QStringList kopf;
        QString daten, referenz, uebernehmen;
    };
    for (const Fall& f :
         {Fall{0, {"Frb", "V", "Fix", "Nr", "Name", "WkzTyp", "Durch", "Stat"}, "Daten", "Referenz", "Übernehmen"},
          Fall{1, {"Col", "U", "Fix", "No", "Name", "ToolTyp", "Dia", "Stat"}, "Data", "Homing", "Apply"}}) {
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        s.SpracheEinstellen();
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(Kopf(s, c), f.kopf[c]) << f.sprache << " column " << c;
        EXPECT_EQ(s.ButWkzMenu[0]->Caption(), f.daten);
        EXPECT_EQ(s.ButReferenz->Caption(), f.referenz);
        EXPECT_EQ(s.ButUebernehmen->Caption(), f.uebernehmen);
    }
}

TEST_F(WerkzListe, AuswahlBegrenztUndTastenBleibenAnDenEnden)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(60);
    EXPECT_EQ(Gewaehlt(), 50);
    EXPECT_EQ(s.ListWkz->currentRow(), 50);
    s.WkzAuswahl(-4);
    EXPECT_EQ(Gewaehlt(), 0);

    struct Fall {
        int start, key, erwartet;
    };
    for (const Fall& f : {Fall{50, Qt::Key_Down, 50}, Fall{0, Qt::Key_Up, 0}, Fall{3, Qt::Key_Down, 4},
                          Fall{3, Qt::Key_Up, 2}}) {
        s.WkzAuswahl(f.start);
        Taste(s.ListWkz, f.key);
        EXPECT_EQ(Gewaehlt(), f.erwartet) << f.start;
    }
    // A press on a row chooses its tool.
    s.ListWkz_CellPressed(7);
    EXPECT_EQ(Gewaehlt(), 7);
}

TEST_F(WerkzListe, ReturnUndDoppelklickUebernehmenNurMitAktivemKnopf)
{
    Container_Werkz& s = Seite();
    auto pfad = ModContCls::CAktPfad;
    ASSERT_TRUE(pfad);
    pfad->SetWkzNr(2);
    s.Uebernehmen = 1;
    s.ButUebernehmen->setEnabled(false);
    s.WkzAuswahl(5);
    Taste(s.ListWkz, Qt::Key_Return, QStringLiteral("\r"));
    s.ListWkz_DoublePressed();
    EXPECT_EQ(pfad->WkzNr(), 2);
    EXPECT_EQ(Kavel::Seiten::HauptMenuIndex(), 4);

    s.ButUebernehmen->setEnabled(true);
    Taste(s.ListWkz, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(pfad->WkzNr(), 5);
    EXPECT_EQ(Kavel::Seiten::HauptMenuIndex(), 1);
}

TEST_F(WerkzListe, StationsSpalteGelbNurFuerMarkierteWerkzeuge)
{
    Container_Werkz& s = Seite();
    auto ww = ModContCls::CWW;
    ASSERT_TRUE(ww);
    // A magazine whose station 1 holds a snapshot of tool 3, used by the
    // project, that no longer matches the tool.
    ModContCls::ClsWkz[3]->Verwendet = true;
    ww->Typ = 1;
    ww->AnzStationen = 2;
    ww->Station.assign(3, nullptr);
    for (auto& st : ww->Station)
        st = std::make_shared<ModClass::ClassWwWkz>(0);
    ww->Station[1]->WkzNr = 3;
    ww->Station[1]->WkzTyp = 1;
    ww->Station[1]->Radius = 9999;
    s.WkzAuswahl(1);
    for (int i = 0; i <= 50; ++i) {
        EXPECT_EQ(s.ListWkz->item(i, 4)->text(), ww->StatText[size_t(i)]) << i;
        EXPECT_EQ(s.ListWkz->item(i, 4)->data(Qt::UserRole).toInt(), ww->StatTag[size_t(i)]) << i;
    }
    ASSERT_GT(ww->StatTag[3], 0) << "the check flags the changed tool";

    auto zellFarbe = [&](int row) {
        s.ListWkz->scrollToTop();
        const QRect r = s.ListWkz->visualItemRect(s.ListWkz->item(row, 4));
        const QImage bild = s.ListWkz->viewport()->grab().toImage();
        return QColor(bild.pixel(r.left() + 2, r.top() + 2));
    };
    EXPECT_EQ(zellFarbe(3), QColor(0xFF, 0xFF, 0x00));
    EXPECT_NE(zellFarbe(4), QColor(0xFF, 0xFF, 0x00));

    // The tool matches again: the next choice clears the mark.
    ww->Station[1]->Radius = ModContCls::ClsWkz[3]->Radius;
    s.WkzAuswahl(2);
    EXPECT_EQ(s.ListWkz->item(3, 4)->data(Qt::UserRole).toInt(), 0);
    EXPECT_NE(zellFarbe(3), QColor(0xFF, 0xFF, 0x00));
}

TEST_F(WerkzListe, ReiterSchaltenDieInnereSeite)
{
    Container_Werkz& s = Seite();
    // The magazine tab is offered only for a machine with a magazine.
    ModContCls::CWW->Typ = 1;
    ModContCls::CWW->DatenAnzeigen();
    Klick(s.CButWkzMenu[1]);
    EXPECT_EQ(s.PageWkz->currentIndex(), 1);
    EXPECT_EQ(MenuTest::Farbe(s.CButWkzMenu[1]), MenuTest::Gewaehlt);
    EXPECT_EQ(MenuTest::Farbe(s.CButWkzMenu[0]), MenuTest::Normal);
    Kavel::Seiten::WkzMenu(0);
    EXPECT_EQ(s.PageWkz->currentIndex(), 0);
    EXPECT_EQ(MenuTest::Farbe(s.CButWkzMenu[0]), MenuTest::Gewaehlt);
}

TEST_F(WerkzListe, KopfKlickSortiertNicht)
{
    Container_Werkz& s = Seite();
    s.WkzListeAnzeigen();
    Klick(s.ListMenu->horizontalHeader()->viewport(), QPoint(100, 10));
    for (int i = 0; i <= 50; ++i)
        ASSERT_EQ(s.ListWkz->item(i, 0)->text(), QString::number(i));
}

TEST_F(WerkzListe, SeiteBleibtAnIhremPlatzUndHatKeineErsatzbeschriftungen)
{
    Container_Werkz& s = Seite();
    EXPECT_EQ(s.size(), QSize(710, 540));
    EXPECT_EQ(s.ListWkz->geometry(), QRect(88, 30, 275, 334));
    EXPECT_EQ(s.ListFarbe->geometry().top(), s.ListWkz->geometry().top());
    // Strip column 3 begins at the tool list's left edge.
    const int kopf3 = s.ListMenu->horizontalHeader()->mapTo(&s, QPoint(s.ListMenu->columnViewportPosition(3), 0)).x();
    EXPECT_EQ(kopf3, s.ListWkz->viewport()->mapTo(&s, QPoint(0, 0)).x());
    EXPECT_LT(s.CanvFarbTab->geometry().bottom(), 0) << "the colour table waits above the page";
    for (auto* l : s.findChildren<QLabel*>())
        EXPECT_FALSE(l->text() == QStringLiteral("Autom") || l->text() == QStringLiteral("Übern") ||
                     l->text() == QStringLiteral("WkzWechPos"));
}

// ---- colour list and colour table ----

class WerkzFarbe : public WerkzFixture {};

TEST_F(WerkzFarbe, FarbzelleOeffnetDieTabelleNurNachEinemFraeser)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(0);
    // Tool 0 chosen: the press on cutter 2's colour cell chooses it only.
    FarbListeKlick(10, 2 * 22 + 5);
    EXPECT_EQ(Gewaehlt(), 2);
    EXPECT_LT(s.CanvFarbTab->geometry().bottom(), 0);
    // Second press: the table opens under the row.
    FarbListeKlick(10, 2 * 22 + 5);
    EXPECT_TRUE(s.CanvFarbTab->isVisible());
    EXPECT_EQ(s.CanvFarbTab->pos(), QPoint(5 + 33, 30 + 22 * 2 + 22));
    // Escape hides it without a change.
    Taste(s.CanvFarbTab, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(s.CanvFarbTab->isVisible());
    EXPECT_EQ(s.CanvFarbTab->y(), -1000);
    EXPECT_EQ(ModContCls::ClsWkz[2]->Farbe, 2);
}

TEST_F(WerkzFarbe, ZellenDerTabelleWaehlenIhreFarbnummer)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(4);
    struct Fall {
        QPoint p;
        int farbe; // -1: nothing picked
    };
    for (const Fall& f : {Fall{{6, 6}, 0}, Fall{{5 + 25 * 12 + 3, 30 + 3}, 25}, Fall{{5 + 25 * 9 + 3, 8}, 19},
                          Fall{{5 + 25 * 10 + 3, 8}, 18}, Fall{{5 + 25 * 4 + 1, 31}, 20}, Fall{{2, 10}, -1},
                          Fall{{331, 10}, -1}, Fall{{100, 57}, -1}}) {
        ModContCls::ClsWkz[4]->Farbe = 7;
        s.CanvFarbTab->setVisible(true);
        s.CanvFarbTab_MouseUp(f.p.x(), f.p.y());
        EXPECT_EQ(ModContCls::ClsWkz[4]->Farbe, f.farbe < 0 ? 7 : f.farbe) << f.p.x() << "," << f.p.y();
        EXPECT_EQ(s.CanvFarbTab->isVisible(), f.farbe < 0);
    }
}

TEST_F(WerkzFarbe, FarbwechselMarkiertProjektNurFuerVerwendeteWerkzeuge)
{
    Container_Werkz& s = Seite();
    for (bool verwendet : {false, true}) {
        s.WkzAuswahl(4);
        ModContCls::ClsWkz[4]->Verwendet = verwendet;
        ModDiverses::WkzGeandert = false;
        ModDiverses::PrjGeandert = false;
        s.CanvFarbTab_MouseUp(6, 6);
        EXPECT_TRUE(ModDiverses::WkzGeandert);
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), verwendet);
    }
}

TEST_F(WerkzFarbe, SchlossSchaltetDasWerkzeugDerGezeigtenZeile)
{
    Container_Werkz& s = Seite();
    s.WkzListeAnzeigen();
    s.ListWkz->verticalScrollBar()->setValue(7);
    ASSERT_EQ(s.ListWkz->verticalScrollBar()->value(), 7);
    ModDiverses::WkzGeandert = false;
    FarbListeKlick(65, 5);
    EXPECT_EQ(Gewaehlt(), 7);
    EXPECT_TRUE(ModContCls::ClsWkz[7]->Verriegelt);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    FarbListeKlick(65, 5);
    EXPECT_FALSE(ModContCls::ClsWkz[7]->Verriegelt);

    // Tool 0 has no lock.
    s.ListWkz->verticalScrollBar()->setValue(0);
    FarbListeKlick(65, 5);
    EXPECT_EQ(Gewaehlt(), 0);
    EXPECT_FALSE(ModContCls::ClsWkz[0]->Verriegelt);
}

TEST_F(WerkzFarbe, FarblisteFolgtDemBildlaufDerWerkzeugliste)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(3);
    EXPECT_TRUE(s.TimerListWkz->isActive());
    s.ListWkz->verticalScrollBar()->setValue(12);
    s.TimerListWkz_Action();
    EXPECT_EQ(s.ListFarbe->verticalScrollBar()->value(), 12);
    // A press below the last row picks nothing.
    s.ListWkz->verticalScrollBar()->setValue(s.ListWkz->verticalScrollBar()->maximum());
    s.TimerListWkz_Action();
    EXPECT_FALSE(s.ListFarbe_MouseDown(10, 22 * 40));
}

TEST_F(WerkzFarbe, FarbzelleZeigtDieWerkzeugfarbeUndTypNullInFarbe25)
{
    Container_Werkz& s = Seite();
    s.WkzListeAnzeigen();
    s.ListWkz->verticalScrollBar()->setValue(0);
    s.TimerListWkz_Action();
    ModContCls::ClsWkz[0]->Farbe = 3;
    const QImage bild = s.ListFarbe->viewport()->grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(15, 11)), ModZeich::FarbTab[25]);
    EXPECT_EQ(QColor(bild.pixel(15, 22 + 11)), ModZeich::FarbTab[1]);
    EXPECT_EQ(QColor(bild.pixel(15, 44 + 11)), ModZeich::FarbTab[2]);
}

}

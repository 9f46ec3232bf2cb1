// The graphic editor page: choosing tools by icon clicks, captions, help
// drops, the help-line lists and what the page serves to others.
#include "GrafikUmgebung.h"

#include "app/Container_PfadMenu.h"
#include "core/HilfeDrop.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace GrafikTest;

namespace {

class Seite : public GrafikFixture {
protected:
    Container_Grafik& S() { return *mSeite; }
    void IconKlick(int i) { Klick(S().CIcoGrafik[size_t(i)]); }
    int32_t Markiert() const
    {
        int32_t m = -1;
        for (int i = 0; i < 8; ++i)
            if (mSeite->IcoGrafik[size_t(i)]->Mark() == 1) {
                EXPECT_EQ(m, -1) << "two icons marked";
                m = i;
            }
        return m;
    }
    // Types a text into cell (r, 0) of list k through its editor and commits
    // it with Return.
    void Eingabe(int k, int r, const QString& text)
    {
        auto* l = S().ListHilfLin[size_t(k)];
        S().ListHilfLin_CellPressed(k, r);
        auto* ed = qobject_cast<QLineEdit*>(l->indexWidget(l->model()->index(r, 0)));
        ASSERT_NE(ed, nullptr);
        ed->setText(text);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(ed, &e);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(l->indexWidget(l->model()->index(r, 0)), nullptr);
    }
    QString Zelle(int k, int r) const { return mSeite->ListHilfLin[size_t(k)]->item(r, 0)->text(); }
};

}

TEST_F(Seite, IconClicksChooseAndSwitchOffTools)
{
    struct Schritt {
        int icon;
        int32_t mark;
        int64_t modus;
    };
    const Schritt schritte[] = {
        {3, 3, 5}, {3, -1, 0}, {3, 3, 5}, {1, 1, 3}, {6, 6, 10}, {7, 7, 11},
        {0, 0, 2}, {2, 2, 4},  {4, 4, 6}, {5, 5, 7}, {5, -1, 0},
    };
    for (const auto& s : schritte) {
        IconKlick(s.icon);
        EXPECT_EQ(Markiert(), s.mark) << s.icon;
        EXPECT_EQ(S().IdxGrafik(), s.mark);
        EXPECT_EQ(ModDiverses::ZeichFkt, s.modus) << s.icon;
    }
}

TEST_F(Seite, MarkedIconWithItsToolOffChoosesTheToolAgain)
{
    IconKlick(3);
    // The edit sub-menu shows the page again with the mode switched off; the
    // mark stays.
    ModDiverses::ZeichFkt = 0;
    IconKlick(3);
    EXPECT_EQ(Markiert(), 3);
    EXPECT_EQ(ModDiverses::ZeichFkt, 5);
}

TEST_F(Seite, PathSubMenuButtonUnmarksAndSwitchesTheToolOff)
{
    Container_PfadMenu menu;
    IconKlick(1);
    ASSERT_EQ(ModDiverses::ZeichFkt, 3);
    menu.CButPfadMenu_MouseUp(2);
    EXPECT_EQ(Markiert(), -1);
    EXPECT_EQ(S().IdxGrafik(), -1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    // The marking alone never touches the mode.
    ModDiverses::ZeichFkt = 7;
    Kavel::Seiten::Hooks.Pfad.IndexButGrafik(4);
    EXPECT_EQ(Markiert(), 4);
    EXPECT_EQ(ModDiverses::ZeichFkt, 7);
}

TEST_F(Seite, CaptionsInBothLanguages)
{
    const QStringList deutsch = {"Zeichne Linie", "Verbinde Linien", "Schiebe Punkt",
                                 "Schiebe Pfad",  "Lösche Punkt",    "Lösche Pfad"};
    const QStringList englisch = {"Drawing Line", "Connect Lines", "Move point",
                                  "Move   path",  "Delete point",  "Delete   path"};
    for (int spr = 0; spr < 2; ++spr) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::Hooks.Pfad.GrafikSprache();
        const auto& erwartet = spr == 0 ? deutsch : englisch;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(S().LabCap[size_t(i)]->text(), erwartet[i]);
        EXPECT_EQ(S().GrpGrafik->title(), spr == 0 ? "Grafik" : "Graphic");
        EXPECT_EQ(S().GrpHilfsLinie->title(), spr == 0 ? "Hilfslinien" : "Guidelines");
        // The list headers are the same in both languages.
        EXPECT_EQ(S().ListHilfLin[0]->horizontalHeaderItem(0)->text(), "Hor. Y");
        EXPECT_EQ(S().ListHilfLin[1]->horizontalHeaderItem(0)->text(), "Vert. X");
    }
    Kavel::Seiten::Hooks.Pfad.GrafikButGruppeWahlCap(QStringLiteral("Gruppe 3"));
    EXPECT_EQ(S().ButGruppeWahl->Caption(), "Gruppe 3");
}

TEST_F(Seite, HelpCodesOnTheSixContourIconsOnly)
{
    for (int i = 0; i < 8; ++i) {
        const auto code = ModDiverses::HilfeCode(S().CIcoGrafik[size_t(i)]);
        if (i < 6) {
            ASSERT_TRUE(code.has_value()) << i;
            EXPECT_EQ(*code, 8 + i);
        } else {
            EXPECT_FALSE(code.has_value()) << i;
        }
    }
    for (auto* l : S().ListHilfLin)
        EXPECT_FALSE(ModDiverses::HilfeCode(l).has_value());
}

TEST_F(Seite, ListEditsStoreClampedHelpLines)
{
    struct Fall {
        int liste, zeile;
        int32_t vorher;
        const char* text;
        int32_t gespeichert;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {0, 2, -1, "25", 25000, "25.00"},     {0, 2, -1, "250", 30000, "30.00"},
        {1, 0, -1, "250", 60000, "60.00"},    {0, 4, -1, "+10", 10000, "10.00"},
        {0, 1, 20000, "-5", 15000, "15.00"},  {1, 3, -1, "-5", 0, ".00"},
        {0, 0, 12500, "", -1, ""},            {1, 1, 5000, "7.255", 7255, "7.255"},
        {0, 3, 20000, "20", 20000, "20.00"},
    };
    for (const auto& f : faelle) {
        Prj().HilfLin[size_t(f.liste)][size_t(f.zeile)] = f.vorher;
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        Eingabe(f.liste, f.zeile, QString::fromLatin1(f.text));
        EXPECT_EQ(Prj().HilfLin[size_t(f.liste)][size_t(f.zeile)], f.gespeichert) << f.text;
        EXPECT_EQ(Zelle(f.liste, f.zeile), QString::fromLatin1(f.gezeigt)) << f.text;
        // A commit marks the project when it changed a line, and only then.
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.gespeichert != f.vorher) << f.text;
    }
}

TEST_F(Seite, ListsNeitherSortNorSelectNorEditBelowTheFifthRow)
{
    auto* l = S().ListHilfLin[0];
    Prj().HilfLin[0] = {30000, 10000, -1, 20000, -1};
    S().DatenAnzeigen();
    S().ListHilfLin_CellPressed(0, 5);
    EXPECT_EQ(l->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(l->rowCount(), 5);
    Klick(l->horizontalHeader()->viewport());
    EXPECT_EQ(Zelle(0, 0), "30.00");
    EXPECT_EQ(Zelle(0, 1), "10.00");
    Klick(l->viewport(), l->visualItemRect(l->item(1, 0)).center());
    EXPECT_TRUE(l->selectedItems().isEmpty());
    EXPECT_TRUE(l->selectionModel()->selectedIndexes().isEmpty());
    // The press on a row opened its editor.
    EXPECT_NE(l->indexWidget(l->model()->index(1, 0)), nullptr);
}

TEST_F(Seite, ProjectDisplayRefillsTheListsUntilThePageGoes)
{
    Prj().HilfLin = {{{12500, -1, -1, -1, 0}, {-1, 45670, -1, -1, -1}}};
    Prj().DatenAnzeigen();
    EXPECT_EQ(Zelle(0, 0), "12.50");
    EXPECT_EQ(Zelle(0, 1), "");
    EXPECT_EQ(Zelle(0, 4), ModEingabe::Fmt2(0));
    EXPECT_EQ(Zelle(1, 1), "45.67");
    const auto vorher = ModClass::PrjSeiten.ProjektAnzeigen.Anzahl();
    mSeite.reset();
    EXPECT_EQ(ModClass::PrjSeiten.ProjektAnzeigen.Anzahl(), vorher - 1);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Pfad.IndexButGrafik);
    EXPECT_FALSE(GrafikWkz::Seite.HilfLinAnzeigen);
    EXPECT_FALSE(mZeich->FktZeichneLinie);
    EXPECT_FALSE(mZeich->FktHilfsLinie);
    Prj().DatenAnzeigen();
}

TEST_F(Seite, PageFillsTheToolSlotsOfTheDrawingView)
{
    for (const auto* f : {&mZeich->FktZeichneLinie, &mZeich->FktVerbinden, &mZeich->FktSchiebeEndpunkt,
                          &mZeich->FktSchiebePfad, &mZeich->FktLoescheEndpunkt, &mZeich->FktLoeschePfad,
                          &mZeich->FktHilfsLinie})
        EXPECT_TRUE(bool(*f));
}

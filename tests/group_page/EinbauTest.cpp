// The group and project pages in the started main window: the group page as
// panel 2 of the edit page with its drag tool on the edit view, the project
// page's zero-point block reached by the selector.
#include "menus/MenuUmgebung.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "core/DateiDialog.h"
#include "machine/ClassMaschine.h"
#include "model/ClassWkz.h"
#include "model/PfadTestHilfe.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/LtzListe.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "view/Container_Zeich.h"

#include <QApplication>
#include <functional>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace MenuTest;

namespace {

class GruppeEinbau : public MenuFixture {};

TEST_F(GruppeEinbau, PanelTwoOfTheEditPageWithItsDragTool)
{
    Container_Menu& m = MitProjektdatei();
    auto* seite = ModContCls::ContGruppe;
    ASSERT_TRUE(seite);
    auto* bearb = ModContCls::ContBearb;
    EXPECT_EQ(seite->parentWidget(), bearb->PageBearb->widget(2));
    EXPECT_EQ(seite->pos(), QPoint(0, 0));
    EXPECT_TRUE(ModContCls::ContZeich->FktSchiebeGruppe);

    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto g = prj->AddGruppe();
    g->GrpName = QStringLiteral("Deckel");
    g->GrpPos = {12000, 8000};
    prj->WkzBereichErmitteln();
    ASSERT_EQ(seite->ListGruppe->count(), 2);
    EXPECT_EQ(seite->ListGruppe->item(1)->text(), "Deckel");

    // The edit sub-menu shows the page with the current group and the drag
    // tool on.
    m.setIndexButMenu(1);
    ModContCls::CAktGrp = g;
    bearb->setIndexBearbMenu(2);
    EXPECT_EQ(bearb->PageBearb->currentIndex(), 2);
    EXPECT_EQ(ModDiverses::ZeichFkt, 27);
    EXPECT_EQ(seite->TextGrpName->text(), "Deckel");
    EXPECT_EQ(seite->TextGrpPos[0]->text(), "12.00");
    EXPECT_EQ(seite->ListGruppe->currentRow(), 1);

    // The change of language captions both pages.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(seite->Grp[1]->title(), "Groups");
    EXPECT_EQ(ModContCls::ContProjekt->GrpPrj[2]->title(), "Origin");
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    Kavel::Seiten::SpracheEinstellen();
    EXPECT_EQ(seite->Grp[1]->title(), "Gruppen");
}

TEST_F(GruppeEinbau, TheSelectorReachesTheProjectPage)
{
    MitProjektdatei();
    auto* projekt = ModContCls::ContProjekt;
    ASSERT_TRUE(projekt);
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    prj->NullpMatNutz = 1;
    prj->NullpunktTyp = 0;
    prj->DatenAnzeigen();
    // Top right cell: the upper right corner of the project.
    ModZeich::CanvNullpMausUp(50, 10);
    EXPECT_EQ(prj->NullpunktTyp, 8);
    EXPECT_EQ(projekt->TextNullpPos[0]->text(), ModEingabe::Fmt2(prj->GroesseX()));
    EXPECT_EQ(projekt->TextNullpPos[1]->text(), ModEingabe::Fmt2(prj->GroesseY()));
}


// What the window shows of the open project.
struct Anzeige {
    QStringList Gruppen;   // rows of the group list
    int Zeile = -1;        // the row selected
    QString Name, PosX, PosY;
    QString Zaehler;       // the path counter
    int32_t AktGrp = -1, AktPfad = -1;
    bool operator==(const Anzeige&) const = default;
};

void PrintTo(const Anzeige& a, std::ostream* os)
{
    *os << a.Gruppen.join(u',').toStdString() << " row " << a.Zeile << " " << a.Name.toStdString() << " ("
        << a.PosX.toStdString() << ", " << a.PosY.toStdString() << ") [" << a.Zaehler.toStdString() << "] group "
        << a.AktGrp << " path " << a.AktPfad;
}

// "Zurück" after a merge: the project taken back is shown as the opened
// project was, on every display of the window: the group list, the path
// counter, the group selected and its fields; a position typed then moves
// the group the page shows, in the project that is open.
class GruppeZurueck : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        ModDiverses::DateiDialogAntwort = [this](const ModDiverses::DateiDialog&) { return mDateien; };
    }
    void TearDown() override
    {
        ModDiverses::DateiDialogAntwort = nullptr;
        MenuFixture::TearDown();
    }

    // A project file of 200 x 100 mm whose groups (group 0 first) hold the
    // given number of paths of tool 1, each group at its own place.
    void ProjektSchreiben(const QString& datei, const QStringList& gruppen, const std::vector<int>& pfade,
                          int32_t hoehe = 0)
    {
        const auto alt = ModContCls::CPrj;
        auto prj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = prj;
        prj->SetGroesseX(200000);
        prj->SetGroesseY(100000);
        prj->GroesseZ = hoehe;
        for (int g = 0; g < gruppen.size(); ++g) {
            auto grp = g == 0 ? prj->ClsGrp.front() : prj->AddGruppe();
            grp->GrpName = gruppen[g];
            grp->GrpPos = {10000 + 40000 * g, 10000};
            for (int i = 0; i < pfade[size_t(g)]; ++i) {
                const int32_t x = 10000 + 40000 * g, y = 10000 + 15000 * i;
                PfadTest::ProjektPfad(*prj, g, 1, {{x, y}, {x + 20000, y}, {x + 20000, y + 10000}}, 0);
            }
        }
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei)) << datei.toStdString();
        ModDiverses::FilePrj.clear();
        ModContCls::CPrj = alt;
    }

    Anzeige Gezeigt() const
    {
        Anzeige a;
        const auto* s = ModContCls::ContGruppe;
        for (int i = 0; i < s->ListGruppe->count(); ++i)
            a.Gruppen << s->ListGruppe->item(i)->text();
        a.Zeile = s->ListGruppe->currentRow();
        a.Name = s->TextGrpName->text();
        a.PosX = s->TextGrpPos[0]->text();
        a.PosY = s->TextGrpPos[1]->text();
        a.Zaehler = mFenster->LabPfadNr->isVisibleTo(mFenster.get()) ? mFenster->LabPfadNr->text() : QString();
        // The current objects, found in the open project (-1 when they are
        // not its own).
        const auto prj = ModContCls::CPrj;
        for (int32_t i = 0; prj && i <= prj->LastGrp(); ++i)
            if (prj->ClsGrp[size_t(i)] == ModContCls::CAktGrp)
                a.AktGrp = i;
        for (int32_t i = 0; prj && i <= prj->LastPfad(); ++i)
            if (prj->ClsPfad[size_t(i)] == ModContCls::CAktPfad)
                a.AktPfad = i;
        return a;
    }

    QString PrjOrdner() const { return mWurzel + QStringLiteral("/PRJ/"); }

    // The window started with "Teil" (groups Teil and Deckel, 4 paths) and
    // "Zukauf" (Zukauf and Griff, 4 paths) in the project folder, all of
    // tool 1, a cutter of 1 mm set up further by `werkzeug`, at the height
    // given; "Teil" listed, the menu enabled.
    Container_Menu& ZweiProjekte(int32_t hoehe = 0, const std::function<void(ModClass::ClassWkz&)>& werkzeug = {})
    {
        Container_Menu& m = MenuStarten();
        auto& wkz = *ModContCls::ClsWkz[1];
        wkz.SetWkzTyp(1);
        wkz.Radius = 500;
        if (werkzeug)
            werkzeug(wkz);
        ProjektSchreiben(PrjOrdner() + QStringLiteral("Teil.Kavel"), {"Teil", "Deckel"}, {1, 3}, hoehe);
        ProjektSchreiben(PrjOrdner() + QStringLiteral("Zukauf.Kavel"), {"Zukauf", "Griff"}, {2, 2}, hoehe);
        ModDiverses::LtzDatei = {{PrjOrdner(), QStringLiteral("Teil")}};
        ModDiverses::LtzDateiIdx = 0;
        ModContCls::ContDatei->LtzListeAnzeigen();
        m.setHauptMenuEnable(true);
        return m;
    }

    // A click on the recent list's first row opens its project.
    static void ErsteZeileOeffnen()
    {
        auto* liste = ModContCls::ContDatei->ListLtzDatei;
        Klick(liste->viewport(), liste->visualRect(liste->model()->index(0, 1)).center());
    }

    // The user clicks into the field, types the keys over what it holds and
    // Return.
    void Eintippen(QLineEdit* feld, std::initializer_list<std::pair<Qt::Key, const char*>> tasten)
    {
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        feld->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(feld->hasFocus());
        feld->selectAll();
        for (const auto& [taste, text] : tasten)
            ::ShellTest::Taste(taste, QString::fromLatin1(text));
        ::ShellTest::Taste(Qt::Key_Return, QStringLiteral("\r"));
    }

    void Gruppenseite()
    {
        Klick(ModContCls::ContMenu->CButMenu[1]);
        Klick(ModContCls::ContBearb->CButBearbMenu[2]);
        ASSERT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 2);
    }

    QStringList mDateien;
};

TEST_F(GruppeZurueck, BackAfterAMergeShowsTheProjectAsOpeningItDoes)
{
    ZweiProjekte();
    const QString prjOrdner = PrjOrdner();

    // Opened from the recent list, then the group page.
    ErsteZeileOeffnen();
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 3);
    Gruppenseite();
    const Anzeige geoeffnet = Gezeigt();
    ASSERT_EQ(geoeffnet.Gruppen, QStringList({"Teil", "Deckel"}));
    ASSERT_EQ(geoeffnet.Zaehler, QStringLiteral("Pfad    1 / 4"));

    // "Neu" merges the other project as a group, whose row is then chosen.
    mDateien = {prjOrdner + QStringLiteral("Zukauf.Kavel")};
    Klick(ModContCls::ContGruppe->CButGrpNeu);
    const auto gruppe = ModContCls::ContGruppe;
    ASSERT_EQ(gruppe->ListGruppe->count(), 3);
    Klick(gruppe->ListGruppe->viewport(), gruppe->ListGruppe->visualItemRect(gruppe->ListGruppe->item(2)).center());
    ASSERT_EQ(gruppe->TextGrpName->text(), QStringLiteral("Zukauf"));
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 7);

    // "Zurück": the project before the merge, shown as opening it showed it.
    ASSERT_TRUE(mFenster->ButZurueck->Enabled());
    Klick(mFenster->CButZurueck);
    ASSERT_EQ(ModContCls::CPrj->LastGrp(), 1);
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 3);
    EXPECT_EQ(ModContCls::ContBearb->IndexBearbMenu(), 0) << "the menus start at their first entry, as after opening";
    Klick(ModContCls::ContBearb->CButBearbMenu[2]);
    EXPECT_EQ(Gezeigt(), geoeffnet);

    // A position typed now moves the group the page shows, in the open
    // project, and nothing else.
    const auto prj = ModContCls::CPrj;
    const QString name = gruppe->TextGrpName->text();
    std::vector<int32_t> vorher;
    for (const auto& p : prj->ClsPfad)
        vorher.push_back(p->CVec[0]->X);
    Eintippen(gruppe->TextGrpPos[0], {{Qt::Key_5, "5"}, {Qt::Key_0, "0"}});
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    int32_t bewegt = -1;
    for (int32_t i = 0; i <= prj->LastGrp(); ++i)
        if (prj->ClsGrp[size_t(i)]->GrpName == name)
            bewegt = i;
    ASSERT_GE(bewegt, 0) << name.toStdString() << " is no group of the open project";
    const int32_t dx = 50000 - (10000 + 40000 * bewegt);
    EXPECT_EQ(prj->ClsGrp[size_t(bewegt)]->GrpPos.x, 50000);
    for (size_t i = 0; i < prj->ClsPfad.size(); ++i)
        EXPECT_EQ(prj->ClsPfad[i]->CVec[0]->X, vorher[i] + (prj->ClsPfad[i]->GrpNr == bewegt ? dx : 0)) << "path " << i;
    EXPECT_EQ(gruppe->ListGruppe->currentRow(), bewegt) << "the selection stays on the group moved";
    EXPECT_EQ(gruppe->TextGrpPos[0]->text(), QStringLiteral("50.00"));
}


// One "Zurück" per change the user made: the merge is taken back by one click
// after a finding was followed in between (pages shown and left, the project
// saved on the way), and a change made after that is taken back by the next,
// to the project as the first click left it. Then there is nothing more to
// take back, and the button says so.
TEST_F(GruppeZurueck, OneBackPerChangeAlsoAfterAnUndo)
{
    Container_Menu& m = ZweiProjekte(10000);
    const QString prjOrdner = PrjOrdner();
    ErsteZeileOeffnen();
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 3);
    EXPECT_FALSE(mFenster->ButZurueck->Enabled()) << "nothing changed yet";
    Gruppenseite();
    mDateien = {prjOrdner + QStringLiteral("Zukauf.Kavel")};
    Klick(ModContCls::ContGruppe->CButGrpNeu);
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 7);

    // A finding followed: the pages it leads to and leaves save the project.
    ModClass::PrjTesten();
    ASSERT_TRUE(mFenster->ButFehler->Enabled());
    mWahl = [](const ModDiverses::PopupMenu& p) -> const ModDiverses::PopupEintrag* {
        for (const auto& e : p.Eintraege)
            if (e.Waehlbar())
                return &e;
        return nullptr;
    };
    Klick(mFenster->CButFehler);
    mWahl = nullptr;
    ASSERT_FALSE(mPopups.empty()) << "no finding listed";
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 7);

    ASSERT_TRUE(mFenster->ButZurueck->Enabled());
    Klick(mFenster->CButZurueck);
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), 3) << "one click takes the merge back";
    EXPECT_EQ(ModContCls::CPrj->GroesseZ, 10000);

    // The height 10 becomes 12 on the project page; the next click takes it
    // back to 10.
    Klick(m.CButMenu[1]);
    Klick(ModContCls::ContBearb->CButBearbMenu[0]);
    ASSERT_TRUE(ModContCls::ContProjekt);
    Eintippen(ModContCls::ContProjekt->TextPrjGroesse[2], {{Qt::Key_1, "1"}, {Qt::Key_2, "2"}});
    ASSERT_EQ(ModContCls::CPrj->GroesseZ, 12000);
    ASSERT_TRUE(mFenster->ButZurueck->Enabled());
    Klick(mFenster->CButZurueck);
    EXPECT_EQ(ModContCls::CPrj->GroesseZ, 10000) << "the change after the undo is taken back";
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), 3);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[2]->text(), QStringLiteral("10.00"));

    // The project as it was opened: nothing more to take back.
    EXPECT_FALSE(mFenster->ButZurueck->Enabled());
    Klick(mFenster->CButZurueck);
    EXPECT_EQ(ModContCls::CPrj->GroesseZ, 10000);
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), 3);
}

// The milling page's job is made from the project it was entered with: while
// it stands, "Zurück" is grey and its click takes nothing back, so a start
// can only mill what the pages show. Off the page it takes the copy back.
TEST_F(GruppeZurueck, BackIsGreyWhileTheMillingPageStands)
{
    Container_Menu& m = ZweiProjekte(20000, [](ModClass::ClassWkz& w) {
        w.DrehzUpm = 18000;
        w.VorgTiefe = 2000;
    });
    const QString prjOrdner = PrjOrdner();
    ASSERT_TRUE(ModContCls::CMas);
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 100000};
    // No board: the milling page is the simulation of the job.
    ModDiverses::Demo = true;
    struct DemoAus {
        ~DemoAus() { ModDiverses::Demo = false; }
    } demoAus;

    ErsteZeileOeffnen();
    Gruppenseite();
    mDateien = {prjOrdner + QStringLiteral("Zukauf.Kavel")};
    Klick(ModContCls::ContGruppe->CButGrpNeu);
    ASSERT_EQ(ModContCls::CPrj->LastPfad(), 7);

    Klick(m.CButMenu[3]);
    ASSERT_EQ(m.IndexButMenu(), 3) << "the milling page; findings: "
                                   << ModEingabe::Fehler.join(u'|').toStdString();
    const auto gefraest = ModContCls::CPrj;
    EXPECT_FALSE(mFenster->ButZurueck->Enabled());
    Klick(mFenster->CButZurueck);
    EXPECT_EQ(ModContCls::CPrj.get(), gefraest.get()) << "the project the page's job was made from stays";
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), 7);

    // Off the milling page the copies are there to take back again, down to
    // the one before the merge (the newest copy is the project as it was
    // saved on leaving the edit page, the merge included).
    Klick(m.CButMenu[1]);
    ASSERT_EQ(m.IndexButMenu(), 1);
    for (int i = 0; i < 3 && ModContCls::CPrj->LastPfad() != 3; ++i) {
        ASSERT_TRUE(mFenster->ButZurueck->Enabled());
        Klick(mFenster->CButZurueck);
    }
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), 3);
}

}

// A first start in an empty program folder, as a new user meets it: import a
// drawing, go to the tool page, and the main menu must offer what a start
// with that project in the recent list offers.
#include "ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "model/ClassPrj.h"
#include "pages/file/ModImport.h"
#include "pages/nesting/Container_Nutzen.h"

#include <QDir>
#include <QStackedWidget>
#include <array>

using namespace ShellTest;

namespace {

class ErstStartTest : public ShellTest::ShellTest {
protected:
    // The enabled state of the menus File to Machine and whether the menu
    // as a whole is enabled.
    struct Menu {
        std::array<bool, 6> Knopf{};
        bool Gesamt = false;
        bool operator==(const Menu&) const = default;
    };
    static Menu MenuStand()
    {
        Menu m;
        auto* bar = ModContCls::ContMenu;
        for (size_t i = 0; i < m.Knopf.size(); ++i)
            m.Knopf[i] = bar->ButMenu[i]->Enabled();
        m.Gesamt = bar->HauptMenuEnable();
        return m;
    }
    static std::string Text(const Menu& m)
    {
        std::string s;
        for (bool b : m.Knopf)
            s += b ? '1' : '0';
        return s + (m.Gesamt ? " enabled" : " disabled");
    }
    // One closed square in a drawing of one colour.
    QString Zeichnung() const
    {
        return TestHilfe::QuadratDxfSchreiben(mTmp.path() + QStringLiteral("/quadrat.dxf"));
    }
};

TEST_F(ErstStartTest, FirstImportOpensTheMenuAsAStartWithAProjectDoes)
{
    struct Fall {
        const char* name;
        bool verbindungstest; // a board's connection test ran before the import
    };
    for (const Fall f : {Fall{"no board", false}, Fall{"after a connection test", true}}) {
        SCOPED_TRACE(f.name);
        QDir(mProg).removeRecursively();
        QDir(mWurzel + QStringLiteral("/PRJ")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(mProg));
        ModulZustandZuruecksetzen();

        // First start: nothing in the recent list, only File can be used.
        Starten();
        auto* bar = ModContCls::ContMenu;
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->ButMenu[0]->Enabled()) << "File is grey at a first start";
        for (size_t i = 1; i <= 5; ++i)
            EXPECT_FALSE(bar->ButMenu[i]->Enabled()) << "menu " << i << " without a project";
        if (f.verbindungstest)
            bar->setHauptMenuEnable(true); // every connection test ends so

        ASSERT_TRUE(ModImport::DateiImportieren(Zeichnung()));
        ASSERT_FALSE(ModDiverses::AktName().isEmpty());
        bar->setIndexButMenu(4);
        const Menu nachImport = MenuStand();
        EXPECT_TRUE(nachImport.Knopf[0]) << "File stays grey after the import";
        EXPECT_TRUE(nachImport.Knopf[5]) << "Machine stays grey after the import";

        // The same project at a normal start, on the same page.
        ModDiverses::AllesSpeichern(true);
        mFenster.reset();
        ModulZustandZuruecksetzen();
        Starten();
        ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
        ModContCls::ContMenu->setIndexButMenu(4);
        const Menu normal = MenuStand();
        EXPECT_EQ(nachImport, normal) << Text(nachImport) << " after the first import, " << Text(normal)
                                      << " after a start with the project";
        mFenster.reset();
    }
}

TEST_F(ErstStartTest, WithoutAProjectTheErrorListStaysEmpty)
{
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(ModDiverses::LtzDatei.empty());
    // The stand-in project has no height; with no project there is nothing
    // to check.
    ASSERT_TRUE(ModContCls::CPrj);
    ModContCls::CPrj->TesteProjekt();
    EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(k.ButFehler->Enabled());

    // With a project the same finding is listed.
    ASSERT_TRUE(ModImport::DateiImportieren(Zeichnung()));
    ModContCls::CPrj->GroesseZ = 0;
    ModContCls::CPrj->TesteProjekt();
    EXPECT_TRUE(ModEingabe::Fehler.join(u'|').contains(QStringLiteral("Keine Projekt-Höhe !")));
    EXPECT_TRUE(k.ButFehler->Enabled());
}

TEST_F(ErstStartTest, NestingPageFillsThePanelWhateverHappenedWhileItWasHidden)
{
    // The window grows (is maximised) while another page is shown: the
    // nesting page, first opened afterwards, fills the page panel.
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(ModImport::DateiImportieren(Zeichnung()));
    ModContCls::ContMenu->setIndexButMenu(0);
    k.show();
    k.resize(1500, 950);
    QCoreApplication::processEvents();
    ModContCls::ContMenu->setIndexButMenu(2);
    QCoreApplication::processEvents();
    auto* n = ModContCls::ContNutzen;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->height(), k.PageMenu->height());
    EXPECT_GE(n->width(), k.PageMenu->width() - 5);
    EXPECT_GT(n->height(), 500) << "the layout panel is cut";
    EXPECT_EQ(n->CanvGesMat->height(), n->height());
}

}

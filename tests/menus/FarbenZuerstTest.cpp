// A drawing just imported: its colours wait to be taken over to tools. While
// they do, every way onto the edit page (the menu, a finding of the error
// list) leaves the user on the colour table, the other entries grey; once the
// colours are taken over, a path left without a tool is a finding, and the
// findings lead to their pages again. With KAVEL_BILDER naming a folder, the
// window is saved there (run under Xvfb for a look by eye).
#include "MenuUmgebung.h"

#include "app/KavelSeiten.h"
#include "core/CfgSeiten.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassWkz.h"
#include "pages/file/Container_Import.h"
#include "pages/file/ModImport.h"
#include "pages/tools/Container_Werkz.h"

#include <QLabel>
#include <QTableWidget>

using namespace MenuTest;

namespace {

class FarbenZuerst : public MenuFixture {
protected:
    // Two closed squares of 40 mm side, the first in colour 1, the second in
    // colour 2; the import's table gives colour 1 tool 3 and colour 2 none.
    QString Zeichnung() const { return QuadrateDxf(mTmp.path() + QStringLiteral("/zwei.dxf"), {1, 2}); }

    // The entries of the error list, as its pop-up shows them.
    static QStringList Liste()
    {
        QStringList l;
        for (const QString& e : ModEingabe::FehlerUndHinweise())
            l << e.section(u'\t', 1);
        return l;
    }

    // The finding of this text is chosen in the error button's pop-up.
    void FundFolgen(Kavel::Kavel& k, const QString& text)
    {
        WaehleText(text);
        Klick(k.CButFehler);
        mWahl = nullptr;
        AllesMalen();
    }

    bool FarbenMeldung() const
    {
        return mMeldungen.join(u'|').contains(QStringLiteral("Importierte Farben wurden noch nicht"));
    }
};

TEST_F(FarbenZuerst, AFindingLeavesTheUserOnTheColourTableUntilTheColoursAreTakenOver)
{
    Container_Menu& m = MenuStarten();
    Kavel::Kavel& k = *mFenster;
    k.resize(1280, 800);
    k.show();
    AllesMalen();
    ModDiverses::SekImport.Tabelle = {{1, 1, 3}};
    ASSERT_TRUE(ModContCls::CMas);
    ModContCls::CMas->VerfahrWegMax = {1000000, 1000000, 200000};
    ModContCls::ClsWkz[3]->SetWkzTyp(1);
    ModContCls::ClsWkz[3]->DrehzUpm = 12000;
    ASSERT_TRUE(ModImport::DateiImportieren(Zeichnung())) << mMeldungen.join(" | ").toStdString();
    auto prj = ModContCls::CPrj;
    ASSERT_EQ(prj->LastPfad(), 1);
    ASSERT_TRUE(prj->FarbenOffen());
    auto* bearb = ModContCls::ContBearb;
    auto* imp = ModContCls::ContImport;
    ASSERT_TRUE(bearb && imp);

    // No project height: the check's first finding leads to the project page.
    prj->GroesseZ = 0;
    ModClass::PrjTesten();
    const QString hoehe = QStringLiteral("Keine Projekt-Höhe !");
    ASSERT_TRUE(Liste().contains(hoehe)) << Liste().join(u'|').toStdString();
    ASSERT_TRUE(k.ButFehler->Enabled());

    // Followed from the file page, and again from the edit page: each time
    // the colour table stays, and says why.
    for (int32_t von : {0, 1}) {
        SCOPED_TRACE(von);
        Klick(m.CButMenu[size_t(von)]);
        AllesMalen();
        mMeldungen.clear();
        FundFolgen(k, hoehe);
        EXPECT_EQ(m.IndexButMenu(), 1);
        EXPECT_EQ(bearb->IndexBearbMenu(), 4) << "the finding left the colour table";
        EXPECT_EQ(bearb->PageBearb->currentIndex(), 4);
        EXPECT_FALSE(bearb->ButBearbMenu[0]->Enabled());
        if (von == 0) {
            EXPECT_TRUE(FarbenMeldung()) << mMeldungen.join(u'|').toStdString();
        }
    }
    FensterBild(k, "farben_nach_fund");

    // With a height, the path without a tool is the finding: it leads to the
    // path data page, which waits for the colours too; the drawing still
    // picks colours, not paths.
    prj->GroesseZ = 10000;
    ModClass::PrjTesten();
    ASSERT_TRUE(Liste().contains(QStringLiteral("zwei : Pfad 1"))) << Liste().join(u'|').toStdString();
    FundFolgen(k, QStringLiteral("zwei : Pfad 1"));
    EXPECT_EQ(bearb->IndexBearbMenu(), 4);
    EXPECT_EQ(ModDiverses::ZeichFkt, 26);

    // The colours taken over: colour 2 gave its square no tool, which is a
    // finding of its own, leading to that path.
    Klick(imp->CButUebernehmen);
    AllesMalen();
    EXPECT_FALSE(prj->FarbenOffen());
    EXPECT_EQ(bearb->IndexBearbMenu(), 0);
    EXPECT_EQ(prj->ClsPfad[0]->WkzNr(), 3);
    EXPECT_EQ(prj->ClsPfad[1]->WkzNr(), 0);
    prj->GroesseZ = 10000;
    ModClass::PrjTesten();
    const QStringList liste = Liste();
    EXPECT_TRUE(liste.contains(QStringLiteral("--- Kein Werkzeug ---"))) << liste.join(u'|').toStdString();
    const qsizetype ohne = ModEingabe::Fehler.indexOf(QStringLiteral("H1 B1 P0,G0 P1\tzwei : Pfad 1"));
    EXPECT_GE(ohne, 0) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(ModDiverses::FraesenSeiteErlaubt()) << "a path the run would leave uncut stops milling";

    // Now a finding leads to its page, without a word about colours: the
    // path without a tool onto the path data page.
    Klick(m.CButMenu[0]);
    AllesMalen();
    mMeldungen.clear();
    FundFolgen(k, QStringLiteral("zwei : Pfad 1"));
    EXPECT_EQ(m.IndexButMenu(), 1);
    EXPECT_EQ(bearb->IndexBearbMenu(), 1);
    EXPECT_EQ(ModContCls::CAktPfad, prj->ClsPfad[1]);
    EXPECT_FALSE(FarbenMeldung()) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(bearb->ButBearbMenu[0]->Enabled());

    // The file no longer says that colours are open.
    ModDiverses::AllesSpeichern(true);
    const QStringList datei = TestHilfe::DateiZeilen(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()));
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_TRUE(datei.filter(QStringLiteral("IpF:")).isEmpty()) << datei.filter(QStringLiteral("IpF")).join(u'|').toStdString();
}

}

namespace {

// A colour given its tool through the tool page leaves the colour table the
// edit page's one page: every entry of the edit menu stays grey, and a
// click on one changes nothing, until "Übernehmen" lights them all.
TEST_F(FarbenZuerst, AColourGivenItsToolKeepsTheEditEntriesGreyUntilTheColoursAreTakenOver)
{
    Container_Menu& m = MenuStarten();
    Kavel::Kavel& k = *mFenster;
    k.resize(1280, 800);
    k.show();
    AllesMalen();
    ModDiverses::SekImport.Tabelle = {{1, 1, 3}};
    ModContCls::ClsWkz[4]->SetWkzTyp(1);
    ASSERT_TRUE(ModImport::DateiImportieren(Zeichnung())) << mMeldungen.join(" | ").toStdString();
    auto* bearb = ModContCls::ContBearb;
    auto* imp = ModContCls::ContImport;
    ASSERT_TRUE(bearb && imp && ModContCls::ContWkz);
    const auto grau = [bearb] {
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(bearb->ButBearbMenu[i]->Enabled());
            EXPECT_FALSE(bearb->CButBearbMenu[i]->isEnabled()) << "a grey entry takes no click";
        }
    };
    Klick(m.CButMenu[1]);
    AllesMalen();
    ASSERT_EQ(bearb->IndexBearbMenu(), 4);
    grau();

    // Colour 2's tool cell opens the tool page; tool 4 chosen there and
    // taken over brings the user back to the colour table.
    QTableWidget* liste = imp->ListImpFarbe;
    ASSERT_EQ(liste->item(1, 0)->text(), QStringLiteral("2"));
    Klick(liste->viewport(), liste->visualItemRect(liste->item(1, 1)).center());
    ASSERT_EQ(Kavel::Seiten::HauptMenuIndex(), 4);
    ModContCls::ContWkz->WkzAuswahl(4);
    Klick(ModContCls::ContWkz->CButUebernehmen);
    AllesMalen();
    EXPECT_EQ(ModImport::GetFarbWkz(2), 4);
    EXPECT_EQ(m.IndexButMenu(), 1);
    EXPECT_EQ(bearb->IndexBearbMenu(), 4);
    EXPECT_TRUE(ModContCls::CPrj->FarbenOffen());
    grau();
    for (size_t i = 0; i < 4; ++i) {
        Klick(bearb->CButBearbMenu[i]);
        EXPECT_EQ(bearb->IndexBearbMenu(), 4) << i;
    }
    FensterBild(k, "farbe_mit_werkzeug");

    // Taken over: the edit menu is lit again, on the project page.
    Klick(imp->CButUebernehmen);
    AllesMalen();
    EXPECT_FALSE(ModContCls::CPrj->FarbenOffen());
    EXPECT_EQ(bearb->IndexBearbMenu(), 0);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(bearb->ButBearbMenu[i]->Enabled()) << i;
}

}

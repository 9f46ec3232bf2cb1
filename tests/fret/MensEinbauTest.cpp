// The fret-board page in the started main window: its place on main page 8,
// the board view bound to its canvas, the tool choice through the tool page,
// and a picture of both panels in both languages.
#include "menus/MenuUmgebung.h"

#include "app/Kavel.h"
#include "common/MensZustand.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "machine/ClassMaschine.h"
#include "model/ClassMensur.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"
#include "view/ClassZeich.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTableWidget>

using namespace MenuTest;

namespace {

class MensEinbau : public MenuFixture {
protected:
    void TearDown() override
    {
        MenuFixture::TearDown();
        TestHilfe::MensZuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
    }

    // A project `laenge` long and 60 mm high on a machine of 800 mm travel,
    // and the board's record: the scale, the fret count, borders of 10 mm
    // left and 4 mm at the long edges.
    static ModClass::ClassMensur& Brett(int32_t laenge, int32_t mensur, int32_t buende)
    {
        ModContCls::CMas->VerfahrWegMax[0] = 800000;
        ModContCls::CPrj->SetGroesseX(laenge);
        ModContCls::CPrj->SetGroesseY(60000);
        auto& m = ModMensur::Mens();
        m.Mensur = mensur;
        m.AnzBuende = buende;
        m.RandLinks = 10000;
        m.RandUntenOben = 4000;
        return m;
    }
};

}

TEST_F(MensEinbau, PageEightWithToolChoiceAndPictures)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->parentWidget(), mFenster->PageMenu->widget(8));
    ASSERT_TRUE(ModContCls::CZMR);
    EXPECT_EQ(ModContCls::CZMR->Canvas, seite->CanvBrett);
    ASSERT_TRUE(ModClass::PrjSeiten.MensDatenAnzeigen);

    // Two saws in the table; the board takes the first.
    for (int32_t n : {4, 7}) {
        auto& w = *ModContCls::ClsWkz[size_t(n)];
        w.SetWkzTyp(5);
        w.Radius = 300 + 100 * n;
        w.VorgTiefe = 2500;
    }
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto& m = Brett(500000, 648000, 22);
    m.AufLaenge = 470000;
    m.TrennTiefe = 6000;
    // The group page's special-function choice makes the project a fret
    // board and opens the page.
    ASSERT_TRUE(ModContCls::ContGruppe);
    ModContCls::ContGruppe->SpezialFktWahl(1);
    EXPECT_EQ(prj->HatSpezFkt, 1);
    EXPECT_EQ(seite->WkzNr(), 4);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);

    // The special-function entry opens the page and draws the board.
    menu.setIndexButMenu(0);
    menu.setIndexButMenu(6);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_EQ(seite->PageMensurTyp->currentIndex(), 0);
    EXPECT_EQ(seite->ListMensur->rowCount(), 24);
    EXPECT_FALSE(seite->CanvBrett->backdrop().isNull());

    // The tool button opens the tool page in take-over mode 3; its take-over
    // brings the chosen saw back to the board.
    Klick(seite->CButWkzAuswahl[0]);
    ASSERT_TRUE(ModContCls::ContWkz);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 4);
    EXPECT_EQ(ModContCls::ContWkz->Uebernehmen, 3);
    ModContCls::ContWkz->WkzAuswahl(7);
    Klick(ModContCls::ContWkz->CButUebernehmen);
    EXPECT_EQ(seite->WkzNr(), 7);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_EQ(seite->ButWkzAuswahl[0]->Caption(), ModContCls::ClsWkz[7]->Name() + " ");

    // Pictures of both panels in both languages (only when a folder is named).
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    mFenster->show();
    for (int32_t spez : {1, 2}) {
        prj->HatSpezFkt = spez;
        m.Raster = 25000;
        m.RasterLaenge = 400000;
        for (int32_t spr : {0, 1}) {
            ModContCls::Cfg.Spr = spr;
            ModEingabe::SpracheText();
            seite->SpracheEinstellen();
            seite->DatenAnzeigen();
            QApplication::processEvents();
            const QImage bild = mFenster->grab().toImage();
            ASSERT_FALSE(bild.isNull());
            if (!ordner.isEmpty()) {
                EXPECT_TRUE(
                    bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_%1_%2.png").arg(spez).arg(spr)));
            }
        }
    }
    EXPECT_EQ(seite->LabAnzSchlitze->text(), "17");
}

TEST_F(MensEinbau, ASawTakenOverOnThePageSawsTheBoardAndFitsItsFretCount)
{
    MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    auto* wkz = ModContCls::ContWkz;
    ASSERT_TRUE(seite && wkz && ModContCls::ContWkzDat && ModContCls::ContGruppe);
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    // No saw in the table when the board is made; tool 1 is 1 mm wide,
    // tool 2 is 2 mm wide.
    for (const auto& w : ModContCls::ClsWkz)
        if (w && w->WkzTyp() == 5)
            w->SetWkzTyp(1);
    ModContCls::ClsWkz[1]->Radius = 500;
    ModContCls::ClsWkz[2]->Radius = 1000;
    auto& m = Brett(700000, 650000, 63);
    ModContCls::ContGruppe->SpezialFktWahl(1);
    ASSERT_EQ(seite->WkzNr(), 0);
    ASSERT_EQ(prj->ClsPfad.size(), 1u);

    // The page's tool button opens the tool page; there the row is made a
    // saw and taken over.
    const auto saegeWaehlen = [&](int32_t n) {
        Klick(seite->CButWkzAuswahl[0]);
        ASSERT_EQ(wkz->Uebernehmen, 3);
        wkz->WkzAuswahl(n);
        WaehleTag(5);
        Klick(ModContCls::ContWkzDat->CButWkzTyp);
        ASSERT_EQ(ModContCls::ClsWkz[size_t(n)]->WkzTyp(), 5);
        ModDiverses::PrjGeandert = false;
        Klick(wkz->CButUebernehmen);
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 8);
    };
    // The board's group, its path and the project's tool ranges mill with
    // the saw the board shows.
    const auto mitSaege = [&](int32_t n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(seite->WkzNr(), n);
        EXPECT_EQ(seite->ButWkzAuswahl[0]->Caption(), ModContCls::ClsWkz[size_t(n)]->Name() + " ");
        ASSERT_TRUE(prj->CGrpMens);
        EXPECT_EQ(prj->CGrpMens->WkzNr, n);
        ASSERT_EQ(prj->ClsPfad.size(), 1u);
        EXPECT_EQ(prj->ClsPfad[0]->WkzNr(), n);
        ASSERT_EQ(prj->ClsWkzBereich.size(), 1u);
        ASSERT_TRUE(prj->ClsWkzBereich[0]);
        EXPECT_EQ(prj->ClsWkzBereich[0]->WkzNr, n);
    };
    saegeWaehlen(1);
    mitSaege(1);
    // 63 frets on 650 mm are what a 1 mm saw can saw apart: kept.
    EXPECT_EQ(m.AnzBuende, 63);

    // Saved and opened again: the file gives the saw to the group and the
    // path. A file that names the saw for the board alone (tool 0 for its
    // group and path) opens with the board's saw for all three.
    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    ModDiverses::PrjSpeichern(true);
    const QString datei = mWurzel + QStringLiteral("/PRJ/Teil.Kavel");
    QStringList zeilen = TestHilfe::DateiZeilen(datei);
    for (const char* zeile : {"G0_WNr:1", "P0_WNr:1", "R_WNr:1"})
        EXPECT_TRUE(zeilen.contains(QString::fromLatin1(zeile))) << zeile;
    for (const bool nurBrett : {false, true}) {
        SCOPED_TRACE(nurBrett);
        if (nurBrett) {
            zeilen.replaceInStrings(QStringLiteral("G0_WNr:1"), QStringLiteral("G0_WNr:0"));
            zeilen.replaceInStrings(QStringLiteral("P0_WNr:1"), QStringLiteral("P0_WNr:0"));
            TestHilfe::DateiSchreiben(datei, zeilen.join(u'\n').toUtf8() + '\n');
        }
        ModDiverses::PrjLaden();
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        prj = ModContCls::CPrj;
        ASSERT_EQ(prj->HatSpezFkt, 1);
        mitSaege(1);
        EXPECT_EQ(m.AnzBuende, 63);
    }

    // A saw of 2 mm: the count comes down to what it saws apart, as a typed
    // count would be refused beyond it, and the page shows it.
    saegeWaehlen(2);
    mitSaege(2);
    const int32_t hoechste = m.HoechsteBundZahl();
    ASSERT_LT(hoechste, 63);
    EXPECT_EQ(m.AnzBuende, hoechste);
    EXPECT_EQ(seite->TextAnzBuende->text(), QString::number(hoechste));
    EXPECT_EQ(seite->ListMensur->rowCount(), hoechste + 1);
    for (size_t i = 1; i < m.MensPos.size(); ++i)
        EXPECT_GE(m.MensPos[i].Pos - m.MensPos[i - 1].Pos, 2000) << i;
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    // Back to the 1 mm saw: the count stays as it is now.
    saegeWaehlen(1);
    mitSaege(1);
    EXPECT_EQ(m.AnzBuende, hoechste);
}

// A switch of the language in the settings popup, the fret-board page on
// show: the saw's name on both tool buttons and the slot list's texts follow
// at once, not only when the page is entered again.
TEST_F(MensEinbau, TheLanguageSwitchRenamesTheSawAndTheSlotListAtOnce)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(seite && ModContCls::ContGruppe);
    auto& w = *ModContCls::ClsWkz[4];
    w.SetWkzTyp(5);
    w.Radius = 300;
    w.VorgTiefe = 2500;
    auto& m = Brett(500000, 648000, 3);
    m.AufLaenge = 470000;
    m.TrennTiefe = 6000;
    ModContCls::ContGruppe->SpezialFktWahl(1);
    ASSERT_EQ(seite->WkzNr(), 4);
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 8);

    // The texts of the page in the language shown: the saw's name and the
    // slot list's third and fourth columns.
    const auto texte = [&] {
        QStringList t{seite->ButWkzAuswahl[0]->Caption(), seite->ButWkzAuswahl[1]->Caption()};
        for (int r = 0; r < seite->ListMensur->rowCount(); ++r)
            t << seite->ListMensur->item(r, 3)->text();
        return t;
    };
    for (int32_t tag : {11, 10}) {
        SCOPED_TRACE(tag);
        WaehleTag(tag);
        menu.CanvEinstell_MouseDown(3, 3);
        ASSERT_EQ(ModContCls::Cfg.Spr, tag - 10);
        const QString name = w.Name() + " ";
        EXPECT_EQ(name.contains(QStringLiteral("Saw")), tag == 11) << name.toStdString();
        const QString trennen = tag == 11 ? QStringLiteral("Cut") : QStringLiteral("Trennen");
        const QStringList t = texte();
        EXPECT_EQ(t.mid(0, 2), (QStringList{name, name}));
        EXPECT_TRUE(t.contains(trennen)) << t.join(u'|').toStdString();
    }
}


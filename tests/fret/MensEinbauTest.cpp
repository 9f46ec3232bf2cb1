// The fret-board page in the started main window: its place on main page 8,
// the board view bound to its canvas, the tool choice through the tool page,
// and a picture of both panels in both languages.
#include "MensFenster.h"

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
#include "pages/edit/Container_Projekt.h"
#include "core/DateiDialog.h"
#include "pages/file/Container_Datei.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"
#include "view/ClassZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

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


// The depth of the rows sawn through the board ("Sägetiefe beim
// durchtrennen") against the material height, as the user meets it: exactly
// through the board runs; deeper is a finding under the depth heading that
// holds the milling page shut and leads back to the fret-board page, at once
// when the depth is typed or a first slot is made to go through, and for a
// new board on thinner stock that keeps the depth of the board before.
TEST_F(MensEinbau, ACutThroughBelowTheBoardIsAFindingAndHoldsTheRun)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(seite && k && ModContCls::ContGruppe && ModContCls::ContDatei && ModContCls::ContProjekt);
    // The simulation stands for the board: the milling page opens for a
    // project without findings.
    ModDiverses::Demo = true;
    ModContCls::CMas->VerfahrWegMax = {800000, 200000, 100000};
    Saege(4, 2500);
    ModContCls::CPrj->GroesseZ = 6000;
    auto& m = Brett(500000, 648000, 3);
    m.AufLaenge = 470000;
    m.TrennTiefe = 6000;
    m.AnfGanzDurch = 0;
    ModContCls::ContGruppe->SpezialFktWahl(1);
    ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, 1);
    ASSERT_EQ(seite->WkzNr(), 4);

    const QString kopf = QStringLiteral("--- Tiefe größer als Materialhöhe ---");
    const QString befund = QStringLiteral(" : Pfad 0 >> Sägetiefe beim durchtrennen");
    const auto frei = [&](int zeile) {
        SCOPED_TRACE(zeile);
        EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_TRUE(menu.ButMenu[3]->Enabled()) << "the milling page opens";
    };
    const auto gemeldet = [&](int zeile) {
        SCOPED_TRACE(zeile);
        EXPECT_TRUE(k->ButFehler->Enabled());
        EXPECT_EQ(Befund(kopf), kopf) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_EQ(Befund(QStringLiteral("Materialhöhe")), QStringLiteral("Materialhöhe"));
        EXPECT_FALSE(Befund(befund).isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_FALSE(menu.ButMenu[3]->Enabled()) << "no run starts";
    };
    // Cut off exactly through the board: what the row is for.
    frei(__LINE__);

    // 9 mm typed on the 6 mm board.
    Tippen(seite->TextTrennTiefe, QStringLiteral("9"));
    EXPECT_EQ(m.TrennTiefe, 9000);
    gemeldet(__LINE__);

    // The finding, chosen in the error button's list, opens the fret-board
    // page from wherever the user is.
    menu.setIndexButMenu(1);
    ASSERT_NE(mFenster->PageMenu->currentIndex(), 8);
    mWahl = [&](const ModDiverses::PopupMenu& p) { return p.SucheText(Befund(befund)); };
    const size_t popups = mPopups.size();
    Klick(k->CButFehler);
    ASSERT_EQ(mPopups.size(), popups + 1);
    EXPECT_TRUE(Eintraege(mPopups.back()).contains(kopf)) << Eintraege(mPopups.back()).join(u'|').toStdString();
    EXPECT_EQ(menu.IndexButMenu(), 8);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    mWahl = nullptr;

    // Back to the material height: free again.
    Tippen(seite->TextTrennTiefe, QStringLiteral("6"));
    EXPECT_EQ(m.TrennTiefe, 6000);
    frei(__LINE__);

    // Without a cut-off row, a deeper depth saws nothing through; the first
    // slot made to go through takes it.
    Tippen(seite->TextAufLaenge, QStringLiteral("0"));
    Tippen(seite->TextTrennTiefe, QStringLiteral("9"));
    frei(__LINE__);
    mFenster->activateWindow();
    seite->ChkAnfGanzDurch->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    seite->ChkAnfGanzDurch->setChecked(true);
    ASSERT_EQ(m.AnfGanzDurch, 1);
    gemeldet(__LINE__);
    seite->ChkAnfGanzDurch->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    seite->ChkAnfGanzDurch->setChecked(false);
    ASSERT_EQ(m.AnfGanzDurch, 0);
    frei(__LINE__);

    // A board sawn through at 6 mm, then a new project on 4 mm stock made a
    // fret board: it keeps the depth, and nobody typed one.
    Tippen(seite->TextAufLaenge, QStringLiteral("470"));
    Tippen(seite->TextTrennTiefe, QStringLiteral("6"));
    frei(__LINE__);
    NeuesBrett(menu, QStringLiteral("Duenn.Kavel"), QStringLiteral("500"), QStringLiteral("60"), QStringLiteral("4"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(ModContCls::CPrj->GroesseZ, 4000);
    EXPECT_EQ(m.TrennTiefe, 6000);
    gemeldet(__LINE__);

    // A picture of the window for a look by eye (only when a folder is named).
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        EXPECT_TRUE(mFenster->grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_Durchtrennen.png")));
    }
}

// A project of an older version whose fret-board path carries a depth, an
// allowance and a rapid depth of its own (typed where that version's finding
// led): it opens as before, the check judges the slots by the saw's depth,
// which is what is sawn, and the next save writes the board's path without
// them, so that no version reads a depth the saw does not cut.
TEST_F(MensEinbau, AnOlderFilesDepthOnTheBoardsPathOpensAndIsNotJudged)
{
    MitProjektdatei();
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k && ModContCls::ContGruppe);
    auto& w = Saege(4, 3000);
    ModContCls::CPrj->GroesseZ = 3000;
    auto& m = Brett(500000, 648000, 3);
    m.AufLaenge = 0;
    m.AnfGanzDurch = 0;
    ModContCls::ContGruppe->SpezialFktWahl(1);
    ASSERT_EQ(m.WkzNr(), 4);
    const QString kopf = QStringLiteral("--- Tiefe größer als Materialhöhe ---");
    const QString befund = QStringLiteral(" : Pfad 0 >> ") + w.Name().trimmed();
    ASSERT_EQ(Befund(kopf), kopf) << ModEingabe::Fehler.join(u'|').toStdString();

    ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
    ModDiverses::PrjSpeichern(true);
    const QString datei = mWurzel + QStringLiteral("/PRJ/Teil.Kavel");
    QStringList zeilen = TestHilfe::DateiZeilen(datei);
    const auto eigene = [](const QStringList& z) {
        return z.filter(QRegularExpression(QStringLiteral("^P0_(WTi|WSZ|WET):")));
    };
    ASSERT_TRUE(eigene(zeilen).isEmpty());
    const qsizetype typ = zeilen.indexOf(QStringLiteral("P0_Typ:0"));
    ASSERT_GE(typ, 0) << zeilen.join(u'|').toStdString();
    zeilen.insert(typ + 1, QStringLiteral("P0_WTi:1500"));
    zeilen.insert(typ + 2, QStringLiteral("P0_WSZ:750"));
    zeilen.insert(typ + 3, QStringLiteral("P0_WET:500"));
    TestHilfe::DateiSchreiben(datei, zeilen.join(u'\n').toUtf8() + '\n');

    ModDiverses::PrjLaden();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    ASSERT_EQ(ModContCls::CPrj->HatSpezFkt, 1);
    EXPECT_TRUE(k->ButFehler->Enabled());
    EXPECT_EQ(Befund(kopf), kopf) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(Befund(befund).isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();

    ModDiverses::PrjGeandert = true;
    ModDiverses::PrjSpeichern(true);
    EXPECT_EQ(eigene(TestHilfe::DateiZeilen(datei)), QStringList());
}

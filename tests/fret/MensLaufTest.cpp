// A fret board in the started main window, sawn on the board simulator: the
// depth check's finding leads to the field that sets the depth the saw cuts,
// and the board receives that depth, never one below the material.
#include "MensFenster.h"

#include "BoardSim.h"
#include "app/Kavel.h"
#include "common/FehlerListeBild.h"
#include "common/Zuege.h"
#include "core/DateiDialog.h"
#include "link/PtyBoard.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassMensur.h"
#include "model/ClassPfad.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/file/Container_Datei.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"
#include "pages/special/Container_Mensur.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QImage>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <utility>

using boardsim::BoardSim;

namespace {

class MensLauf : public MensEinbau {
protected:
    void TearDown() override
    {
        if (auto* s = ModContCls::ContFraesen; s && s->LaufAktiv() && ModMaschine::DrvOk)
            s->F_Beenden(0);
        MensEinbau::TearDown();
        ModMaschine::CDrv.reset();
        if (mSim)
            mSim->stop();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
    }

    // The board simulator on a pseudo-terminal in a device folder, the
    // window's machine linked to it and homed; its saw drive saws from the
    // top edge down.
    void BoardVerbinden()
    {
        boardsim::Options o;
        o.linkPath = (mOrdner.path() + "/ttyUSB0").toStdString();
        o.reportPeriodMs = 200;
        o.speedFactor = 25;
        mSim = std::make_unique<BoardSim>(o);
        ASSERT_TRUE(mSim->start());
        ModMaschine::DevOrdner = mOrdner.path() + '/';
        auto masch = ModContCls::CMas;
        ASSERT_TRUE(masch);
        masch->ComName = "ttyUSB0";
        masch->DrvNr = 1;
        masch->VerfahrWegMax = {800000, 200000, 100000};
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->StartFrsMit = 0;
        for (const auto& mot : {masch->CMotFrs, masch->CMotSaege}) {
            mot->HochlaufDauer = 1;
            mot->PwmFreq = 8;
            mot->DrehzMaxUpm = 5000;
            mot->DrehzMinUpm = 1000;
        }
        masch->CMotSaege->SaegeRicht = 0;
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        mStart = ModMaschine::M_LetztPos;
    }

    // The depth field of the page on show: the saw's on the tool page, the
    // path's on the path data page; none on any other page.
    QLineEdit* TiefenFeld() const
    {
        const int seite = mFenster->PageMenu->currentIndex();
        if (seite == 4 && ModContCls::ContWkzDat)
            return ModContCls::ContWkzDat->TextVorgTiefe;
        if (seite == 1 && ModContCls::ContDaten && ModContCls::ContDaten->isVisibleTo(mFenster.get()))
            return ModContCls::ContDaten->TextDatTiefe;
        return nullptr;
    }

    // The milling page opened from the menu and the whole board sawn, the
    // operator starting the saw by the mouse; the moves the board received
    // in this run.
    std::vector<TestZuege::Zug> Saegen(Container_Menu& menu)
    {
        const size_t vorher = mSim->receivedLines().size();
        Klick(menu.CButMenu[3]);
        auto* seite = ModContCls::ContFraesen;
        EXPECT_EQ(mFenster->PageMenu->currentIndex(), 3);
        if (!seite)
            return {};
        seite->Init();
        seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
        seite->FraesenWkzBereich();
        EXPECT_TRUE(seite->LaufAktiv()) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(PtyBoard::LaufenBis([] { return ModMaschine::F_Status == 3; }, 15000));
        seite->PerMausStarten = true;
        EXPECT_TRUE(PtyBoard::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        std::vector<TestZuege::Zug> zuege;
        for (const auto& z : TestZuege::Zuege(mSim->receivedLines(), mStart))
            if (z.zeile >= vorher)
                zuege.push_back(z);
        return zuege;
    }

    // The largest value of an axis among the moves: the deepest Z, the
    // farthest X.
    static int32_t Groesste(const std::vector<TestZuege::Zug>& zuege, size_t achse)
    {
        int32_t g = std::numeric_limits<int32_t>::min();
        for (const auto& z : zuege)
            g = std::max(g, z.ziel[achse]);
        return g;
    }

    // The finding under the heading `kopf` whose text ends in `ende` (empty
    // when there is none), with the error button lit and "Fräsen" grey: its
    // click opens no page, and the board receives no move.
    QString Gesperrt(Container_Menu& menu, const QString& kopf, const QString& ende)
    {
        const QString befund = Befund(ende);
        EXPECT_TRUE(Kavel::Instanz()->ButFehler->Enabled());
        EXPECT_EQ(Befund(kopf), kopf) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_FALSE(befund.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();
        EXPECT_FALSE(menu.ButMenu[3]->Enabled()) << "no run starts";
        const size_t vorher = mSim->receivedLines().size();
        Klick(menu.CButMenu[3]);
        PtyBoard::Laufen(500);
        EXPECT_NE(mFenster->PageMenu->currentIndex(), 3);
        const auto zeilen = mSim->receivedLines();
        EXPECT_FALSE(std::any_of(zeilen.begin() + std::ptrdiff_t(std::min(vorher, zeilen.size())), zeilen.end(),
                                 TestZuege::IstZug))
            << "the board receives no move";
        return befund;
    }

    // Tool 4 a saw 0.6 mm wide cutting `tiefe` deep in one pass at 10 mm/s,
    // its length putting the material's bottom at Z 40 mm; a 3 mm board,
    // 160 mm long and 40 mm wide at `matPos`, made a fret board of three
    // frets on the scale 648 mm with borders of 10 mm left and 5 mm at the
    // long edges, cut off `aufLaenge` from the left border (0: not) and its
    // first slot sawn through as `anfGanzDurch` says, both to `trennTiefe`.
    ModClass::ClassWkz& BrettAnlegen(int32_t tiefe, std::array<int32_t, 2> matPos, int32_t aufLaenge = 0,
                                     int32_t trennTiefe = 0, int32_t anfGanzDurch = 0)
    {
        auto& saege = Saege(4, tiefe);
        saege.VorgAbstechen = tiefe;
        saege.VorschXY = 10000;
        saege.SetKorrektur(40000);
        auto prj = ModContCls::CPrj;
        prj->SetGroesseX(160000);
        prj->SetGroesseY(40000);
        prj->GroesseZ = 3000;
        prj->MatPos = matPos;
        auto& m = ModMensur::Mens();
        m.Mensur = 648000;
        m.AnzBuende = 3;
        m.RandLinks = 10000;
        m.RandUntenOben = 5000;
        m.AufLaenge = aufLaenge;
        m.TrennTiefe = trennTiefe;
        m.AnfGanzDurch = anfGanzDurch;
        ModContCls::ContGruppe->SpezialFktWahl(1);
        EXPECT_EQ(prj->HatSpezFkt, 1);
        EXPECT_EQ(m.WkzNr(), 4);
        return saege;
    }

    // The board simulator linked to a machine of 300 mm travel in X and the
    // board of BrettAnlegen on it at material position 0, slots 1.5 mm deep.
    void BrettAufKurzemWeg()
    {
        BoardVerbinden();
        if (HasFatalFailure())
            return;
        ModContCls::CMas->VerfahrWegMax[0] = 300000;
        BrettAnlegen(1500, {0, 0});
        // The nesting page laid the sheet out for the board once, as it
        // does for any project shown there.
        ModContCls::ContMenu->setIndexButMenu(2);
        ASSERT_EQ(ModContCls::CPrj->GesMat[0], ModContCls::CPrj->GroesseX());
        ModContCls::ContMenu->setIndexButMenu(8);
    }

    // A picture of the window, for a look by eye (only when a folder is
    // named).
    void Bild(const QString& datei)
    {
        const QByteArray ordner = qgetenv("KAVEL_BILDER");
        if (ordner.isEmpty())
            return;
        mFenster->show();
        QApplication::processEvents();
        EXPECT_TRUE(mFenster->grab().save(QString::fromLocal8Bit(ordner) + u'/' + datei));
    }

    // The finding `befund` chosen in the error button's list.
    void BefundWaehlen(const QString& befund)
    {
        mWahl = [&](const ModDiverses::PopupMenu& p) { return p.SucheText(befund); };
        Klick(Kavel::Instanz()->CButFehler);
        mWahl = nullptr;
    }

    // A picture of the window with the error button's list open.
    void ListeBild(const QString& datei) { BildPruefung::FehlerListeBild(*mFenster, datei); }

    QTemporaryDir mOrdner;
    std::unique_ptr<BoardSim> mSim;
    TestZuege::Punkt mStart{};
};

}

// A 3 mm board and a saw set 3 mm deep: the saw would cut the board into
// strips. The finding leads to the saw's depth on the tool page; 1.5 mm typed
// there clears it, and the board receives slots 1.5 mm deep. A saw set 5 mm
// deep is a finding again: nothing below the board's bottom is sent.
TEST_F(MensLauf, TheFindingLeadsToTheSawsDepthAndTheBoardIsSawnToIt)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    ASSERT_TRUE(k && ModContCls::ContGruppe && ModContCls::ContMens);
    BoardVerbinden();
    if (HasFatalFailure())
        return;

    // The saw 3 mm deep on the 3 mm board.
    auto& saege = BrettAnlegen(3000, {20000, 10000});
    const int32_t boden = saege.Korrektur();
    if (HasFailure())
        return;

    // The finding under the depth heading that names the board's path.
    const QString kopf = QStringLiteral("--- Tiefe größer als Materialhöhe ---");
    const auto brettBefund = [] {
        for (const QString& e : ModEingabe::Fehler)
            if (e.section(u'\t', 1).contains(QStringLiteral(" : Pfad 0")))
                return e.section(u'\t', 1);
        return QString();
    };
    EXPECT_TRUE(k->ButFehler->Enabled());
    EXPECT_EQ(Befund(kopf), kopf) << ModEingabe::Fehler.join(u'|').toStdString();
    const QString befund = brettBefund();
    ASSERT_FALSE(befund.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_EQ(befund, ModContCls::CPrj->ClsGrp[0]->GrpName + QStringLiteral(" : Pfad 0 >> ") + saege.Name().trimmed());

    // The finding, chosen in the error button's list, opens the tool page
    // on its data tab (the magazine tab shown there last) with the saw
    // chosen; 1.5 mm typed into the depth field there.
    menu.setIndexButMenu(4);
    ModContCls::ContWkz->setIndexButWkzMenu(1);
    menu.setIndexButMenu(8);
    BefundWaehlen(befund);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 4);
    EXPECT_EQ(ModContCls::CWkzWahl.get(), &saege);
    QLineEdit* feld = TiefenFeld();
    ASSERT_TRUE(feld);
    EXPECT_TRUE(feld->isVisibleTo(mFenster.get()));
    // A picture of the page the finding opened, for a look by eye (only when
    // a folder is named).
    Bild(QStringLiteral("Mensur_Saegetiefe.png"));
    Tippen(feld, QStringLiteral("1.5"));
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    ASSERT_TRUE(menu.ButMenu[3]->Enabled()) << "the milling page opens";

    // The board receives the depth typed: the slots reach 1.5 mm into the
    // 3 mm board, no deeper.
    EXPECT_EQ(Groesste(Saegen(menu), 2), boden - 3000 + 1500);
    if (HasFailure())
        return;

    // 5 mm on the saw, typed on the tool page: a finding again, and the
    // milling page stays shut.
    menu.setIndexButMenu(4);
    Tippen(ModContCls::ContWkzDat->TextVorgTiefe, QStringLiteral("5"));
    ASSERT_EQ(saege.VorgTiefe, 5000);
    EXPECT_TRUE(k->ButFehler->Enabled());
    EXPECT_EQ(brettBefund(), befund) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(menu.ButMenu[3]->Enabled()) << "no run starts";
    const size_t zeilen = mSim->receivedLines().size();
    Klick(menu.CButMenu[3]);
    PtyBoard::Laufen(500);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 4);
    const auto danach = mSim->receivedLines();
    EXPECT_FALSE(std::any_of(danach.begin() + std::ptrdiff_t(zeilen), danach.end(), TestZuege::IstZug))
        << "the board receives no move";
}


// The board of a user's report: 160 x 40 x 3 mm, a saw 0.6 mm wide set
// 1.5 mm deep, the scale 648 mm with a left border of 10 mm and 5 mm at the
// long edges, on a machine of 300 mm X travel. Twelve frets make the board
// longer than the travel, the last two slots beyond it: a finding that names
// the travel and leads to the fret-board page, whose slot list shows those
// slots yellow; the milling page stays shut and the board receives no move.
// The board's length follows the layout and the project page shows it. Ten
// frets and the length taken back fit the travel; a material position that
// would carry the last slot beyond it is held where the board ends at the
// travel's end, and the board receives every slot, none beyond the travel.
TEST_F(MensLauf, SlotsBeyondTheTravelAreAFindingAndNeverReachTheBoard)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(k && seite && ModContCls::ContGruppe && ModContCls::ContProjekt);
    BrettAufKurzemWeg();
    if (HasFailure())
        return;

    auto prj = ModContCls::CPrj;
    auto& m = ModMensur::Mens();
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    // Twelve frets typed: rows 12 and 13 lie beyond the 300 mm travel.
    Tippen(seite->TextAnzBuende, QStringLiteral("12"));
    ASSERT_EQ(m.AnzBuende, 12);
    ASSERT_EQ(m.MensPos.size(), 13u);
    EXPECT_LE(m.MensPos[10].Pos, 300000);
    EXPECT_GT(m.MensPos[11].Pos, 300000);
    const QString befund = Gesperrt(menu, QStringLiteral("Material außerhalb Verfahrweg  X"),
                                    QStringLiteral("   Material ") + ModEingabe::Fmt2(m.GesLaenge)
                                        + QStringLiteral(" > Verfahrweg 300.00"));
    ASSERT_FALSE(befund.isEmpty());

    ListeBild(QStringLiteral("Mensur_Verfahrweg_Liste.png"));

    // The slot list marks the two rows.
    const auto gelb = [seite](int zeile) {
        const auto* it = seite->ListMensur->item(zeile, 0);
        return it && it->background().color() == QColor(0xFF, 0xFF, 0x00);
    };
    EXPECT_FALSE(gelb(10));
    EXPECT_TRUE(gelb(11));
    EXPECT_TRUE(gelb(12));

    // The board is as long as its layout, and the project page says so.
    EXPECT_EQ(prj->GroesseX(), m.GesLaenge);
    EXPECT_EQ(m.GesLaenge, m.MensPos.back().Pos + 300);
    menu.setIndexButMenu(1);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[0]->text(), ModEingabe::Fmt2Genau(m.GesLaenge));
    Bild(QStringLiteral("Mensur_Projektlaenge.png"));

    // The finding's hint, chosen in the error button's list, opens the
    // fret-board page from wherever the user is.
    ASSERT_NE(mFenster->PageMenu->currentIndex(), 8);
    WaehleText(QStringLiteral("   > Bundliste : Anzahl Bünde / Mensur"));
    Klick(k->CButFehler);
    mWahl = nullptr;
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    Bild(QStringLiteral("Mensur_Verfahrweg.png"));

    // Ten frets: the last slot at 294.32 mm, the slot list clear. The board
    // keeps the length it grew to, still longer than the travel; a shorter
    // one typed on the project page goes back to the length of its slots.
    Tippen(seite->TextAnzBuende, QStringLiteral("10"));
    ASSERT_EQ(m.MensPos.size(), 11u);
    EXPECT_FALSE(gelb(10));
    EXPECT_GT(prj->GroesseX(), m.GesLaenge);
    EXPECT_TRUE(k->ButFehler->Enabled());
    menu.setIndexButMenu(1);
    Tippen(ModContCls::ContProjekt->TextPrjGroesse[0], QStringLiteral("160"));
    EXPECT_EQ(prj->GroesseX(), m.GesLaenge);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[0]->text(), ModEingabe::Fmt2Genau(m.GesLaenge));
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    // On the milling page 10 mm typed as the material position would saw the
    // last slot at 304.32 mm: the field holds the board where it ends at the
    // travel's end, and nothing is found.
    Klick(menu.CButMenu[3]);
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 3);
    ASSERT_TRUE(ModContCls::ContFrsMenu);
    Tippen(ModContCls::ContFrsMenu->TextMatPos[0], QStringLiteral("10"));
    EXPECT_EQ(prj->MatPos[0], 300000 - m.GesLaenge);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(gelb(10));
    Tippen(ModContCls::ContFrsMenu->TextMatPos[0], QStringLiteral("0"));

    // Leaving the milling page tested the connection: homed again, as on
    // the milling page.
    ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));

    // Sawn: every slot reaches the board, the last at its place, none
    // beyond the travel.
    const auto zuege = Saegen(menu);
    EXPECT_EQ(Groesste(zuege, 0), m.MensPos.back().Pos);
    EXPECT_LE(Groesste(zuege, 0), 300000);
}

// A board of three frets placed at 20 mm on the milling menu, on 300 mm of
// travel; ten frets typed make it 294.62 mm long, and from 20 mm it would end
// at 314.62 mm. Wherever the user looks meanwhile (the nesting page among
// them) the position stays where the user set it: a finding that names it
// with the travel leads to its field, and until it fits "Fräsen" stays grey
// and the board receives no move. 5 mm typed there fits, and the board is
// sawn from 5 mm on, where it lies.
TEST_F(MensLauf, AMaterialPositionThatNoLongerFitsStaysAndHoldsTheRun)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(k && seite && ModContCls::ContFrsMenu);
    BrettAufKurzemWeg();
    if (HasFailure())
        return;
    auto prj = ModContCls::CPrj;
    const auto& m = ModMensur::Mens();

    Klick(menu.CButMenu[3]);
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 3);
    QLineEdit* feld = ModContCls::ContFrsMenu->TextMatPos[0];
    Tippen(feld, QStringLiteral("20"));
    ASSERT_EQ(prj->MatPos[0], 20000);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    menu.setIndexButMenu(8);
    Tippen(seite->TextAnzBuende, QStringLiteral("10"));
    ASSERT_EQ(m.GesLaenge, 294620);
    for (const int32_t s : {2, 1}) {
        menu.setIndexButMenu(s);
        EXPECT_EQ(prj->MatPos[0], 20000) << "the position stays where the user set it";
    }
    const QString text = QStringLiteral("Material-Position X 20.00 : Material bis 314.62 > Verfahrweg 300.00");
    const QString befund = Gesperrt(menu, text, text);
    ASSERT_EQ(befund, text);
    ListeBild(QStringLiteral("Mensur_MatPos_Liste.png"));

    // The finding opens the milling menu, the position's field yellow.
    BefundWaehlen(befund);
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 3);
    EXPECT_EQ(feld->text(), QStringLiteral("20.00"));
    EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    Bild(QStringLiteral("Mensur_MatPos.png"));
    Tippen(feld, QStringLiteral("5"));
    ASSERT_EQ(prj->MatPos[0], 5000);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    ASSERT_TRUE(menu.ButMenu[3]->Enabled());

    // Leaving the milling page tested the connection: homed again.
    ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
    const auto zuege = Saegen(menu);
    const auto bei = [&](int32_t x) {
        return std::any_of(zuege.begin(), zuege.end(), [x](const TestZuege::Zug& z) { return z.ziel[0] == x; });
    };
    EXPECT_TRUE(bei(m.MensPos.front().Pos + 5000)) << "the first slot where the board lies";
    EXPECT_EQ(Groesste(zuege, 0), m.MensPos.back().Pos + 5000);
}

// Ten frets make the board 294.62 mm long on a machine of 294.50 mm travel:
// every slot lies within the travel, the board does not. A finding at once,
// with no need of the nesting page, that names the travel; "Fräsen" stays
// grey and the board receives no move. Its hint leads to the fret list; nine
// frets and the board's length taken back on the project page mend it.
TEST_F(MensLauf, ABoardGrownLongerThanTheTravelIsAFindingThatNamesTheTravel)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(k && seite && ModContCls::ContProjekt);
    BrettAufKurzemWeg();
    if (HasFailure())
        return;
    ModContCls::CMas->VerfahrWegMax[0] = 294500;
    auto prj = ModContCls::CPrj;
    const auto& m = ModMensur::Mens();
    ModClass::PrjTesten();
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    menu.setIndexButMenu(8);
    Tippen(seite->TextAnzBuende, QStringLiteral("10"));
    ASSERT_EQ(m.GesLaenge, 294620);
    ASSERT_LT(m.MensPos.back().Pos, 294500);
    const QString befund = Gesperrt(menu, QStringLiteral("Material außerhalb Verfahrweg  X"),
                                    QStringLiteral("   Material 294.62 > Verfahrweg 294.50"));
    ASSERT_FALSE(befund.isEmpty());
    ListeBild(QStringLiteral("Mensur_Brett_Verfahrweg_Liste.png"));

    WaehleText(QStringLiteral("   > Bundliste : Anzahl Bünde / Mensur"));
    menu.setIndexButMenu(1);
    Klick(k->CButFehler);
    mWahl = nullptr;
    ASSERT_EQ(mFenster->PageMenu->currentIndex(), 8);
    Tippen(seite->TextAnzBuende, QStringLiteral("9"));
    EXPECT_TRUE(k->ButFehler->Enabled()) << "the board keeps the length it grew to";
    menu.setIndexButMenu(1);
    Tippen(ModContCls::ContProjekt->TextPrjGroesse[0], QStringLiteral("160"));
    EXPECT_EQ(prj->GroesseX(), m.GesLaenge);
    EXPECT_LE(m.GesLaenge, 294500);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_TRUE(menu.ButMenu[3]->Enabled());
}

// Ten frets on a 300 mm travel, the last slot at 294.32 mm; on the milling
// page the user types a material position and starts "Fräsen Alles" with the
// selection's start button. Moved 10 mm the last slot would be sawn at
// 304.32 mm: the field does not take it, and set behind its back the start
// is refused with the travel finding's text, the board receiving no move at
// all. Moved 5 mm every slot lies within the
// travel: the run goes, the last slot at 299.32 mm. A position beyond the
// travel put into the last slot's part of the list once the run has
// started, where no check sees it, is refused by the sending: the run ends
// with one message naming the slot by its number and the position, and the
// board never receives it.
TEST_F(MensLauf, AStartFromTheMillingPageWithASlotBeyondTheTravelIsRefused)
{
    Container_Menu& menu = MitProjektdatei();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(seite);
    BrettAufKurzemWeg();
    if (HasFailure())
        return;
    Tippen(seite->TextAnzBuende, QStringLiteral("10"));
    // An extra position near the nut is a row of the list without a
    // number: the last slot, no. 11, stands in row 12.
    Tippen(seite->TextZusatzPos, QStringLiteral("5"));
    const auto& m = ModMensur::Mens();
    ASSERT_EQ(m.MensPos.size(), 12u);
    ASSERT_EQ(m.MensPos.back().Pos, 294320);
    ASSERT_EQ(m.MensPos.back().Bund, QStringLiteral("11"));

    // The refusal's message box over the window, for a look by eye (only
    // when a folder is named).
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    QImage bild;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (!ordner.isEmpty() && box.text().contains(QStringLiteral("Verfahrweg"))) {
            box.show();
            QApplication::processEvents();
            bild = BildPruefung::FensterMitPopup(*mFenster, box);
            box.hide();
        }
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    mFenster->show();

    struct Fall {
        const char* matPos;
        bool laeuft;
        bool untergeschoben = false;
    };
    for (const Fall& f : {Fall{"10", false}, Fall{"5", true}, Fall{"5", true, true}}) {
        SCOPED_TRACE(f.matPos);
        Klick(menu.CButMenu[3]);
        ASSERT_EQ(mFenster->PageMenu->currentIndex(), 3);
        auto* frsMenu = ModContCls::ContFrsMenu;
        auto* auswahl = ModContCls::ContFrsAuswahl;
        auto* lauf = ModContCls::ContFraesen;
        ASSERT_TRUE(frsMenu && auswahl && lauf);
        Tippen(frsMenu->TextMatPos[0], QString::fromLatin1(f.matPos));
        if (!f.laeuft) {
            // The field holds the board within the travel, so no position
            // typed gets there; the start guard stands behind the checks
            // all the same, and is tried with the position set behind the
            // pages' back.
            EXPECT_EQ(ModContCls::CPrj->MatPos[0], 300000 - m.GesLaenge);
            ModContCls::CPrj->MatPos[0] = 10000;
            ModClass::PrjTesten();
        }
        ASSERT_EQ(ModContCls::CPrj->MatPos[0], QString::fromLatin1(f.matPos).toInt() * 1000);
        Klick(frsMenu->CButFrsMenu[2]);
        ASSERT_EQ(lauf->FrsModus(), 1);
        const size_t vorher = mSim->receivedLines().size();
        mMeldungen.clear();
        Klick(auswahl->CButFraesenStart);
        const bool gestartet = lauf->LaufAktiv();
        EXPECT_EQ(gestartet, f.laeuft) << mMeldungen.join(" | ").toStdString();
        if (gestartet && f.untergeschoben) {
            // The last slot's last position, 5.68 mm on: X 305.00 on the
            // machine.
            auto& liste = *ModMensur::Mens().CPMen->ClsFrsBahnSchlicht;
            auto r = std::find_if(liste.FrsDat.rbegin(), liste.FrsDat.rend(),
                                  [](const auto& p) { return p.x != PosNichtGesetzt; });
            ASSERT_NE(r, liste.FrsDat.rend());
            ASSERT_EQ(liste.Markiert(size_t(liste.FrsDat.rend() - r - 1)), 11) << "the last slot's row";
            r->x = 300000;
            mMeldungen.clear();
            ModContCls::ProtokollDat.clear();
        }
        if (gestartet) {
            EXPECT_TRUE(PtyBoard::LaufenBis([] { return ModMaschine::F_Status == 3; }, 15000));
            lauf->PerMausStarten = true;
            EXPECT_TRUE(PtyBoard::LaufenBis([lauf] { return !lauf->LaufAktiv(); }, 30000))
                << ModContCls::ProtokollDat.join(" | ").toStdString();
        } else {
            PtyBoard::Laufen(500);
        }
        std::vector<TestZuege::Zug> zuege;
        for (const auto& z : TestZuege::Zuege(mSim->receivedLines(), mStart))
            if (z.zeile >= vorher)
                zuege.push_back(z);
        EXPECT_LE(Groesste(zuege, 0), 300000) << "no move beyond the travel";
        if (f.untergeschoben) {
            mMeldungen = mMeldungen.filter(QStringLiteral("Verfahrweg"));
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("X 305.00"))
                        && mMeldungen[0].contains(QStringLiteral("Schlitz Nr. 11 der Bundliste")))
                << mMeldungen[0].toStdString();
            EXPECT_FALSE(ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig")));
            EXPECT_FALSE(lauf->LaufAktiv());
            if (!ordner.isEmpty()) {
                EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_Senden_Verweigert.png")));
            }
            continue;
        }
        if (f.laeuft) {
            EXPECT_EQ(Groesste(zuege, 0), m.MensPos.back().Pos + 5000);
            continue;
        }
        EXPECT_TRUE(zuege.empty()) << "the board receives no move";
        // Told once, with the finding's heading and its slot; the finding
        // stays on the error button, which leads to it.
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Fräspfad außerhalb Verfahrweg")));
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Schlitz Nr. 11 der Bundliste")))
            << mMeldungen[0].toStdString();
        EXPECT_TRUE(Kavel::Instanz()->ButFehler->Enabled());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_Start_Verweigert.png")));
        }
        // The selection stays on screen; cancelled, the menu is back. (A
        // link lost meanwhile leaves it too: the line says so.)
        ASSERT_EQ(lauf->FrsModus(), 1) << "link " << ModMaschine::DrvOk << ": "
                                       << ModContCls::ProtokollDat.join(" | ").toStdString();
        Klick(auswahl->CButAuswahlAbbruch);
        ASSERT_EQ(lauf->FrsModus(), 0);
    }
}

// A board cut to length and its first slot sawn through on 3 mm stock; a new
// project on 6 mm stock made a fret board keeps the depth of sawing through,
// 3 mm, which would neither part the board nor cut it to length: a finding
// under its own heading that holds the run and leads to the fret-board page
// with that field marked. 6 mm typed there clears it, and the board receives
// the cut-off and the first slot down to its bottom, the frets to the saw's
// depth.
TEST_F(MensLauf, ACutThroughShortOfTheBottomIsAFindingUntilItReachesIt)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(k && seite && ModContCls::ContGruppe && ModContCls::ContProjekt && ModContCls::ContDatei);
    BoardVerbinden();
    if (HasFatalFailure())
        return;

    // Cut off at 150 mm and the first slot sawn through, 3 mm deep.
    const int32_t boden = BrettAnlegen(1500, {0, 0}, 140000, 3000, 1).Korrektur();
    if (HasFailure())
        return;
    auto& m = ModMensur::Mens();
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    // A new project on 6 mm stock, made a fret board.
    NeuesBrett(menu, QStringLiteral("Dick.Kavel"), QStringLiteral("160"), QStringLiteral("40"), QStringLiteral("6"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(ModContCls::CPrj->GroesseZ, 6000);
    ASSERT_EQ(m.TrennTiefe, 3000);

    const QString befund = Gesperrt(menu, QStringLiteral("--- Tiefe kleiner als Materialhöhe ---"),
                                    QStringLiteral(" : Pfad 0 >> Sägetiefe beim durchtrennen"));
    ASSERT_FALSE(befund.isEmpty());

    ListeBild(QStringLiteral("Mensur_Durchtrennen_Liste.png"));

    // The finding opens the fret-board page, its depth of sawing through
    // marked yellow.
    BefundWaehlen(befund);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_EQ(seite->TextTrennTiefe->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    Bild(QStringLiteral("Mensur_Durchtrennen_flach.png"));

    // 6 mm typed: free, the field white again.
    Tippen(seite->TextTrennTiefe, QStringLiteral("6"));
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_EQ(seite->TextTrennTiefe->palette().color(QPalette::Base), ModDiverses::ColWhite);

    // The first slot and the cut-off reach the bottom of the 6 mm board, the
    // frets between them 1.5 mm into it.
    const auto zuege = Saegen(menu);
    ASSERT_FALSE(zuege.empty());
    const int32_t ersterX = m.RandLinks;
    const int32_t trennX = m.RandLinks + m.AufLaenge;
    for (const int32_t x : {ersterX, trennX, m.MensPos[1].Pos}) {
        SCOPED_TRACE(x);
        int32_t tiefste = std::numeric_limits<int32_t>::min();
        // The board takes X to the hundredth of a millimetre.
        for (const auto& z : zuege)
            if (std::abs(z.ziel[0] - x) <= 5)
                tiefste = std::max(tiefste, z.ziel[2]);
        EXPECT_EQ(tiefste, x == m.MensPos[1].Pos ? boden - 6000 + 1500 : boden);
    }
    EXPECT_EQ(Groesste(zuege, 2), boden);
}

// A new board takes "Auf Länge sägen" over from the board before, which was
// cut off behind its last fret; its layout, made longer, puts the cut
// between two frets: the board would be sawn through there and the frets
// beyond it into the off-cut. A finding, in both languages, that leads to
// the field on the fret-board page; the milling page stays shut and the
// board receives no move. A length beyond the last slot clears it.
TEST_F(MensLauf, ACutToLengthBeforeTheLastSlotIsAFindingThatLeadsToItsField)
{
    Container_Menu& menu = MitProjektdatei();
    auto* k = Kavel::Instanz();
    auto* seite = ModContCls::ContMens;
    ASSERT_TRUE(k && seite && ModContCls::ContGruppe && ModContCls::ContProjekt && ModContCls::ContDatei);
    BoardVerbinden();
    if (HasFatalFailure())
        return;

    // Three frets, the last at 113.1 mm, cut off at 150 mm through the 3 mm
    // board.
    BrettAnlegen(1500, {0, 0}, 140000, 3000);
    if (HasFailure())
        return;
    auto& m = ModMensur::Mens();
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();

    // The next board takes the cut over; six frets put it between the
    // fourth (143.7 mm) and the fifth (172.5 mm).
    NeuesBrett(menu, QStringLiteral("Lang.Kavel"), QStringLiteral("160"), QStringLiteral("40"), QStringLiteral("3"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(m.AufLaenge, 140000);
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    Tippen(seite->TextAnzBuende, QStringLiteral("6"));
    ASSERT_EQ(m.MensPos.size(), 8u);
    const auto gelb = [](QWidget* w) { return w->palette().color(QPalette::Base) == QColor(0xFF, 0xFF, 0x00); };
    const auto zeileGelb = [seite](int zeile) {
        const auto* it = seite->ListMensur->item(zeile, 0);
        return it && it->background().color() == QColor(0xFF, 0xFF, 0x00);
    };
    ASSERT_EQ(m.MensPos[5].Pos, m.RandLinks + m.AufLaenge) << "the cut lies between the fourth and fifth fret";

    const QString befund = Gesperrt(menu, QStringLiteral("--- Auf Länge sägen vor letztem Schlitz ---"),
                                    QStringLiteral(" : Pfad 0 >> Auf Länge sägen"));
    ASSERT_FALSE(befund.isEmpty());
    ListeBild(QStringLiteral("Mensur_AufLaenge_Liste.png"));

    // The finding opens the fret-board page with the field marked, and the
    // slot list shows the cut's row.
    BefundWaehlen(befund);
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 8);
    EXPECT_TRUE(gelb(seite->TextAufLaenge));
    EXPECT_TRUE(zeileGelb(5));
    Bild(QStringLiteral("Mensur_AufLaenge.png"));

    // In English, seven frets: the same finding in its words.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    Tippen(seite->TextAnzBuende, QStringLiteral("7"));
    ASSERT_EQ(m.MensPos.size(), 9u);
    EXPECT_FALSE(Gesperrt(menu, QStringLiteral("--- Saw to length before last slot ---"),
                          QStringLiteral(" : Pfad 0 >> Saw to length"))
                     .isEmpty());
    Bild(QStringLiteral("Mensur_AufLaenge_en.png"));
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();

    // Cut off at 240 mm, behind the seventh fret (225.5 mm): free, the field
    // and the row white, and the milling page opens.
    menu.setIndexButMenu(8);
    Tippen(seite->TextAufLaenge, QStringLiteral("230"));
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    EXPECT_FALSE(gelb(seite->TextAufLaenge));
    EXPECT_FALSE(zeileGelb(8));
    ASSERT_EQ(m.MensPos.back().Pos, m.RandLinks + m.AufLaenge);
    EXPECT_TRUE(menu.ButMenu[3]->Enabled());
}

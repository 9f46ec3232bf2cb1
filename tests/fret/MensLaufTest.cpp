// A fret board in the started main window, sawn on the board simulator: the
// depth check's finding leads to the field that sets the depth the saw cuts,
// and the board receives that depth, never one below the material.
#include "MensFenster.h"

#include "BoardSim.h"
#include "app/Kavel.h"
#include "common/Zuege.h"
#include "link/PtyBoard.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "model/ClassMensur.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Daten.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzDaten.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <algorithm>
#include <cstddef>
#include <limits>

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
    // operator starting the saw by the mouse; the deepest Z the board
    // received in this run.
    int32_t Saegen(Container_Menu& menu)
    {
        const size_t vorher = mSim->receivedLines().size();
        Klick(menu.CButMenu[3]);
        auto* seite = ModContCls::ContFraesen;
        EXPECT_EQ(mFenster->PageMenu->currentIndex(), 3);
        if (!seite)
            return 0;
        seite->Init();
        seite->Auswahl[0] = {0, -1, -1, 0, seite->LastBereich(), 0};
        seite->FraesenWkzBereich();
        EXPECT_TRUE(seite->LaufAktiv()) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(PtyBoard::LaufenBis([] { return ModMaschine::F_Status == 3; }, 15000));
        seite->PerMausStarten = true;
        EXPECT_TRUE(PtyBoard::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        const auto zeilen = mSim->receivedLines();
        int32_t tiefste = std::numeric_limits<int32_t>::min();
        for (const auto& z : TestZuege::Zuege(zeilen, mStart))
            if (z.zeile >= vorher)
                tiefste = std::max(tiefste, z.ziel[2]);
        return tiefste;
    }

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

    // The saw, tool 4, 3 mm deep in one pass at 10 mm/s; its length puts
    // the material's bottom at Z 40 mm.
    auto& saege = Saege(4, 3000);
    saege.VorgAbstechen = 3000;
    saege.VorschXY = 10000;
    saege.SetKorrektur(40000);
    const int32_t boden = saege.Korrektur();
    // A 3 mm board, 160 mm long and 40 mm wide, with three frets.
    auto prj = ModContCls::CPrj;
    prj->SetGroesseX(160000);
    prj->SetGroesseY(40000);
    prj->GroesseZ = 3000;
    prj->MatPos = {20000, 10000};
    auto& m = ModMensur::Mens();
    m.Mensur = 648000;
    m.AnzBuende = 3;
    m.RandLinks = 10000;
    m.RandUntenOben = 5000;
    m.AufLaenge = 0;
    m.AnfGanzDurch = 0;
    ModContCls::ContGruppe->SpezialFktWahl(1);
    ASSERT_EQ(prj->HatSpezFkt, 1);
    ASSERT_EQ(m.WkzNr(), 4);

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
    mWahl = [&](const ModDiverses::PopupMenu& p) { return p.SucheText(befund); };
    Klick(k->CButFehler);
    mWahl = nullptr;
    EXPECT_EQ(mFenster->PageMenu->currentIndex(), 4);
    EXPECT_EQ(ModContCls::CWkzWahl.get(), &saege);
    QLineEdit* feld = TiefenFeld();
    ASSERT_TRUE(feld);
    EXPECT_TRUE(feld->isVisibleTo(mFenster.get()));
    // A picture of the page the finding opened, for a look by eye (only when
    // a folder is named).
    if (const QByteArray ordner = qgetenv("KAVEL_BILDER"); !ordner.isEmpty()) {
        mFenster->show();
        QApplication::processEvents();
        EXPECT_TRUE(mFenster->grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Mensur_Saegetiefe.png")));
    }
    Tippen(feld, QStringLiteral("1.5"));
    EXPECT_FALSE(k->ButFehler->Enabled()) << ModEingabe::Fehler.join(u'|').toStdString();
    ASSERT_TRUE(menu.ButMenu[3]->Enabled()) << "the milling page opens";

    // The board receives the depth typed: the slots reach 1.5 mm into the
    // 3 mm board, no deeper.
    EXPECT_EQ(Saegen(menu), boden - 3000 + 1500);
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


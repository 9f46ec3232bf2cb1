// The whole window on the board simulator: a job is milled once untouched,
// then again while every control of the main window is clicked (and Ctrl+S
// and a close answered "No" are given) while the machine moves with the
// planner full, while it is held and while it stands parked. By the board's
// bytes: no reset, no connection test, no spindle or coolant off while the
// job's motion goes on, and every position the same as in the untouched run.
#include "ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "common/FraesWerkzeug.h"
#include "common/Zuege.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses_Lauf.h"
#include "core/PopupMenu.h"
#include "link/LinkZustand.h"
#include "link/SimProgramm.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "pages/milling/Container_Fraesen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace ShellTest;
using TestZuege::Punkt;

namespace {

void Klick(QWidget* w)
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

std::vector<std::string> Zeilen(const QStringList& l)
{
    std::vector<std::string> z;
    for (const QString& s : l)
        z.push_back(s.toStdString());
    return z;
}

class LaufMitBoard : public ShellTest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::ShellTest::SetUp();
        LinkZustandZuruecksetzen();
        const QString dev = mTmp.path() + QStringLiteral("/kaveldev");
        ASSERT_TRUE(QDir().mkpath(dev));
        ASSERT_TRUE(mSim.Starten(dev + QStringLiteral("/ttyUSB0"), {"--period", "200", "--speed", "25"}));
        qputenv(ModMaschine::DevOrdnerVariable, QFile::encodeName(dev));
        ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
        // The board, its link, the external start, fast axes, a spindle
        // that runs up at once and tool lengths that are kept.
        DateiSchreiben(Dat("Maschine_1.dat"),
                       "Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nFSM:2\nWRz:2000\n"
                       "X_VoE:50000\nY_VoE:50000\nZ_VoE:20000\nX_VoR:20000\nY_VoR:20000\nZ_VoR:10000\n"
                       "M0_HLD:1\nM0_Frq:8\nM0_KTy:1\nEND----:---\n");
        // A close is refused, every other question answered with its first
        // button; the findings' pop-up chooses its first finding.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            const bool nein = box.text().contains(QStringLiteral("beenden?"));
            for (QAbstractButton* b : box.buttons())
                if (!nein || box.buttonRole(b) == QMessageBox::NoRole || box.buttonRole(b) == QMessageBox::RejectRole)
                    return b;
            return nullptr;
        };
        ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            for (const auto& e : m.Eintraege)
                if (e.Waehlbar())
                    return &e;
            return nullptr;
        };
    }
    void TearDown() override
    {
        if (auto* s = ModContCls::ContFraesen; s && s->LaufAktiv() && ModMaschine::DrvOk)
            s->F_Beenden(0);
        ModDiverses::PopupAntwort = nullptr;
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        qunsetenv(ModMaschine::DevOrdnerVariable);
        ShellTest::ShellTest::TearDown();
        LinkZustandZuruecksetzen();
    }

    // The job: one path of tool 3 whose finishing list has `anzahl` feed
    // moves 0.5 mm apart.
    void JobAnlegen(int32_t anzahl)
    {
        TestHilfe::FraesWerkzeug(3);
        auto prj = ModContCls::CPrj;
        auto p = std::make_shared<ModClass::ClassPfad>();
        p->SetWkzNr(3);
        p->PfadNr = 0;
        p->GrpNr = 0;
        for (int32_t i = 0; i < anzahl; ++i)
            p->ClsFrsBahnSchlicht->SetPos(10000 + 500 * i, 10000 + 2000 * (i % 2), -1000 - 250 * (i % 3), 0);
        prj->ClsPfad = {p};
        auto b = std::make_shared<ModClass::ClassWkzBereich>();
        b->WkzNr = 3;
        b->Von = b->Bis = 0;
        prj->ClsWkzBereich = {b};
    }

    // Starts the job from the milling page; true once it sends positions.
    bool Fraesen()
    {
        auto* s = ModContCls::ContFraesen;
        s->Init();
        s->Auswahl[0] = {0, -1, -1, 0, s->LastBereich(), 0};
        s->FraesenWkzBereich();
        return s->LaufAktiv() && SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 2; }, 15000);
    }

    // Where the job's moves of run `lauf` (0 the first) lead: from that
    // run's spindle start to its stop.
    std::vector<Punkt> Ziele(int lauf) const
    {
        const auto zeilen = Zeilen(mSim.Empfangen());
        auto ein = zeilen.begin();
        for (int i = 0; i <= lauf; ++i)
            ein = std::find(i == 0 ? zeilen.begin() : ein + 1, zeilen.end(), ">P100");
        const auto aus = std::find(ein, zeilen.end(), ">P0");
        std::vector<Punkt> z;
        for (const auto& zug : TestZuege::Zuege(zeilen, {}))
            if (zug.zeile > size_t(ein - zeilen.begin()) && zug.zeile < size_t(aus - zeilen.begin()))
                z.push_back(zug.ziel);
        return z;
    }

    SimProgramm::Simulator mSim;
};

TEST_F(LaufMitBoard, EveryControlOfTheWindowLeavesTheRunAlone)
{
    Kavel::Kavel& k = Starten();
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    ASSERT_TRUE(ModMaschine::M_ReferenzFahrt(4));
    if (!ModContCls::CPrj)
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj->GroesseZ = 10000;
    Kavel::Seiten::HauptMenu(3);
    ASSERT_EQ(k.PageMenu->currentIndex(), 3);
    auto* menu = ModContCls::ContMenu;
    auto* seite = ModContCls::ContFraesen;
    ASSERT_TRUE(menu && seite);

    // The untouched run.
    JobAnlegen(150);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000));

    // The same job with every control of the window clicked in each state.
    ModDiverses::FilePrjBak[0].set(QStringLiteral("Kavel_Projekt"), "---");
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    auto klicken = [&](const char* zustand) {
        SCOPED_TRACE(zustand);
        ModEingabe::Fehler = {QStringLiteral("H5 M0\tMaterial außerhalb Verfahrweg  ")};
        // Enabled as the project checks leave it with a finding listed.
        k.ButFehler->setEnabled(true);
        for (Canvas* c : menu->CButMenu)
            Klick(c);
        for (Canvas* c : {menu->CButInfo, menu->CButAnsicht, menu->CButSpeichern, k.CButZurueck, k.CButFehler,
                          k.CButMaschOk, k.CButPfadBlaettern[0], k.CButPfadBlaettern[1]})
            Klick(c);
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
        QApplication::sendEvent(&k, &ctrlS);
        mMeldungen.clear();
        EXPECT_FALSE(k.close());
        EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
        EXPECT_TRUE(seite->LaufAktiv());
        EXPECT_EQ(k.PageMenu->currentIndex(), 3);
        EXPECT_TRUE(ModMaschine::DrvOk);
        EXPECT_FALSE(ModDiverses::FilePrjBak[0].isEmpty());
        for (const auto& b : menu->ButMenu)
            EXPECT_FALSE(b->Enabled());
        EXPECT_FALSE(menu->ButInfo->Enabled());
        EXPECT_FALSE(menu->ButAnsicht->Enabled());
        EXPECT_FALSE(k.ButZurueck->Enabled());
    };
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [this] { return mSim.Empfangen().filter(QRegularExpression("^%X")).size() >= 150 + 20; }, 15000));
    klicken("moving");
    ModMaschine::RS232().SchreibeByte(131);
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    klicken("held");
    ModMaschine::RS232().SchreibeByte(132);
    SimProgramm::Laufen(300);
    seite->ParkenStarten();
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 5000));
    klicken("parked");
    // The external start continues from the park position on its own.
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();

    // Everything the simulator received has been told.
    SimProgramm::Laufen(500);
    const std::vector<Punkt> ohne = Ziele(0);
    ASSERT_EQ(ohne.size(), 150u);
    EXPECT_EQ(Ziele(1), ohne) << "a position differs from the untouched run";
    const QStringList alle = mSim.Empfangen();
    const QStringList danach = alle.mid(alle.indexOf(QStringLiteral(">P100")));
    EXPECT_FALSE(danach.contains(QStringLiteral("byte 133"))) << "the board was reset";
    EXPECT_FALSE(danach.contains(QStringLiteral("?")) || danach.contains(QStringLiteral("$$")))
        << "a connection test during the runs";
    // Spindle and coolant go off only after the job's last position.
    const auto zeilen = Zeilen(danach);
    const auto zuege = TestZuege::Zuege(zeilen, {});
    size_t letzterZug = 0;
    for (const auto& z : zuege)
        if (std::find(ohne.begin(), ohne.end(), z.ziel) != ohne.end())
            letzterZug = z.zeile;
    const auto ein2 = std::find(std::find(zeilen.begin(), zeilen.end(), ">P0"), zeilen.end(), ">P100");
    ASSERT_NE(ein2, zeilen.end());
    const auto ersterAus =
        std::find_if(ein2, zeilen.end(), [](const std::string& s) { return s == ">P0" || s == ">K0"; });
    EXPECT_GT(size_t(ersterAus - zeilen.begin()), letzterZug);
}

}

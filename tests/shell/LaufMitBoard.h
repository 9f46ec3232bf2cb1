#pragma once
// The whole window on the board simulator: the board found through a device
// folder, its machine file written before the window starts, message boxes
// answered with their first button (a close refused) and the findings'
// pop-up choosing its first finding. The board's received lines are read
// back as moves.
#include "ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "common/FeldTippen.h"
#include "common/FraesWerkzeug.h"
#include "common/ProgrammAmBoard.h"
#include "common/Zuege.h"
#include "core/Canvas.h"
#include "core/HilfeDrop.h"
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
#include "pages/milling/Container_FrsAuswahl.h"
#include "pages/milling/Container_FrsMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStackedWidget>

namespace LaufTest {

using namespace ShellTest;
using TestZuege::Punkt;
using ProgrammTest::BoardLog;


inline void Klick(QWidget* w)
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

inline std::vector<std::string> Zeilen(const QStringList& l)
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
        const QString dev = BoardStarten();
        ASSERT_FALSE(dev.isEmpty()) << "no board simulator";
        qputenv(ModMaschine::DevOrdnerVariable, QFile::encodeName(dev));
        ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
        MaschineSchreiben("");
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
        ModDiverses::HilfeDragAusfuehren = nullptr;
        Container_Menu::HandbuchOeffnen = nullptr;
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        qunsetenv(ModMaschine::DevOrdnerVariable);
        ShellTest::ShellTest::TearDown();
        LinkZustandZuruecksetzen();
    }

    // Starts the board simulator (its log in mSimLog) and gives the device
    // folder that holds its link; empty when it could not start.
    virtual QString BoardStarten()
    {
        const QString dev = mTmp.path() + QStringLiteral("/kaveldev");
        mSimLog = mTmp.path() + QStringLiteral("/board.log");
        if (!QDir().mkpath(dev)
            || !mSim.Starten(dev + QStringLiteral("/ttyUSB0"), {"--period", "200", "--speed", "25", "--log", mSimLog}))
            return {};
        return dev;
    }

    // The board, its link, the external start, fast axes, a spindle that
    // runs up at once and tool lengths that are kept; `zusatz` adds keys
    // of the machine file.
    void MaschineSchreiben(const char* zusatz)
    {
        // The jobs' moves lie within a travel of 2 m unless one is given.
        const QByteArray weg =
            QByteArray(zusatz).contains("_VfW:") ? QByteArray() : QByteArray("X_VfW:2000000\nY_VfW:2000000\n");
        DateiSchreiben(Dat("Maschine_1.dat"),
                       QByteArray("Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nFSM:2\nWRz:2000\n") + weg
                           + QByteArray("X_VoE:50000\nY_VoE:50000\nZ_VoE:20000\nX_VoR:20000\nY_VoR:20000\nZ_VoR:10000\n"
                                  "M0_HLD:1\nM0_Frq:8\nM0_KTy:1\n")
                           + zusatz + "END----:---\n");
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
        p->MaschPosAktuell = true;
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

    // Types the text into the field and leaves it, as a click elsewhere does.
    void Tippen(QLineEdit* f, const QString& text) { Eingabe::FeldTippen(*mFenster, f, text); }

    // "Fräsen Alles" on the milling menu, started from the job selection:
    // whether the run is going.
    bool AllesFraesenStarten()
    {
        Kavel::Seiten::HauptMenu(3);
        auto* menu = ModContCls::ContFrsMenu;
        auto* seite = ModContCls::ContFraesen;
        if (!menu || !seite || !ModContCls::ContFrsAuswahl || mFenster->PageMenu->currentIndex() != 3)
            return false;
        Klick(menu->CButFrsMenu[2]);
        if (seite->FrsModus() != 1)
            return false;
        Klick(ModContCls::ContFrsAuswahl->CButFraesenStart);
        return seite->LaufAktiv();
    }

    // The window started on the connected, homed board with the project of
    // a chosen file, `breite` x `hoehe` on 10 mm of material.
    ModClass::ClassPrj& Bereit(int32_t breite, int32_t hoehe)
    {
        Starten();
        EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        ModDiverses::LtzDatei = {{mWurzel + QStringLiteral("/PRJ/"), QStringLiteral("Teil")}};
        ModDiverses::LtzDateiIdx = 0;
        ModContCls::ContMenu->setHauptMenuEnable(true);
        auto& prj = *ModContCls::CPrj;
        prj.GroesseZ = 10000;
        prj.SetGroesseX(breite);
        prj.SetGroesseY(hoehe);
        return prj;
    }

    // "Fräsen Alles" on the milling menu, started from the job selection
    // and run to its end; false when it did not start.
    bool AllesFraesen()
    {
        if (!AllesFraesenStarten())
            return false;
        auto* seite = ModContCls::ContFraesen;
        EXPECT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 60000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        return ModContCls::ProtokollDat.contains(QStringLiteral("Fräsen Fertig"));
    }

    SimProgramm::Simulator mSim;
    QString mSimLog;
};

}

#pragma once
// The teach-in panel as the registry's current panel, beside a milling page,
// with a machine, a project, a clock of the test's own and the key state set
// directly. Moves go to a recording driver unless a test connects a board.
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_TeachIn.h"
#include "link/LinkZustand.h"
#include "machine/TreiberAttrappe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace TeachInTest {

// Every call the panel makes of the driver, as text: "Pos(x,y,z,mode,noWait)"
// with "-" for an axis left out, "Vorschub(xy,z)", "Warte", "VOvr(n)",
// "DOvr(n)". A step's wait for standstill can take time on the test's clock.
class Treiber : public TreiberAttrappe {
public:
    QStringList Rufe;
    bool PosOk = true;
    std::function<void()> BeimWarten;

    static QString Achse(int32_t v) { return v == PosNichtGesetzt ? QStringLiteral("-") : QString::number(v); }

    bool Pos(int32_t x, int32_t y, int32_t z, int32_t mode, bool noWait) override
    {
        Rufe << QStringLiteral("Pos(%1,%2,%3,%4,%5)")
                    .arg(Achse(x), Achse(y), Achse(z))
                    .arg(mode)
                    .arg(noWait ? 1 : 0);
        if (!PosOk)
            return false;
        // The target becomes the last target sent, as the board's driver does.
        const int32_t ziel[3] = {x, y, z};
        for (size_t i = 0; i < 3; ++i)
            if (ziel[i] != PosNichtGesetzt)
                ModMaschine::M_LetztPos[i] = ziel[i];
        return true;
    }
    void Vorschub(int32_t xy, int32_t z) override { Rufe << QStringLiteral("Vorschub(%1,%2)").arg(xy).arg(z); }
    bool WarteBisMaschSteht() override
    {
        Rufe << QStringLiteral("Warte");
        if (BeimWarten)
            BeimWarten();
        return true;
    }
    void VorschubOverride(int32_t r) override { Rufe << QStringLiteral("VOvr(%1)").arg(r); }
    void DrehzahlOverride(int32_t r) override { Rufe << QStringLiteral("DOvr(%1)").arg(r); }

    // The calls of one kind only ("Pos", "Vorschub", ...).
    QStringList Nur(const QString& art) const
    {
        QStringList l;
        for (const QString& r : Rufe)
            if (r.startsWith(art + '(') || r == art)
                l << r;
        return l;
    }
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        LinkZustandZuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModContCls::Cfg.Key = 0;
        ModEingabe::SpracheText();
        ModMaschine::TxtHandSchrittw = {QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1"),
                                        QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")};
        KeyState::AlleLoesen();
        ModDiverses::KeyFokus = false;
        ModDiverses::MsgBoxOffen = false;
        ModMaschine::H_HandFreigabe = true;
        Container_TeachIn::PollZuruecksetzen();
        Container_TeachIn::Uhr = [this] { return Zeit; };
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            Meldungen << box.text();
            const bool ja = Antworten.isEmpty() ? true : Antworten.takeFirst();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (ja ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            return nullptr;
        };

        masch = std::make_shared<ModClass::ClassMaschine>(0);
        masch->VorschStart = {1000, 800, 600};
        masch->VerfahrWegMax = {300000, 200000, 80000};
        masch->WkzWechselPos = {50000, 5000};
        ModContCls::CMas = masch;
        prj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = prj;
        drv = std::make_shared<Treiber>();
        ModMaschine::CDrv = drv;

        frs = std::make_unique<Container_Fraesen>();
        ModContCls::ContFraesen = frs.get();
        frs->Seiten.NullpUebernehmen = [this] { Uebernommen << QStringLiteral("%1,%2").arg(panel->TeachMatPos.x).arg(panel->TeachMatPos.y); };
        frs->Seiten.NullpPosOkEnable = [this](bool e) { ButOk = e ? 1 : 0; };
        frs->Ansichten.PosAnzeigen = [this] { ++PosAnzeigen; };

        panel = new Container_TeachIn();
        ModContCls::ContTeachIn = panel;
        Container_TeachIn::HooksInstallieren();
        panel->Event_Opening();
    }

    void TearDown() override
    {
        delete ModContCls::ContTeachIn;
        frs.reset();
        ModMaschine::CDrv.reset();
        ModContCls::CMas.reset();
        ModContCls::CPrj.reset();
        ModContCls::Cfg.Key = 0;
        ModDiverses::MsgAntwort = nullptr;
        ModDiverses::KeyFokus = false;
        Container_TeachIn::Uhr = nullptr;
        KeyState::AlleLoesen();
        LinkZustandZuruecksetzen();
        ModMaschine::H_HandFreigabe = false;
    }

    // One tick of the teach poll; the clock moves on by 30 ms.
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            panel->TimerKeyTeach_Action();
            Zeit += 30000.0;
        }
    }
    static void Taste(int32_t code, bool unten) { KeyState::TasteSetzen(code, unten); }

    double Zeit = 1'000'000.0;
    std::shared_ptr<ModClass::ClassMaschine> masch;
    std::shared_ptr<ModClass::ClassPrj> prj;
    std::shared_ptr<Treiber> drv;
    std::unique_ptr<Container_Fraesen> frs;
    Container_TeachIn* panel = nullptr;
    QStringList Meldungen;
    QList<bool> Antworten;
    QStringList Uebernommen;
    int ButOk = -1;
    int PosAnzeigen = 0;
};

}

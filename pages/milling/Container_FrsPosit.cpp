// The position panel: its form, the position, feed and speed displays, the
// captions and the pause, cancel and continue buttons.
#include "pages/milling/Container_FrsPosit.h"
#include "pages/milling/FrsKnopf.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkz.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsPosit_Form.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

using ModEingabe::Sprache;
using namespace FrsPanelForm;

namespace {

// The panel whose entries the link's hook record holds.
Container_FrsPosit* gInstalliert = nullptr;

// A feed scaled by the override factor, rounded to the nearest micrometre
// per second (halves away from zero).
int32_t Skaliert(int32_t vorschub, float faktor)
{
    const double v = std::llround(double(vorschub) * double(faktor));
    return int32_t(std::clamp<double>(v, INT32_MIN, INT32_MAX));
}

}

Container_FrsPosit::Container_FrsPosit(Container_Fraesen& seite, QWidget* parent) : QWidget(parent), mSeite(seite)
{
    setGeometry(0, 0, 125, 540);
    setFocusPolicy(Qt::NoFocus);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;

    LabCap = Titel(this, {}, QRect(10, 0, 105, 25), QStringLiteral("Fräsen"));
    GrpPos = FrsPanelForm::Grp(this, QRect(0, 30, 125, 80), QStringLiteral("Position"));
    const char* achsen[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        LabFrsPos[size_t(i)] = Lab(GrpPos, {0, 30}, QRect(43, 46 + 20 * i, 70, 20), QStringLiteral("0.00"), 16, rechts);
        Lab(GrpPos, {0, 30}, QRect(13, 46 + 20 * i, 20, 20), QString::fromLatin1(achsen[i]));
    }

    GrpVorsch = FrsPanelForm::Grp(this, QRect(0, 120, 125, 95), QStringLiteral("Vorsch"));
    const QPoint vorsch(0, 120);
    LabVorsch = Lab(GrpVorsch, vorsch, QRect(25, 136, 45, 63), QStringLiteral("0\r0\r100"), 16, rechts);
    Lab(GrpVorsch, vorsch, QRect(7, 194, 108, 20), QStringLiteral("[+][-] 5%"), 12);
    // Wide enough for the unit also in a proportional stand-in font.
    Lab(GrpVorsch, vorsch, QRect(73, 136, 50, 60), QStringLiteral("mm/S\rmm/S\r%"));
    Lab(GrpVorsch, vorsch, QRect(7, 136, 25, 39), QStringLiteral("XY\rZ"));

    GrpDrehz = FrsPanelForm::Grp(this, QRect(0, 225, 125, 75), QStringLiteral("Drehz"));
    const QPoint drehz(0, 225);
    Lab(GrpDrehz, drehz, QRect(0, 279, 115, 20), QStringLiteral("[Shift][+][-] 5%"), 12);
    // Wide enough for the unit in the stand-in of the monospaced font.
    Lab(GrpDrehz, drehz, QRect(68, 241, 55, 40), QStringLiteral("1/min\r%"));
    LabFrsDrehz = Lab(GrpDrehz, drehz, QRect(0, 241, 58, 40), QStringLiteral("0"), 16, rechts);

    for (int k = 0; k < 2; ++k) {
        const int oben = 310 + 50 * k;
        auto* g = FrsPanelForm::Grp(this, QRect(0, oben, 125, 45), QString());
        LabNutzPfad[size_t(2 * k + 1)] = Lab(g, {0, oben}, QRect(8, oben + 25, 110, 20), QStringLiteral("1"), 16, mitte);
        LabNutzPfad[size_t(2 * k)] = Lab(g, {0, oben}, QRect(23, oben + 9, 80, 20),
                                         k == 0 ? QStringLiteral("Nutzen") : QStringLiteral("Pfad"), 16, mitte);
    }

    CButFrsPause = Knopf(this, {}, QRect(10, 505, 107, 24));
    CButFrsWeiter = Knopf(this, {}, QRect(10, 475, 107, 24));
    CInfoFrsPause = Knopf(this, {}, QRect(6, 420, 113, 35));
    // The hint of a continue by input lies over the continue button.
    CInfoFrsWeiter = Knopf(this, {}, QRect(6, 462, 113, 35));
    ButFrsPause = std::make_unique<ModClass::ClassStdButton>(CButFrsPause, this);
    ButFrsWeiter = std::make_unique<ModClass::ClassStdButton>(CButFrsWeiter, this);
    InfoFrsPause = std::make_unique<ModClass::ClassStdButton>(CInfoFrsPause, this);
    InfoFrsPause->setBackgroundColor(QColor(255, 255, 0));
    InfoFrsWeiter = std::make_unique<ModClass::ClassStdButton>(CInfoFrsWeiter, this);
    InfoFrsWeiter->setBackgroundColor(QColor(248, 248, 248));
    ModClass::ButtonVerdrahten(*ButFrsPause, [this] { CButFrsPause_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButFrsWeiter, [this] { CButFrsWeiter_MouseUp(); });
    // Until a run sets them: pause without a run, no hints.
    ButFrsPause->setCaption(QStringLiteral("Pause"));
    ButFrsPause->setEnabled(false);
    ButFrsWeiter->setEnabled(false);
    InfoFrsPause->setVisible(false);
    InfoFrsWeiter->setVisible(false);

    auto& h = mSeite.Seiten;
    h.FrsPosStartAnzeigen = [this](const StartPauseWeiterAnzeige& a) {
        ButFrsWeiter->setVisible(a.PerKnopf);
        InfoFrsWeiter->setVisible(!a.PerKnopf);
        if (a.PerKnopf)
            FrsKnopf::Enabled(*ButFrsWeiter, a.ButFrsWeiterEna);
        else
            FrsKnopf::Caption(*InfoFrsWeiter, a.InfoFrsWeiterCap);
        FrsKnopf::Caption(*ButFrsPause, a.ButFrsPauseCap);
        InfoFrsPause->setVisible(a.InfoFrsPauseSichtbar);
        if (a.InfoFrsPauseSichtbar)
            FrsKnopf::Caption(*InfoFrsPause, a.InfoFrsPauseCap);
    };
    h.FrsPauseEnable = [this](bool an) { ButFrsPause->setEnabled(an); };
    h.FrsPosNutzPfad = [this](int32_t i, const QString& text) {
        if (i == 1 || i == 3)
            LabNutzPfad[size_t(i)]->setText(text);
    };
    h.FrsPosDrehz = [this](const QString& text) { ZeilenSetzen(LabFrsDrehz, text); };
    h.FrsPosVorschOverride = [this] { AnzeigenVorschOverride(); };
    h.FrsPosDrehzOverride = [this] { AnzeigenDrehzOverride(); };
    h.FrsPosDatenAnzeigen = [this] { DatenAnzeigen(); };
    h.FrsPosSprache = [this] { SpracheEinstellen(); };
    auto& s = ModMaschine::Seite;
    // Every change of the machine state repaints the panel (deferred).
    s.FrsPosRefresh = [this] { update(); };
    s.AnzeigenVorschOverride = [this] { AnzeigenVorschOverride(); };
    s.AnzeigenDrehzOverride = [this] { AnzeigenDrehzOverride(); };
    s.FrsPosLabels = [this](int32_t x, int32_t y, int32_t z) { PosAnzeigen(x, y, z); };
    gInstalliert = this;
    SpracheEinstellen();
}

Container_FrsPosit::~Container_FrsPosit()
{
    auto& h = mSeite.Seiten;
    h.FrsPosStartAnzeigen = nullptr;
    h.FrsPauseEnable = nullptr;
    h.FrsPosNutzPfad = nullptr;
    h.FrsPosDrehz = nullptr;
    h.FrsPosVorschOverride = nullptr;
    h.FrsPosDrehzOverride = nullptr;
    h.FrsPosDatenAnzeigen = nullptr;
    h.FrsPosSprache = nullptr;
    if (gInstalliert == this) {
        auto& s = ModMaschine::Seite;
        s.FrsPosRefresh = nullptr;
        s.AnzeigenVorschOverride = nullptr;
        s.AnzeigenDrehzOverride = nullptr;
        s.FrsPosLabels = nullptr;
        gInstalliert = nullptr;
    }
    if (ModContCls::ContFrsPos == this)
        ModContCls::ContFrsPos = nullptr;
}

void Container_FrsPosit::Event_Opening()
{
    ModContCls::InitContainer(this);
}

void Container_FrsPosit::SpracheEinstellen()
{
    ButFrsWeiter->setCaption(Sprache(QStringLiteral("Weiter"), QStringLiteral("Continue")));
    LabNutzPfad[0]->setText(Sprache(QStringLiteral("Nutzen"), QStringLiteral("Part")));
    LabNutzPfad[2]->setText(Sprache(QStringLiteral("Pfad"), QStringLiteral("Path")));
    LabCap->setText(Sprache(QStringLiteral("Fräsen"), QStringLiteral("Milling")));
    GrpVorsch->setTitle(Sprache(QStringLiteral("Vorschub"), QStringLiteral("Feedrate")));
    GrpDrehz->setTitle(Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed RPM")));
    // A laser run keeps its title "Lasern" / "Lasering".
    DatenAnzeigen();
}

void Container_FrsPosit::PosAnzeigen(int32_t x, int32_t y, int32_t z)
{
    LabFrsPos[0]->setText(ModEingabe::Fmt2(x));
    LabFrsPos[1]->setText(ModEingabe::Fmt2(y));
    LabFrsPos[2]->setText(ModEingabe::Fmt2(z));
}

void Container_FrsPosit::AnzeigenVorschOverride()
{
    const auto t = ModMaschine::CFrsWkz;
    if (!t)
        return;
    const int32_t p = ModMaschine::OverrideVorschProz;
    // The factor is held in single precision, the products in double.
    const auto f = float(double(p) / 100.0);
    const QString cr(QChar(13));
    ZeilenSetzen(LabVorsch, ModEingabe::Fmt1(Skaliert(t->VorschXY, f)) + cr + ModEingabe::Fmt1(Skaliert(t->VorschZ(), f))
                                + cr + QString::number(p));
}

void Container_FrsPosit::AnzeigenDrehzOverride()
{
    const auto t = ModMaschine::CFrsWkz;
    if (!t)
        return;
    // The board reports its speed override relative to the commanded speed
    // (100 none), so the line shows the tool's speed under that override,
    // as the feed line does with the feed.
    const int32_t p = ModMaschine::OverrideDrehzProz;
    ZeilenSetzen(LabFrsDrehz, QString::number(t->DrehzUpmOverride(p)) + QChar(13) + QString::number(p));
}

void Container_FrsPosit::DatenAnzeigen()
{
    const auto t = ModMaschine::CFrsWkz;
    if (!t)
        return;
    LabCap->setText(t->MotNr == 2 ? Sprache(QStringLiteral("Lasern"), QStringLiteral("Lasering"))
                                  : Sprache(QStringLiteral("Fräsen"), QStringLiteral("Milling")));
}

void Container_FrsPosit::CButFrsPause_MouseUp()
{
    using namespace ModMaschine;
    if (F_Status == 4) {
        mSeite.ParkenGanzAbbrechen();
    } else if (F_Status == 5) {
        // A run stopped by an error has nothing left to park: it is ended.
        // Return keeps the run, as at the close.
        if (ModDiverses::Msg(Sprache(QStringLiteral("Bearbeitung Abbrechen ?"), QStringLiteral("Milling cancel ?")),
                             QString(), ModDiverses::MsgJaNein, QString(), QString(), true))
            mSeite.F_Beenden(0);
    } else if (mSeite.LaufAktiv() && (F_Status == 2 || F_Status == 6)) {
        // Whatever the board reports while the run sends or waits for its
        // lines (moving, held, or standing with a line still open), the
        // operator's pause parks it. Once they have all been carried out the
        // run's next entry has begun (a tool's end with spindle off and the
        // way to the change position, a tool change): the pause does nothing
        // there, and the run goes on as it would.
        mSeite.ParkenStarten();
    }
}

void Container_FrsPosit::CButFrsWeiter_MouseUp()
{
    if (ModMaschine::F_Status == 4)
        mSeite.ParkenWeiter();
}

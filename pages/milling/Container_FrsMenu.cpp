// The milling menu: its form, the enabling of its buttons, the menu actions
// with the homing, the move-to popup and the material and zero-point
// position fields.
#include "pages/milling/Container_FrsMenu.h"

#include "app/Kavel.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/PfadSeite.h"
#include "pages/milling/Container_Fraesen.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

using ModEingabe::Sprache;
using namespace PfadSeite;

namespace {

// A sum or difference of positions, held within the 32-bit range.
int32_t Halten(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

QLabel* AchsLabel(QWidget* eltern, QWidget* seite, const QString& text, int x, int y, int b)
{
    auto* l = new QLabel(text, eltern);
    Platzieren(l, seite, x, y, b, 20);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QLineEdit* PosFeld(QWidget* eltern, QWidget* seite, int x, int y)
{
    QLineEdit* f = NeuesFeld(eltern, seite, x, y, 55, 22);
    FeldFarben(f, Qt::black, Qt::white);
    return f;
}

}

Container_FrsMenu::Container_FrsMenu(Container_Fraesen& seite, QWidget* parent) : QWidget(parent), mSeite(seite)
{
    setGeometry(0, 0, 125, 540);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    Grp[0] = new QGroupBox(QStringLiteral("Material-Pos."), this);
    Grp[0]->setGeometry(0, 285, 121, 70);
    TextMatPos[0] = PosFeld(Grp[0], this, 55, 301);
    TextMatPos[1] = PosFeld(Grp[0], this, 55, 326);
    Lab[35] = AchsLabel(Grp[0], this, QStringLiteral("Y"), 35, 326, 20);
    Lab[36] = AchsLabel(Grp[0], this, QStringLiteral("X"), 35, 301, 20);

    Grp[1] = new QGroupBox(QStringLiteral("Nullp-Pos."), this);
    Grp[1]->setGeometry(0, 360, 121, 70);
    TextTeachPos[0] = PosFeld(Grp[1], this, 55, 376);
    TextTeachPos[1] = PosFeld(Grp[1], this, 55, 401);
    Lab[39] = AchsLabel(Grp[1], this, QStringLiteral("Y"), 34, 401, 15);
    Lab[40] = AchsLabel(Grp[1], this, QStringLiteral("X"), 34, 376, 15);

    LabFraesen = new QLabel(QStringLiteral("Fräsen"), this);
    LabFraesen->setGeometry(10, 0, 105, 25);
    LabSimulation = new QLabel(QStringLiteral("Simulation\nOhne Maschine"), this);
    LabSimulation->setGeometry(10, 470, 105, 65);
    for (QLabel* l : {LabFraesen, LabSimulation}) {
        QFont f = l->font();
        f.setPixelSize(16);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    QPalette rot = LabSimulation->palette();
    rot.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    LabSimulation->setPalette(rot);
    LabSimulation->hide();

    Grp[2] = new QGroupBox(this);
    Grp[2]->setGeometry(0, 20, 121, 255);
    for (int i = 5; i >= 0; --i) {
        CButFrsMenu[size_t(i)] = NeueCanvas(Grp[2], this, 5, 40 + 40 * i, 113, 28);
        CButFrsMenu[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    CButZurPosition = NeueCanvas(this, this, 5, 483, 113, 20);
    CInfoMasch = NeueCanvas(this, this, 4, 435, 115, 36);
    for (Canvas* c : {CButZurPosition, CInfoMasch})
        c->setFocusPolicy(Qt::NoFocus);

    // The drawn buttons, each kept in the group box or page it was placed in.
    for (int i = 0; i < 6; ++i)
        ButFrsMenu[size_t(i)] = Knopf(CButFrsMenu[size_t(i)], Grp[2], 0, [this, i] { CButFrsMenu_MouseUp(i); });
    ButZurPosition = Knopf(CButZurPosition, this, 1, [this] { CButZurPosition_MouseUp(); });
    InfoMasch = std::make_unique<ModClass::ClassStdButton>(CInfoMasch, this);
    InfoMasch->setBackgroundColor(QColor(255, 255, 0));

    setTabOrder(TextMatPos[0], TextMatPos[1]);
    setTabOrder(TextMatPos[1], TextTeachPos[0]);
    setTabOrder(TextTeachPos[0], TextTeachPos[1]);
    for (QLineEdit* f : {TextMatPos[0], TextMatPos[1], TextTeachPos[0], TextTeachPos[1]}) {
        f->installEventFilter(this);
        // The help icon dropped on a position field explains the positions
        // of the material and the zero point on the machine.
        ModDiverses::HilfeCodeSetzen(f, 33);
    }

    // What the milling page, the link, the checks, the main menu and the
    // machine's display ask of the menu.
    auto& h = mSeite.Seiten;
    h.FrsMenuEnable = [this](bool an) { FrsMenuEnable(an); };
    h.FrsMenuPosAnzeigen = [this](const FrsMenuPositionen& p) { PositionenAnzeigen(p); };
    h.FrsMenuSprache = [this] { SpracheEinstellen(); };
    ModMaschine::Seite.FrsMenuEnable = [this](bool an) { FrsMenuEnable(an); };
    ModMaschine::Seite.SimulationAnzeigen = [this](bool ohne) { SimulationAnzeigen(ohne); };
    ModDiverses::Anzeige.FrsMenuEnable = [this](bool an) { FrsMenuEnable(an); };
    Kavel::Seiten::Hooks.FrsMenu.HomingEnable = [this](bool an) { ButFrsMenu[0]->setEnabled(an); };
    ModClass::TestFelderSeiten.FrsMenu = [this](const ModClass::TestFelderStruct& f) { TestFelder(f); };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(
        this, [this](const ModClass::MaschAnzeige& a) { InfoMasch->setCaption(a.InfoMaschFrsMenu); });
    SpracheEinstellen();
}

Container_FrsMenu::~Container_FrsMenu()
{
    for (QLineEdit* f : {TextMatPos[0], TextMatPos[1], TextTeachPos[0], TextTeachPos[1]})
        f->removeEventFilter(this);
    auto& h = mSeite.Seiten;
    h.FrsMenuEnable = nullptr;
    h.FrsMenuPosAnzeigen = nullptr;
    h.FrsMenuSprache = nullptr;
    ModMaschine::Seite.FrsMenuEnable = nullptr;
    ModMaschine::Seite.SimulationAnzeigen = nullptr;
    ModDiverses::Anzeige.FrsMenuEnable = nullptr;
    Kavel::Seiten::Hooks.FrsMenu = {};
    ModClass::TestFelderSeiten.FrsMenu = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    if (ModContCls::ContFrsMenu == this)
        ModContCls::ContFrsMenu = nullptr;
}

void Container_FrsMenu::Event_Opening()
{
    FrsMenuEnable(false);
    ModContCls::InitContainer(this);
    // The titles keep their size after the fonts of the program were set.
    for (QLabel* l : {LabFraesen, LabSimulation}) {
        QFont f = l->font();
        f.setPixelSize(16);
        l->setFont(f);
    }
    SpracheEinstellen();
    if (const auto m = ModContCls::CMas)
        InfoMasch->setCaption(m->AnzeigeErmitteln(ModMaschine::RefOk(), ModMaschine::M_RefOk).InfoMaschFrsMenu);
}

// ---- enabling ----

void Container_FrsMenu::FrsMenuEnable(bool wert)
{
    bool an = false;
    if (ModEingabe::FehlerGelistet()) {
        ButFrsMenu[0]->setEnabled(false);
    } else {
        ButFrsMenu[0]->setEnabled(true);
        if (ModDiverses::Demo)
            an = true;
        else if (!ModMaschine::RefOk())
            an = false;
        else
            an = wert;
    }
    for (size_t i = 1; i < ButFrsMenu.size(); ++i)
        ButFrsMenu[i]->setEnabled(an);
    ButZurPosition->setEnabled(an);
}

void Container_FrsMenu::SimulationAnzeigen(bool ohneMaschine)
{
    LabSimulation->setVisible(ohneMaschine);
    ButZurPosition->setVisible(!ohneMaschine);
}

void Container_FrsMenu::SpracheEinstellen()
{
    Grp[1]->setTitle(Sprache(QStringLiteral("Nullpunkt-Pos."), QStringLiteral("Origin pos.")));
    const std::array<std::pair<const char*, const char*>, 6> knoepfe = {{
        {"Referenz", "Homing"},
        {"Nullpunkt", "Origin"},
        {"Fräsen Alles", "Mill all"},
        {"Frs. Ab Pfad/Text", "Mill from path/text"},
        {"Frs. Nur Pfad/Text", "Mill only path/text"},
        {"Frs. Nur Bereich", "Mill Only Section"},
    }};
    for (size_t i = 0; i < knoepfe.size(); ++i)
        ButFrsMenu[i]->setCaption(Sprache(QString::fromUtf8(knoepfe[i].first), QString::fromUtf8(knoepfe[i].second)));
    ButZurPosition->setCaption(Sprache(QStringLiteral("Fahre nach ..."), QStringLiteral("Move to ...")));
    LabFraesen->setText(Sprache(QStringLiteral("Fräsen"), QStringLiteral("Milling")));
    LabSimulation->setText(
        Sprache(QStringLiteral("Simulation Ohne Maschine"), QStringLiteral("Simulation without machine")));
}

void Container_FrsMenu::PositionenAnzeigen(const FrsMenuPositionen& p)
{
    for (size_t i = 0; i < 2; ++i) {
        TextMatPos[i]->setText(p.MatPos[i]);
        TextTeachPos[i]->setText(p.TeachPos[i]);
    }
}

void Container_FrsMenu::TestFelder(const ModClass::TestFelderStruct& f)
{
    for (size_t i = 0; i < TextMatPos.size(); ++i) {
        const QColor c = ModClass::TestFeldFarbe(f.MatPos[i]);
        if (c.isValid())
            FeldHinten(TextMatPos[i], c);
    }
}

// ---- menu actions ----

void Container_FrsMenu::CButFrsMenu_MouseUp(int32_t index)
{
    // Nothing starts while a board wait runs (a homing under way).
    if (ModMaschine::BefehlGesperrt())
        return;
    ModDiverses::AllesSpeichern(false);
    mSeite.Auswahl[0].FrsAbschnitt = 0;
    Kavel::Seiten::Rufen(mSeite.Seiten.TimerKeyTeach, false);
    Kavel::Seiten::Rufen(mSeite.Seiten.TimerKeyFrs, false);
    if (ModMaschine::M_NotStopTesten())
        return;
    // With a tool changer every used tool needs a measured length before
    // anything is set up or milled.
    if (index >= 1) {
        const auto ww = ModContCls::CWW;
        if (ww && ww->Typ >= 1 && !mSeite.WkzKorWwTesten())
            return;
    }
    switch (index) {
    case 0:
        Referenzfahrt();
        break;
    case 1:
        mSeite.FrsModus(2);
        Kavel::Seiten::Rufen(mSeite.Seiten.TimerKeyTeach, true);
        break;
    case 2:
        mSeite.FrsModus(1);
        break;
    case 3:
        mSeite.FrsModus(4);
        break;
    case 4:
        mSeite.FrsModus(5);
        break;
    case 5:
        mSeite.FrsModus(6);
        break;
    default:
        break;
    }
}

void Container_FrsMenu::Referenzfahrt()
{
    if (ModDiverses::Demo) {
        FrsMenuEnable(true);
        mSeite.FrsModus(0);
        return;
    }
    if (!ModMaschine::DrvOk) {
        mSeite.FrsModus(0);
        return;
    }
    mSeite.FrsModus(10);
    if (ModMaschine::M_ReferenzFahrt(4)) {
        if (ModMaschine::M_ZurWkzWechselPos())
            FrsMenuEnable(true);
    } else {
        FrsMenuEnable(false);
        ModMaschine::Seite.WkzMagDatenAnzeigen();
        ModDiverses::Msg(ModEingabe::TxtRefFahrtErr);
    }
    mSeite.FrsModus(0);
}

void Container_FrsMenu::CButZurPosition_MouseUp()
{
    if (ModMaschine::BefehlGesperrt())
        return;
    ModDiverses::PopupMenu m;
    m.Add(Sprache(QStringLiteral("Referenz-Pos."), QStringLiteral("Homing pos.")), 1);
    m.Add(Sprache(QStringLiteral("Werkzeugwechsel-Pos."), QStringLiteral("Tool Change pos.")), 2);
    m.Add(Sprache(QStringLiteral("Werkzeug-Korrektur-Pos."), QStringLiteral("Tool Correction pos.")), 3);
    m.Add(Sprache(QStringLiteral("Park-Pos."), QStringLiteral("Park pos.")), 4);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag)
        return;
    switch (*e->Tag) {
    case 1:
        ModMaschine::M_ZurRefPos();
        break;
    case 2:
        ModMaschine::M_ZurWkzWechselPos();
        break;
    case 3:
        ModMaschine::M_ZurWkzKorPos();
        break;
    case 4:
        ModMaschine::M_ZurParkPos();
        break;
    default:
        break;
    }
}

// ---- position fields ----

bool Container_FrsMenu::eventFilter(QObject* obj, QEvent* e)
{
    for (QLineEdit* f : {TextMatPos[0], TextMatPos[1], TextTeachPos[0], TextTeachPos[1]})
        if (obj == f)
            return FeldEreignis(*this, f, e) || QWidget::eventFilter(obj, e);
    return QWidget::eventFilter(obj, e);
}

int32_t Container_FrsMenu::FeldIndex(const QLineEdit* feld, bool& teach) const
{
    for (size_t i = 0; i < 2; ++i) {
        teach = feld == TextTeachPos[i];
        if (teach || feld == TextMatPos[i])
            return int32_t(i);
    }
    return -1;
}

void Container_FrsMenu::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    // Also takes away the yellow of a failed check.
    FeldHinten(feld, ModDiverses::ColWhite);
    mTextBeimFokus = feld->text();
}

int32_t Container_FrsMenu::MatPosMax(int32_t achse)
{
    const auto prj = ModContCls::CPrj;
    const auto m = ModContCls::CMas;
    if (!m)
        return std::numeric_limits<int32_t>::max();
    return Halten(int64_t(m->VerfahrWeg(achse)) - (prj ? prj->GesMat[size_t(achse)] : 0));
}

void Container_FrsMenu::MatPosSetzen(int32_t achse, int64_t wert)
{
    const auto prj = ModContCls::CPrj;
    ModDiverses::PrjGeandert = true;
    // The lower bound first: material wider than the travel gets the
    // (negative) upper bound for every entry at or above 0.
    prj->MatPos[size_t(achse)] = ModMathe::Begrenzung(Halten(wert), 0, MatPosMax(achse));
    mSeite.DatenAnzeigen();
    prj->TesteProjekt();
}

void Container_FrsMenu::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    bool teach = false;
    const int32_t index = FeldIndex(feld, teach);
    const auto prj = ModContCls::CPrj;
    if (index < 0 || !prj || feld->text() == mTextBeimFokus)
        return;
    // A teach field shows the zero point on the machine: its entry, "+" and
    // "-" included, is taken relative to that, and the material moves so
    // that the zero point keeps its place on the material.
    int64_t null = 0;
    if (teach) {
        const ModDiverses::PosStruct np = prj->NullpunktPos();
        null = index == 0 ? np.x : np.y;
    }
    const int32_t alt = Halten(null + prj->MatPos[size_t(index)]);
    // Text without a number, or an amount beyond the 32-bit range, is
    // refused: the field shows the stored position again.
    const auto neu = ModEingabe::FeldZahl(alt, feld, 2);
    if (!neu || *neu == alt) {
        mSeite.DatenAnzeigen();
        return;
    }
    MatPosSetzen(index, int64_t(*neu) - null);
}

bool Container_FrsMenu::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        // The amount typed next is relative to the stored value.
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown || taste == ModDiverses::KeyStrUp) {
        bool teach = false;
        const int32_t index = FeldIndex(feld, teach);
        if (index < 0)
            return false;
        QLineEdit* zwilling = (teach ? TextTeachPos : TextMatPos)[size_t(1 - index)];
        zwilling->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        // The entry is dropped: the stored values come back before the
        // field lets the focus go, so leaving it changes nothing.
        mSeite.DatenAnzeigen();
        mTextBeimFokus = feld->text();
        FokusWeg();
        return true;
    }
    return false;
}

// The magazine set-up page: controls, type, format, stations and spacing,
// teaching the positions, the data display and the help sketches.
#include "pages/tools/Container_MaschMagazin.h"

#include "app/ModContCls.h"
#include "core/FeldDrop.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjTestFelder.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/Container_WkzMagazin.h"
#include "view/ClassSkizze.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

using ModEingabe::Sprache;

namespace {

const QColor Grau(0xE0, 0xE0, 0xE0);
const QColor Tuerkis(0x40, 0xE0, 0xD0);
const QColor Gelb(0xFF, 0xFF, 0x00);
const QColor Rot(0xF8, 0x18, 0x18);

ModClass::ClassWkzWechsler* Ww()
{
    return ModContCls::CWW.get();
}

int32_t VerfahrWegMax(int32_t achse)
{
    const auto m = ModContCls::CMas;
    return m && achse >= 0 && achse <= 2 ? m->VerfahrWegMax[size_t(achse)] : 0;
}

int32_t VerfahrWeg(int32_t achse)
{
    const auto m = ModContCls::CMas;
    return m ? m->VerfahrWeg(achse) : 0;
}


void LabelFarbe(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void FeldFarbe(QLineEdit* f, const QColor& c)
{
    QPalette p = f->palette();
    p.setColor(QPalette::Base, c);
    f->setPalette(p);
}

// The in-feed letter and the number of the station in the corner.
QString EinfahrBuchstabe(const ModClass::ClassWkzWechsler& w)
{
    return std::abs(w.Richtung) == 1 ? QStringLiteral("Y") : QStringLiteral("X");
}

QString EckStation(const ModClass::ClassWkzWechsler& w)
{
    return w.Richtung == 1 || w.Richtung == -2 ? QStringLiteral("1") : QString::number(w.AnzStationen);
}

}

Container_MaschMagazin::Container_MaschMagazin(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    // The machine page shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    HooksInstallieren();
}

Container_MaschMagazin::~Container_MaschMagazin()
{
    if (ModContCls::ContMasMag == this)
        ModContCls::ContMasMag = nullptr;
    MaschSeiten::UnterSeiten.MagazinHand = nullptr;
    MaschSeiten::UnterSeiten.MagazinSprache = nullptr;
    ModClass::TestFelderSeiten.Magazin = nullptr;
    ModClass::WwSeiten.Anzeigen.Entfernen(this);
    ModClass::WwSeiten.Markiert.Entfernen(this);
}

void Container_MaschMagazin::HooksInstallieren()
{
    MaschSeiten::UnterSeiten.MagazinHand = [this](bool freigabe) {
        ButPosStatEcke[0]->setEnabled(freigabe);
        ButPosStatEcke[1]->setEnabled(freigabe);
        ButPosAnfahr->setEnabled(freigabe);
        ButPosMotor->setEnabled(freigabe);
    };
    MaschSeiten::UnterSeiten.MagazinSprache = [this] { SpracheEinstellen(); };
    ModClass::TestFelderSeiten.Magazin = [this](const ModClass::TestFelderStruct& f) { TestFelder(f); };
    ModClass::WwSeiten.Anzeigen.Hinzufuegen(this, [this] { DatenAnzeigen(); });
    ModClass::WwSeiten.Markiert.Hinzufuegen(this, [this] { MarkenAnzeigen(); });
}

// ---- controls ----

void Container_MaschMagazin::ControlsErstellen()
{
    // Places are given in page coordinates; a control inside a group or a
    // canvas is placed relative to it.
    auto lage = [this](QWidget* w, int l, int t, int b, int h) {
        const QPoint o = w->parentWidget() == this ? QPoint(0, 0) : w->parentWidget()->mapTo(this, QPoint(0, 0));
        w->setGeometry(l - o.x(), t - o.y(), b, h);
    };
    auto gruppe = [&](int i, QWidget* in, const QString& text, int l, int t, int b, int h) {
        GrpMag[size_t(i)] = new QGroupBox(text, in);
        lage(GrpMag[size_t(i)], l, t, b, h);
    };
    auto feld = [&](QWidget* in, int l, int t) {
        auto* f = new QLineEdit(in);
        lage(f, l, t, 60, 22);
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->setContextMenuPolicy(Qt::NoContextMenu);
        return f;
    };
    auto label = [&](QWidget* in, const QString& text, int l, int t, int b, Qt::Alignment a) {
        auto* lab = new QLabel(text, in);
        lage(lab, l, t, b, 25);
        lab->setAlignment(a | Qt::AlignVCenter);
        return lab;
    };
    auto knopf = [&](QWidget* in, int l, int t, int b, int h) {
        auto* c = new Canvas(in);
        lage(c, l, t, b, h);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    const auto rechts = Qt::AlignRight;

    // Positions, right half.
    gruppe(0, this, QStringLiteral("Position"), 280, 5, 210, 325);
    gruppe(3, GrpMag[0], QStringLiteral("Anfahren"), 285, 170, 200, 85);
    TextPosAnfahren[0] = feld(GrpMag[3], 415, 195);
    LabPosAnfahren[0] = label(GrpMag[3], QStringLiteral("XY"), 390, 193, 18, rechts);
    TextPosAnfahren[1] = feld(GrpMag[3], 415, 220);
    LabPosAnfahren[1] = label(GrpMag[3], QStringLiteral("Z2"), 390, 218, 18, rechts);
    CButPosAnfahr = knopf(GrpMag[3], 295, 195, 90, 20);
    gruppe(1, GrpMag[0], QStringLiteral("Station 1"), 285, 30, 200, 130);
    TextPosStatEcke[1] = feld(GrpMag[1], 415, 80);
    TextPosStatEcke[0] = feld(GrpMag[1], 415, 55);
    LabPosStatEcke[1] = label(GrpMag[1], QStringLiteral("Y1"), 390, 78, 18, rechts);
    LabPosStatEcke[0] = label(GrpMag[1], QStringLiteral("X1"), 390, 53, 18, rechts);
    CButPosStatEcke[0] = knopf(GrpMag[1], 295, 55, 90, 20);
    LabStationEckeNr = label(GrpMag[1], QStringLiteral("Station"), 295, 105, 90, Qt::AlignHCenter);
    CButPosStatEcke[1] = knopf(GrpMag[1], 295, 80, 90, 20);
    TextPosStatEcke[2] = feld(GrpMag[1], 415, 105);
    LabPosStatEcke[2] = label(GrpMag[1], QStringLiteral("Z1"), 390, 103, 18, rechts);
    gruppe(4, GrpMag[0], QStringLiteral("Motor"), 285, 260, 200, 65);
    TextPosMotor = feld(GrpMag[4], 415, 285);
    LabPosMaxWeg = label(GrpMag[4], QStringLiteral("XY"), 390, 283, 18, rechts);
    CButPosMotor = knopf(GrpMag[4], 295, 285, 90, 20);

    // Type, format, stations and spacing, upper left. The side view lies on
    // the page itself, over its group.
    gruppe(2, this, QStringLiteral("Mag Pos"), 5, 5, 265, 160);
    CanvSeite = new Canvas(this);
    lage(CanvSeite, 10, 30, 125, 125);
    CanvSeite->setFocusPolicy(Qt::NoFocus);
    CanvSeite->Paint = [this](QPainter& g) { CanvSeite_Paint(g); };
    struct Richt {
        int i, l, t, b, h;
    };
    for (const Richt& r : {Richt{1, 35, 35, 33, 20}, Richt{2, 35, 130, 33, 20}, Richt{3, 77, 35, 33, 20},
                           Richt{4, 77, 130, 33, 20}, Richt{7, 15, 97, 20, 33}, Richt{8, 110, 97, 20, 33},
                           Richt{5, 15, 55, 20, 33}, Richt{6, 110, 55, 20, 33}})
        CBut_Richt[size_t(r.i)] = knopf(CanvSeite, r.l, r.t, r.b, r.h);
    CanvButTyp = knopf(GrpMag[2], 160, 30, 88, 35);
    LabCap[0] = label(GrpMag[2], QStringLiteral("Anzahl Stationen"), 160, 65, 100, Qt::AlignLeft);
    CButAnzStat = knopf(GrpMag[2], 160, 88, 60, 20);
    LabCap[1] = label(GrpMag[2], QStringLiteral("Abstände"), 160, 110, 100, Qt::AlignLeft);
    TextStatAbstand = new QLineEdit(GrpMag[2]);
    lage(TextStatAbstand, 160, 133, 60, 22);
    TextStatAbstand->setContextMenuPolicy(Qt::NoContextMenu);
    TextStatAbstand->installEventFilter(this);
    ModEingabe::FeldSperren(TextStatAbstand, [] { return RiegelOffen(); });
    LabCap[2] = label(GrpMag[2], QStringLiteral("mm"), 225, 133, 30, Qt::AlignLeft);

    // Sketch, lower left.
    CanvSkizze = new Canvas(this);
    lage(CanvSkizze, 5, 177, 265, 250);
    CanvSkizze->setFocusPolicy(Qt::NoFocus);

    // ---- button painters ----
    for (size_t i = 0; i < 2; ++i) {
        ButPosStatEcke[i] = std::make_unique<ModClass::ClassStdButton>(CButPosStatEcke[i]);
        ModClass::ButtonVerdrahten(*ButPosStatEcke[i], [this, i] { CButPosStatEcke_MouseUp(int32_t(i)); });
    }
    ButPosAnfahr = std::make_unique<ModClass::ClassStdButton>(CButPosAnfahr);
    ModClass::ButtonVerdrahten(*ButPosAnfahr, [this] { CButPosAnfahr_MouseUp(); });
    ButPosMotor = std::make_unique<ModClass::ClassStdButton>(CButPosMotor);
    ModClass::ButtonVerdrahten(*ButPosMotor, [this] { CButPosMotor_MouseUp(); });
    for (int32_t i = 1; i <= 8; ++i) {
        Canvas* c = CBut_Richt[size_t(i)];
        auto& b = ButRicht[size_t(i)];
        b = std::make_unique<ModClass::ClassStdButton>(c);
        b->setFontSize(16);
        if (i >= 5)
            b->setRotate(true);
        b->setCaption(i <= 4 ? QStringLiteral("123") : QStringLiteral("321"));
        // Only formats 6 and 8 are offered; the others stay hidden and
        // inactive.
        b->setEnabled(RichtungAktiv(i));
        b->setVisible(RichtungAktiv(i));
        c->MouseEnter = [this, i] { CBut_Richt_MouseEnter(i); };
        c->MouseExit = [this, i] { CBut_Richt_MouseExit(i); };
        c->MouseDown = [](int, int) { return true; };
        c->MouseUp = [this, i](int, int) { CBut_Richt_MouseUp(i); };
    }
    ButTyp = std::make_unique<ModClass::ClassStdButton>(CanvButTyp);
    ButTyp->setMenuStyle(1);
    MenuKnopfVerdrahten(*ButTyp, [this] { CanvButTyp_MouseUp(); });
    ButAnzStat = std::make_unique<ModClass::ClassStdButton>(CButAnzStat);
    ButAnzStat->setMenuStyle(1);
    MenuKnopfVerdrahten(*ButAnzStat, [this] { CButAnzStat_MouseUp(); });
    // Teach buttons wait for hand operation on a homed machine.
    for (auto& b : ButPosStatEcke)
        b->setEnabled(false);
    ButPosAnfahr->setEnabled(false);
    ButPosMotor->setEnabled(false);
}

void Container_MaschMagazin::MenuKnopfVerdrahten(ModClass::ClassStdButton& but, std::function<void()> aktion)
{
    ModClass::ButtonVerdrahten(but, std::move(aktion));
    Canvas* c = but.canvas();
    c->MouseEnter = [&but] {
        if (RiegelOffen())
            but.setMouseOver(true);
        else
            but.setEnabled(false);
    };
    c->MouseExit = [&but] {
        but.setEnabled(true);
        but.setMouseOver(false);
    };
}

bool Container_MaschMagazin::RiegelOffen()
{
    auto* m = ModContCls::ContMasch;
    return !m || m->RiegelEingabe();
}

void Container_MaschMagazin::Event_Opening()
{
    ModContCls::InitContainer(this);
    // Read-only fields on the grey of fields that take no entry.
    for (QLineEdit* f : {TextPosStatEcke[0], TextPosStatEcke[1], TextPosStatEcke[2], TextPosAnfahren[0],
                         TextPosAnfahren[1], TextPosMotor})
        FeldFarbe(f, Grau);
    DatenAnzeigen();
}

void Container_MaschMagazin::SpracheEinstellen()
{
    GrpMag[1]->setTitle(QStringLiteral("Station in ") + Sprache(QStringLiteral("der Ecke"), QStringLiteral("the corner")));
    GrpMag[2]->setTitle(Sprache(QStringLiteral("Magazin-Typ"), QStringLiteral("Magazine type")));
    LabCap[0]->setText(Sprache(QStringLiteral("Anzahl Stationen"), QStringLiteral("No. of stations")));
    LabCap[1]->setText(Sprache(QStringLiteral("Abstände"), QStringLiteral("Spacing")));
    GrpMag[3]->setTitle(Sprache(QStringLiteral("Vor der Station"), QStringLiteral("In front of the station")));
    GrpMag[4]->setTitle(Sprache(QStringLiteral("Max. Pos. Motor"), QStringLiteral("Max. pos. motor")));
    ButPosStatEcke[0]->setCaption(ModEingabe::TxtUebernehmen);
    ButPosStatEcke[1]->setCaption(ModEingabe::TxtAnfahren);
    ButPosAnfahr->setCaption(ModEingabe::TxtUebernehmen);
    ButPosMotor->setCaption(ModEingabe::TxtUebernehmen);
}

// ---- data display ----

void Container_MaschMagazin::DatenAnzeigen()
{
    ModClass::ClassWkzWechsler* w = Ww();
    if (!w)
        return;
    using ModEingabe::Fmt2;
    ButAnzStat->setCaption(QString::number(w->AnzStationen));
    switch (w->Typ) {
    case 0:
        ButTyp->setCaption(ModEingabe::TxtEinAus.value(0));
        break;
    case 1:
        ButTyp->setCaption(Sprache(QStringLiteral("Von oben;ablegen"), QStringLiteral("Deposit;from above")));
        break;
    case 2:
        ButTyp->setCaption(Sprache(QStringLiteral("Seitlich;einschieben"), QStringLiteral("Slide in;sideways")));
        break;
    default:
        ButTyp->setCaption(QString());
        break;
    }
    TextPosStatEcke[0]->setText(Fmt2(w->PosStationEcke.x));
    TextPosStatEcke[1]->setText(Fmt2(w->PosStationEcke.y));
    TextPosStatEcke[2]->setText(Fmt2(w->PosAblageZ));
    TextPosAnfahren[0]->setText(Fmt2(w->PosAnfahrenXY));
    TextPosAnfahren[1]->setText(Fmt2(w->PosAnfahrenZ));
    TextPosMotor->setText(Fmt2(w->PosMaxWegXY));
    TextStatAbstand->setText(ModEingabe::Fmt2Genau(w->StatAbstand));
    setIndexBut_Richtung(w->Format);

    bool anfahren = true;
    auto* wkz = ModContCls::ContWkz;
    if (w->Typ == 0) {
        if (wkz) {
            wkz->ButWkzMenu[1]->setEnabled(false);
            wkz->setIndexButWkzMenu(0);
        }
    } else if (w->Typ == 1 || w->Typ == 2) {
        if (wkz)
            wkz->ButWkzMenu[1]->setEnabled(true);
        anfahren = w->Typ != 1;
    }
    TextPosAnfahren[0]->setEnabled(anfahren);
    LabPosAnfahren[0]->setEnabled(anfahren);
    if (std::abs(w->Richtung) == 1) {
        LabPosAnfahren[0]->setText(QStringLiteral("Y2"));
        LabPosMaxWeg->setText(QStringLiteral("Y3"));
    } else if (std::abs(w->Richtung) == 2) {
        LabPosAnfahren[0]->setText(QStringLiteral("X2"));
        LabPosMaxWeg->setText(QStringLiteral("X3"));
    }
    if (w->Typ == 0) {
        // Without a magazine its row fits or not no more: no yellow stays.
        TextStatAbstand->setReadOnly(true);
        FeldFarbe(TextStatAbstand, Grau);
        ButAnzStat->setEnabled(false);
        ButAnzStat->setBackgroundColor(Grau);
    } else {
        TextStatAbstand->setReadOnly(false);
        ButAnzStat->setEnabled(true);
        const bool passt = w->MagLenOk();
        FeldFarbe(TextStatAbstand, passt ? ModDiverses::ColWhite : Gelb);
        ButAnzStat->setBackgroundColor(passt ? Grau : Gelb);
    }
    LabStationEckeNr->setText(QStringLiteral("Station ") + EckStation(*w));
    CanvSeite->update();
    SkizzeZeichnen();
}

void Container_MaschMagazin::setIndexBut_Richtung(int32_t format)
{
    for (int32_t i = 1; i <= 8; ++i)
        ButRicht[size_t(i)]->setBackgroundColor(i == format ? Tuerkis : Grau);
}

void Container_MaschMagazin::MarkenAnzeigen()
{
    const ModClass::ClassWkzWechsler* w = Ww();
    if (!w)
        return;
    for (size_t i = 0; i < 3; ++i)
        LabelFarbe(LabPosStatEcke[i], w->MarkStatEcke[i] ? Rot : Qt::black);
    for (size_t i = 0; i < 2; ++i)
        LabelFarbe(LabPosAnfahren[i], w->MarkAnfahren[i] ? Rot : Qt::black);
    LabelFarbe(LabPosMaxWeg, w->MarkMaxWeg ? Rot : Qt::black);
}

void Container_MaschMagazin::TestFelder(const ModClass::TestFelderStruct& f)
{
    using ModClass::enFeldFarbe;
    if (f.StatAbstand != enFeldFarbe::Unveraendert)
        FeldFarbe(TextStatAbstand, f.StatAbstand == enFeldFarbe::Gelb ? Gelb : ModDiverses::ColWhite);
    if (f.AnzStationen != enFeldFarbe::Unveraendert)
        ButAnzStat->setBackgroundColor(f.AnzStationen == enFeldFarbe::Gelb ? Gelb : Grau);
}

// ---- side view and format ----

void Container_MaschMagazin::CanvSeite_Paint(QPainter& g)
{
    const int w = CanvSeite->width();
    const int h = CanvSeite->height();
    g.fillRect(0, 0, w, h, QColor(0xF8, 0xF8, 0xF8));
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(0, 0, w - 1, h - 1);
    const ModClass::ClassWkzWechsler* ww = Ww();
    if (!ww || ww->Typ < 1 || ww->Format < 1)
        return;
    static constexpr std::array<QPoint, 4> Ecken = {QPoint(8, 8), QPoint(104, 8), QPoint(8, 104), QPoint(104, 104)};
    if (ww->Ecke < 0 || ww->Ecke > 3)
        return;
    const QPoint p = Ecken[size_t(ww->Ecke)];
    g.setPen(QPen(QColor(0x80, 0x80, 0x80), 3));
    g.drawLine(p.x(), p.y(), p.x() + 10, p.y() + 10);
    g.drawLine(p.x() + 10, p.y(), p.x(), p.y() + 10);
}

void Container_MaschMagazin::CBut_Richt_MouseEnter(int32_t i)
{
    if (!RichtungAktiv(i))
        return;
    auto& b = ButRicht[size_t(i)];
    if (RiegelOffen())
        b->setMouseOver(true);
    else
        b->setEnabled(false);
}

void Container_MaschMagazin::CBut_Richt_MouseExit(int32_t i)
{
    if (!RichtungAktiv(i))
        return;
    ButRicht[size_t(i)]->setEnabled(true);
    ButRicht[size_t(i)]->setMouseOver(false);
}

void Container_MaschMagazin::CBut_Richt_MouseUp(int32_t i)
{
    ModClass::ClassWkzWechsler* w = Ww();
    if (!w || !RichtungAktiv(i))
        return;
    w->Format = i;
    // The corner of the format, at the machine's whole X travel (the corner
    // station stands beyond the spindle's farthest travel).
    const int32_t xEnde = VerfahrWegMax(0);
    const int32_t yEnde = VerfahrWeg(1);
    switch (i) {
    case 1:
    case 5:
        w->PosStationEcke = {0, yEnde};
        break;
    case 3:
    case 6:
        w->PosStationEcke = {xEnde, yEnde};
        break;
    case 2:
    case 7:
        w->PosStationEcke = {0, 0};
        break;
    default:
        w->PosStationEcke = {xEnde, 0};
        break;
    }
    w->PosAnfahrenXY = w->AchseEinfahren != 0 ? w->PosStationEcke.y : w->PosStationEcke.x;
    w->BerechnePositionen();
    DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

// ---- type and stations ----

void Container_MaschMagazin::CanvButTyp_MouseUp()
{
    ModClass::ClassWkzWechsler* w = Ww();
    if (!w)
        return;
    ModDiverses::PopupMenu menu;
    menu.Add(ModEingabe::TxtEinAus.value(0), 0, w->Typ == 0);
    menu.Add(Sprache(QStringLiteral("Von oben ablegen"), QStringLiteral("Deposit from above")), 1, w->Typ == 1);
    menu.Add(Sprache(QStringLiteral("Seitlich einschieben"), QStringLiteral("Slide in sideways")), 2, w->Typ == 2,
             false);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return;
    w->Typ = *wahl->Tag;
    DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    // The magazine decides the X travel and has findings of its own: what
    // the checks list goes and comes with it.
    if (const auto prj = ModContCls::CPrj)
        prj->TesteProjekt();
}

void Container_MaschMagazin::CButAnzStat_MouseUp()
{
    ModClass::ClassWkzWechsler* w = Ww();
    if (!w)
        return;
    ModDiverses::PopupMenu menu;
    // The row of the count the button shows; none for no stations yet or a
    // stored count beyond the menu.
    for (int32_t r = 1; r <= 12; ++r)
        menu.Add(QString::number(r), r, r == w->AnzStationen);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return;
    const int32_t n = *wahl->Tag;
    const int32_t alt = w->AnzStationen;
    if (n == alt)
        return;
    // A station that would go still records a tool (the spindle's too): the
    // record would be lost while the tool stays in the magazine.
    for (int32_t s = n + 1; s <= alt && size_t(s) < w->Station.size(); ++s) {
        const auto& e = w->Station[size_t(s)];
        if (e && e->WkzNr >= 1) {
            ModDiverses::Msg(QStringLiteral("Station ") + QString::number(s)
                                 + Sprache(QStringLiteral(" ist belegt !"), QStringLiteral(" is not empty !")),
                             QString(), ModDiverses::MsgOK);
            return;
        }
    }
    w->Station.resize(size_t(n) + 1);
    w->Status.resize(size_t(n) + 1);
    for (int32_t s = std::max(alt + 1, 1); s <= n; ++s)
        w->Station[size_t(s)] = std::make_shared<ModClass::ClassWwWkz>(0);
    w->AnzStationen = n;
    if (ModDiverses::Anzeige.MagazinInitListe)
        ModDiverses::Anzeige.MagazinInitListe();
    // Both pages show the new stations.
    w->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    if (const auto prj = ModContCls::CPrj)
        prj->TesteProjekt();
}

// ---- spacing field ----

bool Container_MaschMagazin::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == TextStatAbstand) {
        switch (e->type()) {
        case QEvent::FocusIn:
            TextStatAbstand_FocusReceived();
            break;
        case QEvent::FocusOut:
            TextStatAbstand_FocusLost();
            break;
        case QEvent::KeyPress:
            return TextStatAbstand_KeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
        case QEvent::Enter:
            TextStatAbstand->setEnabled(RiegelOffen());
            break;
        case QEvent::Leave:
            TextStatAbstand->setEnabled(true);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(obj, e);
}

void Container_MaschMagazin::TextStatAbstand_FocusReceived()
{
    ModDiverses::KeyFokus = true;
}

void Container_MaschMagazin::TextStatAbstand_FocusLost()
{
    ModClass::ClassWkzWechsler* w = Ww();
    TextStatAbstand->deselect();
    ModDiverses::KeyFokus = false;
    if (!w)
        return;
    // Text without a number, or read out of range, changes nothing.
    ModEingabe::FeldRegel regel = ModEingabe::BereichRegel(ModBereich::MagStatAbstand);
    regel.Format = ModEingabe::Fmt2Genau;
    if (ModEingabe::FeldUebernehmen(TextStatAbstand, w->StatAbstand, regel))
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    DatenAnzeigen();
    if (const auto prj = ModContCls::CPrj)
        prj->TesteProjekt();
}

bool Container_MaschMagazin::TextStatAbstand_KeyDown(const QString& key)
{
    if (key == QStringLiteral("+") || key == QStringLiteral("-")) {
        TextStatAbstand->setText(key);
        TextStatAbstand->setCursorPosition(1);
        return true;
    }
    if (key == ModDiverses::KeyStrESC || key == ModDiverses::KeyStrCR) {
        TextStatAbstand->clearFocus();
        DatenAnzeigen();
        return true;
    }
    return false;
}

// ---- teaching ----

bool Container_MaschMagazin::TeachFrei()
{
    // Nothing is taken over while the board is being waited for, nor from a
    // machine that lost its homing since the buttons were enabled.
    return Ww() && !ModMaschine::BefehlGesperrt() && ModMaschine::RefOk();
}

bool Container_MaschMagazin::TeachTest(bool ok, const QString& titel, const QStringList& gruende)
{
    if (!ok)
        ModDiverses::Msg(QStringLiteral("Position ") + Sprache(QStringLiteral("nicht erlaubt !"), QStringLiteral("not allowed !"))
                             + (gruende.isEmpty() ? QString() : ModDiverses::KeyStrCR + gruende.join(ModDiverses::KeyStrCR)),
                         titel, ModDiverses::MsgOK);
    return ok;
}

bool Container_MaschMagazin::TeachFrage(const QString& frage)
{
    // "Ja" writes over the position taught before: Return keeps it.
    return ModDiverses::Msg(frage, QStringLiteral("Position ") + ModEingabe::TxtUebernehmen.toUpper() + QStringLiteral(" ?"),
                            ModDiverses::MsgJaNein, QString(), QString(), true);
}

void Container_MaschMagazin::TeachEnde()
{
    DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

void Container_MaschMagazin::CButPosStatEcke_MouseUp(int32_t i)
{
    if (!TeachFrei())
        return;
    ModClass::ClassWkzWechsler& w = *Ww();
    const QString titel = QStringLiteral("Position XYZ ") + Sprache(QStringLiteral("von "), QStringLiteral("from "))
        + LabStationEckeNr->text() + u' ';
    QStringList gruende;
    if (!TeachTest(w.TestePosStatEcke(&gruende), titel, gruende) || i != 0)
        return;
    if (!TeachFrage(titel + ModEingabe::TxtUebernehmen + QStringLiteral(" ?")))
        return;
    const auto& p = ModMaschine::M_Pos;
    w.PosStationEcke.x = p[0];
    w.PosStationEcke.y = p[1];
    w.PosAblageZ = p[2];
    w.PosAnfahrenXY = p[0];
    TeachEnde();
}

void Container_MaschMagazin::CButPosAnfahr_MouseUp()
{
    if (!TeachFrei())
        return;
    ModClass::ClassWkzWechsler& w = *Ww();
    const QString titel = QStringLiteral("Position XYZ ")
        + Sprache(QStringLiteral("vor der Station "), QStringLiteral("in front of the station"));
    QStringList gruende;
    if (!TeachTest(w.TestePosAnfahren(&gruende), titel, gruende))
        return;
    if (!TeachFrage(titel + Sprache(QStringLiteral("Übernehmen ?"), QStringLiteral(" apply ?"))))
        return;
    const auto& p = ModMaschine::M_Pos;
    w.PosAnfahrenXY = w.AchseEinfahren != 0 ? p[1] : p[0];
    w.PosAnfahrenZ = p[2];
    TeachEnde();
}

void Container_MaschMagazin::CButPosMotor_MouseUp()
{
    if (!TeachFrei())
        return;
    ModClass::ClassWkzWechsler& w = *Ww();
    const QString titel = Sprache(QStringLiteral("Max. Verfahrweg vor dem Magazin "),
                                  QStringLiteral("Max. Travel distance in front of\nthe magazine "));
    QStringList gruende;
    if (!TeachTest(w.TestePosMaxWeg(&gruende), titel, gruende))
        return;
    if (!TeachFrage(titel + ModEingabe::TxtUebernehmen + QStringLiteral(" ?")))
        return;
    const auto& p = ModMaschine::M_Pos;
    w.PosMaxWegXY = w.AchseEinfahren != 0 ? p[1] : p[0];
    TeachEnde();
}

// ---- help sketches ----

QString Container_MaschMagazin::S_WkzAufnahme(bool imMotor)
{
    QString s = QStringLiteral("CS;P1;S37,0;R6,19;") + QStringLiteral("S29,20;R22,13;") + QStringLiteral("S33,34;R14,12;")
        + QStringLiteral("S25,47;R30,10;");
    if (imMotor)
        s += QStringLiteral("S30,58;L+1,+3;S50,58;L-1,+3;") + QStringLiteral("S20,62;R40,70;");
    else
        s += QStringLiteral("S30,58;L+5,+25;S50,58;L-6,+25;") + QStringLiteral("S35,83;R10,10;");
    return s;
}

std::vector<Container_MaschMagazin::SkizzenSchritt> Container_MaschMagazin::Skizze(int32_t typ)
{
    const ModClass::ClassWkzWechsler* w = Ww();
    if (!w || (typ != 1 && typ != 2))
        return {};
    const QString b = EinfahrBuchstabe(*w);
    const QString nr = EckStation(*w);
    if (typ == 1)
        return {
            {25, 10,
             QStringLiteral("CU;S0,10;RF200,10;") + QStringLiteral("CS;S50,180;L,+10;S39,185;L+10,;>4;")
                 + QStringLiteral("S-3,+15;TZ,") + b + QStringLiteral(" 3;")},
            {35, 50, S_WkzAufnahme(true)},
            {100, 50,
             QStringLiteral("CC;S15,40;RF65,10;") + QStringLiteral("S70,;RF10,-50;") + QStringLiteral("S15,50;RF2,-60;")
                 + QStringLiteral("S15,0;S,-10;RF65,-10;")},
            {100, 50, S_WkzAufnahme(false)},
            {100, 50,
             QStringLiteral("CR;P2;S39,125;L,-37;>4;") + QStringLiteral("S,-5;D;L,65;") + QStringLiteral("S39,60;L,-10;>4;")
                 + QStringLiteral("CS;P1;S39,130;L,+10;S28,135;L+10,;>4;") + QStringLiteral("S,+15;TZ,") + b
                 + QStringLiteral(" 1/2;S,+15;TZ,Station ") + nr + QStringLiteral(";")
                 + QStringLiteral("S60,95;L+10,;S65,106;U;L,-10;>4;") + QStringLiteral("S+8,;T,Z 2;")
                 + QStringLiteral("O;D;L,+25;") + QStringLiteral("S60,59;L+10,;S65,70;L,-10;>4;")
                 + QStringLiteral("S+8,;T,Z 1;")},
        };
    return {
        {25, 10,
         QStringLiteral("CU;S0,10;RF220,10;") + QStringLiteral("CS;S40,180;L,+10;S29,185;L+10,;>4;")
             + QStringLiteral("S-3,+15;TZ,") + b + QStringLiteral(" 3;") + QStringLiteral("CD;S80,20;D;L,+170;")},
        {25, 10, QStringLiteral("CC;S100,20;RF105,10;") + QStringLiteral("S100,20;RF2,+60;")},
        {25, 50, S_WkzAufnahme(true)},
        {105, 55, S_WkzAufnahme(false)},
        {105, 55,
         QStringLiteral("CR;P2;S39,110;L,-45;>4;") + QStringLiteral("CS;P1;S39,115;L,+10;S28,120;L+10,;>4;")
             + QStringLiteral("S-3,+15;TZ,") + b + QStringLiteral(" 2;") + QStringLiteral("S10,59;L+10,;S15,70;U;L,-10;>4;")
             + QStringLiteral("S,+20;TZ,Z 2;") + QStringLiteral("O;D;L,+25;")},
        {150, 50, QStringLiteral("CC;S20,40;RF60,10;") + QStringLiteral("S70,;RF10,-50;")},
        {150, 50, S_WkzAufnahme(false)},
        {150, 50,
         QStringLiteral("CR;P2;S39,65;L,-12;>4;") + QStringLiteral("CS;P1;S39,100;L,+40;S28,135;L+10,;>4;")
             + QStringLiteral("S,+15;TZ,") + b + QStringLiteral(" 1;S,+15;TZ,Station ") + nr + QStringLiteral(";")
             + QStringLiteral("S60,59;L+10,;S65,70;L,-10;>4;") + QStringLiteral("S,+20;TZ,Z 1;")},
        {105, 65, QStringLiteral("CR;P2;S43,52;L+37,;>4;")},
    };
}

void Container_MaschMagazin::SkizzeZeichnen()
{
    if (!ModContCls::CSkizze)
        ModContCls::CSkizze = std::make_shared<ModClass::ClassSkizze>();
    ModClass::ClassSkizze& s = *ModContCls::CSkizze;
    s.Init(CanvSkizze->width(), CanvSkizze->height(), CanvSkizze);
    const ModClass::ClassWkzWechsler* w = Ww();
    const SkizzenSchritt* vorher = nullptr;
    for (const SkizzenSchritt& schritt : Skizze(w ? w->Typ : 0)) {
        // Consecutive scripts at one origin go on from where the previous
        // one left the painter.
        if (!vorher || vorher->X != schritt.X || vorher->Y != schritt.Y)
            s.OriginPos(schritt.X, schritt.Y);
        s.Zeichne(schritt.Skript);
        vorher = &schritt;
    }
    s.Anzeigen();
}

// The tool data page: controls, captions, the tool display and the page-wide
// enabling and marking.
#include "pages/tools/Container_WkzDaten.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassSlider.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "model/ClassWkz.h"
#include "pages/edit/PfadSeite.h"
#include "pages/tools/Container_Werkz.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using ModEingabe::Sprache;

namespace {

// The positions of the layout are page coordinates, also for the controls
// inside a group box; a control is placed in its parent's coordinates.
QRect Lage(QWidget* seite, QWidget* eltern, int x, int y, int b, int h)
{
    const QPoint o = eltern == seite ? QPoint() : eltern->pos();
    return QRect(x - o.x(), y - o.y(), b, h);
}

QGroupBox* NeueGruppe(QWidget* seite, const QString& text, int x, int y, int b, int h)
{
    auto* g = new QGroupBox(text, seite);
    g->setGeometry(x, y, b, h);
    return g;
}

QLabel* NeuesLabel(QWidget* seite, QWidget* eltern, const QString& text, int x, int y, int b, int h,
                   Qt::Alignment ausr = Qt::AlignLeft | Qt::AlignVCenter, bool mehrzeilig = false)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(Lage(seite, eltern, x, y, b, h));
    l->setAlignment(ausr);
    l->setWordWrap(mehrzeilig);
    // Black text while enabled; a disabled label keeps the greyed text.
    QPalette pal = l->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        pal.setColor(gruppe, QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QLineEdit* NeuesFeld(QWidget* seite, QWidget* eltern, int x, int y, int b, bool nurLesen = false,
                     Qt::Alignment ausr = Qt::AlignLeft)
{
    auto* f = new QLineEdit(eltern);
    f->setGeometry(Lage(seite, eltern, x, y, b, 22));
    f->setReadOnly(nurLesen);
    f->setAlignment(ausr | Qt::AlignVCenter);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette pal = f->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(gruppe, QPalette::Text, Qt::black);
        pal.setColor(gruppe, QPalette::Base, Qt::white);
    }
    f->setPalette(pal);
    return f;
}

Canvas* NeueCanvas(QWidget* seite, QWidget* eltern, int x, int y, int b, int h)
{
    auto* c = new Canvas(eltern);
    c->setGeometry(Lage(seite, eltern, x, y, b, h));
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

void Hinten(QLineEdit* f, const QColor& farbe)
{
    QPalette pal = f->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        pal.setColor(gruppe, QPalette::Base, farbe);
    f->setPalette(pal);
}

}

Container_WkzDaten::Container_WkzDaten(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    // The page shows its host's background and never takes the focus.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    MalerErstellen();

    for (QLineEdit* f : EingabeFelder())
        f->installEventFilter(this);
    ChkAusspitzen->installEventFilter(this);
    connect(ChkAusspitzen, &QCheckBox::toggled, this, [this] { ChkAusspitzen_ValueChanged(); });

    ModClass::WkzSeiten.WkzAnzeigen.Hinzufuegen(
        this, [this](const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& w) { Anzeigen(a, w); });
}

Container_WkzDaten::~Container_WkzDaten()
{
    for (QLineEdit* f : EingabeFelder())
        f->removeEventFilter(this);
    ChkAusspitzen->removeEventFilter(this);
    disconnect(ChkAusspitzen, nullptr, this, nullptr);
    if (ModContCls::ContWkzDat == this)
        ModContCls::ContWkzDat = nullptr;
    ModClass::WkzSeiten.WkzAnzeigen.Entfernen(this);
}

QLabel* Container_WkzDaten::Lab(int32_t index) const
{
    const auto it = mLab.find(index);
    return it == mLab.end() ? nullptr : it->second;
}

std::array<QLineEdit*, 8> Container_WkzDaten::EingabeFelder() const
{
    return {TextVorgTiefe, TextVorgAbstech, TextVorgSchlichtXY, TextVorgSchlichtZ,
            TextVorgAussenRad, TextDatDurchm, TextDatVorschXY, TextDatSpitzenWinkel};
}

// ---- building the controls ----

void Container_WkzDaten::ControlsErstellen()
{
    // The defaults column is built from the bottom up, then its four symbols
    // and the tool data column from the top down; the creation order is the
    // order of the keyboard focus.
    RechteSpalteErstellen();
    LinkeSpalteErstellen();
}

void Container_WkzDaten::RechteSpalteErstellen()
{
    QWidget* s = this;
    GrpSchlTyp = NeueGruppe(s, QStringLiteral("SchlTyp"), 180, 430, 150, 45);
    CButGanzSchlichtXY = NeueCanvas(s, GrpSchlTyp, 190, 446, 133, 20);
    GrpNachbearb = NeueGruppe(s, QStringLiteral("Nachb"), 180, 380, 150, 45);
    CButNachBearb = NeueCanvas(s, GrpNachbearb, 190, 396, 133, 20);
    GrpEintauch = NeueGruppe(s, QStringLiteral("Eint"), 180, 325, 150, 50);
    for (int i = 0; i < 4; ++i)
        CIcoVorgEintauch[size_t(i)] = NeueCanvas(s, GrpEintauch, 185 + 35 * i, 341, 32, 28);
    GrpBuendig = NeueGruppe(s, QStringLiteral("Bündig"), 180, 270, 150, 50);
    for (int i = 0; i < 2; ++i)
        CIcoVorgBuendig[size_t(i)] = NeueCanvas(s, GrpBuendig, 185 + 40 * i, 286, 32, 28);
    GrpFreifrs = NeueGruppe(s, QStringLiteral("Freifrs"), 180, 215, 150, 50);
    for (int i = 0; i < 2; ++i)
        CIcoVorgEckeInnen[size_t(i)] = NeueCanvas(s, GrpFreifrs, 185 + 40 * i, 231, 32, 28);
    GrpAbrund = NeueGruppe(s, QStringLiteral("Abrund"), 180, 160, 150, 50);
    TextVorgAussenRad = NeuesFeld(s, GrpAbrund, 224, 181, 45);
    CIcoVorgEckeAussen = NeueCanvas(s, GrpAbrund, 185, 176, 32, 28);
    LabCap[4] = NeuesLabel(s, GrpAbrund, QStringLiteral("Radius\nmm"), 275, 175, 55, 31, Qt::AlignLeft | Qt::AlignVCenter,
                           true);
    GrpVoreinst = NeueGruppe(s, QStringLiteral("Voreinst"), 180, 0, 150, 155);
    const std::array<QString, 4> caps = {QStringLiteral("Tiefe\nmm"), QStringLiteral("Abstech.\nmm"),
                                         QStringLiteral("Schl.XY\nmm"), QStringLiteral("Schl.Z\nmm")};
    const std::array<int, 4> capY = {17, 52, 87, 121};
    for (size_t i = 0; i < 4; ++i)
        LabCap[i] = NeuesLabel(s, GrpVoreinst, caps[i], 273, capY[i], 55, 30, Qt::AlignLeft | Qt::AlignVCenter, true);
    TextVorgSchlichtZ = NeuesFeld(s, GrpVoreinst, 224, 126, 45);
    TextVorgSchlichtXY = NeuesFeld(s, GrpVoreinst, 224, 91, 45);
    TextVorgAbstech = NeuesFeld(s, GrpVoreinst, 224, 56, 45);
    TextVorgTiefe = NeuesFeld(s, GrpVoreinst, 224, 21, 45);
    for (int i = 0; i < 4; ++i)
        CIcoVorgabe[size_t(i)] = NeueCanvas(s, GrpVoreinst, 185, 16 + 35 * i, 32, 28);
}

void Container_WkzDaten::LinkeSpalteErstellen()
{
    QWidget* s = this;
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    GrpTyp = NeueGruppe(s, QStringLiteral("Typ"), 5, 0, 160, 50);
    CButWkzTyp = NeueCanvas(s, GrpTyp, 45, 22, 90, 20);

    GrpDaten = NeueGruppe(s, QStringLiteral("Daten"), 5, 53, 160, 195);
    LabCap[7] = NeuesLabel(s, GrpDaten, QStringLiteral("mm/\nSek."), 130, 153, 30, 30, Qt::AlignLeft | Qt::AlignVCenter,
                           true);
    LabCap[6] = NeuesLabel(s, GrpDaten, QStringLiteral("mm/\nSek."), 130, 94, 30, 30, Qt::AlignLeft | Qt::AlignVCenter,
                           true);
    LabCap[5] = NeuesLabel(s, GrpDaten, QStringLiteral("mm"), 130, 69, 25, 20);
    TextDatDurchm = NeuesFeld(s, GrpDaten, 80, 69, 45);
    TextDatVorschXY = NeuesFeld(s, GrpDaten, 80, 99, 45);
    TextDatVorschZ = NeuesFeld(s, GrpDaten, 80, 159, 45, true);
    LabCap[8] = NeuesLabel(s, GrpDaten, QStringLiteral("Vorsch.Z"), 8, 129, 65, 20, rechts);
    LabVorschXY = NeuesLabel(s, GrpDaten, QStringLiteral("Vorsch.XY"), 8, 99, 65, 20, rechts);
    LabDurchmBreite = NeuesLabel(s, GrpDaten, QStringLiteral("Durchm."), 8, 69, 65, 20, rechts);
    CButVorsZProz = NeueCanvas(s, GrpDaten, 80, 129, 60, 20);
    CButAnzSchneiden = NeueCanvas(s, GrpDaten, 80, 189, 45, 20);
    TextDatAnzSchneiden = NeuesFeld(s, GrpDaten, 80, 219, 45, true);
    LabCap[10] = NeuesLabel(s, GrpDaten, QStringLiteral("Anzahl\nSchneiden"), 8, 183, 65, 30, rechts, true);
    LabCap[11] = NeuesLabel(s, GrpDaten, QStringLiteral("Spandicke"), 8, 219, 65, 20, rechts, true);
    LabCap[12] = NeuesLabel(s, GrpDaten, QStringLiteral("mm"), 130, 219, 25, 20);

    GrpDrehz = NeueGruppe(s, QStringLiteral("Drehz"), 5, 251, 160, 120);
    mLab[20] = NeuesLabel(s, GrpDrehz, QStringLiteral("1/min"), 69, 261, 50, 20, Qt::AlignCenter);
    TextDatDrehz[1] = NeuesFeld(s, GrpDrehz, 80, 281, 50, true, Qt::AlignRight);
    TextDatDrehz[0] = NeuesFeld(s, GrpDrehz, 80, 311, 50, true, Qt::AlignRight);
    mLab[33] = NeuesLabel(s, GrpDrehz, QStringLiteral("%"), 55, 311, 15, 20);
    mLab[31] = NeuesLabel(s, GrpDrehz, QStringLiteral("Min"), 8, 341, 35, 20, rechts);
    mLab[32] = NeuesLabel(s, GrpDrehz, QStringLiteral("Max"), 8, 281, 35, 20, rechts);
    TextDatDrehz[3] = NeuesFeld(s, GrpDrehz, 15, 311, 37, true, Qt::AlignHCenter);
    TextDatDrehz[2] = NeuesFeld(s, GrpDrehz, 80, 341, 50, true, Qt::AlignRight);
    CSliderDrehz = NeueCanvas(s, GrpDrehz, 135, 264, 25, 100);

    Separator1 = new QFrame(this);
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(164, 0, 16, 500);

    GrpKuehl = NeueGruppe(s, QStringLiteral("Kühlm"), 5, 450, 160, 45);
    CButKuehlmittel = NeueCanvas(s, GrpKuehl, 45, 466, 90, 20);

    GrpStichel = NeueGruppe(s, QStringLiteral("Stichel"), 5, 374, 160, 73);
    // The tip-angle field covers the label's left part: the unit stands at
    // its right end, where it is seen.
    mLab[4] = NeuesLabel(s, GrpStichel, QStringLiteral("°"), 120, 390, 28, 20, Qt::AlignRight | Qt::AlignVCenter);
    TextDatSpitzenWinkel = NeuesFeld(s, GrpStichel, 80, 390, 45);
    LabCap[9] = NeuesLabel(s, GrpStichel, QStringLiteral("Spitzen- Winkel"), 15, 390, 54, 35,
                           Qt::AlignLeft | Qt::AlignTop, true);
    LabCap[9]->setToolTip(QStringLiteral("Spitzen- Winkel;Tip angle"));
    ChkAusspitzen = new QCheckBox(QStringLiteral("Ausspitzen"), GrpStichel);
    ChkAusspitzen->setGeometry(Lage(s, GrpStichel, 80, 418, 85, 20));
    ChkAusspitzen->setChecked(false);
    ChkAusspitzen->setEnabled(false);
}

void Container_WkzDaten::MalerErstellen()
{
    // The painters stay on the canvases in their group boxes, so a disabled
    // group takes the clicks from its buttons and icons as well.
    auto knopf = [this](Canvas* c, void (Container_WkzDaten::*aktion)()) {
        auto b = std::make_unique<ModClass::ClassStdButton>(c);
        b->setMenuStyle(1);
        ModClass::ButtonVerdrahten(*b, [this, aktion] { (this->*aktion)(); });
        return b;
    };
    ButGanzSchlichtXY = knopf(CButGanzSchlichtXY, &Container_WkzDaten::CButGanzSchlichtXY_MouseUp);
    ButNachBearb = knopf(CButNachBearb, &Container_WkzDaten::CButNachBearb_MouseUp);
    ButWkzTyp = knopf(CButWkzTyp, &Container_WkzDaten::CButWkzTyp_MouseUp);
    ButVorsZProz = knopf(CButVorsZProz, &Container_WkzDaten::CButVorsZProz_MouseUp);
    ButAnzSchneiden = knopf(CButAnzSchneiden, &Container_WkzDaten::CButAnzSchneiden_MouseUp);
    ButKuehlmittel = knopf(CButKuehlmittel, &Container_WkzDaten::CButKuehlmittel_MouseUp);

    auto ikonen = [this](auto& canvases, auto& icons, int32_t erstes, void (Container_WkzDaten::*aktion)(int32_t)) {
        for (size_t i = 0; i < canvases.size(); ++i) {
            icons[i] = std::make_unique<ModClass::ClassStdIcon>(canvases[i], nullptr, erstes + int32_t(i), -1);
            ModClass::IconVerdrahten(*icons[i], [this, aktion, i] { (this->*aktion)(int32_t(i)); });
        }
    };
    ikonen(CIcoVorgEintauch, IcoVorgEintauch, 19, &Container_WkzDaten::CIcoVorgEintauch_MouseUp);
    ikonen(CIcoVorgBuendig, IcoVorgBuendig, 8, &Container_WkzDaten::CIcoVorgBuendig_MouseUp);
    ikonen(CIcoVorgEckeInnen, IcoVorgEckeInnen, 25, &Container_WkzDaten::CIcoVorgEckeInnen_MouseUp);

    // The symbols beside the default fields answer no click.
    const std::array<int32_t, 4> symbole = {36, 37, 39, 40};
    for (size_t i = 0; i < 4; ++i)
        IcoVorgabe[i] = std::make_unique<ModClass::ClassStdIcon>(CIcoVorgabe[i], nullptr, symbole[i], -1);
    IcoVorgEckeAussen = std::make_unique<ModClass::ClassStdIcon>(CIcoVorgEckeAussen, nullptr, 24, -1);
    // A press on the rounding symbol only takes the focus (the canvas does).
    CIcoVorgEckeAussen->MouseDown = [](int, int) { return false; };

    SlideDrehz = std::make_unique<ModClass::ClassSlider>(CSliderDrehz);
    SlideDrehz->setMin(0);
    SlideDrehz->setMax(100);
    SlideDrehz->setValue(50);
    CSliderDrehz->MouseDown = [this](int x, int y) { return CSliderDrehz_MouseDown(x, y); };
    CSliderDrehz->MouseMove = [this](int x, int y) { CSliderDrehz_MouseMove(x, y); };
    CSliderDrehz->MouseDrag = [this](int x, int y) { CSliderDrehz_MouseDrag(x, y); };
    CSliderDrehz->MouseUp = [this](int x, int y) { CSliderDrehz_MouseUp(x, y); };

    // Help drops; the plunge icons have a code that the help window shows
    // nothing for.
    using ModDiverses::HilfeCodeSetzen;
    for (QWidget* w : {static_cast<QWidget*>(TextVorgTiefe), static_cast<QWidget*>(TextVorgAbstech),
                       static_cast<QWidget*>(CIcoVorgabe[0]), static_cast<QWidget*>(CIcoVorgabe[1])})
        HilfeCodeSetzen(w, 1);
    for (QWidget* w : {static_cast<QWidget*>(TextVorgSchlichtXY), static_cast<QWidget*>(TextVorgSchlichtZ),
                       static_cast<QWidget*>(CIcoVorgabe[2]), static_cast<QWidget*>(CIcoVorgabe[3])})
        HilfeCodeSetzen(w, 3);
    HilfeCodeSetzen(CButGanzSchlichtXY, 5);
    HilfeCodeSetzen(CButNachBearb, 6);
    HilfeCodeSetzen(TextVorgAussenRad, 15);
    HilfeCodeSetzen(CIcoVorgEckeAussen, 15);
    for (Canvas* c : CIcoVorgEckeInnen)
        HilfeCodeSetzen(c, 16);
    for (Canvas* c : CIcoVorgBuendig)
        HilfeCodeSetzen(c, 31);
    for (Canvas* c : CIcoVorgEintauch)
        HilfeCodeSetzen(c, 35);
    HilfeCodeSetzen(CButWkzTyp, 40);
    HilfeCodeSetzen(TextDatDurchm, 40);
    HilfeCodeSetzen(TextDatSpitzenWinkel, 40);
}

void Container_WkzDaten::Event_Opening()
{
    ModContCls::InitContainer(this);
    for (const auto& [nr, lab] : mLab) {
        QFont f = lab->font();
        f.setFamily(ModEingabe::FontNameCaption);
        f.setPixelSize(ModEingabe::FontSizeCaption);
        lab->setFont(f);
    }
    VorsZProzTab.assign(ModBereich::VorschZProzStufen.begin(), ModBereich::VorschZProzStufen.end());
}

void Container_WkzDaten::SpracheEinstellen()
{
    auto sp = [](const char* de, const char* en) { return Sprache(QString::fromUtf8(de), QString::fromUtf8(en)); };
    GrpTyp->setTitle(sp("Wkz.-Typ", "Tool type"));
    GrpDaten->setTitle(sp("Wkz.-Daten", "Tool data"));
    LabDurchmBreite->setText(sp("Durch", "Dia"));
    LabVorschXY->setText(sp("Vorsch.XY", "Feed XY"));
    LabCap[8]->setText(sp("Vorsch.Z", "Feed Z"));
    LabCap[6]->setText(sp("mm/ Sek.", "mm/ Sec."));
    LabCap[7]->setText(LabCap[6]->text());
    GrpStichel->setTitle(sp("Stichel", "Graver"));
    LabCap[9]->setText(sp("Spitzen- Winkel", "Tip angle"));
    ChkAusspitzen->setText(sp("Ausspitzen", "Spiking"));
    GrpKuehl->setTitle(sp("Kühlmittel", "Coolant"));
    GrpVoreinst->setTitle(sp("Voreinstellung", "Default"));
    LabCap[10]->setText(sp("Anzahl\nSchneiden", "Number of\nflutes"));
    LabCap[11]->setText(sp("Spandicke", "Chip load"));
    LabCap[0]->setText(sp("Tiefe   mm", "Depth  mm"));
    LabCap[1]->setText(sp("Abstech. mm", "Cutt.off mm"));
    LabCap[2]->setText(sp("Schl.XY  mm", "Finish XY mm"));
    LabCap[3]->setText(sp("Schl.Z  mm", "Finish Z mm"));
    GrpAbrund->setTitle(sp("Aussen abrunden", "Rounding outer corners"));
    GrpFreifrs->setTitle(sp("Ecken Freistechen", "Clear corners"));
    GrpBuendig->setTitle(sp("Enden Bündig", "Aligned Ends"));
    GrpEintauch->setTitle(sp("Eintauchen", "Diving in"));
    GrpNachbearb->setTitle(sp("Nachbearbeiten", "Postprocessing"));
    GrpSchlTyp->setTitle(sp("Beim Schlichten XY", "When finishing XY"));
}

// ---- enabling and marking ----

bool Container_WkzDaten::CanvWkzDat() const
{
    return GrpVoreinst->isEnabled();
}

void Container_WkzDaten::setCanvWkzDat(bool v)
{
    if (auto* wkz = ModContCls::ContWkz)
        wkz->GrpKor->setEnabled(v);
    GrpDaten->setEnabled(v);
    GrpDrehz->setEnabled(v);
    GrpKuehl->setEnabled(v);
    ButKuehlmittel->setEnabled(v);
    for (QGroupBox* g : {GrpVoreinst, GrpAbrund, GrpFreifrs, GrpBuendig, GrpEintauch, GrpNachbearb, GrpSchlTyp})
        g->setEnabled(v);
    const auto w = ModContCls::CWkzWahl;
    const int32_t typ = w ? w->WkzTyp() : 0;
    const bool menues = (typ == 0 || typ == 4 || typ == 6) ? false : v;
    ButNachBearb->setEnabled(menues);
    ButGanzSchlichtXY->setEnabled(menues);
}

namespace {

void Markieren(auto& icons, int32_t& letzt, int32_t n)
{
    if (n == letzt)
        return;
    letzt = n;
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->setMark(int32_t(i) == n ? 1 : 0);
}

}

void Container_WkzDaten::setIndexButEintauch(int32_t n)
{
    Markieren(IcoVorgEintauch, mLetztEintauch, n);
}

void Container_WkzDaten::setIndexButBuendig(int32_t n)
{
    Markieren(IcoVorgBuendig, mLetztBuendig, n);
}

void Container_WkzDaten::setIndexButEckeInnen(int32_t n)
{
    Markieren(IcoVorgEckeInnen, mLetztEckeInnen, n);
}

// ---- what the tool display shows on this page ----

void Container_WkzDaten::Anzeigen(const ModClass::WkzAnzeige& a, const ModClass::ClassWkz&)
{
    setCanvWkzDat(a.CanvWkzDat);
    GrpTyp->setEnabled(a.GrpTypEna);
    ButWkzTyp->setCaption(a.ButWkzTypCap);
    LabDurchmBreite->setText(a.LabDurchmBreite);
    TextDatDurchm->setText(a.TextDatDurchm);
    TextDatVorschXY->setEnabled(true);
    LabVorschXY->setEnabled(true);
    TextDatVorschXY->setText(a.TextDatVorschXY);
    ButVorsZProz->setCaption(a.ButVorsZProzCap);
    TextDatVorschZ->setText(a.TextDatVorschZ);
    TextDatAnzSchneiden->setText(a.TextDatAnzSchneiden);
    TextDatAnzSchneiden->setEnabled(a.TextDatAnzSchneidenEna);
    ButAnzSchneiden->setCaption(a.ButAnzSchneidenCap);
    ButAnzSchneiden->setEnabled(a.ButAnzSchneidenEna);
    GrpDrehz->setTitle(a.GrpDrehzCap);
    for (size_t i = 0; i < 4; ++i)
        TextDatDrehz[i]->setText(a.TextDatDrehz[i]);
    DrehzahlMarkieren(a.DrehzahlFehlt);
    SlideDrehz->setValue(a.SlideDrehz);
    ButKuehlmittel->setCaption(a.ButKuehlmittelCap);
    GrpEintauch->setEnabled(a.GrpEintauchEna);
    setIndexButEintauch(a.IndexButEintauch);
    GrpNachbearb->setEnabled(a.GrpNachbearbEna);
    ButNachBearb->setCaption(a.ButNachBearbCap);
    if (a.StichelGefuellt) {
        TextDatSpitzenWinkel->setText(a.TextDatSpitzenWinkel);
        // Showing the tool is no change by the user.
        const QSignalBlocker sperre(ChkAusspitzen);
        ChkAusspitzen->setChecked(a.ChkAusspitzen);
    }
    TextVorgTiefe->setText(a.TextVorgTiefe);
    TextVorgAbstech->setText(a.TextVorgAbstech);
    TextVorgSchlichtZ->setText(a.TextVorgSchlichtZ);
    TextVorgSchlichtXY->setEnabled(a.SchlichtXYEna);
    LabCap[2]->setEnabled(a.SchlichtXYEna);
    GrpSchlTyp->setEnabled(a.SchlichtXYEna);
    TextVorgSchlichtXY->setText(a.TextVorgSchlichtXY);
    GrpAbrund->setEnabled(a.GrpAbrundEna);
    TextVorgAussenRad->setText(a.TextVorgAussenRad);
    GrpFreifrs->setEnabled(a.GrpFreifrsEna);
    setIndexButEckeInnen(a.IndexButEckeInnen);
    GrpBuendig->setEnabled(a.GrpBuendigEna);
    setIndexButBuendig(a.IndexButBuendig);
    ButGanzSchlichtXY->setCaption(a.ButGanzSchlichtXYCap);
    ButWkzTyp->setEnabled(a.ButWkzTypEna);
    TextDatDurchm->setEnabled(a.TextDatDurchmEna);
    TextDatDurchm->setToolTip(a.TextDatDurchmTip);
    LabDurchmBreite->setToolTip(a.TextDatDurchmTip);
    GrpStichel->setEnabled(a.GrpStichelEna);
    ButVorsZProz->setEnabled(a.ButVorsZProzEna);
}

void Container_WkzDaten::DrehzahlMarkieren(bool fehlt)
{
    // A cutting tool at 0 % (a laser at 0 % power) is marked as the project
    // checks mark a faulty field; the run refuses to start with it. The mark
    // lies on the slider, which sets the speed: the fields beside it only
    // show it and take no typing.
    SlideDrehz->setMarkiert(fehlt);
}

// ---- events of the fields ----

bool Container_WkzDaten::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ChkAusspitzen) {
        if (e->type() == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (e->type() == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
        return QWidget::eventFilter(obj, e);
    }
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (!feld)
        return QWidget::eventFilter(obj, e);
    if (PfadSeite::FeldEreignis(*this, feld, e))
        return true;
    return QWidget::eventFilter(obj, e);
}

void Container_WkzDaten::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    Hinten(feld, ModDiverses::ColWhite);
}

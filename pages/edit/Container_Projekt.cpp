// The project page: material size, height, margins, turning and mirroring,
// and the zero point.
#include "pages/edit/Container_Projekt.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/PopupMenu.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/PfadSeite.h"
#include "pages/edit/ProjektVorher.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;
using namespace PfadSeite;

namespace {

// Shows the stored value in the field that was left; a text that is already
// the stored value keeps its caret where the keys put it.
void Zeigen(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text)
        feld->setText(text);
}

QLabel* NeuesLabel(QWidget* eltern, QWidget* seite, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, eltern);
    Platzieren(l, seite, x, y, 43, 20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QLineEdit* NeuesWertFeld(QWidget* eltern, QWidget* seite, int x, int y)
{
    QLineEdit* f = NeuesFeld(eltern, seite, x, y, 55, 22);
    FeldFarben(f, Qt::black, Qt::white);
    return f;
}

// A difference of two box edges, shown in a field: computed in 64 bit and
// held within the 32-bit range of the formatting.
int32_t Abstand(int64_t a, int64_t b)
{
    const int64_t d = a - b;
    return int32_t(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int64_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int64_t Min32 = std::numeric_limits<int32_t>::min();

bool In32(int64_t v)
{
    return v >= Min32 && v <= Max32;
}

// The centre of an edge pair, truncated toward zero.
int64_t Mitte(int64_t a, int64_t b)
{
    return (a + b) / 2;
}

// How far the span von..bis moves to lie within links..rechts, which is at
// least as long: 0 when it lies there.
int64_t Hinein(int64_t von, int64_t bis, int64_t links, int64_t rechts)
{
    if (von < links)
        return links - von;
    return bis > rechts ? rechts - bis : 0;
}

}

Container_Projekt::Container_Projekt(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);

    GrpPrj[0] = new QGroupBox(QStringLiteral("Projekt-Größe"), this);
    GrpPrj[0]->setGeometry(0, 0, 125, 120);
    TextPrjGroesse[2] = NeuesWertFeld(GrpPrj[0], this, 55, 66);
    TextPrjGroesse[1] = NeuesWertFeld(GrpPrj[0], this, 55, 41);
    TextPrjGroesse[0] = NeuesWertFeld(GrpPrj[0], this, 55, 16);
    Lab[9] = NeuesLabel(GrpPrj[0], this, QStringLiteral("X"), 5, 16);
    Lab[8] = NeuesLabel(GrpPrj[0], this, QStringLiteral("Y"), 5, 41);
    Lab[3] = NeuesLabel(GrpPrj[0], this, QStringLiteral("Höhe"), 5, 66);
    CButDrehen = NeueCanvas(GrpPrj[0], this, 5, 91, 113, 22);

    GrpPrj[1] = new QGroupBox(QStringLiteral("Ränder"), this);
    GrpPrj[1]->setGeometry(0, 125, 125, 170);
    TextRandOben = NeuesWertFeld(GrpPrj[1], this, 55, 216);
    TextRandOben->setReadOnly(true);
    TextRandRechts = NeuesWertFeld(GrpPrj[1], this, 55, 191);
    TextRandRechts->setReadOnly(true);
    TextRandUnten = NeuesWertFeld(GrpPrj[1], this, 55, 166);
    TextRandLinks = NeuesWertFeld(GrpPrj[1], this, 55, 141);
    Lab[4] = NeuesLabel(GrpPrj[1], this, QStringLiteral("Links"), 5, 141);
    Lab[5] = NeuesLabel(GrpPrj[1], this, QStringLiteral("Unten"), 5, 166);
    Lab[6] = NeuesLabel(GrpPrj[1], this, QStringLiteral("Rechts"), 5, 191);
    Lab[7] = NeuesLabel(GrpPrj[1], this, QStringLiteral("Oben"), 5, 216);
    CButZentrieren = NeueCanvas(GrpPrj[1], this, 5, 241, 113, 22);
    CButRandTyp = NeueCanvas(GrpPrj[1], this, 5, 266, 113, 22);

    GrpPrj[2] = new QGroupBox(QStringLiteral("Nullpunkt"), this);
    GrpPrj[2]->setGeometry(0, 300, 125, 180);
    CanvNullpunkt = NeueCanvas(GrpPrj[2], this, 8, 350, 110, 120);
    CanvNullpunkt->setFocusPolicy(Qt::NoFocus);
    // The fields and the hint lie over the selector but are not its
    // children: the selector is disabled while the zero point refers to the
    // whole sheet, and the fields stay usable then.
    TextNullpPos[1] = NeuesFeld(GrpPrj[2], this, 65, 445, 50, 22);
    TextNullpPos[0] = NeuesFeld(GrpPrj[2], this, 65, 420, 50, 22);
    for (QLineEdit* f : TextNullpPos)
        FeldFarben(f, Qt::black, Qt::white);
    LabFang = new QLabel(QStringLiteral("Fang [Strg]"), GrpPrj[2]);
    Platzieren(LabFang, this, 17, 432, 36, 35);
    LabFang->setWordWrap(true);
    LabFang->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CButNullpMatNutz = NeueCanvas(GrpPrj[2], this, 8, 320, 110, 20);

    // Each painter keeps its canvas in its group box, where it was placed.
    ButDrehen = Knopf(CButDrehen, GrpPrj[0], 1, [this] { CButDrehen_MouseUp(); });
    ButZentrieren = Knopf(CButZentrieren, GrpPrj[1], 1, [this] { CButZentrieren_MouseUp(); });
    ButRandTyp = Knopf(CButRandTyp, GrpPrj[1], 1, [this] { CButRandTyp_MouseUp(); });
    ButNullpMatNutz = Knopf(CButNullpMatNutz, GrpPrj[2], 1, [this] { CButNullpMatNutz_MouseUp(); });

    CanvNullpunkt->Paint = [this](QPainter& g) { ModZeich::CanvNullpPaint(g, CanvNullpunkt->isEnabled()); };
    CanvNullpunkt->MouseDown = [](int, int) {
        // A pending entry in a field applies before the choice.
        FokusWeg();
        return true;
    };
    CanvNullpunkt->MouseUp = [this](int x, int y) { CanvNullpunkt_MouseUp(x, y); };

    for (QLineEdit* f : TextPrjGroesse)
        f->installEventFilter(this);
    TextRandLinks->installEventFilter(this);
    TextRandUnten->installEventFilter(this);
    for (QLineEdit* f : TextNullpPos)
        f->installEventFilter(this);

    // Help drops: the sizes and the material on the table, the height and
    // the tool-length sensor.
    ModDiverses::HilfeCodeSetzen(TextPrjGroesse[0], 33);
    ModDiverses::HilfeCodeSetzen(TextPrjGroesse[1], 33);
    ModDiverses::HilfeCodeSetzen(TextPrjGroesse[2], 32);
    for (QLineEdit* f : {TextRandOben, TextRandRechts, TextRandUnten, TextRandLinks})
        ModDiverses::HilfeCodeSetzen(f, 43);
    ModDiverses::HilfeCodeSetzen(CButZentrieren, 43);
    ModDiverses::HilfeCodeSetzen(CButDrehen, 42);

    // The displays and hooks the page serves.
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [this](const ModClass::PrjAnzeige&) { DatenAnzeigen(); });
    ModZeich::Seiten.ProjektDatenAnzeigen = [this] { DatenAnzeigen(); };
    ModZeich::Seiten.NullpDatenAnzeigen.Hinzufuegen(this, [this] { NullpDatenAnzeigen(); });
    ModClass::TestFelderSeiten.Projekt = [this](const ModClass::TestFelderStruct& f) { TestFelder(f); };
    Hooks.Bearb.ProjektSprache = [this] { SpracheEinstellen(); };
}

Container_Projekt::~Container_Projekt()
{
    for (QLineEdit* f : TextPrjGroesse)
        f->removeEventFilter(this);
    TextRandLinks->removeEventFilter(this);
    TextRandUnten->removeEventFilter(this);
    for (QLineEdit* f : TextNullpPos)
        f->removeEventFilter(this);
    if (ModContCls::ContProjekt == this)
        ModContCls::ContProjekt = nullptr;
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
    ModZeich::Seiten.ProjektDatenAnzeigen = nullptr;
    ModZeich::Seiten.NullpDatenAnzeigen.Entfernen(this);
    ModClass::TestFelderSeiten.Projekt = nullptr;
    Hooks.Bearb.ProjektSprache = {};
}

void Container_Projekt::Event_Opening()
{
    ModContCls::InitContainer(this);
}

QString Container_Projekt::RandTypText() const
{
    // A margin type read from a file outside 0..1 shows the text of type 0.
    const auto prj = ModContCls::CPrj;
    const int32_t typ = prj ? prj->RandTyp : 0;
    return ModEingabe::TxtRandTyp.value(typ >= 0 && typ <= 1 ? typ : 0);
}

void Container_Projekt::SpracheEinstellen()
{
    ButDrehen->setCaption(ModEingabe::TxtDrehSpieg);
    ButZentrieren->setCaption(ModEingabe::TxtZentrieren);
    ButRandTyp->setCaption(RandTypText());
    GrpPrj[0]->setTitle(Sprache(QStringLiteral("Projekt-Größe"), QStringLiteral("Project size")));
    GrpPrj[1]->setTitle(Sprache(QStringLiteral("Ränder"), QStringLiteral("Borders")));
    Lab[3]->setText(Sprache(QStringLiteral("Höhe"), QStringLiteral("Height")));
    Lab[4]->setText(Sprache(QStringLiteral("Links"), QStringLiteral("Left")));
    Lab[5]->setText(Sprache(QStringLiteral("Unten"), QStringLiteral("Bottom")));
    Lab[6]->setText(Sprache(QStringLiteral("Rechts"), QStringLiteral("Right")));
    Lab[7]->setText(Sprache(QStringLiteral("Oben"), QStringLiteral("Top")));
    GrpPrj[2]->setTitle(Sprache(QStringLiteral("Nullpunkt"), QStringLiteral("Origin")));
    LabFang->setText(Sprache(QStringLiteral("Fang [Strg]"), QStringLiteral("Catch [Ctrl]")));
    NullpDatenAnzeigen();
}

void Container_Projekt::DatenAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !prj->CDimMat)
        return;
    using ModEingabe::Fmt2Genau;
    const int64_t gx = prj->GroesseX();
    const int64_t gy = prj->GroesseY();
    TextPrjGroesse[0]->setText(Fmt2Genau(int32_t(gx)));
    TextPrjGroesse[1]->setText(Fmt2Genau(int32_t(gy)));
    TextPrjGroesse[2]->setText(Fmt2Genau(prj->GroesseZ));

    // Margins from the contour box; an empty box (nothing drawn) gives 0 all
    // round. A box of no width or height is not empty.
    int64_t l = 0, r = gx, b = 0, t = gy;
    if (const auto& k = prj->CDimKontur; k && k->Rechts >= k->Links && k->Oben >= k->Unten) {
        l = k->Links;
        r = k->Rechts;
        b = k->Unten;
        t = k->Oben;
    }
    TextRandLinks->setText(Fmt2Genau(Abstand(l, 0)));
    TextRandRechts->setText(Fmt2Genau(Abstand(gx, r)));
    TextRandUnten->setText(Fmt2Genau(Abstand(b, 0)));
    TextRandOben->setText(Fmt2Genau(Abstand(gy, t)));

    switch (prj->HatSpezFkt) {
    case 3: // guitar neck: its size comes from the neck
        for (QLineEdit* f : TextPrjGroesse)
            f->setEnabled(false);
        ButDrehen->setEnabled(false);
        break;
    case 1:
    case 2: // fret board: the size entries take their own rules
        for (QLineEdit* f : TextPrjGroesse)
            f->setEnabled(true);
        ButDrehen->setEnabled(false);
        break;
    default:
        for (QLineEdit* f : TextPrjGroesse)
            f->setEnabled(true);
        ButDrehen->setEnabled(true);
        break;
    }
    ButRandTyp->setCaption(RandTypText());
    NullpDatenAnzeigen();
}

void Container_Projekt::NullpDatenAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    // Every value but 0 puts the zero point into the project's copy.
    const int32_t bezug = prj && prj->NullpMatNutz != 0 ? 1 : 0;
    if (prj) {
        if (bezug == 0) {
            CanvNullpunkt->setEnabled(false);
            for (QLineEdit* f : TextNullpPos)
                f->setText(QString());
            LabFang->setEnabled(false);
        } else {
            CanvNullpunkt->setEnabled(true);
            const ModDiverses::PosStruct p = prj->NullpunktPos();
            TextNullpPos[0]->setText(ModEingabe::Fmt2Genau(p.x));
            TextNullpPos[1]->setText(ModEingabe::Fmt2Genau(p.y));
            LabFang->setEnabled(prj->NullpunktTyp == 9);
        }
    }
    CanvNullpunkt->update();
    ButNullpMatNutz->setCaption(ModEingabe::TxtNullpMatNutz.value(bezug));
}

void Container_Projekt::TestFelder(const ModClass::TestFelderStruct& f)
{
    for (size_t i = 0; i < TextPrjGroesse.size(); ++i) {
        const QColor c = ModClass::TestFeldFarbe(f.PrjGroesse[i]);
        if (c.isValid())
            FeldHinten(TextPrjGroesse[i], c);
    }
}

// ---- size and height fields ----

int32_t Container_Projekt::FeldIndex(QObject* obj) const
{
    for (size_t i = 0; i < TextPrjGroesse.size(); ++i)
        if (TextPrjGroesse[i] == obj)
            return int32_t(i);
    return -1;
}

bool Container_Projekt::Eingabefeld(QObject* obj) const
{
    return obj == TextRandLinks || obj == TextRandUnten;
}

int32_t Container_Projekt::NullpIndex(QObject* obj) const
{
    for (size_t i = 0; i < TextNullpPos.size(); ++i)
        if (TextNullpPos[i] == obj)
            return int32_t(i);
    return -1;
}

bool Container_Projekt::eventFilter(QObject* obj, QEvent* e)
{
    if (const int32_t n = NullpIndex(obj); n >= 0) {
        switch (e->type()) {
        case QEvent::FocusIn:
            TextNullpPos_FocusReceived(n);
            break;
        case QEvent::FocusOut:
            TextNullpPos_FocusLost(n);
            break;
        case QEvent::KeyPress:
            if (TextNullpPos_KeyDown(n, KeyState::TastenText(*static_cast<QKeyEvent*>(e))))
                return true;
            break;
        case QEvent::ContextMenu:
            return true;
        default:
            break;
        }
        return QWidget::eventFilter(obj, e);
    }
    const int32_t i = FeldIndex(obj);
    if (i < 0 && !Eingabefeld(obj))
        return QWidget::eventFilter(obj, e);
    auto* rand = static_cast<QLineEdit*>(obj);
    switch (e->type()) {
    case QEvent::FocusIn:
        if (i >= 0)
            TextPrjGroesse_FocusReceived(i);
        else
            TextRand_FocusReceived(rand);
        break;
    case QEvent::FocusOut:
        if (i >= 0)
            TextPrjGroesse_FocusLost(i);
        else
            TextRand_FocusLost(rand);
        break;
    case QEvent::KeyPress: {
        const QString taste = KeyState::TastenText(*static_cast<QKeyEvent*>(e));
        if (i >= 0 ? TextPrjGroesse_KeyDown(i, taste) : TextRand_KeyDown(rand, taste))
            return true;
        break;
    }
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(obj, e);
}

void Container_Projekt::TextPrjGroesse_FocusReceived(int32_t)
{
    ModDiverses::KeyFokus = true;
    ModDiverses::ZeichFkt = 0;
    // The background stays as the last check left it: a field marked
    // yellow keeps its mark while the error list still names it, also when
    // the focus only passes through (Return, Tab), and turns white when an
    // entry makes the check pass.
}

void Container_Projekt::TextPrjGroesse_FocusLost(int32_t index)
{
    QLineEdit* feld = TextPrjGroesse[size_t(index)];
    feld->deselect();
    ModDiverses::KeyFokus = false;
    const auto prj = ModContCls::CPrj;
    if (!prj || !prj->CDimMat || !prj->CDimKontur)
        return;
    const int32_t alt = prj->PrjGroesse(index);
    // A height of 0 or less makes no job, nor a size beyond the longest
    // travel of any machine (the range the project file holds them in):
    // refused like text without a number.
    ModEingabe::FeldRegel regel;
    regel.OberGrenze = (index == 2 ? ModBereich::MatHoehe : ModBereich::PrjGroesse).Max;
    if (index == 2)
        regel.UnterGrenze = 1;
    const auto eintrag = ModEingabe::FeldWert(alt, feld, regel);
    if (!eintrag || *eintrag == alt) {
        Zeigen(feld, ModEingabe::Fmt2Genau(alt));
        return;
    }
    const int32_t neu = *eintrag;

    const auto& k = *prj->CDimKontur;
    if (index == 0 || index == 1) {
        // The material never shrinks below the drawing; with nothing drawn
        // (or a drawing left of or below the origin) a size of 0 or less is
        // refused, as the view could not be zoomed to it.
        const int32_t grenze = index == 0 ? k.Rechts : k.Oben;
        const int32_t wert = std::max(neu, grenze);
        if (wert <= 0 || !GroesseErlaubt(index == 0 ? prj->GroesseX() : prj->GroesseY(), wert)) {
            DatenAnzeigen();
            return;
        }
        ModDiverses::PrjGeandert = true;
        if (index == 0) {
            prj->SetGroesseX(wert);
        } else {
            if ((prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) && prj->CGrpMens)
                prj->CGrpMens->DatenAnzeigen(true);
            prj->SetGroesseY(wert);
        }
        ModZeich::ZoomVoll();
    } else {
        // A neck's height comes from the neck.
        const bool speichern = prj->HatSpezFkt != 3;
        if (speichern && !GroesseErlaubt(prj->GroesseZ, neu)) {
            DatenAnzeigen();
            return;
        }
        ModDiverses::PrjGeandert = true;
        if (speichern)
            prj->GroesseZ = neu;
    }
    prj->Refresh();
}

bool Container_Projekt::GroesseErlaubt(int32_t alt, int32_t neu)
{
    // A size is a line of the file: a longer number, a longer line.
    ModClass::ClassPrj::Umfang zuwachs;
    zuwachs.Bytes = QByteArray::number(neu).size() - QByteArray::number(alt).size();
    const auto prj = ModContCls::CPrj;
    return !prj || prj->ZuwachsErlaubt(zuwachs);
}

bool Container_Projekt::Vorzeichen(QLineEdit* feld, const QString& taste)
{
    if (taste != QStringLiteral("+") && taste != QStringLiteral("-"))
        return false;
    // The amount typed next is relative to the stored value.
    feld->setText(taste);
    feld->setCursorPosition(1);
    return true;
}

bool Container_Projekt::VorzeichenOderEscape(QLineEdit* feld, const QString& taste)
{
    if (Vorzeichen(feld, taste))
        return true;
    if (taste == ModDiverses::KeyStrESC) {
        // Ends the entry and shows the project's values again.
        FokusWeg();
        if (auto prj = ModContCls::CPrj)
            prj->DatenAnzeigen();
        return true;
    }
    return false;
}

bool Container_Projekt::TextPrjGroesse_KeyDown(int32_t index, const QString& taste)
{
    QLineEdit* feld = TextPrjGroesse[size_t(index)];
    if (VorzeichenOderEscape(feld, taste))
        return true;
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown) {
        feld->setCursorPosition(0);
        QLineEdit* ziel = index < 2 ? TextPrjGroesse[size_t(index) + 1] : TextRandLinks;
        ziel->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrUp) {
        feld->setCursorPosition(0);
        QLineEdit* ziel = TextRandUnten;
        if (index > 0 && TextPrjGroesse[size_t(index) - 1]->isEnabled())
            ziel = TextPrjGroesse[size_t(index) - 1];
        ziel->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return false;
}

// ---- margin fields ----

void Container_Projekt::TextRand_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    FeldHinten(feld, ModDiverses::ColWhite);
    ModDiverses::ZeichFkt = 0;
}

void Container_Projekt::TextRand_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    const auto prj = ModContCls::CPrj;
    if (!prj || !prj->CDimMat || !prj->CDimKontur)
        return;
    const auto& k = *prj->CDimKontur;
    const bool inX = feld == TextRandLinks;
    // With nothing drawn there is no margin to set: the empty box's extreme
    // edges must not shift the help lines or grow the material.
    if (k.Rechts < k.Links || k.Oben < k.Unten) {
        DatenAnzeigen();
        return;
    }
    const int32_t alt = inX ? k.Links : k.Unten;
    const int32_t neu = ModEingabe::FeldZahl(alt, feld, 2).value_or(alt);
    if (neu == alt) {
        DatenAnzeigen();
        return;
    }

    // Box arithmetic in 64 bit: a shift that takes the drawing or the
    // material beyond the 32-bit range is refused.
    const int64_t fern = inX ? k.Rechts : k.Oben;
    const int64_t groesse = inX ? prj->GroesseX() : prj->GroesseY();
    int64_t d = int64_t(neu) - alt;
    int64_t neueGroesse = groesse;
    if (d >= 1) {
        neueGroesse = std::max(groesse, fern + d);
    } else if (int64_t(alt) + d < 0) {
        // Never beyond the material's left (bottom) edge.
        d = -int64_t(alt);
    }
    if (neueGroesse > Max32 || fern + d > Max32 || d > Max32) {
        DatenAnzeigen();
        return;
    }

    // The whole drawing moves: its numbers may grow longer.
    const bool behalten = ProjektVorher::Aendern([&] {
        if (inX) {
            prj->SetGroesseX(int32_t(neueGroesse));
            prj->Verschieben(int32_t(d), 0);
        } else {
            prj->SetGroesseY(int32_t(neueGroesse));
            prj->Verschieben(0, int32_t(d));
        }
        return true;
    });
    if (!behalten) {
        DatenAnzeigen();
        return;
    }
    ModDiverses::PrjGeandert = true;
    prj->TesteProjekt();
    ModZeich::ZoomVoll();
    prj->Refresh();
}

bool Container_Projekt::TextRand_KeyDown(QLineEdit* feld, const QString& taste)
{
    const bool links = feld == TextRandLinks;
    if (VorzeichenOderEscape(feld, taste))
        return true;
    // The first usable field of a list; the last one when none is.
    auto erstesAn = [](std::initializer_list<QLineEdit*> ziele) {
        for (QLineEdit* z : ziele)
            if (z->isEnabled())
                return z;
        return *(ziele.end() - 1);
    };
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown) {
        QLineEdit* ziel = links ? TextRandUnten : erstesAn({TextPrjGroesse[0], TextPrjGroesse[2], TextRandLinks});
        ziel->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrUp) {
        QLineEdit* ziel = links ? erstesAn({TextPrjGroesse[2], TextRandUnten}) : TextRandLinks;
        ziel->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return false;
}

// ---- centring and margin type ----

void Container_Projekt::CButZentrieren_MouseUp()
{
    ModDiverses::ZeichFkt = 0;
    const auto prj = ModContCls::CPrj;
    if (!prj || !prj->CDimMat)
        return;
    ModDiverses::PopupMenu m;
    m.Add(ModEingabe::TxtPrjZentr, 1);
    // A neck's size comes from the neck.
    m.Add(ModEingabe::TxtPrjRandAnp, 2, false, prj->HatSpezFkt != 3);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    // Measured as the material check judges the drawing. A fret board, which
    // that check leaves out, counts with its contours, as the project's
    // contour box holds them.
    const auto messen = [&prj] {
        ModClass::ClassMinMax box = prj->AufMatBox();
        const auto& brett = prj->CGrpMens;
        if (prj->RandTyp == 1 && brett && (brett->IstSpezFkt == 1 || brett->IstSpezFkt == 2))
            box.DimErweitern(*brett->CDimKontur);
        return box;
    };
    ModClass::ClassMinMax b = messen();
    // Nothing drawn: nothing to centre or measure.
    if (b.Rechts < b.Links || b.Oben < b.Unten)
        return;
    auto& mat = *prj->CDimMat;
    const int64_t breite = int64_t(b.Rechts) - b.Links;
    const int64_t hoehe = int64_t(b.Oben) - b.Unten;

    const int32_t tag = *wahl->Tag;
    // The whole drawing moves, or the material takes its size: numbers may
    // grow longer.
    const bool behalten = ProjektVorher::Aendern([&] {
        if (tag == 1) {
            // The tool paths are computed anew where the drawing lands, and
            // there an arc's points may end a micrometre off where they ended
            // before (they are cut to whole micrometres). So the drawing is
            // judged again where it landed and moved in by what it then
            // overhangs, the material growing if it no longer holds it; a
            // few rounds settle it.
            for (int32_t runde = 0; runde < 3; ++runde) {
                const int64_t rechts = std::max<int64_t>(mat.Rechts, int64_t(mat.Links) + b.Rechts - b.Links);
                const int64_t oben = std::max<int64_t>(mat.Oben, int64_t(mat.Unten) + b.Oben - b.Unten);
                const int64_t dx = runde == 0 ? Mitte(mat.Links, rechts) - Mitte(b.Links, b.Rechts)
                                              : Hinein(b.Links, b.Rechts, mat.Links, rechts);
                const int64_t dy = runde == 0 ? Mitte(mat.Unten, oben) - Mitte(b.Unten, b.Oben)
                                              : Hinein(b.Unten, b.Oben, mat.Unten, oben);
                // The drawing must stay within 32 bits where it lands.
                if (!In32(rechts) || !In32(oben) || !In32(dx) || !In32(dy) || !In32(int64_t(b.Rechts) + dx)
                    || !In32(int64_t(b.Links) + dx) || !In32(int64_t(b.Oben) + dy) || !In32(int64_t(b.Unten) + dy))
                    return runde > 0;
                mat.Rechts = int32_t(rechts);
                mat.Oben = int32_t(oben);
                if (runde > 0 && dx == 0 && dy == 0)
                    break;
                prj->Verschieben(int32_t(dx), int32_t(dy));
                b = messen();
            }
            return true;
        }
        const int64_t x = breite + 2 * int64_t(b.Links);
        const int64_t y = hoehe + 2 * int64_t(b.Unten);
        // A material of no size (or beyond 32 bits) is refused.
        if (x <= 0 || y <= 0 || x > Max32 || y > Max32)
            return false;
        prj->SetGroesseX(int32_t(x));
        prj->SetGroesseY(int32_t(y));
        if (ModNutzen::EinfacherNutzen(ModContCls::Nutz)) {
            prj->GesMat = {prj->GroesseX(), prj->GroesseY()};
            if (ModClass::PrjSeiten.NutzDatenAnzeigen)
                ModClass::PrjSeiten.NutzDatenAnzeigen();
        }
        return true;
    });
    if (!behalten)
        return;
    ModDiverses::PrjGeandert = true;
    prj->DatenAnzeigen();
    prj->Refresh();
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();
}

void Container_Projekt::CButRandTyp_MouseUp()
{
    ModDiverses::ZeichFkt = 0;
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < 2; ++i)
        m.Add(ModEingabe::TxtRandTyp.value(i), i, prj->RandTyp == i);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    prj->RandTyp = *wahl->Tag;
    ModDiverses::PrjGeandert = true;
    prj->DatenAnzeigen();
    prj->Refresh();
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();
}

// ---- rotate and mirror ----

void Container_Projekt::CButDrehen_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !prj->CDimMat)
        return;
    ModDiverses::PopupMenu m;
    m.Add(Sprache(QStringLiteral("Spiegeln Horizontal"), QStringLiteral("Mirror horizontally")), 1);
    m.Add(Sprache(QStringLiteral("Spiegeln Vertikal"), QStringLiteral("Mirror vertically")), 2);
    // A fret board or a neck keeps its orientation on the material.
    if (prj->HatSpezFkt == 0) {
        m.Add(Sprache(QStringLiteral("Drehen 90° Links"), QStringLiteral("Rotate 90° to Left")), 3);
        m.Add(Sprache(QStringLiteral("Drehen 90° Rechts"), QStringLiteral("Rotate 90° to Right")), 4);
        m.Add(Sprache(QStringLiteral("Drehen 180°"), QStringLiteral("Rotate 180°")), 5);
    }
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    // The whole drawing turns or mirrors: its numbers may grow longer.
    const int32_t tag = *wahl->Tag;
    if (!ProjektVorher::Aendern([&] {
            prj->SpiegelnDrehen(tag);
            return true;
        }))
        return;
    ModDiverses::PrjGeandert = true;
    prj->Refresh();
    // The material may have changed its shape.
    ModZeich::ZoomVoll();
    ModZeich::Anzeigen();
}

// ---- zero point ----

void Container_Projekt::CanvNullpunkt_MouseUp(int32_t x, int32_t y)
{
    // Both zero-point displays follow through the view's receivers.
    ModZeich::CanvNullpMausUp(x, y);
    ModZeich::Anzeigen();
}

void Container_Projekt::TextNullpPos_FocusReceived(int32_t index)
{
    ModDiverses::KeyFokus = true;
    // Typing a position ends placing with the mouse.
    ModDiverses::ZeichFkt = 0;
    CanvNullpunkt->update();
    FeldHinten(TextNullpPos[size_t(index)], ModDiverses::ColWhite);
}

void Container_Projekt::TextNullpPos_FocusLost(int32_t index)
{
    QLineEdit* feld = TextNullpPos[size_t(index)];
    feld->deselect();
    ModDiverses::KeyFokus = false;
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    ModDiverses::PosStruct p = prj->NullpunktPos();
    int32_t& wert = index == 0 ? p.x : p.y;
    // Text without a number keeps the value: an emptied field moves nothing.
    const int32_t neu = ModEingabe::FeldZahl(wert, feld, 2).value_or(wert);
    if (neu == wert) {
        NullpDatenAnzeigen();
        return;
    }
    // A free point writes lines of its own, a longer number a longer line.
    ModClass::DateiVorher vorher;
    wert = neu;
    prj->SetNullpunktPos(p);
    ModDiverses::PrjGeandert = true;
    if (!vorher.Erlaubt()) {
        NullpDatenAnzeigen();
        return;
    }
    if (ModClass::PrjSeiten.NutzDatenAnzeigen)
        ModClass::PrjSeiten.NutzDatenAnzeigen();
    ModZeich::Anzeigen();
    // The point as stored, held within the project.
    NullpDatenAnzeigen();
}

bool Container_Projekt::TextNullpPos_KeyDown(int32_t index, const QString& taste)
{
    if (Vorzeichen(TextNullpPos[size_t(index)], taste))
        return true;
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown || taste == ModDiverses::KeyStrUp) {
        // The entry applies as the focus leaves; X and Y take turns.
        QLineEdit* andere = TextNullpPos[size_t(1 - index)];
        andere->setFocus(Qt::OtherFocusReason);
        andere->setCursorPosition(0);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC)
        FokusWeg();
    return false;
}

void Container_Projekt::CButNullpMatNutz_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const int32_t jetzt = prj->NullpMatNutz != 0 ? 1 : 0;
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < 2; ++i)
        m.Add(ModEingabe::TxtNullpMatNutz.value(i), i, i == jetzt);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag || *wahl->Tag == jetzt)
        return;
    // The zero point starts again at the lower left corner of the new
    // reference, on copy 0.
    prj->NullpMatNutz = *wahl->Tag;
    prj->NullpNutzNr = 0;
    prj->NullpunktTyp = 0;
    prj->mNullpunktPos = {0, 0};
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen();
    if (ModClass::PrjSeiten.NutzDatenAnzeigen)
        ModClass::PrjSeiten.NutzDatenAnzeigen();
    ModZeich::Anzeigen();
}

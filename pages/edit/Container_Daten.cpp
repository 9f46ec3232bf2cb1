// The path data page.
#include "pages/edit/Container_Daten.h"

#include "app/Container_Bearb.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "pages/edit/PfadSeite.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using ModClass::ClassPfad;
using ModEingabe::Sprache;
using namespace Kavel::Seiten;

using namespace PfadSeite;

namespace {

Canvas* NeueCanvas(QWidget* seite, int x, int y, int b, int h)
{
    return PfadSeite::NeueCanvas(seite, seite, x, y, b, h);
}

QLineEdit* NeuesFeld(QWidget* seite, int x, int y)
{
    return PfadSeite::NeuesFeld(seite, seite, x, y);
}

}

Container_Daten::Container_Daten(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The frame first, so that the controls lie above it; all positions are
    // the page's.
    GrpDat = new QGroupBox(QStringLiteral("Daten"), this);
    GrpDat->setGeometry(0, 25, 125, 367);

    CButGruppeWahl = NeueCanvas(this, 1, 0, 124, 20);
    for (int i = 0; i < 8; ++i)
        CIcoDaten[size_t(i)] = NeueCanvas(this, 3, 42 + 31 * i, 32, 28);
    CButWkzAuswahl = NeueCanvas(this, 45, 46, 74, 20);
    CanvDatTiefe = NeueCanvas(this, 45, 78, 20, 22);
    TextDatTiefe = NeuesFeld(this, 69, 78);
    CanvDatAbstechen = NeueCanvas(this, 45, 109, 20, 22);
    TextDatAbstechen = NeuesFeld(this, 69, 109);
    TextDatEiltiefe = NeuesFeld(this, 69, 140);
    CanvDatSchlichtXY = NeueCanvas(this, 45, 171, 20, 22);
    TextDatSchlichtXY = NeuesFeld(this, 69, 171);
    CanvDatSchlichtZ = NeueCanvas(this, 45, 202, 20, 22);
    TextDatSchlichtZ = NeuesFeld(this, 69, 202);
    CButVorschub = NeueCanvas(this, 46, 235, 70, 20);
    CButTascheAuswahl = NeueCanvas(this, 46, 260, 70, 30);
    ChkIstKeineInsel = new QCheckBox(QStringLiteral("Ist keine Insel"), this);
    ChkIstKeineInsel->setGeometry(12, 290, 100, 20);
    LabCap[0] = new QLabel(QStringLiteral("Nachbearbeiten"), this);
    LabCap[0]->setGeometry(3, 309, 115, 20);
    CanvDatNachBearb = NeueCanvas(this, 3, 326, 20, 22);
    CButNachBearb = NeueCanvas(this, 26, 327, 95, 20);
    LabCap[1] = new QLabel(QStringLiteral("Beim Schlichten XY"), this);
    LabCap[1]->setGeometry(0, 348, 116, 20);
    CanvDatGanzSchlicht = NeueCanvas(this, 3, 365, 20, 22);
    CButGanzSchlichtXY = NeueCanvas(this, 26, 366, 95, 20);
    CButKopieren = NeueCanvas(this, 3, 395, 117, 20);
    CButAendern = NeueCanvas(this, 3, 420, 117, 20);
    for (auto* lab : LabCap) {
        lab->setAlignment(Qt::AlignCenter);
        QPalette lp = lab->palette();
        lp.setColor(QPalette::WindowText, Qt::black);
        lab->setPalette(lp);
    }

    // Canvas buttons: a press takes the focus (the canvas does that) and is
    // taken, the action runs on release.
    auto knopf = [this](Canvas* c, int32_t stil, void (Container_Daten::*aktion)()) {
        return Knopf(c, this, stil, [this, aktion] { (this->*aktion)(); });
    };
    ButGruppeWahl = knopf(CButGruppeWahl, 1, &Container_Daten::CButGruppeWahl_MouseUp);
    ButWkzAuswahl = knopf(CButWkzAuswahl, 2, &Container_Daten::CButWkzAuswahl_MouseUp);
    ButVorschub = knopf(CButVorschub, 1, &Container_Daten::CButVorschub_MouseUp);
    ButTascheAuswahl = knopf(CButTascheAuswahl, 1, &Container_Daten::CButTascheAuswahl_MouseUp);
    ButNachBearb = knopf(CButNachBearb, 1, &Container_Daten::CButNachBearb_MouseUp);
    ButGanzSchlichtXY = knopf(CButGanzSchlichtXY, 1, &Container_Daten::CButGanzSchlichtXY_MouseUp);
    ButKopieren = knopf(CButKopieren, 2, &Container_Daten::CButKopieren_MouseUp);
    ButAendern = knopf(CButAendern, 0, &Container_Daten::CButAendern_MouseUp);

    // The data icons only label their rows: a press is not taken.
    for (int i = 0; i < 8; ++i) {
        IcoDaten[size_t(i)] = std::make_unique<ModClass::ClassStdIcon>(CIcoDaten[size_t(i)], this, 35 + i);
        CIcoDaten[size_t(i)]->MouseDown = [](int, int) { return false; };
    }

    for (Canvas* t : {CanvDatTiefe, CanvDatAbstechen, CanvDatSchlichtXY, CanvDatSchlichtZ, CanvDatGanzSchlicht,
                      CanvDatNachBearb}) {
        t->MouseDown = [](int, int) { return true; };
        t->MouseUp = [this, t](int, int) { Toggle_MouseUp(t); };
        Markierung(t, 0);
    }

    for (QLineEdit* f : Felder())
        f->installEventFilter(this);
    ChkIstKeineInsel->installEventFilter(this);
    connect(ChkIstKeineInsel, &QCheckBox::toggled, this, [this] { ChkIstKeineInsel_ValueChanged(); });

    // Help drops; the feed and change buttons have no help of their own.
    using ModDiverses::HilfeCodeSetzen;
    HilfeCodeSetzen(TextDatTiefe, 1);
    HilfeCodeSetzen(TextDatAbstechen, 1);
    HilfeCodeSetzen(TextDatEiltiefe, 2);
    HilfeCodeSetzen(TextDatSchlichtXY, 3);
    HilfeCodeSetzen(TextDatSchlichtZ, 3);
    HilfeCodeSetzen(ChkIstKeineInsel, 4);
    HilfeCodeSetzen(CButTascheAuswahl, 4);
    HilfeCodeSetzen(CButGanzSchlichtXY, 5);
    HilfeCodeSetzen(CButNachBearb, 6);
    for (Canvas* t : {CanvDatTiefe, CanvDatAbstechen, CanvDatGanzSchlicht, CanvDatNachBearb})
        HilfeCodeSetzen(t, 7);
    HilfeCodeSetzen(CButWkzAuswahl, 30);
    HilfeCodeSetzen(CButKopieren, 46);

    // The displays the page serves.
    ModClass::PfadSeiten.PfadAnzeigen.Hinzufuegen(
        this, [this](const ModClass::PfadAnzeige& a, const ClassPfad& p) { Anzeigen(a, p); });
    ModZeich::Seiten.PfadDatenAnzeigen = [](const ClassPfad& p, bool aktuell) {
        if (auto pfad = PfadRef(p))
            pfad->DatenAnzeigen(aktuell);
    };
    Hooks.Pfad.DatenButGruppeWahlCap = [this](const QString& name) { ButGruppeWahl->setCaption(name); };
    Hooks.Pfad.DatenButAendernEnable = [this](bool an) { ButAendern->setEnabled(an); };
    Hooks.Pfad.DatenSprache = [this] { SpracheEinstellen(); };
    Hooks.WerkzZiel.DatenAltDat = [this] { return AltDat; };
}

Container_Daten::~Container_Daten()
{
    for (QLineEdit* f : Felder())
        f->removeEventFilter(this);
    ChkIstKeineInsel->removeEventFilter(this);
    disconnect(ChkIstKeineInsel, nullptr, this, nullptr);
    if (ModContCls::ContDaten == this)
        ModContCls::ContDaten = nullptr;
    ModClass::PfadSeiten.PfadAnzeigen.Entfernen(this);
    ModZeich::Seiten.PfadDatenAnzeigen = nullptr;
    Hooks.Pfad.DatenButGruppeWahlCap = {};
    Hooks.Pfad.DatenButAendernEnable = {};
    Hooks.Pfad.DatenSprache = {};
    Hooks.WerkzZiel.DatenAltDat = {};
}

void Container_Daten::Event_Opening()
{
    ModContCls::InitContainer(this);
}

std::array<QLineEdit*, 5> Container_Daten::Felder() const
{
    return {TextDatTiefe, TextDatAbstechen, TextDatEiltiefe, TextDatSchlichtXY, TextDatSchlichtZ};
}

std::shared_ptr<ClassPfad> Container_Daten::AktPfad() const
{
    auto p = ModContCls::CAktPfad;
    return p && p->CWkz ? p : nullptr;
}

// ---- display ----

void Container_Daten::DatenAnzeigen(const std::shared_ptr<ClassPfad>& pfad, const QColor& farbe)
{
    CPfad = pfad;
    TextCol = farbe;
    if (!pfad)
        return;
    const QSignalBlocker sperre(ChkIstKeineInsel);
    if (pfad->PfadTyp == 1) {
        ButTascheAuswahl->setEnabled(true);
        ChkIstKeineInsel->setEnabled(true);
        ChkIstKeineInsel->setChecked(pfad->IstKeineInsel == 1);
    } else {
        ButTascheAuswahl->setEnabled(false);
        ChkIstKeineInsel->setEnabled(false);
        ChkIstKeineInsel->setChecked(true);
    }
}

void Container_Daten::Anzeigen(const ModClass::PfadAnzeige& a, const ClassPfad& pfad)
{
    const QColor farbe = QColor::fromRgb(QRgb(a.TextCol));
    ButTascheAuswahl->setTextColor(farbe);
    if (a.TascheCapNeu)
        ButTascheAuswahl->setCaption(a.ButTascheAuswahlCap);
    ButWkzAuswahl->setTextColor(farbe);
    ButWkzAuswahl->setCaption(a.ButWkzAuswahlCap);

    FeldText(TextDatTiefe, a.TextDatTiefe, farbe, a.TiefeVonWkz, a.TiefeGelb);
    FeldText(TextDatAbstechen, a.TextDatAbstechen, farbe, a.AbstechenVonWkz, false);
    FeldText(TextDatEiltiefe, a.TextDatEiltiefe, farbe, false, a.EilTiefeGelb);
    FeldText(TextDatSchlichtXY, a.TextDatSchlichtXY, farbe, a.SchlichtXYVonWkz, a.SchlichtXYGelb);
    FeldText(TextDatSchlichtZ, a.TextDatSchlichtZ, farbe, a.SchlichtZVonWkz, a.SchlichtZGelb);
    Markierung(CanvDatTiefe, a.TiefeVonWkz ? 0 : 1);
    Markierung(CanvDatAbstechen, a.AbstechenVonWkz ? 0 : 1);
    Markierung(CanvDatSchlichtXY, a.SchlichtXYVonWkz ? 0 : 1);
    Markierung(CanvDatSchlichtZ, a.SchlichtZVonWkz ? 0 : 1);

    ButVorschub->setTextColor(farbe);
    ButVorschub->setCaption(a.ButVorschubCap);
    IcoDaten[7]->NeuesIcon(a.IcoTasche);

    DatenAnzeigen(PfadRef(pfad), farbe);

    Markierung(CanvDatNachBearb, a.BildNachBearb);
    ButNachBearb->setCaption(a.ButNachBearbCap);
    Markierung(CanvDatGanzSchlicht, a.BildGanzSchlicht);
    ButGanzSchlichtXY->setCaption(a.ButGanzSchlichtXYCap);
    ButGanzSchlichtXY->setEnabled(a.GanzSchlichtEna);
    LabCap[1]->setEnabled(a.GanzSchlichtEna);
    CanvDatGanzSchlicht->setEnabled(a.GanzSchlichtEna);
}

void Container_Daten::SpracheEinstellen()
{
    GrpDat->setTitle(Sprache(QStringLiteral("Werkz.Daten"), QStringLiteral("Tool data")));
    LabCap[0]->setText(Sprache(QStringLiteral("Nachbearbeiten"), QStringLiteral("Postprocessing")));
    LabCap[1]->setText(Sprache(QStringLiteral("Beim Schlichten XY"), QStringLiteral("When finishing XY")));
    ChkIstKeineInsel->setText(Sprache(QStringLiteral("Ist keine Insel"), QStringLiteral("Is no Isle")));
    ButKopieren->setCaption(Sprache(QStringLiteral("Kopiere Daten"), QStringLiteral("Copie data")));
    ButAendern->setCaption(Sprache(QStringLiteral("Ändere Daten"), QStringLiteral("Change data")));
}

// ---- fields ----

bool Container_Daten::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ChkIstKeineInsel) {
        if (e->type() == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (e->type() == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
        return QWidget::eventFilter(obj, e);
    }
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (feld && FeldEreignis(*this, feld, e))
        return true;
    return QWidget::eventFilter(obj, e);
}

void Container_Daten::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    // A warning colour gives way while the value is typed.
    if (feld == TextDatTiefe || feld == TextDatSchlichtXY || feld == TextDatSchlichtZ)
        FeldHinten(feld, ModDiverses::ColWhite);
}

bool Container_Daten::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    const auto felder = Felder();
    const int idx = int(std::find(felder.begin(), felder.end(), feld) - felder.begin());
    if (FeldTaste(feld, taste))
        return true;
    if (taste == ModDiverses::KeyStrCR)
        return false;
    if (taste == ModDiverses::KeyStrDown) {
        felder[size_t((idx + 1) % 5)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrUp) {
        felder[size_t((idx + 4) % 5)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        FokusWeg();
        if (auto p = ModContCls::CAktPfad)
            p->DatenAnzeigen(true);
        return true;
    }
    return false;
}

void Container_Daten::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    auto p = AktPfad();
    if (!p)
        return;
    ModClass::PfadDatenVorher vorher({p});
    enum Art { Geometrie, NurWerte, EilTiefe };
    int32_t zeile = 0;
    int32_t neu = 0;
    Art art = NurWerte;
    // A typed length is held within the longest travel, as one read from the
    // project file is; text without a number or beyond 32 bits keeps the
    // stored value, and the field shows it again.
    auto lesen = [feld](int32_t akt) -> std::optional<int32_t> {
        const auto z = ModEingabe::FeldZahl(akt, feld, 2);
        if (!z)
            return std::nullopt;
        return std::min(*z, ModClass::MaxVerfahrWeg);
    };
    auto zeigen = [p] { p->DatenAnzeigen(true); };
    if (feld == TextDatTiefe || feld == TextDatAbstechen) {
        const bool tiefe = feld == TextDatTiefe;
        AltDat = tiefe ? p->mWkzTiefe : p->mWkzAbstechen;
        const int32_t akt = tiefe ? p->WkzTiefe() : p->WkzAbstechen();
        const auto eintrag = lesen(akt);
        if (!eintrag || *eintrag == akt)
            return zeigen();
        const int32_t wert = *eintrag;
        // Nothing left to cut: the tool's value again.
        neu = wert <= 0 ? -1 : wert;
        if (tiefe)
            p->SetWkzTiefe(neu);
        else
            p->SetWkzAbstechen(neu);
        zeile = tiefe ? 1 : 2;
        art = tiefe ? Geometrie : NurWerte;
    } else if (feld == TextDatEiltiefe) {
        AltDat = p->WkzEilTiefe;
        const auto eintrag = lesen(p->WkzEilTiefe);
        if (!eintrag || *eintrag == p->WkzEilTiefe)
            return zeigen();
        const int32_t wert = *eintrag;
        neu = wert <= 0 ? 0 : wert;
        p->WkzEilTiefe = neu;
        zeile = 3;
        art = EilTiefe;
    } else if (feld == TextDatSchlichtXY) {
        AltDat = p->mWkzSchlichtXY;
        const int32_t akt = p->WkzSchlichtXY();
        if (feld->text().isEmpty()) {
            neu = -1;
        } else {
            const auto eintrag = lesen(akt);
            if (!eintrag)
                return zeigen();
            neu = *eintrag;
            ModMathe::Bereich(neu, 0, ModMathe::TruncInt(double(p->CWkz->Radius) * 1.9));
        }
        if (neu == akt)
            return zeigen();
        p->SetWkzSchlichtXY(neu);
        zeile = 4;
        art = Geometrie;
    } else if (feld == TextDatSchlichtZ) {
        AltDat = p->mWkzSchlichtZ;
        const int32_t akt = p->WkzSchlichtZ();
        if (feld->text().isEmpty()) {
            neu = -1;
        } else {
            // A negative allowance would cut below the set depth.
            const auto eintrag = lesen(akt);
            if (!eintrag)
                return zeigen();
            neu = std::max(0, *eintrag);
        }
        if (neu == akt)
            return zeigen();
        p->SetWkzSchlichtZ(neu);
        zeile = 5;
        art = NurWerte;
    } else {
        return;
    }
    if (!vorher.Erlaubt())
        return zeigen();

    switch (art) {
    case Geometrie:
        p->BerechneFrsBahn();
        if (auto prj = ModContCls::CPrj)
            prj->DatenAenderungMitWkz(true);
        break;
    case NurWerte:
        p->DatenAnzeigen(true);
        ModDiverses::PrjGeandert = true;
        break;
    case EilTiefe:
        p->DatenAnzeigen(true);
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
        break;
    }
    Aendern(zeile, AltDat, neu);
}

// ---- toggles and island box ----

void Container_Daten::Toggle_MouseUp(Canvas* toggle)
{
    auto p = AktPfad();
    if (!p)
        return;
    const ModClass::ClassWkz& w = *p->CWkz;
    int32_t* wert = nullptr;
    int32_t vorg = 0;
    int32_t zeile = 0;
    if (toggle == CanvDatTiefe) {
        wert = &p->mWkzTiefe, vorg = w.VorgTiefe, zeile = 1;
    } else if (toggle == CanvDatAbstechen) {
        wert = &p->mWkzAbstechen, vorg = w.VorgAbstechen, zeile = 2;
    } else if (toggle == CanvDatSchlichtXY) {
        wert = &p->mWkzSchlichtXY, vorg = w.VorgSchlichtXY, zeile = 4;
    } else if (toggle == CanvDatSchlichtZ) {
        wert = &p->mWkzSchlichtZ, vorg = w.VorgSchlichtZ, zeile = 5;
    } else if (toggle == CanvDatGanzSchlicht) {
        wert = &p->mWkzGanzSchlichtXY, vorg = w.VorgGanzSchlichtXY, zeile = 12;
    } else if (toggle == CanvDatNachBearb) {
        wert = &p->mWkzNachBearb, vorg = w.VorgNachBearb, zeile = 11;
    } else {
        return;
    }
    AltDat = *wert;
    ModClass::PfadDatenVorher vorher({p});
    // The path keeps the tool's present value as its own, or follows the tool again.
    *wert = *wert == -1 ? vorg : -1;
    if (!vorher.Erlaubt()) {
        p->DatenAnzeigen(true);
        return;
    }
    if (zeile == 1 || zeile == 4) {
        Aendern(zeile, AltDat, *wert);
        p->BerechneFrsBahn();
        if (auto prj = ModContCls::CPrj)
            prj->DatenAenderungMitWkz(true);
    } else {
        p->DatenAnzeigen(true);
        ModDiverses::PrjGeandert = true;
        Aendern(zeile, AltDat, *wert);
    }
}

void Container_Daten::ChkIstKeineInsel_ValueChanged()
{
    // Only a click of the user counts, not a value set by the display.
    if (!ModDiverses::KeyFokus)
        return;
    auto p = AktPfad();
    if (!p)
        return;
    FokusWeg();
    // An island setting of the path's own is one more line of the file.
    ModClass::PfadDatenVorher vorher({p});
    if (ChkIstKeineInsel->isChecked()) {
        p->IstKeineInsel = 1;
        p->CMatrix.reset();
    } else {
        p->IstKeineInsel = 0;
    }
    if (!vorher.Erlaubt())
        return p->DatenAnzeigen(true);
    if (auto prj = ModContCls::CPrj)
        prj->RefreshTaschen();
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

// ---- tool button and option menus ----

void Container_Daten::CButWkzAuswahl_MouseUp()
{
    auto p = AktPfad();
    if (!p)
        return;
    AltDat = p->WkzNr();
    // The tool page marks the tools in use at the switch; the chosen tool
    // comes back when its apply button is pressed.
    Rufen(Hooks.Werkz.WkzSeiteOeffnen, 1, p->WkzNr());
}

void Container_Daten::VorgabeMenu(int32_t ClassPfad::*wert, int32_t ModClass::ClassWkz::*vorg,
                                  const QString& vorsatz, const QStringList& texte, int32_t zeile)
{
    auto p = AktPfad();
    if (!p)
        return;
    ModDiverses::PopupMenu m;
    ButAendern->setEnabled(false);
    // Reported as stored on both sides: -1 while the path follows its tool.
    AltDat = (*p).*wert;
    m.Add(vorsatz + texte.value((*p->CWkz).*vorg), -1);
    for (int32_t i = 0; i < texte.size(); ++i)
        m.Add(texte.value(i), i);
    for (auto& e : m.Eintraege)
        e.Haken = e.Tag == (*p).*wert;
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    ModClass::PfadDatenVorher vorher({p});
    (*p).*wert = *wahl->Tag;
    if (!vorher.Erlaubt())
        return p->DatenAnzeigen(true);
    p->DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    Aendern(zeile, AltDat, (*p).*wert);
}

void Container_Daten::CButNachBearb_MouseUp()
{
    VorgabeMenu(&ClassPfad::mWkzNachBearb, &ModClass::ClassWkz::VorgNachBearb,
                Sprache(QStringLiteral("Wkz.: "), QStringLiteral("Tool :")), ModEingabe::TxtNachBearb, 11);
}

void Container_Daten::CButVorschub_MouseUp()
{
    auto p = AktPfad();
    if (!p)
        return;
    ModDiverses::PopupMenu m;
    ButAendern->setEnabled(false);
    AltDat = p->WkzVorschubProz;
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t v = 20 * i + 20;
        m.Add(QString::number(v) + QStringLiteral(" %"), v, v == p->WkzVorschubProz);
    }
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    ModClass::PfadDatenVorher vorher({p});
    p->WkzVorschubProz = *wahl->Tag;
    if (!vorher.Erlaubt())
        return p->DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    p->DatenAnzeigen(true);
    Aendern(6, AltDat, p->WkzVorschubProz);
}

void Container_Daten::CButGanzSchlichtXY_MouseUp()
{
    // "Wkz.: " in both languages.
    VorgabeMenu(&ClassPfad::mWkzGanzSchlichtXY, &ModClass::ClassWkz::VorgGanzSchlichtXY, QStringLiteral("Wkz.: "),
                ModEingabe::TxtGanzSchlichtXY, 12);
}

void Container_Daten::CButTascheAuswahl_MouseUp()
{
    auto p = AktPfad();
    if (!p)
        return;
    ModDiverses::PopupMenu m;
    ButAendern->setEnabled(false);
    const auto& txt = ModEingabe::TxtTascheTyp;
    const QString stempel = Sprache(QStringLiteral("Stempel "), QStringLiteral("Stamp "));
    for (int32_t i = 0; i < 5; ++i)
        m.Add((i >= 3 ? stempel : QString()) + txt.value(i), i, i == p->TascheInt());
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    ModClass::PfadDatenVorher vorher({p});
    p->Tasche = *wahl->Tag;
    if (!vorher.Erlaubt())
        return p->DatenAnzeigen(true);
    if (auto prj = ModContCls::CPrj)
        prj->DatenAenderungMitWkz(true);
}

// ---- copy, change and group ----

void Container_Daten::CButKopieren_MouseUp()
{
    Kopieren(*ButAendern);
}

void Container_Daten::CButAendern_MouseUp()
{
    AendernAnwenden(*ButAendern);
}

void Container_Daten::CButGruppeWahl_MouseUp()
{
    PfadSeite::GruppeWahl();
}

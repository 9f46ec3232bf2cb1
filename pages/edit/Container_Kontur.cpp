// The contour page.
#include "pages/edit/Container_Kontur.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/PfadSeite.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <limits>

using ModClass::ClassPfad;
using ModEingabe::Sprache;
using namespace Kavel::Seiten;
using namespace PfadSeite;

namespace {


// The current path when it has a tool object; null otherwise.
std::shared_ptr<ClassPfad> AktPfad()
{
    auto p = ModContCls::CAktPfad;
    return p && p->CWkz ? p : nullptr;
}

QGroupBox* NeueGruppe(QWidget* seite, const QString& text, int x, int y, int b, int h)
{
    auto* g = new QGroupBox(text, seite);
    g->setGeometry(x, y, b, h);
    return g;
}

QLabel* NeuesLabel(QWidget* eltern, QWidget* seite, const QString& text, int x, int y, int b)
{
    auto* l = new QLabel(text, eltern);
    Platzieren(l, seite, x, y, b, 20);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

}

Container_Kontur::Container_Kontur(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Group boxes first; the controls inside them are given in page
    // coordinates. The two tool markers belong to the page itself, so that
    // they stay usable when their group box is disabled.
    GrpFrsPos = NeueGruppe(this, QStringLiteral("Zeige/FrsPos"), 0, 25, 125, 52);
    GrpBuendig = NeueGruppe(this, QStringLiteral("Bündig"), 0, 80, 125, 52);
    GrpPerfor = NeueGruppe(this, QStringLiteral("Perforation"), 0, 135, 125, 92);
    GrpEcken = NeueGruppe(this, QStringLiteral("Ecken"), 0, 230, 125, 87);
    GrpLinTeilen = NeueGruppe(this, QStringLiteral("Lin Teilen"), 0, 320, 125, 67);

    CButGruppeWahl = NeueCanvas(this, this, 1, 0, 124, 20);

    struct IcoPlatz {
        int32_t index;
        QGroupBox* gruppe;
        int x, y;
        int32_t icoNr;
        int32_t hilfe; // -1 none
    };
    const IcoPlatz icons[] = {
        {7, GrpFrsPos, 5, 43, 7, -1}, {4, GrpFrsPos, 45, 43, 42, 17}, {3, GrpPerfor, 5, 155, 44, 18},
        {8, GrpPerfor, 5, 190, 43, 18}, {0, GrpEcken, 5, 246, 24, 15}, {1, GrpEcken, 5, 281, 25, 16},
    };
    for (const auto& i : icons) {
        Canvas* c = NeueCanvas(i.gruppe, this, i.x, i.y, 32, 28);
        CIcoKontur[size_t(i.index)] = c;
        auto& ico = IcoKontur[size_t(i.index)];
        ico = std::make_unique<ModClass::ClassStdIcon>(c, i.gruppe, i.icoNr);
        const int32_t n = i.index;
        ModClass::IconVerdrahten(*ico, [this, n] { CIcoKontur_MouseUp(n); });
        if (i.hilfe >= 0)
            ModDiverses::HilfeCodeSetzen(c, i.hilfe);
    }

    ButTest = new QPushButton(QStringLiteral("Test"), GrpFrsPos);
    Platzieren(ButTest, this, 88, 39, 30, 22);
    ButTest->setVisible(false);
    connect(ButTest, &QPushButton::pressed, this, [this] { ButTest_Pressed(); });

    for (int32_t i = 0; i < 2; ++i) {
        Canvas* c = NeueCanvas(GrpBuendig, this, 5 + 40 * i, 98, 32, 28);
        CIcoBuendig[size_t(i)] = c;
        IcoBuendig[size_t(i)] = std::make_unique<ModClass::ClassStdIcon>(c, GrpBuendig, i + 8);
        ModClass::IconVerdrahten(*IcoBuendig[size_t(i)], [this, i] { CIcoBuendig_MouseUp(i); });
        ModDiverses::HilfeCodeSetzen(c, 14);
    }
    CanvBuendigWkz = NeueCanvas(this, this, 90, 102, 20, 22);

    Lab[0] = NeuesLabel(GrpPerfor, this, QStringLiteral("Tiefe"), 70, 145, 45);
    TextPerforTiefe = NeuesFeld(GrpPerfor, this, 60, 162, 55, 22);
    Lab[1] = NeuesLabel(GrpPerfor, this, QStringLiteral("Breite"), 70, 184, 45);
    CButPerfBreite = NeueCanvas(GrpPerfor, this, 60, 201, 53, 20);

    CanvEckeAbrunden = NeueCanvas(this, this, 45, 250, 20, 22);
    TextEckeAbrunden = NeuesFeld(GrpEcken, this, 67, 250, 50, 22);
    CButEckeInnen = NeueCanvas(GrpEcken, this, 45, 287, 72, 20);

    Lab[2] = NeuesLabel(GrpLinTeilen, this, QStringLiteral("Max. Länge"), 6, 336, 69);
    TextMaxLaenge = NeuesFeld(GrpLinTeilen, this, 77, 336, 40, 22);
    CButLinienTeilen = NeueCanvas(GrpLinTeilen, this, 10, 361, 105, 20);

    CButKopieren = NeueCanvas(this, this, 3, 395, 117, 20);
    CButAendern = NeueCanvas(this, this, 3, 420, 117, 20);

    // Each painter keeps its canvas where it stands, in its group box or on
    // the page, so that a disabled group box disables it too.
    auto knopf = [this](Canvas* c, int32_t stil, void (Container_Kontur::*aktion)()) {
        return Knopf(c, c->parentWidget(), stil, [this, aktion] { (this->*aktion)(); });
    };
    ButGruppeWahl = knopf(CButGruppeWahl, 1, &Container_Kontur::CButGruppeWahl_MouseUp);
    ButPerfBreite = knopf(CButPerfBreite, 1, &Container_Kontur::CButPerfBreite_MouseUp);
    ButEckeInnen = knopf(CButEckeInnen, 1, &Container_Kontur::CButEckeInnen_MouseUp);
    ButLinienTeilen = knopf(CButLinienTeilen, 1, &Container_Kontur::CButLinienTeilen_MouseUp);
    ButKopieren = knopf(CButKopieren, 2, &Container_Kontur::CButKopieren_MouseUp);
    ButAendern = knopf(CButAendern, 0, &Container_Kontur::CButAendern_MouseUp);

    for (Canvas* m : {CanvBuendigWkz, CanvEckeAbrunden}) {
        m->MouseDown = [](int, int) { return true; };
        Markierung(m, 0);
    }
    CanvBuendigWkz->MouseUp = [this](int, int) { CanvBuendigWkz_MouseUp(); };
    CanvEckeAbrunden->MouseUp = [this](int, int) { CanvEckeAbrunden_MouseUp(); };

    for (QLineEdit* f : Felder())
        f->installEventFilter(this);

    // Help drops; the change and group buttons have none.
    using ModDiverses::HilfeCodeSetzen;
    HilfeCodeSetzen(CanvBuendigWkz, 14);
    HilfeCodeSetzen(CanvEckeAbrunden, 7);
    HilfeCodeSetzen(TextPerforTiefe, 18);
    HilfeCodeSetzen(CButPerfBreite, 18);
    HilfeCodeSetzen(TextEckeAbrunden, 15);
    HilfeCodeSetzen(CButEckeInnen, 16);
    HilfeCodeSetzen(TextMaxLaenge, 19);
    HilfeCodeSetzen(CButLinienTeilen, 19);
    HilfeCodeSetzen(CButKopieren, 46);

    // The displays, hooks and drawing tools the page serves.
    ModClass::PfadSeiten.PfadAnzeigen.Hinzufuegen(
        this, [this](const ModClass::PfadAnzeige& a, const ClassPfad&) { PfadAnzeigen(a); });
    ModClass::PfadSeiten.BuendigAnzeigen = [this](int32_t bild, int32_t index) { BuendigAnzeigen(bild, index); };
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this,
                                                    [this](const ModClass::PrjAnzeige& a) { ProjektAnzeigen(a); });
    ModClass::TestFelderSeiten.Kontur = [this](const ModClass::TestFelderStruct& f) { TestFelder(f); };
    Hooks.Pfad.KonturButGruppeWahlCap = [this](const QString& name) { ButGruppeWahl->setCaption(name); };
    Hooks.Pfad.KonturButAendernEnable = [this](bool an) { ButAendern->setEnabled(an); };
    Hooks.Pfad.IndexButKontur = [this](int32_t v) { setIndexButKontur(v); };
    Hooks.Pfad.KonturDatenAnzeigen = [this] { DatenAnzeigen(); };
    Hooks.Pfad.KonturSprache = [this] { SpracheEinstellen(); };

    Werkzeuge.AendernAus = [this] { ButAendern->setEnabled(false); };
    if (auto* z = ModContCls::ContZeich) {
        z->FktFraesPosSetzen = [this](ModDiverses::enMaus c, QPainter* g) { Werkzeuge.FktFraesPosSetzen(c, g); };
        z->FktPerforierung = [this](ModDiverses::enMaus c, QPainter* g) { Werkzeuge.FktPerforierung(c, g); };
        z->FktBuendig = [this](ModDiverses::enMaus c, QPainter* g) { Werkzeuge.FktBuendig(c, g); };
    }
}

Container_Kontur::~Container_Kontur()
{
    for (QLineEdit* f : Felder())
        f->removeEventFilter(this);
    if (ModContCls::ContKontur == this)
        ModContCls::ContKontur = nullptr;
    ModClass::PfadSeiten.PfadAnzeigen.Entfernen(this);
    ModClass::PfadSeiten.BuendigAnzeigen = nullptr;
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
    ModClass::TestFelderSeiten.Kontur = nullptr;
    Hooks.Pfad.KonturButGruppeWahlCap = {};
    Hooks.Pfad.KonturButAendernEnable = {};
    Hooks.Pfad.IndexButKontur = {};
    Hooks.Pfad.KonturDatenAnzeigen = {};
    Hooks.Pfad.KonturSprache = {};
    if (auto* z = ModContCls::ContZeich) {
        z->FktFraesPosSetzen = nullptr;
        z->FktPerforierung = nullptr;
        z->FktBuendig = nullptr;
    }
}

std::array<QLineEdit*, 3> Container_Kontur::Felder() const
{
    return {TextPerforTiefe, TextEckeAbrunden, TextMaxLaenge};
}

void Container_Kontur::Event_Opening()
{
    ModContCls::InitContainer(this);
    ModEingabe::TxtPerfBreite = {QStringLiteral("50 %"),   QStringLiteral("75 %"),   QStringLiteral("100 %"),
                                 QStringLiteral("0.5 mm"), QStringLiteral("1.0 mm"), QStringLiteral("1.5 mm"),
                                 QStringLiteral("2.0 mm")};
}

void Container_Kontur::SpracheEinstellen()
{
    Lab[0]->setText(Sprache(QStringLiteral("Tiefe"), QStringLiteral("Depht")));
    Lab[1]->setText(Sprache(QStringLiteral("Breite"), QStringLiteral("Width")));
    Lab[2]->setText(Sprache(QStringLiteral("Max. Länge"), QStringLiteral("Max. length")));
    GrpFrsPos->setTitle(Sprache(QStringLiteral("Zeigen/Fräspos."), QStringLiteral("Show/Milling Pos.")));
    GrpBuendig->setTitle(Sprache(QStringLiteral("Bündig"), QStringLiteral("Ends aligned")));
    GrpEcken->setTitle(Sprache(QStringLiteral("Ecken"), QStringLiteral("Corners")));
    GrpLinTeilen->setTitle(Sprache(QStringLiteral("Linie Teilen"), QStringLiteral("Lines divide")));
    ButLinienTeilen->setCaption(Sprache(QStringLiteral("Teilen"), QStringLiteral("Divide")));
    ButKopieren->setCaption(Sprache(QStringLiteral("Kopiere Daten"), QStringLiteral("Copie data")));
    ButAendern->setCaption(Sprache(QStringLiteral("Ändere Daten"), QStringLiteral("Change data")));
}

void Container_Kontur::DatenAnzeigen()
{
    TextMaxLaenge->setText(QString::number(ModContCls::Cfg.MxL));
}

// ---- what the displays write ----

void Container_Kontur::PfadAnzeigen(const ModClass::PfadAnzeige& a)
{
    GrpEcken->setEnabled(a.GrpEckenEna);
    for (QGroupBox* g : {GrpLinTeilen, GrpPerfor, GrpBuendig})
        g->setEnabled(a.GrpLinTeilenEna);
    const QColor farbe = QColor::fromRgb(QRgb(a.TextCol));
    FeldText(TextEckeAbrunden, a.TextEckeAbrunden, farbe, a.EckeAbrundenVonWkz, false);
    Markierung(CanvEckeAbrunden, a.EckeAbrundenVonWkz ? 0 : 1);
    ButEckeInnen->setTextColor(farbe);
    ButEckeInnen->setCaption(a.ButEckeInnenCap);
    IcoKontur[0]->NeuesIcon(a.IcoEckeAbrunden);
    IcoKontur[1]->NeuesIcon(a.IcoEckeInnen);
    BuendigAnzeigen(a.BildBuendig, a.IndexButBuendig);
}

void Container_Kontur::BuendigAnzeigen(int32_t bild, int32_t index)
{
    Markierung(CanvBuendigWkz, bild);
    setIndexButBuendig(index);
}

void Container_Kontur::ProjektAnzeigen(const ModClass::PrjAnzeige& a)
{
    TextPerforTiefe->setText(a.TextPerforTiefe);
    ButPerfBreite->setCaption(a.ButPerfBreiteCap);
}

void Container_Kontur::TestFelder(const ModClass::TestFelderStruct& f)
{
    const QColor c = ModClass::TestFeldFarbe(f.PerforTiefe);
    if (c.isValid())
        FeldHinten(TextPerforTiefe, c);
}

// ---- tool-mode icons and flush ends ----

void Container_Kontur::setIndexButKontur(int32_t v)
{
    for (auto& ico : IcoKontur)
        if (ico)
            ico->setMark(0);
    auto marke = [this](int32_t i) {
        if (auto& ico = IcoKontur[size_t(i)])
            ico->setMark(1);
    };
    switch (v) {
    case 0:
    case 1:
        marke(0);
        marke(1);
        ModDiverses::ZeichFkt = 19;
        break;
    case 7:
        marke(7);
        ModDiverses::ZeichFkt = 19;
        break;
    case 3:
    case 8:
        marke(3);
        marke(8);
        ModDiverses::ZeichFkt = 13;
        break;
    case 4:
        marke(4);
        ModDiverses::ZeichFkt = 12;
        break;
    default:
        ModDiverses::ZeichFkt = 0;
        break;
    }
}

void Container_Kontur::setIndexButBuendig(int32_t v)
{
    for (int32_t i = 0; i < 2; ++i)
        IcoBuendig[size_t(i)]->setMark(i == v ? 1 : 0);
}

void Container_Kontur::CIcoKontur_MouseUp(int32_t index)
{
    ButAendern->setEnabled(false);
    setIndexButKontur(index);
    FokusWeg();
    ModZeich::Anzeigen();
}

void Container_Kontur::CIcoBuendig_MouseUp(int32_t index)
{
    FokusWeg();
    setIndexButKontur(-1);
    auto p = AktPfad();
    if (p && p->WkzBuendig() != index) {
        ModClass::PfadDatenVorher vorher({p});
        p->SetWkzBuendig(index);
        if (!vorher.Erlaubt())
            return p->DatenAnzeigenBuendig();
        p->BerechneFrsBahn();
        p->DatenAnzeigenBuendig();
        ButAendern->setEnabled(false);
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
    }
    ModDiverses::ZeichFkt = 18;
}

void Container_Kontur::CanvBuendigWkz_MouseUp()
{
    ButAendern->setEnabled(false);
    auto p = AktPfad();
    if (!p)
        return;
    // The tool's present value becomes the path's own, or the path follows
    // its tool again.
    ModClass::PfadDatenVorher vorher({p});
    p->mWkzBuendig = p->mWkzBuendig == -1 ? p->CWkz->VorgBuendig : -1;
    if (!vorher.Erlaubt())
        return p->DatenAnzeigenBuendig();
    p->DatenAnzeigenBuendig();
    p->BerechneFrsBahn();
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

void Container_Kontur::ButTest_Pressed()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // A turn of about 179° between two elements: the path runs back on itself.
    constexpr float Grenze = 3.124092654f;
    for (const auto& p : prj->ClsPfad) {
        if (!p)
            continue;
        const int32_t letzte = std::min(p->LastLin, int32_t(p->CLin.size()) - 1);
        for (int32_t i = 0; i < letzte; ++i) {
            const auto& a = p->CLin[size_t(i)];
            const auto& b = p->CLin[size_t(i) + 1];
            if (std::fabs(ModMathe::WinkelDif(a.Winkel, b.Winkel)) > Grenze) {
                if (p->CDimKontur)
                    ModZeich::Zoom(*p->CDimKontur);
                ModZeich::Anzeigen();
                return;
            }
        }
    }
}

// ---- perforation and corners ----

void Container_Kontur::CButPerfBreite_MouseUp()
{
    ButAendern->setEnabled(false);
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < 7; ++i) {
        m.Add(ModEingabe::TxtPerfBreite.value(i), i);
        if (i == 2)
            m.Trenner();
    }
    const auto* wahl = ModDiverses::PopupZeigen(m);
    const auto prj = ModContCls::CPrj;
    if (!wahl || !wahl->Tag || !prj)
        return;
    prj->PerforBreite = *wahl->Tag;
    ModContCls::Cfg.PBr = *wahl->Tag;
    prj->DatenAnzeigen();
    ModZeich::Anzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    ModDiverses::PrjGeandert = true;
}

void Container_Kontur::PerforTiefeCommit()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    // The depth's one range, which a drawing's import and the project file
    // hold it in as well: an entry beyond it is brought to the nearer limit
    // (a bridge above the material's top would send the tool beyond the
    // travel); text without a number changes nothing.
    const int32_t v = ModEingabe::FeldWert(prj->PerforTiefe, TextPerforTiefe, ModEingabe::BereichRegel(ModBereich::PerforTiefe))
                          .value_or(prj->PerforTiefe);
    if (v == prj->PerforTiefe) {
        prj->DatenAnzeigen();
        return;
    }
    prj->PerforTiefe = v;
    prj->DatenAnzeigen();
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

void Container_Kontur::EckeAbrundenCommit()
{
    auto p = AktPfad();
    if (!p)
        return;
    AltDat = p->mWkzEckeAbrunden;
    const int32_t e = p->WkzEckeAbrunden();
    const int32_t v = ModEingabe::FeldZahl(e, TextEckeAbrunden, 2).value_or(e);
    if (v == e)
        p->DatenAnzeigen(true);
    if (v != e) {
        // Stored as the path's own radius even when it equals the tool's;
        // exactly -1 makes the path follow its tool again.
        ModClass::PfadDatenVorher vorher({p});
        p->SetWkzEckeAbrunden(v);
        if (!vorher.Erlaubt())
            return p->DatenAnzeigen(true);
        p->BerechneFrsBahn();
        if (auto prj = ModContCls::CPrj)
            prj->RefreshTaschen();
        p->DatenAnzeigen(true);
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
    }
    // Stored values on both sides: leaving the field unedited reports no change.
    Aendern(9, AltDat, p->mWkzEckeAbrunden);
}

void Container_Kontur::CanvEckeAbrunden_MouseUp()
{
    auto p = AktPfad();
    if (!p)
        return;
    AltDat = p->mWkzEckeAbrunden;
    ModClass::PfadDatenVorher vorher({p});
    p->SetWkzEckeAbrunden(AltDat == -1 ? p->CWkz->VorgEckeAbrunden : -1);
    if (!vorher.Erlaubt())
        return p->DatenAnzeigen(true);
    p->DatenAnzeigen(true);
    p->BerechneFrsBahn();
    if (auto prj = ModContCls::CPrj)
        prj->RefreshTaschen();
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
    Aendern(9, AltDat, p->mWkzEckeAbrunden);
}

void Container_Kontur::CButEckeInnen_MouseUp()
{
    auto p = AktPfad();
    if (!p)
        return;
    ModDiverses::PopupMenu m;
    AltDat = p->mWkzEckeInnen;
    if (p->CWkz->VorgEckeInnen == 0)
        m.Add(Sprache(QStringLiteral("Wkz Aus"), QStringLiteral("Tool Off")), 0);
    else
        m.Add(Sprache(QStringLiteral("Wkz.Ein"), QStringLiteral("Tool On")), 0);
    m.Add(Sprache(QStringLiteral("Immer "), QStringLiteral("Always ")) + ModEingabe::TxtEinAus.value(0), 1);
    m.Add(Sprache(QStringLiteral("Immer Ein"), QStringLiteral("Always On")), 2);
    // A stored value other than -1, 0 and 1 marks no item.
    const int32_t haken = AltDat + 1;
    if (haken >= 0 && haken <= 2)
        m.Eintraege[size_t(haken)].Haken = true;
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (wahl && wahl->Tag) {
        ModClass::PfadDatenVorher vorher({p});
        p->SetWkzEckeInnen(*wahl->Tag - 1);
        if (!vorher.Erlaubt())
            return p->DatenAnzeigen(true);
        p->DatenAnzeigen(true);
        p->BerechneFrsBahn();
        ModDiverses::PrjGeandert = true;
        ModZeich::Anzeigen();
    }
    Aendern(10, AltDat, p->mWkzEckeInnen);
}

// ---- line division, copy, change and group ----

void Container_Kontur::MaxLaengeCommit()
{
    // A whole number of 1 to 1000; a text without one keeps the stored length.
    ModEingabe::FeldRegel regel;
    regel.Einheit = 0;
    regel.Absolut = true;
    regel.Min = 1;
    regel.Max = 1000;
    if (!ModEingabe::FeldUebernehmen(TextMaxLaenge, ModContCls::Cfg.MxL, regel))
        return;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    DatenAnzeigen();
}

void Container_Kontur::CButLinienTeilen_MouseUp()
{
    ModDiverses::PopupMenu m;
    setIndexButKontur(-1);
    m.Add(Sprache(QStringLiteral("Nur beim aktuellen Pfad"), QStringLiteral("Only on the current path")), -1);
    m.Trenner();
    m.Add(Sprache(QStringLiteral("Bei ganzem Projekt"), QStringLiteral("For the whole project")), -2);
    m.Trenner();
    m.Add(Sprache(QStringLiteral("Nur bei Werkzeug ..."), QStringLiteral("Only for Tool ...")), -3, false, false);
    const int32_t last = std::min<int32_t>(ModDiverses::LastWkz(), int32_t(ModContCls::ClsWkz.size()) - 1);
    for (int32_t i = 0; i <= last; ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)]; w && w->Verwendet)
            m.Add(w->Name(), i);
    const auto* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag) {
        DatenAnzeigen();
        return;
    }
    const int32_t tag = *wahl->Tag;
    std::vector<std::shared_ptr<ModClass::ClassPfad>> pfade;
    if (tag == -1) {
        if (auto p = ModContCls::CAktPfad)
            pfade.push_back(p);
    } else if (const auto prj = ModContCls::CPrj) {
        for (const auto& p : prj->ClsPfad)
            if (p && (tag == -2 || p->WkzNr() == tag))
                pfade.push_back(p);
    }
    // The vertices the division adds go into the project only when it can
    // still be saved and opened: counted first (a lengthy division is not
    // made only to be refused), then the file's bytes with the vertices made.
    if (const auto prj = ModContCls::CPrj) {
        ModClass::ClassPrj::Umfang zuwachs;
        for (const auto& p : pfade)
            zuwachs.Zeilen += p->LinienTeilenNeueVec();
        if (!prj->ZuwachsErlaubt(zuwachs)) {
            DatenAnzeigen();
            return;
        }
    }
    std::vector<ModClass::ClassPfad::VecListe> geteilt;
    geteilt.reserve(pfade.size());
    ModClass::ClassPrj::Umfang zuwachs;
    for (const auto& p : pfade) {
        geteilt.push_back(p->LinienGeteilt());
        if (!geteilt.back().empty())
            zuwachs += ModClass::ClassPrj::VecTauschUmfang(*p, geteilt.back());
    }
    if (const auto prj = ModContCls::CPrj; prj && !prj->ZuwachsErlaubt(zuwachs)) {
        DatenAnzeigen();
        return;
    }
    for (size_t i = 0; i < pfade.size(); ++i)
        pfade[i]->LinienTeilen(std::move(geteilt[i]));
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
    DatenAnzeigen();
}

void Container_Kontur::CButKopieren_MouseUp()
{
    Kopieren(*ButAendern);
}

void Container_Kontur::CButAendern_MouseUp()
{
    AendernAnwenden(*ButAendern);
}

void Container_Kontur::CButGruppeWahl_MouseUp()
{
    PfadSeite::GruppeWahl();
}

// ---- fields ----

bool Container_Kontur::eventFilter(QObject* obj, QEvent* e)
{
    auto* feld = qobject_cast<QLineEdit*>(obj);
    const auto felder = Felder();
    if (feld && std::find(felder.begin(), felder.end(), feld) != felder.end() && FeldEreignis(*this, feld, e))
        return true;
    return QWidget::eventFilter(obj, e);
}

void Container_Kontur::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    if (feld == TextPerforTiefe)
        ButAendern->setEnabled(false);
    else if (feld == TextEckeAbrunden)
        FeldHinten(feld, ModDiverses::ColWhite);
    else if (feld == TextMaxLaenge)
        setIndexButKontur(-1);
}

bool Container_Kontur::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    if (FeldTaste(feld, taste))
        return true;
    if (taste == ModDiverses::KeyStrESC) {
        FokusWeg();
        if (feld == TextPerforTiefe) {
            if (auto prj = ModContCls::CPrj)
                prj->DatenAnzeigen();
        } else if (feld == TextEckeAbrunden) {
            if (auto p = ModContCls::CAktPfad)
                p->DatenAnzeigen(true);
        } else {
            DatenAnzeigen();
        }
    }
    return false;
}

void Container_Kontur::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    if (feld == TextPerforTiefe)
        PerforTiefeCommit();
    else if (feld == TextEckeAbrunden)
        EckeAbrundenCommit();
    else if (feld == TextMaxLaenge)
        MaxLaengeCommit();
}

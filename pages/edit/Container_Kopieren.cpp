// The copy-data page and its rows.
#include "pages/edit/Container_Kopieren.h"

#include "app/Container_Bearb.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/CfgSeiten.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "pages/edit/PfadSeite.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPen>

using ModClass::ClassPfad;
using ModEingabe::Sprache;

namespace {

QLabel* NeuesLabel(QWidget* eltern, int x, int y, int b, int h)
{
    auto* l = new QLabel(eltern);
    l->setGeometry(x, y, b, h);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

void TextFarbe(QLabel* l, QRgb farbe)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(farbe));
    l->setPalette(p);
}

auto& KopChk()
{
    return ModDiverses::SekKopie.KopChk;
}

}

// ---------------------------------------------------------------- row

Container_KopierFeld::Container_KopierFeld(QWidget* parent) : QWidget(parent)
{
    resize(Breite, Hoehe);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    LabTrenn = NeuesLabel(this, 52, 14, 20, 18);
    LabTrenn->setText(QStringLiteral(">"));
    LabTrenn->setAlignment(Qt::AlignCenter);
    CanvBut = new Canvas(this);
    CanvBut->setGeometry(19, 0, 86, 15);
    CanvBut->setFocusPolicy(Qt::NoFocus);
    LabQuelle = NeuesLabel(this, 0, 14, 57, 18);
    LabQuelle->setText(QStringLiteral("QDat"));
    LabQuelle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabZiel = NeuesLabel(this, 67, 14, 57, 18);
    LabZiel->setText(QStringLiteral("ZDat"));
    LabZiel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The separator and the target value cover what lies under them.
    for (QLabel* l : {LabTrenn, LabZiel})
        l->setAutoFillBackground(true);
    CanvWkzQuelle = new Canvas(this);
    CanvWkzQuelle->setGeometry(0, 0, 18, 15);
    CanvWkzZiel = new Canvas(this);
    CanvWkzZiel->setGeometry(106, 0, 18, 15);
    for (Canvas* c : {CanvWkzQuelle, CanvWkzZiel})
        c->setFocusPolicy(Qt::NoFocus);

    CanvBut->Paint = [this](QPainter& g) { CanvBut_Paint(g); };
    // The press takes the focus from the fields first (their pending entry
    // is taken over); the release toggles wherever the pointer is then.
    CanvBut->MouseDown = [](int, int) {
        PfadSeite::FokusWeg();
        return true;
    };
    CanvBut->MouseUp = [this](int, int) { CanvBut_MouseUp(); };
    CanvWkzQuelle->Paint = [this](QPainter& g) {
        g.setPen(QColor(0, 0, 0));
        ZeichneWkzFeld(g, mWkzQuelle);
    };
    CanvWkzZiel->Paint = [this](QPainter& g) {
        g.setPen(QColor(0xF8, 0x18, 0x18));
        ZeichneWkzFeld(g, mWkzZiel);
    };
    ModDiverses::HilfeCodeSetzen(CanvBut, 46);
}

void Container_KopierFeld::Event_Opening()
{
    resize(Breite, Hoehe);
    ModContCls::InitContainer(this);
}

void Container_KopierFeld::setWkzQuelle(int32_t code)
{
    mWkzQuelle = code;
    CanvWkzQuelle->update();
}

void Container_KopierFeld::setWkzZiel(int32_t code)
{
    mWkzZiel = code;
    CanvWkzZiel->update();
}

bool Container_KopierFeld::Gewaehlt() const
{
    return Nr >= 0 && size_t(Nr) < KopChk().size() && KopChk()[size_t(Nr)] == 1;
}

void Container_KopierFeld::CanvBut_Paint(QPainter& g)
{
    const int w = CanvBut->width();
    const int h = CanvBut->height();
    // The last column and row stay unpainted.
    g.fillRect(0, 0, w - 1, h - 1, Gewaehlt() ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0));
    QFont f(ModEingabe::FontNameCaption);
    if (ModEingabe::FontSizeCaption > 0)
        f.setPixelSize(ModEingabe::FontSizeCaption);
    g.setFont(f);
    g.setPen(QColor(0, 0, 0));
    const int breite = QFontMetrics(f).horizontalAdvance(Name);
    // A name wider than the check starts left of it and is cut at both edges.
    g.drawText((w - breite) / 2, 11, Name);
}

void Container_KopierFeld::CanvBut_MouseUp()
{
    if (Nr < 0 || size_t(Nr) >= KopChk().size())
        return;
    KopChk()[size_t(Nr)] ^= 1;
    if (auto* seite = ModContCls::ContKop)
        seite->AnzeigenAktDaten();
    CanvBut->update();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

void Container_KopierFeld::ZeichneWkzFeld(QPainter& g, int32_t code)
{
    using L = std::array<int, 4>;
    static constexpr std::array<L, 6> vorgabe{L{3, 0, 3, 14}, L{13, 0, 13, 14}, L{3, 14, 13, 14},
                                              L{7, 13, 12, 8}, L{4, 10, 12, 2}, L{4, 4, 8, 0}};
    static constexpr std::array<L, 9> eigen{L{3, 1, 12, 1}, L{3, 4, 12, 4}, L{3, 7, 12, 7},
                                            L{3, 10, 12, 10}, L{6, 13, 9, 13}, L{3, 2, 3, 9},
                                            L{6, 2, 6, 12}, L{9, 2, 9, 12}, L{12, 2, 12, 9}};
    const auto ziehen = [&g](const auto& linien) {
        for (const L& l : linien)
            g.drawLine(l[0], l[1], l[2], l[3]);
    };
    if (code == KopierDaten::KeineMarke)
        return;
    if (code == -1)
        ziehen(vorgabe);
    else
        ziehen(eigen);
}

// ---------------------------------------------------------------- page

Container_Kopieren::Container_Kopieren(QWidget* parent) : QWidget(parent)
{
    resize(Breite, Hoehe);
    LabCap = NeuesLabel(this, 5, -3, 57, 20);
    LabCap->setText(QStringLiteral("Kopieren"));
    CButAuswahl = PfadSeite::NeueCanvas(this, this, 1, 413, 123, 20);
    ChkAlleGruppen = new QCheckBox(QStringLiteral("Alle Gruppen"), this);
    ChkAlleGruppen->setGeometry(1, 435, 121, 20);
    CButFertig = PfadSeite::NeueCanvas(this, this, 30, 460, 65, 20);
    ButFertig = PfadSeite::Knopf(CButFertig, this, 0, [this] { CButFertig_MouseUp(); });
    ButFertig->setCaption(QStringLiteral("OK"));
    ButAuswahl = PfadSeite::Knopf(CButAuswahl, this, 1, [this] { CButAuswahl_MouseUp(); });
    connect(ChkAlleGruppen, &QCheckBox::clicked, this, [this] { ChkAlleGruppen_ValueChanged(); });

    using namespace Kavel::Seiten;
    Hooks.Kopieren.Aendern = [this](int32_t z, int32_t a, int32_t n) { Aendern(z, a, n); };
    Hooks.Kopieren.AendernAutom = [this] { AendernAutom(); };
    Hooks.Kopieren.AnzeigenAktDaten = [this] {
        CFangZiel.reset();
        AnzeigenAktDaten();
    };
    Hooks.Bearb.KopierenSprache = [this] { SpracheEinstellen(); };
    if (auto* z = ModContCls::ContZeich)
    {
        z->FktKopieren = [this](ModDiverses::enMaus c, QPainter* g) { FktKopieren(c, g); };
        z->FktKopiereFenster = [this](ModDiverses::enMaus c, QPainter* g) { FktKopiereFenster(c, g); };
    }
}

Container_Kopieren::~Container_Kopieren()
{
    using namespace Kavel::Seiten;
    Hooks.Kopieren = {};
    Hooks.Bearb.KopierenSprache = {};
    if (auto* z = ModContCls::ContZeich) {
        z->FktKopieren = nullptr;
        z->FktKopiereFenster = nullptr;
    }
    if (ModContCls::ContKop == this)
        ModContCls::ContKop = nullptr;
}

void Container_Kopieren::Event_Opening()
{
    ModContCls::InitContainer(this);
    for (int32_t i = 0; i < KopierDaten::Zeilen; ++i) {
        auto* feld = new Container_KopierFeld(this);
        feld->move(0, 16 + 30 * i);
        feld->Nr = i;
        feld->Event_Opening();
        feld->show();
        ContFeld[size_t(i)] = feld;
    }
}

void Container_Kopieren::SpracheEinstellen()
{
    ZielMsgText[0] = Sprache(QStringLiteral("Klicken"), QStringLiteral("Click"));
    ButFertig->setCaption(Sprache(QStringLiteral("Fertig"), QStringLiteral("Ready")));
    LabCap->setText(Sprache(QStringLiteral("Kopieren"), QStringLiteral("Copying")));
    ChkAlleGruppen->setText(Sprache(QStringLiteral("Bei allen Gruppen"), QStringLiteral("On all groups")));
    if (!ContFeld[0])
        return;
    for (int32_t i = 0; i < KopierDaten::Zeilen; ++i)
    {
        ContFeld[size_t(i)]->Name = ModEingabe::TxtKopieren.value(i);
        ContFeld[size_t(i)]->CanvBut->update();
    }
    AnzeigenAktDaten();
}

void Container_Kopieren::TextAnzeigen(int32_t zeile, int32_t seite, int32_t marke, const QString& text)
{
    if (zeile < 0 || zeile >= KopierDaten::Zeilen || !ContFeld[size_t(zeile)])
        return;
    auto* feld = ContFeld[size_t(zeile)];
    feld->CanvBut->update();
    if (KopChk()[size_t(zeile)] != 0) {
        const int32_t m = zeile == 0 ? KopierDaten::KeineMarke : marke;
        QLabel* lab = nullptr;
        if (seite == 0) {
            feld->LabTrenn->setText(QStringLiteral(">"));
            lab = feld->LabQuelle;
            TextFarbe(lab, 0xFF000000);
            feld->setWkzQuelle(m);
        } else {
            lab = feld->LabZiel;
            TextFarbe(lab, 0xFFF81818);
            feld->setWkzZiel(m);
        }
        lab->setText(KopierDaten::Kuerzen(text));
    } else if (seite == 0) {
        feld->LabQuelle->clear();
        feld->LabZiel->clear();
        feld->LabTrenn->clear();
        feld->setWkzQuelle(KopierDaten::KeineMarke);
        feld->setWkzZiel(KopierDaten::KeineMarke);
    }
}

void Container_Kopieren::AnzeigenAktDaten()
{
    const auto& akt = ModContCls::CAktPfad;
    if (akt)
        for (int32_t z = 0; z < KopierDaten::Zeilen; ++z)
            TextAnzeigen(z, 0, KopierDaten::Marke(*akt, z), KopierDaten::WertText(*akt, z));
    ZielMsgText[1] = KopChk()[0] == 1 ? Sprache(QStringLiteral("Fenster, mit Wkz"), QStringLiteral("Window, with tool"))
                                      : Sprache(QStringLiteral("Fenster,dieses Wkz"), QStringLiteral("Window, same tool"));
    const int32_t typ = ModContCls::Cfg.KpT;
    if (typ == 0 || typ == 1)
        ButAuswahl->setCaption(ZielMsgText[size_t(typ)]);
    ChkAlleGruppen->setChecked(ModContCls::Cfg.KpG);
    if (typ == 0)
        ModDiverses::ZeichFkt = 29;
    else if (typ == 1)
        ModDiverses::ZeichFkt = 31;
}

void Container_Kopieren::AnzeigenZielDaten(const std::shared_ptr<ClassPfad>& p)
{
    if (!p || p == CFangZiel)
        return;
    CFangZiel = p;
    for (int32_t z = 0; z < KopierDaten::Zeilen; ++z)
        TextAnzeigen(z, 1, KopierDaten::Marke(*p, z), KopierDaten::WertText(*p, z));
}

void Container_Kopieren::DatenKopieren(ClassPfad& ziel, bool taschen)
{
    CFangZiel.reset();
    if (!ModContCls::CAktPfad)
        return;
    KopierDaten::Kopieren(*ModContCls::CAktPfad, ziel, KopChk(), taschen);
}

void Container_Kopieren::Aendern(int32_t zeile, int32_t alt, int32_t neu)
{
    Pending = {zeile, alt, neu};
    const bool an = alt != neu;
    using namespace Kavel::Seiten;
    Rufen(Hooks.Pfad.DatenButAendernEnable, an);
    Rufen(Hooks.Pfad.KonturButAendernEnable, an);
}

QString Container_Kopieren::AendernName() const
{
    return ModEingabe::TxtKopieren.value(Pending.Nr);
}

void Container_Kopieren::DatenAendern(ClassPfad& ziel)
{
    CFangZiel.reset();
    if (ModContCls::CAktPfad)
        KopierDaten::DatenAendern(Pending, *ModContCls::CAktPfad, ziel);
}

void Container_Kopieren::AendernAutom()
{
    auto akt = ModContCls::CAktPfad;
    auto prj = ModContCls::CPrj;
    if (!akt || !prj)
        return;
    // "Ja" writes over the other paths' values: Return leaves them.
    const bool ja = ModDiverses::Msg(KopierDaten::AendernFrage(Pending, *akt), QString(), ModDiverses::MsgJaNein,
                                     QString(), QString(), true);
    bool erlaubt = true;
    if (ja) {
        if (ModDiverses::PrjGeandert)
            ModDiverses::PrjSpeichern(false);
        const int32_t grp = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : akt->GrpNr;
        // The list may not change while the event loop runs between paths:
        // work on a snapshot of the shared references.
        std::vector<std::shared_ptr<ClassPfad>> ziele;
        for (const auto& p : prj->ClsPfad)
            if (p && p->IstSpezFkt == 0 && p->GrpNr == grp && p->PfadNr != akt->PfadNr)
                ziele.push_back(p);
        ModClass::PfadDatenVorher vorher(ziele);
        for (const auto& p : ziele) {
            DatenAendern(*p);
            QCoreApplication::processEvents();
        }
        erlaubt = vorher.Erlaubt();
    }
    if (erlaubt)
        prj->DatenAenderungMitWkz(false);
    // A group number without group keeps the current group.
    if (akt->GrpNr >= 0 && size_t(akt->GrpNr) < prj->ClsGrp.size() && prj->ClsGrp[size_t(akt->GrpNr)])
        ModContCls::CAktGrp = prj->ClsGrp[size_t(akt->GrpNr)];
    ModZeich::Anzeigen();
}

void Container_Kopieren::CButFertig_MouseUp()
{
    if (auto* b = ModContCls::ContBearb)
        b->setIndexBearbMenu(1);
}

void Container_Kopieren::CButAuswahl_MouseUp()
{
    ModDiverses::PopupMenu menu;
    menu.Add(ZielMsgText[0], 0);
    menu.Add(ZielMsgText[1], 1);
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return;
    ModContCls::Cfg.KpT = *wahl->Tag;
    AnzeigenAktDaten();
}

void Container_Kopieren::ChkAlleGruppen_ValueChanged()
{
    ModContCls::Cfg.KpG = ChkAlleGruppen->isChecked();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

void Container_Kopieren::FktKopieren(int32_t code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    if (!z)
        return;
    const auto spezial = [](const ClassPfad& p) { return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 4; };
    if (code == 15) {
        z->Z_FangeNaechsterVec(false, true, true);
        ModZeich::MausPosAnzeigen(*z);
        if (z->PfadNr < 0 || !z->CPfad || spezial(*z->CPfad))
            return;
        if (g) {
            g->setPen(QPen(QColor(0, 0, 0), 3));
            z->Z_NachZeichnenPfad(g, *z->CPfad, 0, 0);
            g->setPen(QPen(QColor(0, 0, 0), 1));
        }
        AnzeigenZielDaten(z->CPfad);
    } else if (code == 1) {
        // The target is the path the last hover snapped.
        const auto ziel = z->CPfad;
        if (z->PfadNr < 0 || !ziel || spezial(*ziel)) {
            z->MausKey = 0;
            return;
        }
        ModClass::PfadDatenVorher vorher({ziel});
        DatenKopieren(*ziel);
        const bool erlaubt = vorher.Erlaubt();
        AnzeigenZielDaten(ziel);
        if (auto prj = ModContCls::CPrj; prj && erlaubt)
            prj->DatenAenderungMitWkz(true);
        z->MausKey = 0;
    }
}

bool Container_Kopieren::ImFenster(const ClassPfad& p, bool alleGruppen, bool mitWkz) const
{
    const auto& akt = ModContCls::CAktPfad;
    if (p.IstSpezFkt != 0 || !akt || !p.CDimKontur)
        return false;
    if (!mitWkz && p.WkzNr() != akt->WkzNr())
        return false;
    const int32_t grp = ModContCls::CAktGrp ? ModContCls::CAktGrp->GrpNr : akt->GrpNr;
    if (!alleGruppen && p.GrpNr != grp)
        return false;
    const auto& b = *p.CDimKontur;
    return b.Links >= XA && b.Rechts <= XE && b.Unten >= YA && b.Oben <= YE;
}

void Container_Kopieren::FktKopiereFenster(int32_t code, QPainter* g)
{
    auto* z = ModContCls::CZ.get();
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    const bool alleGruppen = ChkAlleGruppen->isChecked();
    const bool mitWkz = KopChk()[0] == 1;
    const QPen schwarz(QColor(0, 0, 0), 1);
    if (code == 15) {
        ModZeich::MausPosAnzeigen(*z);
        XApix = z->MausPixX();
        YApix = z->MausPixY();
        if (g && g->device()) {
            g->setPen(schwarz);
            ModClass::ClassZeich::LinieAuf(g, XApix, 0, XApix, g->device()->height());
            ModClass::ClassZeich::LinieAuf(g, 0, YApix, g->device()->width(), YApix);
        }
    } else if (code == 2) {
        ModZeich::MausPosAnzeigen(*z);
        XA = z->MausDownMmX;
        YA = z->MausDownMmY;
        XE = z->MausMmX;
        YE = z->MausMmY;
        if (XE < XA)
            ModMathe::SwapInt(XA, XE);
        if (YE < YA)
            ModMathe::SwapInt(YA, YE);
        XEpix = z->MausPixX();
        YEpix = z->MausPixY();
        if (g) {
            // The pixel corners stay as dragged: a drag left or up gives a
            // negative size, which the outline extends left or up.
            g->setPen(schwarz);
            g->setBrush(Qt::NoBrush);
            QPainter* alt = ModDiverses::Graph;
            ModDiverses::Graph = g;
            ModClass::ClassZeich::GraphRechteck(XApix, YApix, XEpix - XApix, YEpix - YApix);
            ModDiverses::Graph = alt;
        }
        // The marks go into the view's picture; only the paths whose mark
        // changes are drawn again.
        const bool bild = z->Z_Weiterzeichnen();
        const int32_t aktNr = ModContCls::CAktPfad ? ModContCls::CAktPfad->PfadNr : -1;
        for (const auto& p : prj->ClsPfad) {
            if (!p)
                continue;
            const bool drin = ImFenster(*p, alleGruppen, mitWkz);
            if (drin == p->Merker)
                continue;
            p->Merker = drin;
            if (!bild)
                continue;
            ModClass::ClassZeich::GraphFarbe(drin ? QColor(0, 0, 0) : ModZeich::WkzFarbe(p->WkzNr()));
            ModClass::ClassZeich::GraphPenSize(p->PfadNr == aktNr ? 3 : 1);
            p->AnzeigenPfad();
        }
        if (bild) {
            ModClass::ClassZeich::GraphPenSize(1);
            z->Z_Fertig();
        }
    } else if (code == 12) {
        // Copy on a snapshot: the copy may not reorder what is walked.
        std::vector<std::shared_ptr<ClassPfad>> ziele;
        for (const auto& p : prj->ClsPfad) {
            if (!p || !p->Merker)
                continue;
            p->Merker = false;
            ziele.push_back(p);
        }
        ModClass::PfadDatenVorher vorher(ziele);
        for (const auto& p : ziele)
            DatenKopieren(*p, false);
        z->MausKey = 0;
        if (!vorher.Erlaubt()) {
            ModZeich::Anzeigen();
            return;
        }
        // One pocket refresh for all marked paths.
        if (!ziele.empty() && KopChk()[7] == 1)
            prj->RefreshTaschen();
        prj->DatenAenderungMitWkz(true);
    }
}

// The guitar-neck page: controls, opening, captions, the recomputation that
// shows the neck, the dimension diagram and the two views.
#include "pages/special/Container_Gitarrenhals.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/edit/Container_Projekt.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

using ModEingabe::Sprache;
using ModClass::GHFeld;

namespace {

// Controls inside another control take page positions; Qt wants them
// relative to the parent.
QPoint Relativ(QWidget* eltern, QWidget* seite, int x, int y)
{
    const QPoint ursprung = eltern == seite ? QPoint(0, 0) : eltern->mapTo(seite, QPoint(0, 0));
    return QPoint(x, y) - ursprung;
}

void Schwarz(QWidget* w, QPalette::ColorRole rolle)
{
    QPalette pal = w->palette();
    pal.setColor(rolle, Qt::black);
    w->setPalette(pal);
}

// A label text: the program's line break is a carriage return.
QString Zeilen(QString text)
{
    return text.replace(QChar(13), QChar(10));
}

// Places w inside eltern at page position x, y.
void Setzen(QWidget* w, QWidget* eltern, QWidget* seite, int x, int y, int b, int h)
{
    w->move(Relativ(eltern, seite, x, y));
    w->resize(b, h);
}

// An entry field: white, black text, no context menu, its events to the page.
QLineEdit* NeuesFeld(QWidget* eltern, QWidget* seite, int x, int y, int b, bool nurLesen = false)
{
    auto* f = new QLineEdit(eltern);
    Setzen(f, eltern, seite, x, y, b, 22);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    f->setReadOnly(nurLesen);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    f->setPalette(pal);
    f->installEventFilter(seite);
    return f;
}

QLabel* NeuesLabel(QWidget* eltern, QWidget* seite, const QString& text, int x, int y, int b, int h,
                   Qt::Alignment a = Qt::AlignLeft, bool mehrzeilig = false)
{
    auto* l = new QLabel(text, eltern);
    Setzen(l, eltern, seite, x, y, b, h);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setWordWrap(mehrzeilig);
    Schwarz(l, QPalette::WindowText);
    return l;
}

Canvas* NeueCanvas(QWidget* eltern, QWidget* seite, int x, int y, int b, int h)
{
    auto* c = new Canvas(eltern);
    Setzen(c, eltern, seite, x, y, b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

// The pointer over one of the page's views, shown in the main window.
void MausPosZeigen(const std::shared_ptr<ModClass::ClassZeich>& z, int32_t x, int32_t y)
{
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);
}

}

Container_Gitarrenhals::Container_Gitarrenhals(QWidget* parent) : QWidget(parent)
{
    if (!ModClass::CGH)
        ModClass::GitarrenHalsEinrichten(std::make_shared<ModClass::ClassGitarrenHals>());
    mHals = ModClass::CGH;
    // Layout: fixed size, nothing moves or stretches with the page.
    setGeometry(0, 0, Breite, Hoehe);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    ButtonsEinrichten();
    HooksEinrichten();
}

Container_Gitarrenhals::~Container_Gitarrenhals()
{
    for (const auto& [f, feld] : mFelder)
        f->removeEventFilter(this);
    for (QLineEdit* f : LabAbstand)
        f->removeEventFilter(this);
    for (QRadioButton* o : OptParallel)
        o->removeEventFilter(this);
    if (ModContCls::ContGH == this)
        ModContCls::ContGH = nullptr;
    Kavel::Seiten::Hooks.Spezial.GitarrenhalsSprache = nullptr;
    Kavel::Seiten::Hooks.Spezial.GitarrenhalsEinstellungAnzeigen = nullptr;
    ModClass::PrjSeiten.GHDatenAnzeigen = nullptr;
    if (auto z = ModContCls::CZGHN; z && z->Canvas == CanvNormal)
        z->Canvas = nullptr;
    if (auto z = ModContCls::CZGHQ; z && z->Canvas == CanvQuerschnitt)
        z->Canvas = nullptr;
}

void Container_Gitarrenhals::HooksEinrichten()
{
    ModClass::PrjSeiten.GHDatenAnzeigen = [this](bool zeichnen) { DatenAnzeigen(zeichnen); };
    Kavel::Seiten::Hooks.Spezial.GitarrenhalsSprache = [this] { SpracheEinstellen(); };
    Kavel::Seiten::Hooks.Spezial.GitarrenhalsEinstellungAnzeigen = [this] { EinstellungAnzeigen(); };
}

// ---- layout ----

void Container_Gitarrenhals::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void Container_Gitarrenhals::_CreateControls0()
{
    auto canvas = [this](QWidget* eltern, int x, int y, int b, int h) { return NeueCanvas(eltern, this, x, y, b, h); };
    auto feld = [this](QWidget* eltern, int x, int y, int b, bool nurLesen = false) {
        return NeuesFeld(eltern, this, x, y, b, nurLesen);
    };
    auto label = [this](QWidget* eltern, const QString& text, int x, int y, int b, int h,
                        Qt::Alignment a = Qt::AlignLeft) { return NeuesLabel(eltern, this, text, x, y, b, h, a); };

    CanvGH = canvas(this, 5, 5, 490, 305);
    CanvGH->Paint = [this](QPainter& g) { CanvGH_Paint(g); };
    TextGesLaenge = feld(CanvGH, 220, 35, 60);
    TextRandLinks = feld(CanvGH, 130, 265, 50);
    TextHalsLaenge = feld(CanvGH, 220, 265, 60);
    TextHalsHoehe = feld(CanvGH, 57, 84, 50);
    TextHalsBreite = feld(CanvGH, 57, 193, 50);
    TextUnterlageHoehe = feld(CanvGH, 405, 109, 50);
    TextAbstand[0] = feld(CanvGH, 35, 265, 50);
    TextRandRechts = feld(CanvGH, 320, 265, 50);
    LabAbstand[0] = feld(CanvGH, 35, 240, 50, true);
    TextAbstand[1] = feld(CanvGH, 414, 265, 50);
    LabAbstand[1] = feld(CanvGH, 414, 240, 50, true);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("Parallel") : QStringLiteral("Beliebig"), CanvGH);
        // Wide enough for "Arbitrary" in the desktop's font; the diagram ends
        // 3 pixels further right.
        Setzen(o, CanvGH, this, 414, 185 + 20 * i, 78, 20);
        o->setChecked(i == 0);
        o->installEventFilter(this);
        connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            // The option switched off reports too; only the chosen one counts.
            if (an)
                OptParallel_ValueChanged(i);
        });
        OptParallel[size_t(i)] = o;
    }
    LabCap[0] = label(CanvGH, QStringLiteral("Gitarrenhals"), 15, 8, 122, 20);
    {
        QFont f(QStringLiteral("Consolas"));
        f.setStyleHint(QFont::Monospace);
        f.setPointSize(16);
        LabCap[0]->setFont(f);
        LabCap[0]->resize(160, 24);
    }
    LabKonturHoehe[0] = label(CanvGH, QStringLiteral("0.0"), 190, 93, 40, 20);
    LabKonturHoehe[1] = label(CanvGH, QStringLiteral("0.0"), 270, 93, 40, 20, Qt::AlignRight);
    LabKonturBreite[0] = label(CanvGH, QStringLiteral("0.0"), 189, 195, 40, 20);
    LabKonturBreite[1] = label(CanvGH, QStringLiteral("0.0"), 270, 195, 40, 20, Qt::AlignRight);
    CanvMatAnpassen = canvas(CanvGH, 405, 35, 25, 25);
    CanvMatAnpassen->hide();
    CButTauschen = canvas(CanvGH, 205, 136, 90, 20);
    CButZentrieren[1] = canvas(CanvGH, 468, 240, 19, 46);
    CButZentrieren[0] = canvas(CanvGH, 12, 240, 19, 46);
    CanvNormal = canvas(this, 5, 320, 490, 205);
    CanvNormal->MouseMove = [this](int x, int y) { CanvNormal_MouseMove(x, y); };
    CanvQuerschnitt = canvas(this, 500, 320, 270, 205);
    CanvQuerschnitt->MouseMove = [this](int x, int y) { CanvQuerschnitt_MouseMove(x, y); };
    auto* g0 = new QGroupBox(this);
    Setzen(g0, this, this, 500, 0, 270, 210);
    Grp[0] = g0;
    LabCap[6] = label(g0, QStringLiteral("(0.2 mm bis Wkz-Radius)"), 676, 50, 90, 30);
    LabCap[6]->setWordWrap(true);

    // Tab order inside the diagram; the read-only fields take part in it.
    QWidget* folge[] = {TextGesLaenge, TextHalsHoehe,      TextHalsBreite, LabAbstand[0],  TextAbstand[0],
                        TextRandLinks, TextHalsLaenge,     TextRandRechts, TextUnterlageHoehe, LabAbstand[1],
                        TextAbstand[1], OptParallel[0], OptParallel[1]};
    for (size_t i = 0; i + 1 < std::size(folge); ++i)
        setTabOrder(folge[i], folge[i + 1]);

    mFelder = {{TextGesLaenge, GHFeld::GesLaenge},       {TextRandLinks, GHFeld::RandLinks},
               {TextHalsLaenge, GHFeld::HalsLaenge},     {TextRandRechts, GHFeld::RandRechts},
               {TextHalsHoehe, GHFeld::HalsHoehe},       {TextUnterlageHoehe, GHFeld::UnterlageHoehe},
               {TextHalsBreite, GHFeld::HalsBreite},     {TextAbstand[0], GHFeld::Abstand0},
               {TextAbstand[1], GHFeld::Abstand1}};
}

void Container_Gitarrenhals::_CreateControls1()
{
    QGroupBox* g0 = Grp[0];
    auto label = [this](QWidget* eltern, const QString& text, int x, int y, int b, int h, Qt::Alignment a,
                        bool mehrzeilig = false) { return NeuesLabel(eltern, this, text, x, y, b, h, a, mehrzeilig); };
    auto feld = [this, g0](int x, int y) { return NeuesFeld(g0, this, x, y, 44); };
    auto canvas = [this](QWidget* eltern, int x, int y, int b, int h) { return NeueCanvas(eltern, this, x, y, b, h); };

    LabCap[7] = label(g0, QStringLiteral("(20% bis 200%)"), 676, 95, 91, 20, Qt::AlignLeft);
    LabCap[8] = label(g0, QStringLiteral("(Wkz- Schlichten XY)"), 676, 170, 90, 30, Qt::AlignLeft, true);
    LabCap[9] = label(g0, QStringLiteral("(Wkz- Abstechen)"), 676, 130, 90, 30, Qt::AlignLeft, true);
    Label1[7] = label(g0, QStringLiteral("mm"), 645, 135, 28, 20, Qt::AlignLeft);
    Label1[10] = label(g0, QStringLiteral("mm"), 645, 175, 28, 20, Qt::AlignLeft);
    TextSchlichtenYZ = feld(595, 175);
    TextAbstechen = feld(595, 135);
    Label1[4] = label(g0, QStringLiteral("mm"), 645, 55, 28, 20, Qt::AlignLeft);
    TextAufloesung = feld(595, 55);
    LabCap[1] = label(g0, QStringLiteral("Werkzeug"), 510, 20, 80, 20, Qt::AlignRight);
    LabCap[2] = label(g0, QStringLiteral("Auflösung Kontur"), 508, 50, 80, 30, Qt::AlignRight, true);
    LabCap[3] = label(g0, QStringLiteral("Vorschub Schlichten"), 508, 90, 80, 30, Qt::AlignRight, true);
    LabCap[5] = label(g0, QStringLiteral("Abstechen Schruppen"), 518, 130, 70, 30, Qt::AlignRight, true);
    LabCap[4] = label(g0, QStringLiteral("Aufmass Schlichten"), 518, 170, 70, 30, Qt::AlignRight, true);
    CButWkzAuswahl = canvas(g0, 595, 20, 80, 20);
    CButVorschub = canvas(g0, 595, 95, 70, 20);
    auto* g1 = new QGroupBox(this);
    Setzen(g1, this, this, 500, 255, 270, 55);
    Grp[1] = g1;
    LabCap[10] = label(g1, QStringLiteral("Fräsbahnen Anzeigen"), 510, 270, 66, 30, Qt::AlignLeft, true);
    CButSchlichtSchrupp = canvas(g1, 585, 276, 80, 20);
    CButLinksRechts = canvas(g1, 680, 276, 80, 20);
    // Which way a profile faces decides where the cutter goes: a profile
    // drawn hollow sends it below the blank.
    LabCap[11] = label(this, QStringLiteral("Profile gewölbt zeichnen: die Mitte höher als die Enden"), 505, 214, 260,
                       36, Qt::AlignLeft, true);

    setTabOrder(TextAufloesung, TextAbstechen);
    setTabOrder(TextAbstechen, TextSchlichtenYZ);
    mFelder.insert({{TextSchlichtenYZ, GHFeld::SchlichtenYZ},
                    {TextAbstechen, GHFeld::Abstechen},
                    {TextAufloesung, GHFeld::Aufloesung}});
}

void Container_Gitarrenhals::ButtonsEinrichten()
{
    using ModClass::ClassStdButton;
    ButTauschen = std::make_unique<ClassStdButton>(CButTauschen);
    ModClass::ButtonVerdrahten(*ButTauschen, [this] { CButTauschen_MouseUp(); });
    for (int32_t i = 0; i < 2; ++i) {
        ButZentrieren[size_t(i)] = std::make_unique<ClassStdButton>(CButZentrieren[size_t(i)]);
        ModClass::ButtonVerdrahten(*ButZentrieren[size_t(i)], [this, i] { CButZentrieren_MouseUp(i); });
    }
    ButWkzAuswahl = std::make_unique<ClassStdButton>(CButWkzAuswahl);
    ButWkzAuswahl->setMenuStyle(2);
    ModClass::ButtonVerdrahten(*ButWkzAuswahl, [this] { CButWkzAuswahl_MouseUp(); });
    // Every tool-choice button of the program shows the same help.
    ModDiverses::HilfeCodeSetzen(CButWkzAuswahl, 30);
    ButVorschub = std::make_unique<ClassStdButton>(CButVorschub);
    ButVorschub->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButVorschub, [this] { CButVorschub_MouseUp(); });
    ButSchlichtSchrupp = std::make_unique<ClassStdButton>(CButSchlichtSchrupp);
    ButSchlichtSchrupp->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButSchlichtSchrupp, [this] { CButSchlichtSchrupp_MouseUp(); });
    ButLinksRechts = std::make_unique<ClassStdButton>(CButLinksRechts);
    ButLinksRechts->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButLinksRechts, [this] { CButLinksRechts_MouseUp(); });
}

// ---- opening, texts, recomputation ----

void Container_Gitarrenhals::Event_Opening()
{
    EinstellungAnzeigen();
    auto& h = H();
    for (auto& c : h.CPO)
        if (!c)
            c = std::make_shared<ModClass::ClassPfad>();
    for (auto* d : {&h.CDimKontur, &h.CDimFrsPfad, &h.CDimFrsBahn})
        if (!*d)
            *d = std::make_shared<ModClass::ClassMinMax>();
    h.Aufloesung = 1000;
    h.VorschSchlichten = 100;
    ModContCls::InitContainer(this);
}

void Container_Gitarrenhals::Event_MouseEnter()
{
    if (const auto prj = ModContCls::CPrj)
        prj->WkzVerwendet();
}

void Container_Gitarrenhals::enterEvent(QEnterEvent* e)
{
    Event_MouseEnter();
    QWidget::enterEvent(e);
}

void Container_Gitarrenhals::SpracheEinstellen()
{
    const QString cr = ModDiverses::KeyStrCR.isEmpty() ? QString(QChar(13)) : ModDiverses::KeyStrCR;
    auto text = [](QLabel* l, const QString& de, const QString& en) { l->setText(Zeilen(Sprache(de, en))); };
    ButTauschen->setCaption(Sprache(QStringLiteral("< Tauschen >"), QStringLiteral("< Swap >")));
    ButZentrieren[0]->setCaption(QStringLiteral("="));
    ButZentrieren[1]->setCaption(QStringLiteral("="));
    text(LabCap[0], QStringLiteral("Gitarrenhals"), QStringLiteral("Guitar neck"));
    text(LabCap[1], QStringLiteral("Werkzeug"), QStringLiteral("Tool"));
    text(LabCap[2], QStringLiteral("Auflösung Kontur"), QStringLiteral("Resolution contour"));
    text(LabCap[3], QStringLiteral("Vorschub Schlichten"), QStringLiteral("Feed") + cr + QStringLiteral("finish"));
    text(LabCap[4], QStringLiteral("Aufmass Schlichten"), QStringLiteral("Oversize") + cr + QStringLiteral("finish"));
    text(LabCap[5], QStringLiteral("Abstechen Schruppen"), QStringLiteral("Cutting off") + cr + QStringLiteral("roughing"));
    text(LabCap[6], QStringLiteral("(0.2 mm bis Wkz-Radius)"), QStringLiteral("(from 0.2mm to Tool radius)"));
    text(LabCap[7], QStringLiteral("(20% bis 200%)"), QStringLiteral("(20% to 200%)"));
    text(LabCap[8], QStringLiteral("(Wkz-") + cr + QStringLiteral("Schlichten XY)"), QStringLiteral("(Tool finish XY)"));
    // The German note has two lines and sits higher (page pixels).
    LabCap[8]->move(LabCap[8]->x(), Sprache(QStringLiteral("168"), QStringLiteral("175")).toInt() - Grp[0]->y());
    text(LabCap[9], QStringLiteral("(Wkz- Abstechen)"), QStringLiteral("(Tool cutting off)"));
    LabCap[9]->move(LabCap[9]->x(), Sprache(QStringLiteral("128"), QStringLiteral("135")).toInt() - Grp[0]->y());
    text(LabCap[10], QStringLiteral("Fräsbahnen Anzeigen"), QStringLiteral("Show milling path"));
    text(LabCap[11], QStringLiteral("Profile gewölbt zeichnen: die Mitte höher als die Enden"),
         QStringLiteral("Draw the profiles arched: the middle higher than the ends"));
    OptParallel[1]->setText(Sprache(QStringLiteral("Beliebig"), QStringLiteral("Arbitrary")));
    switch (ModContCls::Cfg.Spr) {
    case 0:
        TxtSchliSchr = {QStringLiteral("Schlichten"), QStringLiteral("Schruppen")};
        TxtLinksRechts = {QStringLiteral("Links"), QStringLiteral("Rechts")};
        break;
    case 1:
        TxtSchliSchr = {QStringLiteral("Finish"), QStringLiteral("Roughing")};
        TxtLinksRechts = {QStringLiteral("Left"), QStringLiteral("Right")};
        break;
    default:
        break;
    }
    // The two view switches name their state in the new language at once.
    if (mHals)
        EinstellungAnzeigen();
    CanvGH->update();
}

void Container_Gitarrenhals::EinstellungAnzeigen()
{
    const auto& h = H();
    auto wahl = [](const std::array<QString, 2>& t, int32_t i) { return i >= 0 && i < 2 ? t[size_t(i)] : QString(); };
    ButSchlichtSchrupp->setCaption(wahl(TxtSchliSchr, h.AnzeigeSchliSchr));
    ButLinksRechts->setCaption(wahl(TxtLinksRechts, h.AnzeigeLinksRechts));
}

void Container_Gitarrenhals::DatenAnzeigen(bool zeichnen)
{
    EinstellungAnzeigen();
    auto& h = H();
    // The tool check with its message, the size test, the profiles' settings
    // and the samples and sections; nothing is shown for a tool that is not a
    // ball cutter.
    if (!h.Berechnen())
        return;
    const ModClass::GHAnzeige a = h.AnzeigeErmitteln();
    ButWkzAuswahl->setCaption(a.ButWkzAuswahlCap);
    // The selection that matches the stored value stores nothing: the option
    // acts only while the user operates it (KeyFokus).
    if (a.OptParallel == 0 || a.OptParallel == 1)
        OptParallel[size_t(a.OptParallel)]->setChecked(true);
    ButZentrieren[1]->setEnabled(a.ButZentrieren1Ena);
    ButVorschub->setCaption(a.ButVorschubCap);
    TextGesLaenge->setText(a.TextGesLaenge);
    TextHalsBreite->setText(a.TextHalsBreite);
    TextHalsLaenge->setText(a.TextHalsLaenge);
    TextRandLinks->setText(a.TextRandLinks);
    TextRandRechts->setText(a.TextRandRechts);
    TextHalsHoehe->setText(a.TextHalsHoehe);
    TextUnterlageHoehe->setText(a.TextUnterlageHoehe);
    TextAufloesung->setText(a.TextAufloesung);
    TextSchlichtenYZ->setText(a.TextSchlichtenYZ);
    TextAbstechen->setText(a.TextAbstechen);
    for (size_t i = 0; i < 2; ++i) {
        LabKonturHoehe[i]->setText(a.LabKonturHoehe[i]);
        LabKonturBreite[i]->setText(a.LabKonturBreite[i]);
        TextAbstand[i]->setText(a.TextAbstand[i]);
        LabAbstand[i]->setText(a.LabAbstand[i]);
    }
    TextAbstand[1]->setReadOnly(a.TextAbstand1NurLesen);
    CanvGH->update();
    if (auto* p = ModContCls::ContProjekt)
        p->DatenAnzeigen();
    // The neck has sized the project, its height too: the edit view shows
    // the new material whole, and the checks judge it at once (a height
    // found missing before, the milling menu they held back).
    ModZeich::ZoomVollNeueGroesse();
    ModClass::PrjTesten();
    if (zeichnen) {
        h.AnzeigenQuerschnitt();
        AnzeigenNormal();
    }
}

// ---- drawing ----

void Container_Gitarrenhals::CanvGH_Paint(QPainter& g) const
{
    const auto& h = H();
    ModZeich::CanvRahmen(CanvGH, g, nullptr);
    g.save();
    const QColor schwarz(0, 0, 0), orange(255, 128, 0), hellgrau(192, 192, 192);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(schwarz, 3));
    for (const QRect& r : {QRect(120, 70, 60, 40), QRect(310, 70, 60, 40), QRect(120, 107, 250, 18),
                           QRect(120, 160, 60, 80), QRect(310, 160, 60, 80)})
        g.drawRect(r);
    // The slopes follow the higher and the wider end.
    const double xEnde[2] = {307.0, 180.0};
    auto x = [&xEnde](int32_t wahl) { return xEnde[wahl == 0 ? 0 : 1]; };
    const int32_t a = h.MaxHoehePfad, b = h.MaxBreitePfad;
    g.setPen(QPen(orange, 3));
    g.drawLine(QPointF(x(a), 75), QPointF(x(1 - a), 85));
    g.drawLine(QPointF(x(b), 170), QPointF(x(1 - b), 180));
    g.drawLine(QPointF(x(b), 227), QPointF(x(1 - b), 217));
    g.setPen(QPen(schwarz, 1));
    const QLineF masslinien[] = {{120, 65, 120, 40},   {368, 65, 368, 40},   {115, 70, 95, 70},
                                 {115, 107, 95, 107},  {375, 107, 395, 107}, {375, 124, 395, 124},
                                 {115, 160, 95, 160},  {115, 238, 95, 238},  {120, 245, 120, 265},
                                 {178, 245, 178, 265}, {310, 245, 310, 265}, {368, 245, 368, 265}};
    for (const QLineF& l : masslinien)
        g.drawLine(l);
    g.setPen(QPen(hellgrau, 1));
    for (const QLineF& l : {QLineF(82, 246, 175, 168), QLineF(82, 271, 175, 232), QLineF(405, 246, 315, 168),
                            QLineF(405, 271, 315, 232)})
        g.drawLine(l);
    QPen strich(schwarz, 1);
    strich.setDashPattern({5, 5});
    g.setPen(strich);
    for (const QLineF& l : {QLineF(183, 70, 306, 70), QLineF(183, 160, 306, 160), QLineF(183, 238, 306, 238)})
        g.drawLine(l);
    g.setPen(QPen(schwarz, 1));
    const QFontMetrics fm(g.font());
    auto mitte = [&](const QString& t, double c, double y) {
        const int w = fm.horizontalAdvance(t);
        g.drawText(QPointF(c - w * 0.5, y), t);
    };
    mitte(Sprache(QStringLiteral("Gesamtlänge X"), QStringLiteral("Overall length")), 245, 23);
    mitte(Sprache(QStringLiteral("Hals-Länge"), QStringLiteral("Neck length")), 245, 295);
    const QString rand = Sprache(QStringLiteral("Rand"), QStringLiteral("Border"));
    mitte(rand, 150, 295);
    mitte(rand, 340, 295);
    g.drawText(QPointF(400, 82), Sprache(QStringLiteral("Unterlagen-"), QStringLiteral("Underlay")));
    g.drawText(QPointF(400, 96), Sprache(QStringLiteral("Höhe"), QStringLiteral("height")));
    const QString abstand = Sprache(QStringLiteral("Abstand"), QStringLiteral("Distance"));
    mitte(abstand, 57, 295);
    mitte(abstand, 431, 295);
    mitte(Sprache(QStringLiteral("Breite Y"), QStringLiteral("Width Y")), 77, 181);
    g.drawText(QPointF(59, 58), Sprache(QStringLiteral("Hals-"), QStringLiteral("Neck-")));
    g.drawText(QPointF(59, 72), Sprache(QStringLiteral("Höhe"), QStringLiteral("height")));
    g.restore();
}

void Container_Gitarrenhals::AnzeigenNormal() const
{
    const auto z = ModContCls::CZGHN;
    const auto prj = ModContCls::CPrj;
    // Without its canvas the view has no picture to draw into.
    if (!z || !z->Canvas || !prj)
        return;
    const auto& h = H();
    if (!z->CDimFenster)
        z->CDimFenster = std::make_shared<ModClass::ClassMinMax>();
    z->CDimFenster->Links = -3000;
    z->CDimFenster->Rechts = ModMathe::Wrap32(int64_t(prj->GroesseX()) + 3000);
    z->CDimFenster->Unten = -5000;
    z->CDimFenster->Oben = ModMathe::Wrap32(int64_t(prj->GroesseY()) + 5000);
    ModContCls::CZ = z;
    z->Z_Starten();
    QPainter* g = ModDiverses::Graph;
    if (!g)
        return;
    g->fillRect(0, 0, z->PicZeich.width(), z->PicZeich.height(), ModDiverses::ColWhite);
    ModClass::ClassZeich::GraphFarbe(QColor(0, 0, 0));
    z->Z_Rechteck(0, 0, prj->GroesseX(), prj->GroesseY());
    h.AnzeigenUmrisse(0, 0, true);
    if (h.AnzeigeSchliSchr != 0)
        h.AnzeigNormSchrupp(0, 0, true);
    else
        h.AnzeigNormSchlicht(0, 0, true);
    z->Z_Fertig();
}

void Container_Gitarrenhals::CanvNormal_MouseMove(int32_t x, int32_t y)
{
    MausPosZeigen(ModContCls::CZGHN, x, y);
}

void Container_Gitarrenhals::CanvQuerschnitt_MouseMove(int32_t x, int32_t y)
{
    MausPosZeigen(ModContCls::CZGHQ, x, y);
}

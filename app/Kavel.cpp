// The main window: its controls, the layout that follows its size, what it
// records of its placement, the status bar and the progress bar.
#include "app/Kavel.h"

#include "app/App.h"
#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/DatenDateien.h"
#include "core/FeldDrop.h"
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "machine/LinkSeiten.h"
#include "model/ClassPfad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

namespace Kavel {

namespace {
Kavel* gInstanz = nullptr;

// The status bar's controls are placed in window coordinates at the design
// size; inside the bar they keep their distance from its top edge.
constexpr int BalkenOben = 655;
constexpr int PfadNrLinks = 335;
constexpr int PfadNrOben = 656;
}

Kavel* Instanz()
{
    return gInstanz;
}

Kavel::Kavel(QWidget* parent) : QWidget(parent)
{
    gInstanz = this;
    ModDiverses::MsgHauptfenster = this;
    ModEingabe::FeldDropInstallieren();
    setWindowTitle(QStringLiteral("Kavel"));
    setMinimumSize(DesignBreite, DesignHoehe);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(DesignBreite, DesignHoehe);
    ControlsErstellen();
    LayoutAnpassen();
    // The controller link colours and enables the machine button and ends the
    // progress bar through its page entries.
    auto& seite = ModMaschine::Seite;
    seite.MaschButFarbe = [](uint32_t rgb) { MaschButFarbe(rgb); };
    seite.MaschButEnable = [](bool an) { MaschButEnable(an); };
    seite.BalkenAus = [] { BalkenAus(); };
    // Every display of a path shows its number and the browser's arrows.
    ModClass::PfadSeiten.PfadAnzeigen.Hinzufuegen(
        this, [this](const ModClass::PfadAnzeige& a, const ModClass::ClassPfad&) { PfadBrowserAnzeigen(a); });
}

Kavel::~Kavel()
{
    if (gInstanz == this) {
        gInstanz = nullptr;
        auto& seite = ModMaschine::Seite;
        seite.MaschButFarbe = nullptr;
        seite.MaschButEnable = nullptr;
        seite.BalkenAus = nullptr;
    }
    ModClass::PfadSeiten.PfadAnzeigen.Entfernen(this);
    // The buttons draw on canvases the window owns; they go first.
    ButPfadBlaettern = {};
    ButZurueck.reset();
    ButFehler.reset();
    ButMaschOk.reset();
    if (ModDiverses::PageMenu == PageMenu)
        ModDiverses::PageMenu = nullptr;
}

Canvas* Kavel::CanvButton(QWidget* parent, int links, int oben, int breite, int hoehe)
{
    auto* c = new Canvas(parent);
    c->setGeometry(links, oben, breite, hoehe);
    c->setAttribute(Qt::WA_OpaquePaintEvent, true);
    return c;
}

void Kavel::ControlsErstellen()
{
    // Page panel with the eleven main pages.
    PageMenu = new QStackedWidget(this);
    PageMenu->setGeometry(5, 35, DesignBreite - 10, DesignHoehe - 62);
    for (int i = 0; i < 11; ++i) {
        auto* seite = new QWidget(PageMenu);
        seite->setObjectName(QStringLiteral("PageMenu_%1").arg(i));
        PageMenu->addWidget(seite);
    }
    PageMenu->setCurrentIndex(0);
    ModDiverses::PageMenu = PageMenu;
    mControls.push_back(PageMenu);

    // Status bar along the bottom edge.
    CanvStatusLeiste = new Canvas(this);
    CanvStatusLeiste->setGeometry(0, BalkenOben, DesignBreite, 25);
    CanvStatusLeiste->Paint = [this](QPainter& g) { CanvStatusLeiste_Paint(g); };
    mControls.push_back(CanvStatusLeiste);

    LabVersion = new QLabel(QStringLiteral("Vers"), CanvStatusLeiste);
    LabVersion->setGeometry(672, 657 - BalkenOben, 100, 20);
    LabVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabVersion->setTextInteractionFlags(Qt::NoTextInteraction);
    mControls.push_back(LabVersion);

    for (int i : {1, 0}) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("X") : QStringLiteral("Y"), CanvStatusLeiste);
        b->setGeometry(i == 0 ? 170 : 250, 657 - BalkenOben, 80, 22);
        // Drawn pressed, as a sunken read-out; no handlers.
        b->setCheckable(true);
        b->setChecked(true);
        b->setFlat(false);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #EAEAEA; color: black; "
                                        "border: 1px solid #A0A0A0; border-style: inset; }"));
        BLabPos[size_t(i)] = b;
        mControls.push_back(b);
    }

    CanvBalken = new Canvas(CanvStatusLeiste);
    CanvBalken->setGeometry(570, 659 - BalkenOben, 100, 18);
    CanvBalken->Paint = [this](QPainter& g) { CanvBalken_Paint(g); };
    CanvBalken->setVisible(false);
    mControls.push_back(CanvBalken);

    CanvPfadNr = new Canvas(CanvStatusLeiste);
    CanvPfadNr->setGeometry(PfadNrLinks, PfadNrOben - BalkenOben, 130, 23);
    mControls.push_back(CanvPfadNr);

    LabPfadNr = new QLabel(QStringLiteral("Pfad"), CanvPfadNr);
    LabPfadNr->setGeometry(336 - PfadNrLinks, 657 - PfadNrOben, 84, 20);
    LabPfadNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabPfadNr->setTextInteractionFlags(Qt::NoTextInteraction);
    LabPfadNr->setVisible(false);
    mControls.push_back(LabPfadNr);

    CButPfadBlaettern[1] = CanvButton(CanvPfadNr, 445 - PfadNrLinks, 657 - PfadNrOben, 20, 19);
    CButPfadBlaettern[0] = CanvButton(CanvPfadNr, 424 - PfadNrLinks, 657 - PfadNrOben, 20, 19);
    mControls.push_back(CButPfadBlaettern[1]);
    mControls.push_back(CButPfadBlaettern[0]);

    CButZurueck = CanvButton(CanvStatusLeiste, 7, 657 - BalkenOben, 70, 20);
    CButFehler = CanvButton(CanvStatusLeiste, 82, 657 - BalkenOben, 70, 20);
    CButMaschOk = CanvButton(CanvStatusLeiste, 477, 657 - BalkenOben, 80, 20);
    mControls.push_back(CButZurueck);
    mControls.push_back(CButFehler);
    mControls.push_back(CButMaschOk);

    // Placeholder labels on the canvas buttons; the start-up closes them.
    const std::array<std::pair<Canvas*, const char*>, 5> tmp = {{{CButMaschOk, "MaschOk"},
                                                                  {CButZurueck, "Zurück"},
                                                                  {CButFehler, "Fehler"},
                                                                  {CButPfadBlaettern[1], ">"},
                                                                  {CButPfadBlaettern[0], "<"}}};
    for (size_t i = 0; i < tmp.size(); ++i) {
        LabTmp[i] = new QLabel(QString::fromUtf8(tmp[i].second), tmp[i].first);
        LabTmp[i]->setWordWrap(false);
    }

    // Opening of the canvas buttons: each gets its button object.
    for (int i = 0; i < 2; ++i) {
        auto& b = ButPfadBlaettern[size_t(i)];
        b = std::make_unique<ModClass::ClassStdButton>(CButPfadBlaettern[size_t(i)]);
        b->setCaption(i == 0 ? QStringLiteral("<") : QStringLiteral(">"));
    }
    ButZurueck = std::make_unique<ModClass::ClassStdButton>(CButZurueck);
    ButZurueck->setCaption(QString());
    ButFehler = std::make_unique<ModClass::ClassStdButton>(CButFehler);
    ButFehler->setMenuStyle(1);
    ButFehler->setCaption(QString());
    ButMaschOk = std::make_unique<ModClass::ClassStdButton>(CButMaschOk);
    ButMaschOk->setBackgroundColor(QColor(0xFF, 0x80, 0x40));
    ButMaschOk->setEnabled(false);

    // Mouse handling of the five canvas buttons: the press is taken (the
    // canvas clears the keyboard focus), the action runs on the release.
    auto binden = [](Canvas* c, ModClass::ClassStdButton* b, std::function<void()> aktion) {
        c->MouseDown = [](int, int) { return true; };
        c->MouseUp = [aktion = std::move(aktion)](int, int) { aktion(); };
        c->MouseEnter = [b] { b->setMouseOver(true); };
        c->MouseExit = [b] { b->setMouseOver(false); };
    };
    for (int i = 0; i < 2; ++i)
        binden(CButPfadBlaettern[size_t(i)], ButPfadBlaettern[size_t(i)].get(),
               [this, i] { CButPfadBlaettern_MouseUp(i); });
    binden(CButZurueck, ButZurueck.get(), [this] { CButZurueck_MouseUp(); });
    binden(CButFehler, ButFehler.get(), [this] { CButFehler_MouseUp(); });
    binden(CButMaschOk, ButMaschOk.get(), [this] { CButMaschOk_MouseUp(); });

    connect(PageMenu, &QStackedWidget::currentChanged, this, [this](int i) { PageMenu_PanelChanged(i); });
}

void Kavel::LayoutAnpassen()
{
    const int w = std::max(width(), DesignBreite);
    const int h = std::max(height(), DesignHoehe);
    PageMenu->setGeometry(5, 35, w - 10, h - 62);
    // The menu bar follows the window's width.
    if (auto* menu = ModContCls::ContMenu; menu && menu->parentWidget() == this)
        menu->resize(w, menu->height());
    CanvStatusLeiste->setGeometry(0, h - 25, w, 25);
    // The version label keeps its distance to the bar's right edge.
    LabVersion->move(w - 108, LabVersion->y());
}

int Kavel::FraesenHoehe() const
{
    return CanvStatusLeiste->y() - 40;
}

// ---- window events ----

void Kavel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutAnpassen();
    Event_Resized();
}

void Kavel::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    Event_Moved();
}

void Kavel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates alt = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const Qt::WindowStates neu = windowState();
    if (neu & Qt::WindowMinimized)
        Event_Minimized();
    else if (neu & Qt::WindowMaximized)
        Event_Maximized();
    else if (alt & (Qt::WindowMinimized | Qt::WindowMaximized))
        Event_Restored();
}

void Kavel::Event_Resized()
{
    if (!ModDiverses::KavelOpen)
        return;
    auto& cfg = ModContCls::Cfg;
    cfg.WiW = width();
    cfg.WiH = height();
    cfg.Win = 0;
    ModDiverses::CfgGeandert = true;
    Seiten::SeitenZentrieren();
    Seiten::ZeichResized();
    if (Seiten::PrjVorhanden())
        Seiten::ResizedMitProjekt();
}

void Kavel::Event_Moved()
{
    // The place of the client area, as the start-up restores it: the frame's
    // place is not known before the window manager has framed the window, and
    // storing one but restoring the other moved the window by the frame width
    // on every start.
    auto& cfg = ModContCls::Cfg;
    cfg.WiL = geometry().x();
    cfg.WiT = geometry().y();
    ModDiverses::CfgGeandert = true;
}

void Kavel::Event_Minimized()
{
    ModContCls::Cfg.Win = 1;
    ModDiverses::CfgGeandert = true;
    setWindowTitle(ModDiverses::FensterTitel(true));
}

void Kavel::Event_Maximized()
{
    ModContCls::Cfg.Win = 2;
    ModDiverses::CfgGeandert = true;
}

void Kavel::Event_Restored()
{
    ModContCls::Cfg.Win = 0;
    setWindowTitle(ModDiverses::FensterTitel());
}

// ---- status bar and progress bar ----

void Kavel::CanvStatusLeiste_Paint(QPainter& g)
{
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(0, 0, CanvStatusLeiste->width(), 0);
}

namespace {

// What the progress bar of the given width shows for a value: its filled
// width in pixels and the percentage written on it.
struct BalkenStand {
    int32_t gefuellt = 0;
    int32_t prozent = 0;
    bool operator==(const BalkenStand&) const = default;
};

BalkenStand Stand(int32_t breite, int32_t maximum, int32_t wert)
{
    // A bar without a positive maximum shows an empty bar at 0 %; a value
    // beyond the maximum shows a full bar at 100 %.
    float verh = 0.0f;
    if (maximum > 0)
        verh = float(double(wert) / double(maximum));
    verh = std::clamp(verh, 0.0f, 1.0f);
    return {ModMathe::TruncInt(double(breite - 1) * double(verh)),
            std::min<int32_t>(int32_t(std::lround(double(verh) * 100.0)), 100)};
}

}

void Kavel::BalkenInit(int32_t maximum)
{
    mBalkenMaxWert = maximum;
    mBalkenValue = 0;
    if (maximum == -1) {
        CanvBalken->setVisible(false);
        return;
    }
    CanvBalken->setVisible(true);
    JetztZeigen(CanvBalken);
}

void Kavel::BalkenValue(int32_t wert)
{
    // A run moves the bar with every pair of lines it sends, hundreds of
    // times a second: it is painted again only when what it shows changes.
    // Painted at once, not at the next event-loop pass: a computation that
    // reports its progress does not return to the event loop in between.
    const int32_t breite = CanvBalken->width();
    const BalkenStand vorher = Stand(breite, mBalkenMaxWert, mBalkenValue);
    mBalkenValue = wert;
    if (Stand(breite, mBalkenMaxWert, wert) != vorher)
        JetztZeigen(CanvBalken);
}

void Kavel::CanvBalken_Paint(QPainter& g)
{
    const int32_t w1 = CanvBalken->width() - 1;
    const int32_t h1 = CanvBalken->height() - 1;
    const auto [gefuellt, prozent] = Stand(CanvBalken->width(), mBalkenMaxWert, mBalkenValue);
    g.fillRect(0, 0, gefuellt, h1, QColor(128, 255, 128));
    g.fillRect(gefuellt, 0, w1 - gefuellt, h1, QColor(192, 192, 192));
    const QString text = QString::number(prozent) + u'%';
    g.setPen(Qt::black);
    g.setFont(CanvBalken->font());
    const int tw = g.fontMetrics().horizontalAdvance(text);
    g.drawText(ModMathe::TruncInt(double(w1 - tw) * 0.5), 14, text);
}

}

// The main menu bar: its controls and their anchoring, captions, hover and
// press feedback, the painting of the bar and the settings icon, the save
// button, the help icon, and the View, settings and Info popups.
#include "app/Container_Menu.h"

#include "app/Container_PfadMenu.h"
#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/DatenDateien.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "view/ModZeich.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// Distance of a right-anchored control from the bar's right edge, taken at
// the design width.
struct Anker {
    QWidget* w;
    int rechts;
};

}

Container_Menu::Container_Menu(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    HooksInstallieren();
}

Container_Menu::~Container_Menu()
{
    if (ModContCls::ContMenu == this)
        ModContCls::ContMenu = nullptr;
    ModDiverses::Anzeige.SpeichernButEnabled = nullptr;
    ModDiverses::Anzeige.FrsButEnabled = nullptr;
    ModDiverses::Anzeige.FrsSeiteGezeigt = nullptr;
    ModZeich::Seiten.IndexButMenu = nullptr;
    ModClass::PfadSeiten.HauptSeite = nullptr;
    ModMaschine::Seite.HauptMenuIndex = nullptr;
    ModMaschine::Seite.HauptMenuEnable = nullptr;
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
}

void Container_Menu::ControlsErstellen()
{
    auto canvas = [](QWidget* parent, int links, int oben, int breite, int hoehe, bool opak) {
        auto* c = new Canvas(parent);
        c->setGeometry(links, oben, breite, hoehe);
        c->setAttribute(Qt::WA_OpaquePaintEvent, opak);
        return c;
    };
    auto knopf = [](QWidget* parent, const char* text, int links, int oben) {
        auto* b = new QPushButton(QString::fromLatin1(text), parent);
        b->setGeometry(links, oben, 24, 22);
        return b;
    };

    CanvHauptMenu = canvas(this, 0, 0, Breite, Hoehe, false);
    CanvEinstell = canvas(CanvHauptMenu, 750, 3, 22, 22, false);
    Button1 = knopf(CanvHauptMenu, "B1", 518, 4);
    // Menu 6 (special) stands between edit and nesting.
    const std::array<int, 7> links = {5, 75, 215, 285, 355, 425, 145};
    for (int i : {6, 5, 4, 3, 2, 1, 0})
        CButMenu[size_t(i)] = canvas(CanvHauptMenu, links[size_t(i)], 4, 65, 20, true);
    CButInfo = canvas(CanvHauptMenu, 581, 4, 40, 20, true);
    CButAnsicht = canvas(CanvHauptMenu, 626, 4, 50, 20, true);
    CButSpeichern = canvas(CanvHauptMenu, 681, 4, 60, 20, true);
    CIcoHelp = canvas(CanvHauptMenu, 548, 3, 30, 24, false);
    Button2 = knopf(CanvHauptMenu, "B2", 494, 3);

    // Event wiring.
    CanvHauptMenu->Paint = [this](QPainter& g) { CanvHauptMenu_Paint(g); };
    CanvEinstell->Paint = [this](QPainter& g) { CanvEinstell_Paint(g); };
    CanvEinstell->MouseDown = [this](int x, int y) { return CanvEinstell_MouseDown(x, y); };
    connect(Button1, &QPushButton::pressed, this, [this] { Button1_Pressed(); });
    connect(Button2, &QPushButton::pressed, this, [this] { Button2_Pressed(); });
    for (int i = 0; i < 7; ++i) {
        Canvas* c = CButMenu[size_t(i)];
        c->MouseUp = [this, i](int x, int y) { CButMenu_MouseUp(i, x, y); };
        c->MouseDown = [this, i](int x, int y) { return CButMenu_MouseDown(i, x, y); };
        c->MouseEnter = [this, i] { CButMenu_MouseEnter(i); };
        c->MouseExit = [this, i] { CButMenu_MouseExit(i); };
    }
    CButInfo->MouseUp = [this](int x, int y) { CButInfo_MouseUp(x, y); };
    CButInfo->MouseDown = [this](int x, int y) { return CButInfo_MouseDown(x, y); };
    CButInfo->MouseEnter = [this] { ButInfo->setMouseOver(true); };
    CButInfo->MouseExit = [this] { ButInfo->setMouseOver(false); };
    CButAnsicht->MouseUp = [this](int x, int y) { CButAnsicht_MouseUp(x, y); };
    CButAnsicht->MouseDown = [this](int x, int y) { return CButAnsicht_MouseDown(x, y); };
    CButAnsicht->MouseEnter = [this] { ButAnsicht->setMouseOver(true); };
    CButAnsicht->MouseExit = [this] { ButAnsicht->setMouseOver(false); };
    CButSpeichern->MouseUp = [this](int x, int y) { CButSpeichern_MouseUp(x, y); };
    CButSpeichern->MouseDown = [this](int x, int y) { return CButSpeichern_MouseDown(x, y); };
    CButSpeichern->MouseEnter = [this] { ButSpeichern->setMouseOver(true); };
    CButSpeichern->MouseExit = [this] { ButSpeichern->setMouseOver(false); };
    CIcoHelp->MouseDown = [this](int x, int y) { return CIcoHelp_MouseDown(x, y); };
    CIcoHelp->MouseUp = [this](int x, int y) { CIcoHelp_MouseUp(x, y); };
    CIcoHelp->MouseEnter = [this] { IcoHelp->setMouseOver(true); };
    CIcoHelp->MouseExit = [this] { IcoHelp->setMouseOver(false); };

    // Opening of the canvases: each makes its button object, which puts the
    // canvas on the bar.
    for (size_t i = 0; i < 7; ++i)
        ButMenu[i] = std::make_unique<ModClass::ClassStdButton>(CButMenu[i], this);
    ButInfo = std::make_unique<ModClass::ClassStdButton>(CButInfo, this);
    ButAnsicht = std::make_unique<ModClass::ClassStdButton>(CButAnsicht, this);
    ButSpeichern = std::make_unique<ModClass::ClassStdButton>(CButSpeichern, this);
    IcoHelp = std::make_unique<ModClass::ClassStdIcon>(CIcoHelp, this, 7, -1);
}

void Container_Menu::HooksInstallieren()
{
    ModDiverses::Anzeige.SpeichernButEnabled = [this](bool an) { ButSpeichern->setEnabled(an); };
    // The project checks run again during a run too (after "Zurück"): the
    // milling button stays off while the run holds the main menu off.
    ModDiverses::Anzeige.FrsButEnabled = [this](bool an) { ButMenu[3]->setEnabled(an && mHauptMenuEnable); };
    ModDiverses::Anzeige.FrsSeiteGezeigt = [this] { return IndexButMenu() == 3; };
    ModZeich::Seiten.IndexButMenu = [this] { return IndexButMenu(); };
    ModClass::PfadSeiten.HauptSeite = [this] { return IndexButMenu(); };
    // The controller link reads the page shown and enables the menu after
    // every connection test.
    ModMaschine::Seite.HauptMenuIndex = [this] { return IndexButMenu(); };
    ModMaschine::Seite.HauptMenuEnable = [this] { setHauptMenuEnable(true); };
    // The project display ends with the special menu.
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [this](const ModClass::PrjAnzeige&) {
        SpezFktButAnzeigen(true);
    });
}

void Container_Menu::Event_Opening()
{
    ModContCls::InitContainer(this);
}

// ---- layout: the anchors ----

void Container_Menu::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void Container_Menu::Anordnen()
{
    // The bar and its canvas follow the width; the right-hand controls keep
    // their distance from the right edge; the menus stay where they are.
    const int w = width();
    CanvHauptMenu->resize(w, CanvHauptMenu->height());
    const std::array<Anker, 7> rechts = {{{CanvEinstell, 8},
                                          {Button1, 238},
                                          {CButInfo, 159},
                                          {CButAnsicht, 104},
                                          {CButSpeichern, 39},
                                          {CIcoHelp, 202},
                                          {Button2, 262}}};
    for (const Anker& a : rechts)
        a.w->move(w - a.rechts - a.w->width(), a.w->y());
}

// ---- painting ----

void Container_Menu::CanvHauptMenu_Paint(QPainter& g)
{
    g.setPen(QPen(Qt::black, 1));
    const int h = CanvHauptMenu->height();
    g.drawLine(0, h - 1, CanvHauptMenu->width(), h - 1);
}

void Container_Menu::CanvEinstell_Paint(QPainter& g)
{
    ModZeich::CanvButRahmen(g, QColor(224, 224, 224));
    g.setPen(QPen(Qt::black, 2));
    for (int y : {5, 10, 15})
        g.drawLine(4, y, 16, y);
}

// ---- captions ----

void Container_Menu::SpracheEinstellen()
{
    static const std::array<std::pair<const char*, const char*>, 6> menus = {{{"Datei", "File"},
                                                                              {"Bearbeiten", "Edit"},
                                                                              {"Nutzen", "Part"},
                                                                              {"Fräsen", "Milling"},
                                                                              {"Werkzeug", "Tool"},
                                                                              {"Maschine", "Machine"}}};
    for (size_t i = 0; i < menus.size(); ++i)
        ButMenu[i]->setCaption(Sprache(QString::fromUtf8(menus[i].first), QString::fromUtf8(menus[i].second)));
    ButAnsicht->setCaption(Sprache(QStringLiteral("Ansicht"), QStringLiteral("View")));
    ButSpeichern->setCaption(Sprache(QStringLiteral("Speichern"), QStringLiteral("Save")));
    ButInfo->setCaption(QStringLiteral("Info"));
    const int32_t menu = IndexButMenu();
    if (menu == 1) {
        if (auto p = ModContCls::CAktPfad)
            p->DatenAnzeigen(true);
    } else if (menu == 4) {
        if (auto w = ModContCls::CWkzWahl)
            w->DatenAnzeigen();
    }
    SpezFktButAnzeigen(true);
}

// ---- main-menu buttons ----

bool Container_Menu::CButMenu_MouseDown(int, int, int)
{
    FokusWeg();
    return true;
}

void Container_Menu::CButMenu_MouseUp(int i, int, int)
{
    setIndexButMenu(i);
    ModDiverses::AllesSpeichern(false);
}

void Container_Menu::CButMenu_MouseEnter(int i)
{
    ButMenu[size_t(i)]->setMouseOver(true);
}

void Container_Menu::CButMenu_MouseExit(int i)
{
    ButMenu[size_t(i)]->setMouseOver(false);
}

// ---- save button ----

bool Container_Menu::CButSpeichern_MouseDown(int, int)
{
    FokusWeg();
    return true;
}

void Container_Menu::CButSpeichern_MouseUp(int, int)
{
    // Asked for by the user: a file that could not be written is named
    // again, though nothing changed since. Saving disables the button
    // through the save's own display.
    ModDiverses::DateiMeldungenVergessen();
    ModDiverses::AllesSpeichern(false);
}

// ---- help icon ----

bool Container_Menu::CIcoHelp_MouseDown(int x, int y)
{
    // Nothing but the run's own controls acts while a run owns the machine.
    if (ModDiverses::LaufAktiv())
        return false;
    FokusWeg();
    const QPoint los = ModDiverses::HilfeDragStarten(CIcoHelp, QPoint(x, y));
    // The drag has taken the mouse until its release, so the release is
    // reported here, where the pointer went up; the canvas gets none.
    const QPoint p = CIcoHelp->mapFromGlobal(los);
    CIcoHelp_MouseUp(p.x(), p.y());
    return false;
}

void Container_Menu::CIcoHelp_MouseUp(int x, int y)
{
    if (x < 0 || y < 0 || x > CIcoHelp->width() || y > CIcoHelp->height())
        return;
    ModDiverses::Msg(Sprache(QStringLiteral("Ziehe die Maus zu einem Eingabefeld oder einem Knopf"),
                             QStringLiteral("Drag the mouse to an input field or an button")),
                     Sprache(QStringLiteral("Hilfe"), QStringLiteral("Help")), ModDiverses::MsgOK);
}

// ---- View popup ----

bool Container_Menu::CButAnsicht_MouseDown(int, int)
{
    FokusWeg();
    return true;
}

void Container_Menu::CButAnsicht_MouseUp(int, int)
{
    if (ModDiverses::LaufAktiv())
        return;
    FokusWeg();
    ModDiverses::CfgGeandert = true;
    switch (IndexButMenu()) {
    case 1: AnsichtBearbeiten(); break;
    case 2: AnsichtNutzen(); break;
    case 3: AnsichtFraesen(); break;
    default: break;
    }
}

namespace {

// A sub-menu of three choices with tags basis .. basis+2, checked at `wert`.
ModDiverses::PopupEintrag Dreierwahl(const QString& titel, const std::array<QString, 3>& texte, int32_t basis,
                                     int32_t wert)
{
    ModDiverses::PopupEintrag e;
    e.Text = titel;
    for (int32_t i = 0; i < 3; ++i) {
        ModDiverses::PopupEintrag u;
        u.Text = texte[size_t(i)];
        u.Tag = basis + i;
        u.Haken = wert == i;
        e.Untermenu.push_back(u);
    }
    return e;
}

}

void Container_Menu::AnsichtBearbeiten()
{
    auto& cfg = ModContCls::Cfg;
    ModDiverses::PopupMenu m;
    m.Eintraege.push_back(Dreierwahl(Sprache(QStringLiteral("Fräspfad"), QStringLiteral("Toolpath")),
                                     {Sprache(QStringLiteral("Aus"), QStringLiteral("Off")),
                                      Sprache(QStringLiteral("Einfach"), QStringLiteral("Simple")),
                                      Sprache(QStringLiteral("Komplett"), QStringLiteral("Complete"))},
                                     100, cfg.FPA));
    m.Trenner();
    m.Eintraege.push_back(Dreierwahl(Sprache(QStringLiteral("Taschen"), QStringLiteral("Mill pockets")),
                                     {Sprache(QStringLiteral("Aus"), QStringLiteral("Off")),
                                      Sprache(QStringLiteral("Ein"), QStringLiteral("On")),
                                      Sprache(QStringLiteral("Mit Reihenfolge"), QStringLiteral("Show order"))},
                                     30, cfg.TaA));
    const auto* pfadMenu = ModContCls::ContPfadMenu;
    if (pfadMenu && pfadMenu->IndexPfadMenu() == 3) {
        m.Trenner();
        m.Add(Sprache(QStringLiteral("Eilgänge anzeigen"), QStringLiteral("Show rapid traverses")), 40, cfg.EiA);
    }
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    const int32_t tag = *wahl->Tag;
    if (tag >= 100 && tag <= 102)
        cfg.FPA = tag - 100;
    else if (tag >= 30 && tag <= 32)
        cfg.TaA = tag - 30;
    else if (tag == 40)
        cfg.EiA = !cfg.EiA;
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    ModZeich::Anzeigen();
}

void Container_Menu::AnsichtNutzen()
{
    auto& cfg = ModContCls::Cfg;
    ModDiverses::PopupMenu m;
    m.Add(Sprache(QStringLiteral("Ohne Fräsbahnen"), QStringLiteral("Without milling paths")), 0, cfg.NFB == 0);
    m.Add(Sprache(QStringLiteral("Nur notwendige Fräsbahnen anzeigen"),
                  QStringLiteral("Only display necessary milling paths")),
          1, cfg.NFB == 1);
    m.Add(Sprache(QStringLiteral("Alle Fräsbahnen anzeigen"), QStringLiteral("Show all milling paths")), 2,
          cfg.NFB == 2);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    cfg.NFB = *wahl->Tag;
    Rufen(Hooks.Nutzen.ZoomVoll);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

void Container_Menu::AnsichtFraesen()
{
    auto& f = Hooks.Fraesen;
    // The arrangement belongs to the milling page; without it there is
    // nothing to arrange.
    if (!f.FrsAnsichtLesen || !f.FrsAnsichtSetzen || !f.FrsAnsAuftLesen || !f.FrsAnsAuftSetzen)
        return;
    if (f.FrsAnsichtLesen() < 2)
        f.FrsAnsichtSetzen(2);
    const int32_t ansicht = f.FrsAnsichtLesen();
    const int32_t auft = f.FrsAnsAuftLesen();
    int32_t haken = -1;
    if (auft >= 1 && auft <= 3) {
        if (ansicht == 2)
            haken = auft;
        else if (ansicht == 3)
            haken = auft + 5;
    }
    ModDiverses::PopupMenu m;
    m.Add(Sprache(QStringLiteral("Nebeneinander"), QStringLiteral("Side by side")), std::nullopt, false, false);
    for (int32_t i = 0; i < 3; ++i)
        m.Add(QStringList{"25 : 75", "50 : 50", "75 : 25"}[i], 20 + i, haken == 1 + i);
    m.Trenner();
    m.Add(Sprache(QStringLiteral("Übereinander"), QStringLiteral("One above the other")), std::nullopt, false,
          false);
    for (int32_t i = 0; i < 3; ++i)
        m.Add(QStringList{"25 : 75", "50 : 50", "75 : 25"}[i], 30 + i, haken == 6 + i);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl || !wahl->Tag)
        return;
    const int32_t tag = *wahl->Tag;
    if (tag >= 20 && tag <= 22) {
        f.FrsAnsichtSetzen(2);
        f.FrsAnsAuftSetzen(tag - 19);
    } else if (tag >= 30 && tag <= 32) {
        f.FrsAnsichtSetzen(3);
        f.FrsAnsAuftSetzen(tag - 29);
    }
    Rufen(f.FensterAnordnen);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
}

// ---- settings popup: language and keypad ----

bool Container_Menu::CanvEinstell_MouseDown(int, int)
{
    // A language switch redraws the menu as if no run were under way: the
    // settings wait for the run's end like every other control.
    if (ModDiverses::LaufAktiv())
        return false;
    FokusWeg();
    auto& cfg = ModContCls::Cfg;
    ModDiverses::PopupMenu m;
    m.Add(QStringLiteral("Deutsch"), 10, cfg.Spr == 0);
    m.Add(QStringLiteral("English"), 11, cfg.Spr == 1);
    m.Trenner();
    m.Add(Sprache(QStringLiteral("Nur Tastatur"), QStringLiteral("Only keyboard")), 20, cfg.Key == 0);
    m.Add(QStringLiteral("Keypad Renkforce IP68"), 21, cfg.Key == 1);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl)
        return false;
    const int32_t tag = wahl->Tag.value_or(-1);
    if (tag == 10 || tag == 11) {
        cfg.Spr = tag - 10;
        ModEingabe::SpracheText();
        if (auto* k = Kavel::Instanz())
            k->SpracheEinstellen();
        // The current path shows its data again: the window's path counter
        // names it in the new language on every page.
        Kavel::Seiten::PfadAnzeigen();
    } else if (tag == 20 || tag == 21) {
        cfg.Key = tag - 20;
        Rufen(Hooks.TeachIn.KeyInit);
    }
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    return false;
}

// ---- Info popup: the manuals ----

std::vector<Container_Menu::Handbuch> Container_Menu::HandbuecherListe(const QString& ordner)
{
    std::vector<Handbuch> liste;
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Unsorted);
    for (const QFileInfo& fi : eintraege) {
        if (fi.isDir())
            continue;
        const QString name = fi.fileName();
        const QString ende = name.right(4).toLower();
        if (name.size() < 4 || (ende != QStringLiteral(".pdf") && ende != QStringLiteral(".txt")))
            continue;
        liste.push_back({name.left(name.size() - 4) + ende.toUpper(), name});
    }
    return liste;
}

Container_Menu::Befehl Container_Menu::HandbuchBefehl(const QString& pfad)
{
    // The path goes as one argument, never through a shell.
    return {QStringLiteral("xdg-open"), QStringList{pfad}};
}

bool Container_Menu::CButInfo_MouseDown(int, int)
{
    FokusWeg();
    return true;
}

void Container_Menu::CButInfo_MouseUp(int, int)
{
    if (ModDiverses::LaufAktiv())
        return;
    const std::vector<Handbuch> liste = HandbuecherListe(ModDiverses::AppDokPath);
    // No manual, no popup: an empty one would show nothing and swallow the
    // next click.
    if (liste.empty())
        return;
    ModDiverses::PopupMenu m;
    for (const Handbuch& h : liste)
        m.Add(h.Anzeige);
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(m);
    if (!wahl)
        return;
    const size_t i = size_t(wahl - m.Eintraege.data());
    if (i >= liste.size())
        return;
    const QString pfad = QDir::toNativeSeparators(ModDiverses::AppDokPath + liste[i].Datei);
    if (HandbuchOeffnen) {
        HandbuchOeffnen(pfad);
        return;
    }
    HandbuchStarten(pfad);
}

void Container_Menu::HandbuchStarten(const QString& pfad)
{
    // The opener runs on its own; whether it could start and what it
    // answered arrives later. Either outcome that opens nothing is said
    // once: a failed start gives no exit, an exit gives no failed start.
    const Befehl b = HandbuchBefehl(pfad);
    auto* p = new QProcess(this);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto melden = [pfad](const QString& de, const QString& en) {
        ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("%1 kann nicht geöffnet werden:\n").arg(pfad) + de,
                                             QStringLiteral("%1 cannot be opened:\n").arg(pfad) + en),
                         QString(), ModDiverses::MsgOK);
    };
    connect(p, &QProcess::errorOccurred, this, [p, melden, prog = b.Programm](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        melden(QStringLiteral("Das Programm %1 fehlt (Paket xdg-utils).").arg(prog),
               QStringLiteral("The program %1 is missing (package xdg-utils).").arg(prog));
        p->deleteLater();
    });
    connect(p, &QProcess::finished, this,
            [p, melden, prog = b.Programm](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0)
                    melden(QStringLiteral("%1 fand kein Programm, das die Datei anzeigt (Fehler %2).")
                               .arg(prog)
                               .arg(code),
                           QStringLiteral("%1 found no program to show the file (error %2).").arg(prog).arg(code));
                p->deleteLater();
            });
    p->start(b.Programm, b.Argumente);
}

// The buttons of the status bar (path browser, back, error list, machine),
// the page change of the page panel and Ctrl+S.
#include "app/Kavel.h"
#include "app/KavelMaschine.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "model/ClassPfad.h"
#include "pages/file/ModDatei.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QKeyEvent>
#include <algorithm>

namespace Kavel {

// ---- page change ----

void Kavel::PageMenu_PanelChanged(int index)
{
    using namespace ModDiverses;
    ZeichFkt = 0;
    if (LetztMenu == 0) {
        // Leaving the file page: the selected project moves to the top.
        if (LtzDateiIdx >= 1) {
            QString pfad = AktPath();
            QString name = AktName();
            ModDatei::LtzEinsort(pfad, name);
            LtzDateiIdx = 0;
            Seiten::LtzListeAnzeigen();
        }
        Seiten::ZeichAnzeigen();
    }
    LetztMenu = index;
    if (index == 0) {
        // The open project's row, on top since the page was left.
        PrjZeileWaehlen();
        Seiten::LtzListeFokus();
    }
}

// ---- path browser ----

SeitenWahl SeiteFuerPfad(int32_t istSpezFkt)
{
    switch (istSpezFkt) {
    case 0: return {1, 1};
    case 1:
    case 2: return {8, -1};
    case 3: return {9, -1};
    case 4: return {1, 3};
    default: return {};
    }
}

void Kavel::CButPfadBlaettern_MouseUp(int i)
{
    const int32_t menu = Seiten::HauptMenuIndex();
    const int32_t bearb = Seiten::BearbMenuIndex();
    int32_t grpNr = 0;
    int32_t spez = 0;
    // The arrows are enabled only inside the path list; a path number outside
    // it (the project changed meanwhile) selects nothing.
    // A text group's placeholder path is stepped over, as the counter leaves
    // it out.
    const int32_t n = Seiten::NaechsterGezaehlterPfad(Seiten::PfadNrAktuell(), i == 0 ? -1 : 1);
    if (n < 0 || !Seiten::PfadWaehlen(n, grpNr, spez))
        return;
    if (grpNr != LetztGrpNr) {
        LetztGrpNr = grpNr;
        Seiten::GrpWaehlen(grpNr);
        const SeitenWahl w = SeiteFuerPfad(spez);
        const int32_t neuMenu = w.Menu >= 0 ? w.Menu : menu;
        const int32_t neuBearb = w.Bearb >= 0 ? w.Bearb : bearb;
        if (neuMenu != Seiten::HauptMenuIndex())
            Seiten::HauptMenu(neuMenu);
        if (neuBearb != Seiten::BearbMenuIndex())
            Seiten::BearbMenu(neuBearb);
    }
    Seiten::PfadAnzeigen();
    Seiten::ZeichAnzeigen();
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
}

void Kavel::PfadBrowserAnzeigen(const ModClass::PfadAnzeige& a)
{
    ButPfadBlaettern[0]->setEnabled(a.ButPfadZurueckEna);
    ButPfadBlaettern[1]->setEnabled(a.ButPfadVorEna);
    LabPfadNr->setText(a.LabPfadNr);
    // A long count ("Pfad 1 / 10000") takes a smaller type rather than
    // running over its word at the label's left edge: the label cannot
    // grow, the position read-out and the arrows stand beside it.
    QFont schrift = LabPfadNr->font();
    int32_t groesse = std::max<int32_t>(ModEingabe::FontSizeCaption, 1);
    schrift.setPixelSize(groesse);
    while (groesse > 6
           && QFontMetrics(schrift).horizontalAdvance(a.LabPfadNr) > LabPfadNr->contentsRect().width())
        schrift.setPixelSize(--groesse);
    LabPfadNr->setFont(schrift);
    QPalette pal = LabPfadNr->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(a.TextCol)));
    LabPfadNr->setPalette(pal);
    LabPfadNr->setVisible(a.LabPfadNrSichtbar);
}

// ---- back ----

void Kavel::CButZurueck_MouseUp()
{
    // Disabled during a run; the snapshot is refused then all the same.
    // Takes the newest snapshot back into the project, which then counts as
    // changed (it differs from its file); nothing happens without a snapshot.
    ModDiverses::ZurueckBakHolen();
}

// ---- error list ----

void FehlerCodeZerlegen(const QString& code, std::vector<CodeToken>& menu, std::vector<CodeToken>& objekt)
{
    menu.clear();
    objekt.clear();
    const qsizetype komma = code.indexOf(u',');
    const QString menuTeil = komma < 0 ? code : code.left(komma);
    const QString objTeil = komma < 0 ? QString() : code.mid(komma + 1);
    auto zerlegen = [](const QString& teil, std::vector<CodeToken>& ziel) {
        for (const QString& t : teil.split(u' ')) {
            CodeToken tok;
            if (t.isEmpty()) {
                ziel.push_back(tok);
                continue;
            }
            tok.Buchstabe = t.at(0).toUpper();
            bool ok = false;
            const int32_t nr = t.mid(1).toInt(&ok);
            tok.Nummer = ok ? nr : 0;
            tok.Gueltig = ok;
            ziel.push_back(tok);
        }
    };
    zerlegen(menuTeil, menu);
    zerlegen(objTeil, objekt);
}

namespace {
constexpr qsizetype MaxFehlerZeichen = 100;
}

ModDiverses::PopupMenu Kavel::FehlerMenuErstellen() const
{
    ModDiverses::PopupMenu menu;
    for (const QString& eintrag : ModEingabe::FehlerUndHinweise()) {
        const qsizetype tab = eintrag.indexOf(u'\t');
        QString text = tab < 0 ? eintrag : eintrag.mid(tab + 1);
        // A finding that names a long text would stretch the list beyond the
        // screen; its start is enough to know it.
        if (text.size() > MaxFehlerZeichen)
            text = text.left(MaxFehlerZeichen - 1) + QChar(0x2026);
        if (text.isEmpty())
            menu.Trenner();
        else
            menu.Add(text);
    }
    return menu;
}

QString Kavel::FehlerCode(size_t i)
{
    const QStringList liste = ModEingabe::FehlerUndHinweise();
    if (i >= size_t(liste.size()))
        return QString();
    const QString& eintrag = liste[qsizetype(i)];
    const qsizetype tab = eintrag.indexOf(u'\t');
    return tab < 0 ? QString() : eintrag.left(tab);
}

void Kavel::CButFehler_MouseUp()
{
    // A finding leads to another page: not while a run owns the machine.
    if (ModDiverses::LaufAktiv())
        return;
    const ModDiverses::PopupMenu menu = FehlerMenuErstellen();
    // No findings, no menu: an empty pop-up would show nothing, swallow the
    // next click and keep the button's hover look.
    if (std::none_of(menu.Eintraege.begin(), menu.Eintraege.end(),
                     [](const ModDiverses::PopupEintrag& e) { return e.Waehlbar(); }))
        return;
    const ModDiverses::PopupEintrag* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl)
        return;
    FehlerWahlAusfuehren(FehlerCode(size_t(wahl - menu.Eintraege.data())));
}

void Kavel::FehlerWahlAusfuehren(const QString& code)
{
    std::vector<CodeToken> menu;
    std::vector<CodeToken> objekt;
    FehlerCodeZerlegen(code, menu, objekt);
    for (const CodeToken& t : menu) {
        if (!t.Gueltig)
            continue;
        switch (t.Buchstabe.unicode()) {
        case u'H': Seiten::HauptMenu(t.Nummer); break;
        case u'B':
            Seiten::BearbMenu(t.Nummer);
            // The edit page keeps a page that must come first (an import's
            // colour table): the finding goes no further, nor chooses
            // anything on a page not shown.
            if (Seiten::BearbMenuIndex() != t.Nummer)
                return;
            break;
        case u'P': Seiten::PfadMenu(t.Nummer); break;
        case u'T': Seiten::TextMenu(t.Nummer); break;
        case u'N': Seiten::NutzenMenu(t.Nummer); break;
        case u'W': Seiten::WkzMenu(t.Nummer); break;
        case u'M': Seiten::MaschMenu(t.Nummer); break;
        default: break;
        }
    }
    bool gewaehlt = false;
    for (const CodeToken& t : objekt) {
        if (!t.Gueltig || t.Nummer < 0)
            continue;
        int32_t grp = 0;
        int32_t spez = 0;
        if (t.Buchstabe == u'G' && t.Nummer <= Seiten::LastGrp())
            gewaehlt = Seiten::GrpWaehlen(t.Nummer) || gewaehlt;
        else if (t.Buchstabe == u'P' && t.Nummer <= Seiten::LastPfad())
            gewaehlt = Seiten::PfadWaehlen(t.Nummer, grp, spez) || gewaehlt;
        else if (t.Buchstabe == u'T')
            gewaehlt = Seiten::TextWaehlen(t.Nummer) || gewaehlt;
        else if (t.Buchstabe == u'W' && t.Nummer <= ModDiverses::LastWkz() && Seiten::Hooks.Werkz.WkzAuswahl)
            Seiten::Hooks.Werkz.WkzAuswahl(t.Nummer); // the tool named by the finding
    }
    if (gewaehlt)
        Seiten::ZeichAnzeigen();
}

// ---- machine button ----

void Kavel::CButMaschOk_MouseUp()
{
    // The connection test resets the board: a run owns the machine until it
    // has ended, and the button's colour already tells the link's state.
    if (!Maschine::TreiberVorhanden() || ModDiverses::LaufAktiv())
        return;
    Maschine::VerbindungTesten();
    Seiten::ProjektTesten();
}

// ---- for the controller link ----

QString MaschButText(bool verbunden)
{
    return verbunden ? ModEingabe::Sprache(QStringLiteral("Verbunden"), QStringLiteral("Connected"))
                     : ModEingabe::Sprache(QStringLiteral("Verbinden"), QStringLiteral("Connect"));
}

void MaschButFarbe(uint32_t rgb)
{
    // Green is the link up, every other colour a link that is down or being
    // tested: the caption says the same as the colour.
    if (auto* k = Instanz()) {
        k->MaschVerbunden = rgb == MaschButGruen;
        k->ButMaschOk->setBackgroundColor(QColor(QRgb(rgb)));
        k->ButMaschOk->setCaption(MaschButText(k->MaschVerbunden));
    }
}

void MaschButEnable(bool an)
{
    if (auto* k = Instanz())
        k->ButMaschOk->setEnabled(an);
}

void BalkenAus()
{
    if (auto* k = Instanz())
        k->BalkenInit(-1);
}

// ---- Ctrl+S ----

void Kavel::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) || KeyState::TasteUnten(59);
    if (ctrl && e->key() == Qt::Key_S) {
        // What the field being edited holds is saved, as with the save
        // button: the field commits first.
        Seiten::FokusWeg();
        ModDiverses::AllesSpeichern(false);
    }
    e->accept();
}

}

// The text tool and order page.
#include "pages/edit/Container_TextWkz.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "pages/edit/PfadSeite.h"
#include "text/ClassText.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

// ---- arrow buttons ----

TextWkzPfeil::TextWkzPfeil(bool auf, QWidget* parent) : QWidget(parent), mAuf(auf)
{
    setFocusPolicy(Qt::NoFocus);
    resize(15, 30);
}

void TextWkzPfeil::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    ModZeich::CanvButRahmen(g, QColor(0xE0, 0xE0, 0xE0));
    const QColor farbe = isEnabled() ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80);
    g.setPen(farbe);
    if (mAuf) {
        g.fillRect(6, 13, 3, 9, farbe);
        for (int i = 0; i <= 5; ++i)
            g.drawLine(7 - i, 8 + i, 7 + i, 8 + i);
    } else {
        g.fillRect(6, 8, 3, 9, farbe);
        for (int i = 0; i <= 5; ++i)
            g.drawLine(7 - i, 21 - i, 7 + i, 21 - i);
    }
}

// The press leaves the keyboard focus where it is; the action runs on the
// release, wherever the pointer is let go.
void TextWkzPfeil::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void TextWkzPfeil::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    emit Geklickt();
}

void TextWkzPfeil::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}

// ---- page ----

Container_TextWkz::Container_TextWkz(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);

    GrpWkz = new QGroupBox(QStringLiteral("Wkz"), this);
    GrpWkz->setGeometry(0, 0, 125, 122);
    TextTiefe = PfadSeite::NeuesFeld(GrpWkz, this, 67, 54);
    TextEiltiefe = PfadSeite::NeuesFeld(GrpWkz, this, 67, 88);
    setTabOrder(TextEiltiefe, TextTiefe);
    for (QLineEdit* f : {TextTiefe, TextEiltiefe})
        f->installEventFilter(this);
    CanvDatTiefe = PfadSeite::NeueCanvas(GrpWkz, this, 45, 54, 20, 22);
    // The marker leaves the focus where it is until the release.
    CanvDatTiefe->MouseDown = [](int, int) { return true; };
    CanvDatTiefe->MouseUp = [this](int, int) { CanvDatTiefe_MouseUp(); };
    // The button sits on the page itself, so that the page enables it.
    CButWkzAuswahl = PfadSeite::NeueCanvas(this, this, 45, 21, 72, 20);
    ButWkzAuswahl = PfadSeite::Knopf(CButWkzAuswahl, this, 2, [this] { CButWkzAuswahl_MouseUp(); });
    for (int i = 0; i < 3; ++i) {
        auto* c = PfadSeite::NeueCanvas(GrpWkz, this, 5, 17 + 35 * i, 32, 28);
        CIcoDaten[size_t(i)] = c;
        IcoDaten[size_t(i)] = std::make_unique<ModClass::ClassStdIcon>(c, nullptr, std::array{35, 36, 38}[size_t(i)]);
    }

    GrpFrsPos = new QGroupBox(QStringLiteral("FrsPos"), this);
    GrpFrsPos->setGeometry(0, 127, 125, 52);
    // Control index, left: on the line, outside, inside from left to right.
    for (const auto& [k, x, nr] : {std::array<int, 3>{1, 5, 16}, std::array<int, 3>{2, 45, 18},
                                   std::array<int, 3>{0, 85, 17}}) {
        auto* c = new Canvas(this);
        c->setGeometry(x, 145, 32, 28);
        c->setFocusPolicy(Qt::NoFocus);
        CIcoFrsPos[size_t(k)] = c;
        IcoFrsPos[size_t(k)] = std::make_unique<ModClass::ClassStdIcon>(c, this, nr);
        ModClass::IconVerdrahten(*IcoFrsPos[size_t(k)], [this, k = k] { CIcoFrsPos_MouseUp(k); });
    }

    GrpTextSort = new QGroupBox(QStringLiteral("Sort"), this);
    GrpTextSort->setGeometry(0, 184, 125, 88);
    // The icons sit on the page itself: control index, left, top.
    for (const auto& [k, x, y] : {std::array<int, 3>{2, 5, 202}, std::array<int, 3>{0, 45, 202},
                                  std::array<int, 3>{1, 85, 202}, std::array<int, 3>{6, 5, 237}}) {
        auto* c = new Canvas(this);
        c->setGeometry(x, y, 32, 28);
        c->setFocusPolicy(Qt::NoFocus);
        CIcoSort[size_t(k)] = c;
        IcoSort[size_t(k)] = std::make_unique<ModClass::ClassStdIcon>(c, this, k);
        ModClass::IconVerdrahten(*IcoSort[size_t(k)], [this, k = k] { CIcoSort_MouseUp(k); });
    }
    // Each line of the prompt on one line of its own: from just beside the
    // icon to the group's right border, wide enough for "Nächsten Text" in
    // the caption font.
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(this);
        l->setGeometry(43, 239 + 15 * i, 80, 18);
        l->setWordWrap(true);
        LabBeliebig[size_t(i)] = l;
    }

    GrpSortWkz = new QGroupBox(QStringLiteral("SortWkz"), this);
    GrpSortWkz->setGeometry(0, 277, 125, 140);

    // The list and the arrows sit on the page itself, so that the page
    // enables them one by one.
    ListWkz = new QListWidget(this);
    ListWkz->setGeometry(5, 296, 97, 112);
    ListWkz->setSelectionMode(QAbstractItemView::SingleSelection);
    ListWkz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListWkz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListWkz->setUniformItemSizes(true);
    ListWkz->setFocusPolicy(Qt::StrongFocus);
    ListWkz->installEventFilter(this);
    connect(ListWkz, &QListWidget::itemSelectionChanged, this, [this] { ListWkz_SelectionChanged(); });

    CanvAuf = new TextWkzPfeil(true, this);
    CanvAuf->move(105, 296);
    CanvAb = new TextWkzPfeil(false, this);
    CanvAb->move(105, 331);
    connect(CanvAuf, &TextWkzPfeil::Geklickt, this, [this] { CanvAuf_MouseUp(); });
    connect(CanvAb, &TextWkzPfeil::Geklickt, this, [this] { CanvAb_MouseUp(); });

    using ModDiverses::HilfeCodeSetzen;
    for (Canvas* c : CIcoFrsPos)
        HilfeCodeSetzen(c, 17);
    HilfeCodeSetzen(CanvDatTiefe, 7);
    HilfeCodeSetzen(CButWkzAuswahl, 30);
    HilfeCodeSetzen(TextTiefe, 28);
    HilfeCodeSetzen(TextEiltiefe, 37);
    HilfeCodeSetzen(CIcoDaten[0], 30);
    HilfeCodeSetzen(CIcoDaten[1], 28);
    HilfeCodeSetzen(CIcoDaten[2], 37);
    HilfeCodeSetzen(CIcoSort[0], 26);
    HilfeCodeSetzen(CIcoSort[1], 27);
    for (QWidget* w : {static_cast<QWidget*>(ListWkz), static_cast<QWidget*>(CanvAuf),
                       static_cast<QWidget*>(CanvAb)})
        HilfeCodeSetzen(w, 29);

    Hooks.Bearb.TextWkzIndexButSort = [this](int32_t v) { setIndexButSort(v); };
    Hooks.Bearb.TextWkzLabBeliebig = [this](const QString& a, const QString& b) {
        LabBeliebig[0]->setText(a);
        LabBeliebig[1]->setText(b);
    };
    Hooks.Bearb.TextWkzListeSetzen = [this](const QStringList& l) { ListeSetzen(l); };
    Hooks.Bearb.TextWkzListWkzMarkieren = [this](int32_t w) { ListWkzMarkieren(w); };
    Hooks.Bearb.TextWkzSprache = [this] { SpracheEinstellen(); };
    ModText::TextSeiten.TextAnzeigen.Hinzufuegen(
        this, [this](const ModText::TextAnzeige& a, const ModText::ClassText&) { Anzeigen(a); });
    ModClass::PrjSeiten.TextGrpEnable.Hinzufuegen(this, [this](bool b) { GrpEnable(b); });
}

Container_TextWkz::~Container_TextWkz()
{
    ListWkz->removeEventFilter(this);
    for (QLineEdit* f : {TextTiefe, TextEiltiefe})
        f->removeEventFilter(this);
    if (ModContCls::ContTextWkz == this)
        ModContCls::ContTextWkz = nullptr;
    Hooks.Bearb.TextWkzIndexButSort = {};
    Hooks.Bearb.TextWkzLabBeliebig = {};
    Hooks.Bearb.TextWkzListeSetzen = {};
    Hooks.Bearb.TextWkzListWkzMarkieren = {};
    Hooks.Bearb.TextWkzSprache = {};
    ModText::TextSeiten.TextAnzeigen.Entfernen(this);
    ModClass::PrjSeiten.TextGrpEnable.Entfernen(this);
}

void Container_TextWkz::Event_Opening()
{
    setIndexButSort(-1);
    setIndexButFrsPos(0);
    AufAbEnable();
    ModContCls::InitContainer(this);
}

void Container_TextWkz::SpracheEinstellen()
{
    GrpWkz->setTitle(Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool")));
    GrpFrsPos->setTitle(Sprache(QStringLiteral("Fräsposition"), QStringLiteral("Mill position")));
    GrpTextSort->setTitle(Sprache(QStringLiteral("Sortiere Text"), QStringLiteral("Sorting text")));
    GrpSortWkz->setTitle(Sprache(QStringLiteral("Sortiere Werkzeuge"), QStringLiteral("Sorting tools")));
    // The prompt and the tool's name (its type word) follow the switch at once.
    SortHinweisZeigen();
    if (mAngezeigtWkz >= 0 && size_t(mAngezeigtWkz) < ModContCls::ClsWkz.size())
        if (const auto& w = ModContCls::ClsWkz[size_t(mAngezeigtWkz)])
            ButWkzAuswahl->setCaption(w->Name());
}

void Container_TextWkz::SortHinweisZeigen()
{
    const bool erster = ModZeich::ZeichPar.TextSortPos == -1;
    LabBeliebig[0]->setText(erster ? Sprache(QStringLiteral("Ersten Text"), QStringLiteral("Click on"))
                                   : Sprache(QStringLiteral("Nächsten Text"), QStringLiteral("Click on")));
    LabBeliebig[1]->setText(erster ? Sprache(QStringLiteral("anklicken"), QStringLiteral("first text"))
                                   : Sprache(QStringLiteral("anklicken"), QStringLiteral("next text")));
}

void Container_TextWkz::setIndexButSort(int32_t v)
{
    for (size_t i = 0; i < IcoSort.size(); ++i)
        if (IcoSort[i])
            IcoSort[i]->setMark(int32_t(i) == v ? 1 : 0);
    LetztButSort = v;
    ModZeich::ZeichPar.TextSortPos = -1;
    SortHinweisZeigen();
}

void Container_TextWkz::CIcoSort_MouseUp(int32_t k)
{
    if (k == LetztButSort) {
        // The mode stays; only the order numbers go.
        setIndexButSort(-1);
        ModZeich::ZeichPar.TextSortAktiv = false;
    } else {
        switch (k) {
        case 0: ModDiverses::ZeichFkt = 37; break;
        case 1: ModDiverses::ZeichFkt = 38; break;
        case 2: ModDiverses::ZeichFkt = 36; break;
        case 6: ModDiverses::ZeichFkt = 39; break;
        default: break;
        }
        setIndexButSort(k);
        ModZeich::ZeichPar.TextSortAktiv = true;
    }
    ModZeich::Anzeigen();
}

void Container_TextWkz::Anzeigen(const ModText::TextAnzeige& a)
{
    const QColor farbe = QColor::fromRgb(a.TextCol);
    PfadSeite::FeldText(TextTiefe, a.TextTiefe, farbe, a.TiefeVonWkz, false);
    PfadSeite::FeldText(TextEiltiefe, a.TextEiltiefe, farbe, false, false);
    PfadSeite::Markierung(CanvDatTiefe, a.TiefeVonWkz ? 0 : 1);
    ButWkzAuswahl->setCaption(a.ButWkzAuswahlCap);
    mAngezeigtWkz = a.ButWkzAuswahlCap.isEmpty() ? -1 : a.WkzNr;
    GrpFrsPosEnable(a.GrpFrsPosEna);
    if (a.GrpFrsPosEna)
        setIndexButFrsPos(a.IndexButFrsPos);
    ListWkzMarkieren(a.WkzNr);
}

void Container_TextWkz::setIndexButFrsPos(int32_t n)
{
    for (size_t i = 0; i < IcoFrsPos.size(); ++i)
        IcoFrsPos[i]->setMark(int32_t(i) == n ? 1 : 0);
}

void Container_TextWkz::GrpFrsPosEnable(bool b)
{
    GrpFrsPos->setEnabled(b);
    for (auto& ico : IcoFrsPos)
        ico->setEnabled(b);
}

void Container_TextWkz::CIcoFrsPos_MouseUp(int32_t k)
{
    const auto t = ModContCls::CAktText;
    if (!t)
        return;
    setIndexButFrsPos(k);
    t->WkzFrsPos = k - 1;
    Rufen(Hooks.WerkzZiel.TextNeuBerechnen);
}

void Container_TextWkz::CButWkzAuswahl_MouseUp()
{
    const auto text = ModContCls::CAktText;
    if (!text)
        return;
    setIndexButSort(-1);
    Rufen(Hooks.Bearb.TextSortieren);
    // The tool page marks the tools in use at the switch, selects the text's
    // tool and enables its apply button; its apply in the text mode puts the
    // chosen tool on the text and comes back here.
    Rufen(Hooks.Werkz.WkzSeiteOeffnen, 5, text->WkzNr());
}

void Container_TextWkz::CanvDatTiefe_MouseUp()
{
    PfadSeite::FokusWeg();
    const auto t = ModContCls::CAktText;
    if (!t)
        return;
    if (t->mWkzTiefe == -1)
        t->mWkzTiefe = t->CWkz ? t->CWkz->VorgTiefe : 0;
    else
        t->mWkzTiefe = -1;
    setIndexButSort(-1);
    Rufen(Hooks.WerkzZiel.TextNeuBerechnen);
}

void Container_TextWkz::Feld_FocusReceived(QLineEdit* feld)
{
    ModDiverses::KeyFokus = true;
    PfadSeite::FeldHinten(feld, ModDiverses::ColWhite);
    setIndexButSort(-1);
}

void Container_TextWkz::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    const auto t = ModContCls::CAktText;
    if (!t)
        return;
    const bool tiefe = feld == TextTiefe;
    const int32_t alt = tiefe ? t->WkzTiefe() : t->WkzEilTiefe;
    const int32_t neu = ModEingabe::FeldZahl(alt, feld, 2).value_or(alt);
    // An entry out of range, or without a number, changes nothing.
    if (neu == alt) {
        t->DatenAnzeigen(true);
        return;
    }
    // A depth of the text's own is one more line of its record: measured
    // with the value set, and set back when the project cannot take it.
    const auto setzen = [&](int32_t wert) {
        if (tiefe)
            t->SetWkzTiefe(wert);
        else
            t->WkzEilTiefe = wert;
    };
    // What the text holds, -1 while it follows its tool.
    const int32_t gespeichert = tiefe ? t->mWkzTiefe : t->WkzEilTiefe;
    const auto prj = ModContCls::CPrj;
    const int32_t nr = prj ? int32_t(std::find(prj->ClsText.begin(), prj->ClsText.end(), t) - prj->ClsText.begin()) : 0;
    const auto vorher = ModClass::ClassPrj::TextUmfang(*t, nr);
    setzen(neu);
    auto zuwachs = ModClass::ClassPrj::TextUmfang(*t, nr);
    zuwachs -= vorher;
    if (prj && !prj->ZuwachsErlaubt(zuwachs, true)) {
        setzen(gespeichert);
        t->DatenAnzeigen(true);
        return;
    }
    Rufen(Hooks.WerkzZiel.TextNeuBerechnen);
}

bool Container_TextWkz::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    QLineEdit* anderes = feld == TextTiefe ? TextEiltiefe : TextTiefe;
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown || taste == ModDiverses::KeyStrUp) {
        anderes->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        PfadSeite::FokusWeg();
        if (auto t = ModContCls::CAktText)
            t->DatenAnzeigen(true);
        return true;
    }
    return false;
}

void Container_TextWkz::GrpEnable(bool b)
{
    GrpWkz->setEnabled(b);
    for (QWidget* w : {static_cast<QWidget*>(TextTiefe), static_cast<QWidget*>(TextEiltiefe),
                       static_cast<QWidget*>(CanvDatTiefe)})
        w->setEnabled(b);
    ButWkzAuswahl->setEnabled(b);
    for (auto& ico : IcoDaten)
        ico->setEnabled(b);
    GrpFrsPosEnable(b);
    GrpTextSort->setEnabled(b);
    for (auto& ico : IcoSort)
        if (ico)
            ico->setEnabled(b);
    GrpSortWkz->setEnabled(b);
    ListWkz->setEnabled(b);
    CanvAuf->setEnabled(b);
    CanvAb->setEnabled(b);
    if (b)
        AufAbEnable();
}

void Container_TextWkz::ListeSetzen(const QStringList& namen)
{
    // The ordering routine fills the project's tool order together with the
    // names; each row keeps its tool number instead of reading it back from
    // the name.
    const auto prj = ModContCls::CPrj;
    const bool mitNr = prj && prj->ReihenfWkzText.size() == size_t(namen.size());
    const QSignalBlocker sperre(ListWkz);
    ListWkz->clear();
    for (qsizetype i = 0; i < namen.size(); ++i) {
        auto* zeile = new QListWidgetItem(namen[i]);
        zeile->setSizeHint(QSize(0, 22));
        const int32_t nr = mitNr ? prj->ReihenfWkzText[size_t(i)] : namen[i].trimmed().section(' ', 0, 0).toInt();
        zeile->setData(Qt::UserRole, nr);
        ListWkz->addItem(zeile);
    }
    AufAbEnable();
}

int32_t Container_TextWkz::ZeilenWkz(int32_t r) const
{
    if (r < 0 || r >= ListWkz->count())
        return -1;
    return ListWkz->item(r)->data(Qt::UserRole).toInt();
}

void Container_TextWkz::ListWkzMarkieren(int32_t w)
{
    for (int32_t i = 0; i < ListWkz->count(); ++i) {
        if (ZeilenWkz(i) == w) {
            {
                // A row selected by the program does not pick a text.
                const QSignalBlocker sperre(ListWkz);
                ListWkz->setCurrentRow(i);
            }
            AufAbEnable();
            return;
        }
    }
}

void Container_TextWkz::AufAbEnable()
{
    const int32_t s = ListWkz->currentItem() && ListWkz->currentItem()->isSelected() ? ListWkz->currentRow() : -1;
    const int32_t letzte = ListWkz->count() - 1;
    CanvAuf->setEnabled(ListWkz->isEnabled() && s >= 1);
    CanvAb->setEnabled(ListWkz->isEnabled() && s >= 0 && s < letzte);
}

void Container_TextWkz::ListWkz_SelectionChanged()
{
    AufAbEnable();
    if (!ModDiverses::KeyFokus)
        return;
    const auto sel = ListWkz->selectedItems();
    if (sel.isEmpty())
        return;
    ListWkz->clearFocus();
    const int32_t w = sel.front()->data(Qt::UserRole).toInt();
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (int32_t n = prj->LastText(); n >= 0; --n) {
        const auto& t = prj->ClsText[size_t(n)];
        if (t->WkzNr() != w)
            continue;
        ModContCls::CAktText = t;
        t->DatenAnzeigen(true);
        if (t->GrpNr >= 0 && size_t(t->GrpNr) < prj->ClsGrp.size())
            ModContCls::CAktGrp = prj->ClsGrp[size_t(t->GrpNr)];
        break;
    }
    ModZeich::Anzeigen();
}

bool Container_TextWkz::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == TextTiefe || obj == TextEiltiefe) {
        if (PfadSeite::FeldEreignis(*this, static_cast<QLineEdit*>(obj), e))
            return true;
        return QWidget::eventFilter(obj, e);
    }
    if (obj == ListWkz) {
        if (e->type() == QEvent::FocusIn) {
            ModDiverses::KeyFokus = true;
            Rufen(Hooks.Bearb.TextWkzIndexButSort, -1);
        } else if (e->type() == QEvent::FocusOut) {
            ModDiverses::KeyFokus = false;
        }
    }
    return QWidget::eventFilter(obj, e);
}

void Container_TextWkz::PlatzhalterTauschen(int32_t a, int32_t b)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || a == b)
        return;
    auto platz = [&](int32_t wkz) {
        for (size_t i = 0; i < prj->ClsPfad.size(); ++i)
            if (prj->ClsPfad[i]->IstSpezFkt == 4 && prj->ClsPfad[i]->WkzNr() == wkz)
                return int64_t(i);
        return int64_t(-1);
    };
    const int64_t ia = platz(a);
    const int64_t ib = platz(b);
    if (ia < 0 || ib < 0)
        return;
    std::swap(prj->ClsPfad[size_t(ia)], prj->ClsPfad[size_t(ib)]);
    prj->NummerierePfade();
}

void Container_TextWkz::Tauschen(int32_t frueh, int32_t spaet, bool auf)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const int32_t iF = prj->ErsterTextVonWkz(frueh);
    const int32_t iS = prj->ErsterTextVonWkz(spaet);
    if (iF < 0 || iS < 0 || iS <= iF)
        return;
    const auto tF = prj->ClsText[size_t(iF)];
    const auto tS = prj->ClsText[size_t(iS)];
    PlatzhalterTauschen(spaet, frueh);
    // The later tool's first text goes before the earlier group; ordering
    // then brings the rest of its group after it.
    prj->ClsText.erase(prj->ClsText.begin() + iS);
    prj->ClsText.insert(prj->ClsText.begin() + iF, tS);
    ModContCls::CAktText = auf ? tF : tS;
    prj->NummeriereTexte();
    Rufen(Hooks.Bearb.TextSortieren);
    prj->WkzBereichErmitteln();
    Rufen(Hooks.Bearb.TextWkzIndexButSort, -1);
    AufAbEnable();
    ModDiverses::PrjGeandert = true;
}

void Container_TextWkz::CanvAuf_MouseUp()
{
    const int32_t r = ListWkz->currentItem() && ListWkz->currentItem()->isSelected() ? ListWkz->currentRow() : -1;
    if (r < 1)
        return;
    Tauschen(ZeilenWkz(r - 1), ZeilenWkz(r), true);
}

void Container_TextWkz::CanvAb_MouseUp()
{
    const int32_t r = ListWkz->currentItem() && ListWkz->currentItem()->isSelected() ? ListWkz->currentRow() : -1;
    if (r < 0 || r + 1 >= ListWkz->count())
        return;
    Tauschen(ZeilenWkz(r), ZeilenWkz(r + 1), false);
}

// The milling-order page.
#include "pages/edit/Container_Sortieren.h"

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
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "pages/edit/PfadSeite.h"
#include "pages/edit/SortReihenfolge.h"
#include "text/ClassText.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// The rows of the tool-range list are painted by the page.
class ZeilenMaler : public QStyledItemDelegate {
public:
    explicit ZeilenMaler(Container_Sortieren* seite) : QStyledItemDelegate(seite), mSeite(seite) {}

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            g->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        g->drawImage(option.rect.topLeft(), mSeite->ZeileMalen(index.row(), option.rect.width(), option.rect.height()));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {Container_Sortieren::SpaltenBreite, Container_Sortieren::ZeilenHoehe};
    }

private:
    Container_Sortieren* mSeite;
};

// The tool mode of each order icon.
constexpr std::array<int64_t, 7> IconModus = {20, 21, 22, 23, 14, 15, 28};

}

Container_Sortieren::Container_Sortieren(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    GrpSortPfade = new QGroupBox(QStringLiteral("Pfade"), this);
    GrpSortPfade->setGeometry(0, 0, 125, 245);
    const std::array<QRect, 4> grpLage = {QRect(5, 15, 115, 50), QRect(5, 70, 115, 50), QRect(5, 125, 115, 50),
                                          QRect(5, 180, 115, 60)};
    for (size_t i = 0; i < Grp.size(); ++i) {
        Grp[i] = new QGroupBox(this);
        Grp[i]->setGeometry(grpLage[i]);
    }
    // The icons and labels sit on the page itself, over their group boxes.
    const std::array<QPoint, 7> icoLage = {QPoint(17, 31), QPoint(75, 31), QPoint(17, 86), QPoint(75, 86),
                                           QPoint(17, 141), QPoint(75, 141), QPoint(17, 200)};
    for (int32_t i = 0; i < 7; ++i) {
        auto* c = new Canvas(this);
        c->setGeometry(QRect(icoLage[size_t(i)], QSize(32, 28)));
        c->setFocusPolicy(Qt::NoFocus);
        CIcoSort[size_t(i)] = c;
        IcoSort[size_t(i)] = std::make_unique<ModClass::ClassStdIcon>(c, this, i);
        ModClass::IconVerdrahten(*IcoSort[size_t(i)], [this, i] { CIcoSort_MouseUp(i); });
        // A pending entry is applied before the mode changes.
        c->MouseDown = [](int, int) {
            PfadSeite::FokusWeg();
            return true;
        };
    }
    const std::array<QPoint, 3> labLage = {QPoint(53, 191), QPoint(53, 206), QPoint(54, 221)};
    for (size_t i = 0; i < LabBeliebig.size(); ++i) {
        auto* l = new QLabel(this);
        l->setGeometry(QRect(labLage[i], QSize(66, 18)));
        l->setWordWrap(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        LabBeliebig[i] = l;
    }

    GrpWkzSort = new QGroupBox(QStringLiteral("Wkz"), this);
    GrpWkzSort->setGeometry(0, 247, 125, 198);
    ListWkzBereich = new QListWidget(this);
    ListWkzBereich->setGeometry(2, 265, 121, 151);
    ListWkzBereich->setSelectionMode(QAbstractItemView::SingleSelection);
    ListWkzBereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListWkzBereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListWkzBereich->setDragEnabled(false);
    ListWkzBereich->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListWkzBereich->setUniformItemSizes(true);
    ListWkzBereich->setFocusPolicy(Qt::StrongFocus);
    ListWkzBereich->setItemDelegate(new ZeilenMaler(this));
    {
        // Black row texts stay readable on the selection.
        QPalette pal = ListWkzBereich->palette();
        pal.setColor(QPalette::Highlight, QColor(0xB8, 0xD8, 0xF8));
        ListWkzBereich->setPalette(pal);
    }
    ListWkzBereich->installEventFilter(this);
    connect(ListWkzBereich, &QListWidget::itemSelectionChanged, this, [this] { ListWkzBereich_SelectionChanged(); });

    for (int32_t i = 0; i < 2; ++i) {
        auto* c = new Canvas(this);
        c->setGeometry(i == 0 ? QRect(3, 419, 53, 20) : QRect(68, 419, 53, 20));
        c->setFocusPolicy(Qt::NoFocus);
        CButAufAb[size_t(i)] = c;
        ButAufAb[size_t(i)] = std::make_unique<ModClass::ClassStdButton>(c, this);
        ModClass::ButtonVerdrahten(*ButAufAb[size_t(i)], [this, i] { CButAufAb_MouseUp(i); });
        // The press takes the focus from the list, so the selection that
        // follows the move does not choose the range again.
        c->MouseDown = [](int, int) {
            PfadSeite::FokusWeg();
            return true;
        };
    }

    using ModDiverses::HilfeCodeSetzen;
    for (int32_t i = 0; i < 7; ++i)
        HilfeCodeSetzen(CIcoSort[size_t(i)], std::array{20, 20, 21, 21, 22, 22, 23}[size_t(i)]);
    HilfeCodeSetzen(ListWkzBereich, 38);
    for (Canvas* c : CButAufAb)
        HilfeCodeSetzen(c, 38);

    Werkzeuge.IndexButSort = [this](int32_t v) { setIndexButSort(v); };
    ModZeich::Seiten.SortIndexBut = [this](int32_t v) { setIndexButSort(v); };
    Hooks.Pfad.BereichAuswaehlen = [this] { BereichAuswaehlen(); };
    Hooks.Pfad.SortierenSprache = [this] { SpracheEinstellen(); };
    ModClass::PrjSeiten.WkzBereichListen.Hinzufuegen(this, [this] { ListeFuellen(); });
    ModClass::PrjSeiten.GruppeAnzeigen.Hinzufuegen(this, [this](const ModClass::GrpAnzeige& a) { GruppeAnzeigen(a); });
    WerkzeugeAnbinden();
}

Container_Sortieren::~Container_Sortieren()
{
    ListWkzBereich->removeEventFilter(this);
    if (ModContCls::ContSort == this)
        ModContCls::ContSort = nullptr;
    ModZeich::Seiten.SortIndexBut = {};
    Hooks.Pfad.BereichAuswaehlen = {};
    Hooks.Pfad.SortierenSprache = {};
    ModClass::PrjSeiten.WkzBereichListen.Entfernen(this);
    ModClass::PrjSeiten.GruppeAnzeigen.Entfernen(this);
    if (auto* z = ModContCls::ContZeich) {
        z->FktSortVorWeiter = nullptr;
        z->FktSortAnfangEnde = nullptr;
        z->FktSortVorNachPfad = nullptr;
        z->FktSortBeliebig = nullptr;
    }
}

void Container_Sortieren::WerkzeugeAnbinden()
{
    auto* z = ModContCls::ContZeich;
    if (!z)
        return;
    SortWerkzeuge* w = &Werkzeuge;
    z->FktSortVorWeiter = [w](ModDiverses::enMaus code, QPainter* g) { w->FktSortVorWeiter(code, g); };
    z->FktSortAnfangEnde = [w](ModDiverses::enMaus code, QPainter* g) { w->FktSortAnfangEnde(code, g); };
    z->FktSortVorNachPfad = [w](ModDiverses::enMaus code, QPainter* g) { w->FktSortVorNachPfad(code, g); };
    z->FktSortBeliebig = [w](ModDiverses::enMaus code, QPainter* g) { w->FktSortBeliebig(code, g); };
}

void Container_Sortieren::Event_Opening()
{
    ModContCls::InitContainer(this);
    setIndexButSort(-1);
    ListWkzBereich->horizontalScrollBar()->setValue(3);
    ListeFuellen();
}

void Container_Sortieren::SpracheEinstellen()
{
    ButAufAb[0]->setCaption(Sprache(QStringLiteral("Auf"), QStringLiteral("Up")));
    ButAufAb[1]->setCaption(Sprache(QStringLiteral("Ab"), QStringLiteral("Down")));
    GrpSortPfade->setTitle(Sprache(QStringLiteral("Pfade sortieren"), QStringLiteral("Path sorting")));
    Grp[0]->setTitle(Sprache(QStringLiteral("Zurück / Weiter"), QStringLiteral("Back / Forward")));
    Grp[1]->setTitle(Sprache(QStringLiteral("Anfang / Ende"), QStringLiteral("Beginning / End")));
    Grp[2]->setTitle(Sprache(QStringLiteral("Vor / Nach"), QStringLiteral("Before / Behind")));
    Grp[3]->setTitle(Sprache(QStringLiteral("Beliebig"), QStringLiteral("Sort as desired")));
    GrpWkzSort->setTitle(Sprache(QStringLiteral("Sortiere Werkzeug"), QStringLiteral("Sort by Tool")));
    setIndexButSort(LetztButNr);
}

void Container_Sortieren::setIndexButSort(int32_t v)
{
    for (size_t i = 0; i < IcoSort.size(); ++i)
        IcoSort[i]->setMark(int32_t(i) == v ? 1 : 0);
    LetztButNr = v;
    const bool folgende = v == 6 && ModDiverses::ZeichFkt != 28;
    if (folgende) {
        LabBeliebig[0]->setText(Sprache(QStringLiteral("Nächsten"), QStringLiteral("Click the")));
        LabBeliebig[1]->setText(Sprache(QStringLiteral("Pfad"), QStringLiteral("following")));
        LabBeliebig[2]->setText(Sprache(QStringLiteral("anklicken"), QStringLiteral("paths")));
    } else {
        LabBeliebig[0]->setText(Sprache(QStringLiteral("Ersten"), QStringLiteral("Click on")));
        LabBeliebig[1]->setText(Sprache(QStringLiteral("Pfad"), QStringLiteral("first")));
        LabBeliebig[2]->setText(Sprache(QStringLiteral("anklicken"), QStringLiteral("path")));
    }
}

void Container_Sortieren::CIcoSort_MouseUp(int32_t i)
{
    using ModDiverses::ZeichFkt;
    // Every icon click changes the tool mode: a path picked for the
    // before/behind tool is let go.
    Werkzeuge.Zuruecksetzen();
    if (ZeichFkt == 28 || ZeichFkt == 1) {
        ModZeich::ZeichPar.SortPos = 0;
        ModZeich::Anzeigen();
        i = -1;
    }
    if (i == LetztButNr || i < 0 || i > 6) {
        ZeichFkt = 0;
        setIndexButSort(-1);
        return;
    }
    ZeichFkt = IconModus[size_t(i)];
    if (i == 6)
        ModZeich::Anzeigen();
    setIndexButSort(i);
}

int32_t Container_Sortieren::GewaehlteZeile() const
{
    const auto sel = ListWkzBereich->selectedItems();
    return sel.isEmpty() ? -1 : ListWkzBereich->row(sel.front());
}

void Container_Sortieren::BereichAuswaehlen()
{
    const auto prj = ModContCls::CPrj;
    const int32_t r = GewaehlteZeile();
    // No row, or a row without a range (a project without paths): the
    // current objects stay as they are.
    if (!prj || r < 0 || r > prj->LastBereich() || !prj->ClsWkzBereich[size_t(r)])
        return;
    const auto wb = prj->ClsWkzBereich[size_t(r)];
    if (wb->GrpNr < 0 || wb->GrpNr > prj->LastGrp() || !prj->ClsGrp[size_t(wb->GrpNr)])
        return;
    prj->CAktWB = wb;
    const auto grp = prj->ClsGrp[size_t(wb->GrpNr)];
    ModContCls::CAktGrp = grp;
    grp->DatenAnzeigen(true);
    if (wb->IstText) {
        const int32_t t = prj->ErsterTextVonWkz(grp->WkzNr);
        if (t >= 0 && t <= prj->LastText()) {
            ModContCls::CAktText = prj->ClsText[size_t(t)];
            ModContCls::CAktText->DatenAnzeigen(true);
            GrpSortPfade->setEnabled(false);
            for (auto& ico : IcoSort)
                ico->setEnabled(false);
        }
    } else if (grp->IstSpezFkt != 3) {
        ModZeich::ZeichPar.SortWkzNr = (grp->IstSpezFkt == 1 || grp->IstSpezFkt == 2) ? -2 : wb->WkzNr;
        if (wb->Von >= 0 && wb->Von <= prj->LastPfad()) {
            ModContCls::CAktPfad = prj->ClsPfad[size_t(wb->Von)];
            ModContCls::CAktPfad->DatenAnzeigen(true);
        }
        GrpSortPfade->setEnabled(true);
        for (auto& ico : IcoSort)
            ico->setEnabled(true);
    }
    AufAbEnable();
    ModZeich::Anzeigen();
}

void Container_Sortieren::GruppeAnzeigen(const ModClass::GrpAnzeige& a)
{
    if (!a.SortPfadeSetzen)
        return;
    GrpSortPfade->setEnabled(a.SortPfadeEna);
    for (auto& ico : IcoSort)
        ico->setEnabled(a.SortPfadeEna);
    JetztZeigen(GrpSortPfade);
}

void Container_Sortieren::AufAbEnable()
{
    const int32_t s = GewaehlteZeile();
    const int32_t n = ListWkzBereich->count() - 1;
    ButAufAb[0]->setEnabled(s > 0);
    ButAufAb[1]->setEnabled(s < n);
}

void Container_Sortieren::ListeFuellen()
{
    const auto prj = ModContCls::CPrj;
    {
        // Rows the program selects choose nothing.
        const QSignalBlocker sperre(ListWkzBereich);
        ListWkzBereich->clear();
        if (prj) {
            for (size_t i = 0; i < prj->ClsWkzBereich.size(); ++i) {
                auto* zeile = new QListWidgetItem;
                zeile->setSizeHint(QSize(SpaltenBreite, ZeilenHoehe));
                ListWkzBereich->addItem(zeile);
            }
            int32_t akt = 0;
            for (size_t i = 0; i < prj->ClsWkzBereich.size(); ++i)
                if (prj->ClsWkzBereich[i] && prj->ClsWkzBereich[i] == prj->CAktWB)
                    akt = int32_t(i);
            if (ListWkzBereich->count() > 0)
                ListWkzBereich->setCurrentRow(akt);
        }
    }
    AufAbEnable();
}

Container_Sortieren::Zeile Container_Sortieren::ZeilenInhalt(int32_t r) const
{
    Zeile z;
    const auto prj = ModContCls::CPrj;
    if (!prj || r < 0 || r > prj->LastBereich() || !prj->ClsWkzBereich[size_t(r)])
        return z;
    const auto& wb = *prj->ClsWkzBereich[size_t(r)];
    z.Leer = false;
    const auto wkz = wb.Werkzeug();
    z.Grau = wkz && wkz->WkzTyp() == 0;
    z.Oben = wb.ZeileOben(prj.get());
    if (wkz)
        z.Unten = wkz->Name();
    return z;
}

QImage Container_Sortieren::ZeileMalen(int32_t r, int32_t breite, int32_t hoehe) const
{
    QImage bild(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter g(&bild);
    g.setFont(ListWkzBereich->font());
    g.setPen(QColor(0, 0, 0));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRect(0, 1, breite - 1, hoehe - 3), 2, 2);
    const Zeile z = ZeilenInhalt(r);
    if (z.Leer)
        return bild;
    g.setPen(z.Grau ? QColor(128, 128, 128) : QColor(0, 0, 0));
    ModZeich::CanvTextZentriert(g, z.Oben, 13);
    ModZeich::CanvTextZentriert(g, z.Unten, 26);
    return bild;
}

void Container_Sortieren::ListWkzBereich_SelectionChanged()
{
    // Only a choice of the user, made while the list holds the focus.
    if (!ModDiverses::KeyFokus || GewaehlteZeile() < 0) {
        AufAbEnable();
        return;
    }
    PfadSeite::FokusWeg();
    BereichAuswaehlen();
}

void Container_Sortieren::CButAufAb_MouseUp(int32_t b)
{
    const auto prj = ModContCls::CPrj;
    const int32_t s = GewaehlteZeile();
    if (!prj || s < 0 || s > prj->LastBereich())
        return;
    const int32_t a = b == 0 ? s - 1 : s;
    const int32_t bb = a + 1;
    if (a < 0 || bb > prj->LastBereich())
        return;
    const auto wa = prj->ClsWkzBereich[size_t(a)];
    const auto wb = prj->ClsWkzBereich[size_t(bb)];
    const auto gewaehlt = prj->ClsWkzBereich[size_t(s)];
    if (!wa || !wb || !gewaehlt || gewaehlt->Von < 0 || gewaehlt->Von > prj->LastPfad())
        return;
    // The selected range's first path finds the range again after the
    // rebuild, which may have merged it with a neighbour.
    const auto anker = prj->ClsPfad[size_t(gewaehlt->Von)];
    if (!SortReihenfolge::BlockHinter(prj->ClsPfad, wa->Von, wa->Bis, wb->Bis))
        return;
    prj->NummerierePfade();
    prj->WkzBereichErmitteln();
    int32_t ziel = 0;
    for (int32_t i = 0; i <= prj->LastBereich(); ++i) {
        const auto& w = prj->ClsWkzBereich[size_t(i)];
        if (w && w->Von <= anker->PfadNr && anker->PfadNr <= w->Bis)
            ziel = i;
    }
    prj->CAktWB = prj->ClsWkzBereich[size_t(ziel)];
    {
        const QSignalBlocker sperre(ListWkzBereich);
        ListWkzBereich->setCurrentRow(ziel);
    }
    AufAbEnable();
    ModDiverses::PrjGeandert = true;
}

bool Container_Sortieren::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ListWkzBereich) {
        if (e->type() == QEvent::FocusIn) {
            ModDiverses::KeyFokus = true;
            setIndexButSort(-1);
        } else if (e->type() == QEvent::FocusOut) {
            ModDiverses::KeyFokus = false;
        }
    }
    return QWidget::eventFilter(obj, e);
}

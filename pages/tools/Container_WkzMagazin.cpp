// The magazine loading page: station lists, their markers and presses, the
// lid buttons and the captions.
#include "pages/tools/Container_WkzMagazin.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "pages/tools/Container_Werkz.h"
#include "pages/tools/WkzListen.h"
#include "view/ModZeich.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

using ModEingabe::Sprache;

namespace {

const QColor Grau(0xE0, 0xE0, 0xE0);
const QColor Tuerkis(0x40, 0xE0, 0xD0);

// Lets the page paint a cell's background in the cell's own coordinates; the
// list then draws the selection and the text as usual.
class Hintergrund : public QStyledItemDelegate {
public:
    using Fkt = std::function<void(QPainter&, int row, int column, int w, int h)>;
    Hintergrund(QObject* parent, Fkt f) : QStyledItemDelegate(parent), mF(std::move(f)) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        if (r.width() > 0 && r.height() > 0) {
            QImage bild(r.size(), QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            {
                QPainter g(&bild);
                mF(g, index.row(), index.column(), r.width(), r.height());
            }
            p->drawImage(r.topLeft(), bild);
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    Fkt mF;
};

QTableWidget* StationsListe(QWidget* seite, int spalten, QRect lage, std::initializer_list<int> breiten)
{
    auto* l = new QTableWidget(0, spalten, seite);
    l->setGeometry(lage);
    l->horizontalHeader()->hide();
    l->verticalHeader()->hide();
    l->verticalHeader()->setMinimumSectionSize(Container_WkzMagazin::ZeilenHoehe);
    l->verticalHeader()->setDefaultSectionSize(Container_WkzMagazin::ZeilenHoehe);
    l->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->horizontalHeader()->setMinimumSectionSize(10);
    l->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int i = 0;
    for (int b : breiten)
        l->setColumnWidth(i++, b);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSortingEnabled(false);
    l->setWordWrap(false);
    l->setShowGrid(true);
    l->setTextElideMode(Qt::ElideNone);
    // No list keeps the keyboard focus.
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

using WkzListen::Zelle;

void ZellText(QTableWidget* l, int row, int column, const QString& text)
{
    if (row < l->rowCount())
        Zelle(l, row, column)->setText(text);
}

// The column titles stand in narrow cells: a smaller font keeps "Stat" and
// "Laden" whole.
void TitelText(QTableWidget* l, int column, const QString& text)
{
    if (l->rowCount() < 1)
        return;
    QTableWidgetItem* it = Zelle(l, 0, column);
    it->setText(text);
    it->setFont(QFont(ModEingabe::FontNameCaption, std::max(ModEingabe::FontSizeCaption - 3, 8)));
}

void Kopfzeile(QPainter& g, int w, int h)
{
    g.fillRect(1, 0, w - 2, h - 1, Grau);
}

std::shared_ptr<ModClass::ClassWwWkz> StationEintrag(int32_t s)
{
    const auto ww = ModContCls::CWW;
    if (!ww || s < 1 || size_t(s) >= ww->Station.size())
        return nullptr;
    return ww->Station[size_t(s)];
}

ModMaschine::structWwStatus StationStatus(int32_t s)
{
    const auto ww = ModContCls::CWW;
    if (!ww || s < 1 || size_t(s) >= ww->Status.size())
        return {};
    return ww->Status[size_t(s)];
}

}

Container_WkzMagazin::Container_WkzMagazin(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    // The tool page shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    HooksInstallieren();
}

Container_WkzMagazin::~Container_WkzMagazin()
{
    if (ModContCls::ContWkzMag == this)
        ModContCls::ContWkzMag = nullptr;
    ModMaschine::Seite.DeckelBut = nullptr;
    ModMaschine::Seite.WkzMagDatenAnzeigen = nullptr;
    ModMaschine::Seite.WkzMagZelle = nullptr;
    ModDiverses::Anzeige.MagazinInitListe = nullptr;
    Kavel::Seiten::Hooks.WerkzZiel.WkzMagListenEnable = nullptr;
    ModClass::WwSeiten.Anzeigen.Entfernen(this);
    ModClass::WwSeiten.Getestet.Entfernen(this);
}

void Container_WkzMagazin::HooksInstallieren()
{
    ModMaschine::Seite.DeckelBut = [this] { DeckelBut(); };
    ModMaschine::Seite.WkzMagDatenAnzeigen = [this] { DatenAnzeigen(); };
    ModMaschine::Seite.WkzMagZelle = [this](int32_t row, int32_t column) {
        if (row < ListStatBut->rowCount() && column >= 0 && column < ListStatBut->columnCount())
            ListStatBut->update(ListStatBut->model()->index(row, column));
    };
    ModDiverses::Anzeige.MagazinInitListe = [this] { InitListe(); };
    Kavel::Seiten::Hooks.WerkzZiel.WkzMagListenEnable = [this](bool an) { ListenEnable(an); };
    ModClass::WwSeiten.Anzeigen.Hinzufuegen(this, [this] { DatenAnzeigen(); });
    ModClass::WwSeiten.Getestet.Hinzufuegen(this, [this] { Getestet(); });
}

void Container_WkzMagazin::ControlsErstellen()
{
    ListStatBut = StationsListe(this, 3, QRect(5, 35, 111, 82), {28, 40, 42});
    ListStatDat = StationsListe(this, 4, QRect(115, 35, 212, 82), {27, 80, 64, 40});
    // The action list never shows a selection; the data list's selection is
    // the selected station.
    ListStatBut->setSelectionMode(QAbstractItemView::NoSelection);
    ListStatBut->setItemDelegate(new Hintergrund(ListStatBut, [this](QPainter& g, int r, int c, int w, int h) {
        ListStatBut_PaintCellBackground(g, r, c, w, h);
    }));
    ListStatDat->setItemDelegate(new Hintergrund(ListStatDat, [this](QPainter& g, int r, int c, int w, int h) {
        ListStatDat_PaintCellBackground(g, r, c, w, h);
    }));
    connect(ListStatBut, &QTableWidget::cellPressed, this,
            [this](int row, int column) { ListStatBut_CellPressed(row, column); });
    connect(ListStatDat, &QTableWidget::itemSelectionChanged, this, [this] { ListStatDat_SelectionChanged(); });

    // The header strip: only its two headings, "Magazin" over the action
    // list and "Werkzeug" over the data list.
    ListStatHeader = new QTableWidget(0, 2, this);
    ListStatHeader->setGeometry(5, 13, 322, 22);
    ListStatHeader->verticalHeader()->hide();
    ListStatHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListStatHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListStatHeader->setFocusPolicy(Qt::NoFocus);
    ListStatHeader->setSelectionMode(QAbstractItemView::NoSelection);
    ListStatHeader->setSortingEnabled(false);
    auto* kopf = ListStatHeader->horizontalHeader();
    kopf->setSectionsClickable(false);
    kopf->setSortIndicatorShown(false);
    kopf->setFixedHeight(20);
    kopf->setSectionResizeMode(0, QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    ListStatHeader->setColumnWidth(0, 109);
    kopf->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #E0E0E0; border: 0px; "
                                       "border-right: 1px solid #A0A0A0; }"));
    ListStatHeader->setHorizontalHeaderLabels({QStringLiteral("Mag"), QStringLiteral("Wkz")});

    // The lid group; its buttons stay inside it, so they move with it.
    GrpDeckel = new QGroupBox(QStringLiteral("Deckel"), this);
    GrpDeckel->setGeometry(5, 129, 200, 60);
    CButDeckel[1] = new Canvas(GrpDeckel);
    CButDeckel[1]->setGeometry(15 - 5, 155 - 129, 80, 20);
    CButDeckel[0] = new Canvas(GrpDeckel);
    CButDeckel[0]->setGeometry(110 - 5, 155 - 129, 80, 20);
    for (size_t i = 0; i < 2; ++i) {
        CButDeckel[i]->setFocusPolicy(Qt::NoFocus);
        ButDeckel[i] = std::make_unique<ModClass::ClassStdButton>(CButDeckel[i]);
        ModClass::ButtonVerdrahten(*ButDeckel[i], [this, i] { CButDeckel_MouseUp(int(i)); });
        // Disabled until the connection is known.
        ButDeckel[i]->setEnabled(false);
    }
}

void Container_WkzMagazin::Event_Opening()
{
    for (QTableWidget* l : {ListStatBut, ListStatDat}) {
        l->setRowCount(0);
        l->setRowCount(1);
    }
    ModContCls::InitContainer(this);
    InitListe();
}

int32_t Container_WkzMagazin::AnzStationen() const
{
    const auto ww = ModContCls::CWW;
    if (!ww)
        return 0;
    return std::clamp<int32_t>(ww->AnzStationen, 0, std::max<int32_t>(int32_t(ww->Station.size()) - 1, 0));
}

void Container_WkzMagazin::SpracheEinstellen()
{
    GrpDeckel->setTitle(Sprache(QStringLiteral("Magazin Deckel"), QStringLiteral("Tool magazine lid")));
    ButDeckel[0]->setCaption(Sprache(QStringLiteral("Schließen"), QStringLiteral("Close")));
    ButDeckel[1]->setCaption(Sprache(QStringLiteral("Öffnen"), QStringLiteral("Open")));
    ListStatHeader->horizontalHeaderItem(0)->setText(Sprache(QStringLiteral("Magazin"), QStringLiteral("Magazine")));
    ListStatHeader->horizontalHeaderItem(1)->setText(Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool")));
    TitelText(ListStatBut, 0, QStringLiteral("Stat"));
    TitelText(ListStatBut, 1, Sprache(QStringLiteral("Laden"), QStringLiteral("Load.")));
    TitelText(ListStatBut, 2, QStringLiteral("Motor"));
    TitelText(ListStatDat, 0, Sprache(QStringLiteral("Nr"), QStringLiteral("No")));
    TitelText(ListStatDat, 1, QStringLiteral("Name"));
    TitelText(ListStatDat, 2, Sprache(QStringLiteral("WkzTyp"), QStringLiteral("ToolTyp")));
    TitelText(ListStatDat, 3, Sprache(QStringLiteral("Durch"), QStringLiteral("Dia")));
}

void Container_WkzMagazin::InitListe()
{
    const int n = AnzStationen();
    mAuswahlSetzen = true;
    for (QTableWidget* l : {ListStatDat, ListStatBut}) {
        l->setRowCount(0);
        l->setRowCount(n + 1);
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c < l->columnCount(); ++c)
                Zelle(l, r, c);
        l->resize(l->width(), l->rowCount() * ZeilenHoehe + 3);
    }
    mAuswahlSetzen = false;
    GrpDeckel->move(GrpDeckel->x(), ListStatDat->y() + ListStatDat->height() + DeckelAbstand);
    const auto ww = ModContCls::CWW;
    if (auto* wkz = ModContCls::ContWkz; wkz && wkz->ButWkzKorMachen)
        wkz->ButWkzKorMachen->setMenuStyle(ww && ww->Typ > 0 ? 1 : 0);
    SpracheEinstellen();
}

void Container_WkzMagazin::DatenAnzeigen()
{
    const int n = std::min<int>(AnzStationen(), ListStatDat->rowCount() - 1);
    auto* wkz = ModContCls::ContWkz;
    for (int i = 1; i <= n; ++i) {
        const auto e = StationEintrag(i);
        // The tool list's station column of this station's tool.
        if (wkz && e && e->WkzNr >= 0 && e->WkzNr < wkz->ListWkz->rowCount())
            wkz->ListWkz->update(wkz->ListWkz->model()->index(e->WkzNr, 4));
        if (!e || e->WkzTyp < 1) {
            for (int c = 0; c < 4; ++c)
                ZellText(ListStatDat, i, c, QString());
        } else {
            ZellText(ListStatDat, i, 0, QString::number(e->WkzNr));
            ZellText(ListStatDat, i, 1, e->Name());
            ZellText(ListStatDat, i, 2, ModEingabe::TxtWkzBezLang.value(e->WkzTyp));
            ZellText(ListStatDat, i, 3, ModEingabe::Fmt2(int32_t(std::clamp<int64_t>(
                                              int64_t(e->Radius) * 2, INT32_MIN, INT32_MAX))));
        }
        ZellText(ListStatBut, i, 0, QString::number(i));
        ListStatBut->update(ListStatBut->model()->index(i, 1));
        ListStatBut->update(ListStatBut->model()->index(i, 2));
    }
}

void Container_WkzMagazin::Getestet()
{
    const auto ww = ModContCls::CWW;
    const int k = ww ? ww->StatAuswahl : -1;
    mAuswahlSetzen = true;
    if (k >= 1 && k < ListStatDat->rowCount())
        ListStatDat->selectRow(k);
    else
        ListStatDat->clearSelection();
    mAuswahlSetzen = false;
    ListStatBut->viewport()->update();
    ListStatDat->viewport()->update();
}

void Container_WkzMagazin::ListenEnable(bool an)
{
    ListStatDat->setEnabled(an);
    ListStatBut->setEnabled(an);
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Werkz.ListWkzEnable, an);
}

// ---- painting ----

void Container_WkzMagazin::ListStatBut_PaintCellBackground(QPainter& g, int row, int column, int w, int h)
{
    if (row == 0) {
        Kopfzeile(g, w, h);
        return;
    }
    if (row > AnzStationen() || column == 0)
        return;
    const ModMaschine::structWwStatus st = StationStatus(row);
    g.setRenderHint(QPainter::Antialiasing, false);
    auto linie = [&g](int x1, int y1, int x2, int y2) { g.drawLine(x1, y1, x2, y2); };
    if (column == 1) {
        if (st.Eintrag == 2) {
            ModZeich::CanvListeButRahmen(g, Grau, true);
            QFont f = g.font();
            f.setBold(true);
            f.setPointSize(15);
            g.setFont(f);
            g.setPen(QColor(0xF8, 0x18, 0x18));
            g.drawText(15, 17, QStringLiteral("X"));
        } else if (st.Eintrag == 1) {
            ModZeich::CanvListeButRahmen(g, Grau, true);
            g.setPen(QPen(QColor(0x00, 0x99, 0x00), 2));
            const int y = int(h * 0.5 - 1);
            linie(12, y, 26, y);
            linie(26, y, 21, y - 5);
            linie(26, y, 21, y + 5);
        }
    } else if (column == 2 && (st.Wechsel == 1 || st.Wechsel == 2)) {
        const int x = int(w * 0.5 - 2);
        ModZeich::CanvListeButRahmen(g, Grau, true);
        g.setPen(QPen(ModMaschine::RefOk() ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80), 2));
        linie(x, 5, x, 16);
        if (st.Wechsel == 1) {
            linie(x, 16, x + 5, 11);
            linie(x, 16, x - 5, 11);
        } else {
            linie(x, 5, x + 5, 10);
            linie(x, 5, x - 5, 10);
        }
    }
    g.setPen(QPen(g.pen().color(), 1));
}

void Container_WkzMagazin::ListStatDat_PaintCellBackground(QPainter& g, int row, int, int w, int h)
{
    if (row == 0) {
        Kopfzeile(g, w, h);
        return;
    }
    if (row > AnzStationen())
        return;
    g.fillRect(0, 0, w, h, StationStatus(row).Abweichung == 1 ? QColor(0xFF, 0xFF, 0x00) : ModDiverses::ColWhite);
}

// ---- presses ----

void Container_WkzMagazin::ListStatBut_CellPressed(int row, int column)
{
    const auto ww = ModContCls::CWW;
    if (!ww || row < 1 || row > AnzStationen())
        return;
    // A press while the board is being waited for (a lid or changer move
    // of this or another page) starts nothing.
    if (mLaeuft || ModMaschine::BefehlGesperrt())
        return;
    const ModMaschine::structWwStatus st = StationStatus(row);
    if (column == 1) {
        if (st.Eintrag == 2) {
            ww->WkzEntfernen(row);
        } else if (st.Eintrag == 1) {
            const auto wahl = ModContCls::CWkzWahl;
            // A tool recorded in a station is entered nowhere else: no tool
            // number stands in two stations.
            if (wahl && ww->WkzImMagazin(wahl->WkzNr) == 0)
                ww->WkzEintragen(row, wahl->WkzNr);
        }
    } else if (column == 2 && ModMaschine::RefOk()) {
        bool ok = true;
        const uint64_t gesagt = ModDiverses::MsgGezaehlt;
        if (st.Wechsel == 1 || st.Wechsel == 2) {
            const auto e = StationEintrag(row);
            mLaeuft = true;
            ListenEnable(false);
            ok = st.Wechsel == 1 ? ModMaschine::M_WwWkzAblegen() : ModMaschine::M_WwWkzAbholen(e ? e->WkzNr : 0);
            ListenEnable(true);
            mLaeuft = false;
        }
        // A failure told on its way (a lid, a position beyond the travel, the
        // link) is told once.
        if (!ok && ModDiverses::MsgGezaehlt == gesagt)
            ModDiverses::Msg(Sprache(QStringLiteral("Probleme beim Werkzeugwechsel !"),
                                     QStringLiteral("Problems when changing tool !")),
                             QString(), ModDiverses::MsgOK);
    }
    ww->MagazinTesten();
}

void Container_WkzMagazin::ListStatDat_SelectionChanged()
{
    if (mAuswahlSetzen)
        return;
    const auto sel = ListStatDat->selectionModel()->selectedRows();
    const int r = sel.isEmpty() ? -1 : sel.first().row();
    if (r < 1 || r > AnzStationen())
        return;
    const auto e = StationEintrag(r);
    int32_t n = 0;
    if (e && e->WkzNr >= 1)
        n = e->WkzNr;
    else if (const auto wahl = ModContCls::CWkzWahl)
        n = wahl->WkzNr;
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Werkz.WkzAuswahl, n);
}

// ---- lid ----

void Container_WkzMagazin::DeckelBut()
{
    if (ModMaschine::DrvOk) {
        const auto e = ModMaschine::CEing;
        const int32_t offen = e ? e->Input(2) : 0;
        const int32_t zu = e ? e->Input(1) : 0;
        ButDeckel[0]->setEnabled(zu == 0);
        ButDeckel[1]->setEnabled(offen == 0);
    } else {
        ButDeckel[0]->setEnabled(false);
        ButDeckel[1]->setEnabled(false);
    }
    for (auto& b : ButDeckel)
        b->setBackgroundColor(Grau);
}

void Container_WkzMagazin::CButDeckel_MouseUp(int i)
{
    if (i < 0 || i > 1 || mLaeuft || ModMaschine::BefehlGesperrt())
        return;
    ButDeckel[size_t(i)]->setBackgroundColor(Tuerkis);
    mLaeuft = true;
    ModMaschine::M_WwDeckel(i);
    mLaeuft = false;
    DeckelBut();
}

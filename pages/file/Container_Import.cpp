// The colour table page.
#include "pages/file/Container_Import.h"

#include "app/Container_Bearb.h"
#include "app/Container_Menu.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/file/ModImport.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// The tool cells of existing rows look like buttons.
class WkzZelle : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* g, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        if (idx.column() == 1) {
            const QRect r = opt.rect;
            const int w = r.width() - 1;
            const int h = r.height() - 1;
            g->save();
            g->fillRect(QRect(r.left() + 2, r.top() + 2, w - 3, h - 3), QColor(240, 240, 240));
            g->setPen(QColor(255, 255, 255));
            g->drawRect(QRect(r.left() + 1, r.top() + 1, w - 2, h - 2));
            g->setPen(Qt::black);
            g->setRenderHint(QPainter::Antialiasing);
            g->drawRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, w, h), 4, 4);
            g->restore();
            QStyleOptionViewItem o(opt);
            o.state &= ~QStyle::State_Selected;
            o.backgroundBrush = Qt::NoBrush;
            initStyleOption(&o, idx);
            o.state &= ~QStyle::State_Selected;
            o.rect = r.adjusted(3, 0, -2, 0);
            QStyledItemDelegate::paint(g, o, idx);
            return;
        }
        QStyledItemDelegate::paint(g, opt, idx);
    }
};

}

Container_Import::Container_Import(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Container_Import"));
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    LabImpCap = new QLabel(this);
    LabImpCap->setObjectName(QStringLiteral("LabImpCap"));
    LabImpCap->setGeometry(5, 5, 115, 90);
    LabImpCap->setWordWrap(true);
    LabImpCap->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ListImpFarbe = new QTableWidget(0, 2, this);
    ListImpFarbe->setObjectName(QStringLiteral("ListImpFarbe"));
    ListImpFarbe->setGeometry(0, 100, 125, 241);
    ListImpFarbe->setColumnWidth(0, 33);
    ListImpFarbe->setColumnWidth(1, 68);
    ListImpFarbe->verticalHeader()->hide();
    ListImpFarbe->verticalHeader()->setDefaultSectionSize(20);
    ListImpFarbe->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListImpFarbe->horizontalHeader()->setSectionsClickable(false);
    ListImpFarbe->horizontalHeader()->setHighlightSections(false);
    ListImpFarbe->horizontalHeader()->setStretchLastSection(true);
    ListImpFarbe->setSelectionMode(QAbstractItemView::SingleSelection);
    ListImpFarbe->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListImpFarbe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListImpFarbe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListImpFarbe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListImpFarbe->setShowGrid(true);
    ListImpFarbe->setSortingEnabled(false);
    ListImpFarbe->setItemDelegate(new WkzZelle(ListImpFarbe));
    ListImpFarbe->setMouseTracking(true);
    ListImpFarbe->viewport()->setMouseTracking(true);
    ListImpFarbe->viewport()->installEventFilter(this);
    ListImpFarbe->installEventFilter(this);
    connect(ListImpFarbe, &QTableWidget::cellPressed, this, [this](int z, int s) { ListImpFarbe_CellPressed(z, s); });

    CButUebernehmen = new Canvas(this);
    CButUebernehmen->setObjectName(QStringLiteral("CButUebernehmen"));
    CButUebernehmen->setGeometry(5, 350, 113, 20);
    ButUebernehmen = std::make_unique<ModClass::ClassStdButton>(CButUebernehmen);
    ModClass::ButtonVerdrahten(*ButUebernehmen, [this] { CButUebernehmen_MouseUp(); });
    CButOK = new Canvas(this);
    CButOK->setObjectName(QStringLiteral("CButOK"));
    CButOK->setGeometry(30, 410, 63, 20);
    ButOk = std::make_unique<ModClass::ClassStdButton>(CButOK);
    ModClass::ButtonVerdrahten(*ButOk, [this] { CButOK_MouseUp(); });
    ButOk->setCaption(QStringLiteral("OK"));

    ModContCls::ContImport = this;
    ModZeich::Seiten.ImpAnzeigen = [this] { ImpAnzeigen(); };
    ModZeich::Seiten.ImpZeigeAktFarbNr = [this](int32_t n) { ZeigeAktFarbNr(n); };
    ModZeich::Seiten.ImpFarbWkzWahl = [this](int32_t n) {
        AktFarbNr = n;
        ZeigeAktFarbNr(n);
        Rufen(Hooks.Werkz.WkzSeiteOeffnen, 2, GetFarbWkz(n));
    };
    Hooks.WerkzZiel.ImpFarbListeErstellen = [this] { ImpFarbListeErstellen(); };
    Hooks.WerkzZiel.ImportWkzUebernehmen = [this](int32_t n) { return WkzUebernehmen(n); };
    Hooks.Bearb.ImportSprache = [this] { SpracheEinstellen(); };
}

Container_Import::~Container_Import()
{
    if (ModContCls::ContImport == this)
        ModContCls::ContImport = nullptr;
    ModZeich::Seiten.ImpAnzeigen = nullptr;
    ModZeich::Seiten.ImpZeigeAktFarbNr = nullptr;
    ModZeich::Seiten.ImpFarbWkzWahl = nullptr;
    Hooks.WerkzZiel.ImpFarbListeErstellen = nullptr;
    Hooks.WerkzZiel.ImportWkzUebernehmen = nullptr;
    Hooks.Bearb.ImportSprache = nullptr;
}

void Container_Import::Event_Opening()
{
    ModContCls::InitContainer(this);
    // The two sentences of the caption fit its 115 x 90 pixels.
    QFont f = LabImpCap->font();
    f.setPixelSize(11);
    LabImpCap->setFont(f);
    SpracheEinstellen();
}

// ---- the table ----

int32_t Container_Import::FarbeSuchen(int32_t farbNr) const
{
    return ModImport::FarbeSuchen(farbNr);
}

int32_t Container_Import::GetFarbWkz(int32_t farbNr) const
{
    return ModImport::GetFarbWkz(farbNr);
}

void Container_Import::SetFarbWkz(int32_t farbNr, int32_t wkzNr)
{
    ModImport::SetFarbWkz(farbNr, wkzNr);
}

namespace {
QString WkzName(int32_t nr)
{
    const auto& tab = ModContCls::ClsWkz;
    if (nr < 0 || size_t(nr) >= tab.size() || !tab[size_t(nr)])
        return QString();
    return tab[size_t(nr)]->Name();
}
}

int32_t Container_Import::ZeilenFarbe(int zeile) const
{
    const QTableWidgetItem* it = ListImpFarbe->item(zeile, 0);
    return it ? it->text().trimmed().toInt() : 0;
}

void Container_Import::Unterstreichen(int zeile)
{
    for (int z = 0; z < ListImpFarbe->rowCount(); ++z)
        if (QTableWidgetItem* it = ListImpFarbe->item(z, 0)) {
            QFont f = it->font();
            f.setUnderline(z == zeile);
            it->setFont(f);
        }
}

void Container_Import::Sortieren()
{
    // Rows by their colour number, ascending.
    std::vector<std::pair<int32_t, QString>> zeilen;
    for (int z = 0; z < ListImpFarbe->rowCount(); ++z)
        zeilen.emplace_back(ZeilenFarbe(z), ListImpFarbe->item(z, 1) ? ListImpFarbe->item(z, 1)->text() : QString());
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int z = 0; z < int(zeilen.size()); ++z) {
        ListImpFarbe->item(z, 0)->setText(QString::number(zeilen[size_t(z)].first));
        ListImpFarbe->item(z, 1)->setText(zeilen[size_t(z)].second);
    }
}

void Container_Import::MenusFreigeben(bool frei)
{
    ButOk->setEnabled(frei);
    if (auto* m = ModContCls::ContMenu)
        m->ButMenu[2]->setEnabled(frei);
    if (auto* b = ModContCls::ContBearb)
        for (size_t i = 0; i < 4; ++i)
            b->ButBearbMenu[i]->setEnabled(frei);
}

void Container_Import::ImpFarbListeErstellen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    if (prj->ImportFormat == 0) {
        if (auto* b = ModContCls::ContBearb) {
            b->ButBearbMenu[0]->setEnabled(true);
            b->ButBearbMenu[2]->setEnabled(true);
        }
        return;
    }
    ListImpFarbe->setRowCount(0);
    std::vector<int32_t> farben;
    for (const auto& p : prj->ClsPfad) {
        if (p->ImpFarbNr < 0 || std::find(farben.begin(), farben.end(), p->ImpFarbNr) != farben.end())
            continue;
        farben.push_back(p->ImpFarbNr);
        const int z = ListImpFarbe->rowCount();
        ListImpFarbe->insertRow(z);
        auto* farbe = new QTableWidgetItem(QString::number(p->ImpFarbNr));
        farbe->setTextAlignment(Qt::AlignCenter);
        ListImpFarbe->setItem(z, 0, farbe);
        ListImpFarbe->setItem(z, 1, new QTableWidgetItem(WkzName(GetFarbWkz(p->ImpFarbNr))));
    }
    const bool leer = ListImpFarbe->rowCount() == 0;
    if (leer) {
        prj->ImportFormat = 0;
    } else {
        Sortieren();
        ListImpFarbe->selectRow(0);
        AktFarbNr = ZeilenFarbe(0);
        ZeigeAktFarbNr(AktFarbNr);
    }
    MenusFreigeben(leer);
}

void Container_Import::ZeigeAktFarbNr(int32_t farbNr)
{
    int treffer = -1;
    for (int z = 0; z < ListImpFarbe->rowCount(); ++z)
        if (treffer < 0 && ZeilenFarbe(z) == farbNr)
            treffer = z;
    if (treffer >= 0)
        ListImpFarbe->selectRow(treffer);
    Unterstreichen(treffer);
    AktFarbNr = farbNr;
}

bool Container_Import::WkzUebernehmen(int32_t wkzNr)
{
    // A tool no path or text used so far brings its record into the file.
    const auto pfade = FarbPfade({AktFarbNr});
    ModClass::PfadDatenVorher vorher(pfade);
    for (const auto& p : pfade)
        p->WkzUebernehmen(wkzNr);
    if (!vorher.Erlaubt())
        return false;
    SetFarbWkz(AktFarbNr, wkzNr);
    const int z = ListImpFarbe->currentRow();
    if (z >= 0 && ListImpFarbe->item(z, 1))
        ListImpFarbe->item(z, 1)->setText(WkzName(wkzNr));
    // The edit menu stays grey: until "Übernehmen" the colour table is the
    // edit page's one page, and a lit entry would lead nowhere.
    ModDiverses::ZeichFkt = 26;
    ModZeich::Anzeigen();
    return true;
}

std::vector<std::shared_ptr<ModClass::ClassPfad>> Container_Import::FarbPfade(const std::vector<int32_t>& farben) const
{
    std::vector<std::shared_ptr<ModClass::ClassPfad>> pfade;
    if (const auto prj = ModContCls::CPrj)
        for (const auto& p : prj->ClsPfad)
            if (std::find(farben.begin(), farben.end(), p->ImpFarbNr) != farben.end())
                pfade.push_back(p);
    return pfade;
}

void Container_Import::ImpAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || !ModDiverses::Graph)
        return;
    using ModClass::ClassZeich;
    for (const auto& p : prj->ClsPfad) {
        if (!p->ImFenster())
            continue;
        if (p->ImpFarbNr == -1) {
            ClassZeich::GraphFarbe(ModZeich::WkzFarbe(p->WkzNr()));
            ClassZeich::GraphPenSize(1);
        } else if (p->ImpFarbNr == AktFarbNr) {
            ClassZeich::GraphFarbe(p->WkzNr() != 0 ? ModZeich::WkzFarbe(p->WkzNr()) : QColor(Qt::black));
            ClassZeich::GraphPenSize(3);
        } else {
            ClassZeich::GraphFarbe(QColor(128, 128, 128));
            ClassZeich::GraphPenSize(1);
        }
        p->AnzeigenPfad();
        ClassZeich::GraphPenSize(1);
    }
}

void Container_Import::SpracheEinstellen()
{
    ButUebernehmen->setCaption(ModEingabe::TxtUebernehmen);
    QString cap = ModEingabe::TxtImpFarben;
    cap.replace(u'\r', u'\n');
    LabImpCap->setText(cap);
    if (ListImpFarbe->rowCount() == 0) {
        ListImpFarbe->insertRow(0);
        auto* farbe = new QTableWidgetItem(QString());
        farbe->setTextAlignment(Qt::AlignCenter);
        ListImpFarbe->setItem(0, 0, farbe);
        ListImpFarbe->setItem(0, 1, new QTableWidgetItem(QString()));
    }
    ListImpFarbe->setHorizontalHeaderLabels(
        {Sprache(QStringLiteral("Farb"), QStringLiteral("Col.")), Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool"))});
}

// ---- handlers ----

void Container_Import::CButUebernehmen_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (prj) {
        // The tools first: one that no path or text used so far brings its
        // record into the file, and a project that cannot take it keeps its
        // paths as they were.
        std::vector<int32_t> farben;
        for (int z = 0; z < ListImpFarbe->rowCount(); ++z)
            farben.push_back(ZeilenFarbe(z));
        const auto pfade = FarbPfade(farben);
        ModClass::PfadDatenVorher vorher(pfade);
        for (const auto& p : pfade)
            p->SetWkzNr(GetFarbWkz(p->ImpFarbNr));
        if (!vorher.Erlaubt())
            return;
        const auto mas = ModContCls::CMas;
        const auto saege = mas ? mas->CMotSaege : nullptr;
        for (int z = 0; z < ListImpFarbe->rowCount(); ++z) {
            AktFarbNr = ZeilenFarbe(z);
            for (const auto& p : prj->ClsPfad) {
                if (p->ImpFarbNr != AktFarbNr)
                    continue;
                p->ImpFarbNr = -1;
                p->SetWkzNr(GetFarbWkz(AktFarbNr));
                // A saw cuts in the direction of its drive.
                if (p->CWkz && p->CWkz->WkzTyp() == 5 && saege && !p->CVec.empty()) {
                    const bool x = saege->SaegeAchse == 0;
                    const int32_t a = x ? p->CVec.front()->X : p->CVec.front()->Y;
                    const int32_t b = x ? p->CVec.back()->X : p->CVec.back()->Y;
                    const bool plus = saege->SaegeRicht != 0;
                    if ((plus && b < a) || (!plus && a < b))
                        p->DrehePfad();
                }
                p->BerechneFrsBahn();
            }
        }
    }
    ModZeich::Anzeigen();
    ImpFarbListeErstellen();
    if (auto* b = ModContCls::ContBearb)
        b->setIndexBearbMenu(0);
    ModDiverses::PrjGeandert = true;
}

void Container_Import::CButOK_MouseUp()
{
    if (!ButOk->Enabled())
        return;
    if (auto* b = ModContCls::ContBearb)
        b->setIndexBearbMenu(0);
}

void Container_Import::ListImpFarbe_CellPressed(int zeile, int spalte)
{
    if (zeile < 0 || zeile >= ListImpFarbe->rowCount())
        return;
    AktFarbNr = ZeilenFarbe(zeile);
    LetztFarbNr = AktFarbNr;
    if (spalte == 1)
        Rufen(Hooks.Werkz.WkzSeiteOeffnen, 2, GetFarbWkz(AktFarbNr));
    else
        ModZeich::Anzeigen();
    Unterstreichen(zeile);
}

void Container_Import::ListImpFarbe_MouseMove(int x, int y)
{
    const int z = ListImpFarbe->rowAt(y);
    (void)x;
    if (z < 0 || z == ListImpFarbe->currentRow())
        return;
    ListImpFarbe->selectRow(z);
    AktFarbNr = ZeilenFarbe(z);
    ModZeich::Anzeigen();
}

void Container_Import::ListImpFarbe_MouseExit()
{
    ZeigeAktFarbNr(LetztFarbNr);
}

bool Container_Import::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListImpFarbe->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->buttons() == Qt::NoButton)
                ListImpFarbe_MouseMove(int(m->position().x()), int(m->position().y()));
        } else if (e->type() == QEvent::Leave) {
            ListImpFarbe_MouseExit();
        }
    } else if (o == ListImpFarbe && e->type() == QEvent::KeyPress) {
        // No key has any effect on the list.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

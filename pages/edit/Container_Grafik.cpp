// The graphic editor page.
#include "pages/edit/Container_Grafik.h"

#include "app/Container_Bearb.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "view/Container_Zeich.h"
#include "view/GrafikWkz.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// The cell editor of a help-line list: every commit is reported, changed or
// not, and the editor's focus counts as a field's focus for the drawing view.
class HilfLinDelegate : public QStyledItemDelegate {
public:
    HilfLinDelegate(QObject* parent, std::function<void(int)> fertig)
        : QStyledItemDelegate(parent), mFertig(std::move(fertig))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* ed = QStyledItemDelegate::createEditor(parent, option, index);
        if (ed)
            ed->installEventFilter(const_cast<HilfLinDelegate*>(this));
        return ed;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        ModDiverses::KeyFokus = false;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        if (mFertig)
            mFertig(index.row());
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (e->type() == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
        return QStyledItemDelegate::eventFilter(obj, e);
    }

private:
    std::function<void(int)> mFertig;
};

QTableWidget* NeueListe(QWidget* seite, int k, const QRect& lage, const QString& kopf)
{
    auto* l = new QTableWidget(0, 1, seite);
    l->setObjectName(QStringLiteral("ListHilfLin_%1").arg(k));
    l->setGeometry(lage);
    l->setHorizontalHeaderLabels({kopf});
    l->verticalHeader()->hide();
    l->verticalHeader()->setDefaultSectionSize(22);
    l->verticalHeader()->setMinimumSectionSize(22);
    l->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    l->horizontalHeader()->setSectionsClickable(false);
    l->horizontalHeader()->setFixedHeight(lage.height() - 2 - 5 * 22);
    // The header never sorts and is painted light grey.
    l->horizontalHeader()->setSortIndicatorShown(false);
    l->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(224, 224, 224); border: 0px; }"));
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No row stays selected.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setSortingEnabled(false);
    l->setFrameShape(QFrame::Box);
    l->setRowCount(5);
    for (int r = 0; r < 5; ++r) {
        auto* it = new QTableWidgetItem(QString());
        it->setTextAlignment(Qt::AlignCenter);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        l->setItem(r, 0, it);
    }
    return l;
}

}

Container_Grafik::Container_Grafik(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);

    // The frames first, so that the controls lie above them; all positions
    // are the page's.
    GrpGrafik = new QGroupBox(QStringLiteral("Lin/Verb"), this);
    GrpGrafik->setGeometry(0, 25, 125, 230);
    GrpHilfsLinie = new QGroupBox(QStringLiteral("Hilfslin"), this);
    GrpHilfsLinie->setGeometry(0, 255, 125, 190);

    const std::array<const char*, 6> caps = {"Zeichne Linie", "Verbinde Linien", "Schiebe Punkt",
                                             "Schiebe Pfad",  "Lösche Punkt",    "Lösche Pfad"};
    for (int i = 0; i < 6; ++i) {
        auto* lab = new QLabel(QString::fromUtf8(caps[size_t(i)]), this);
        lab->setGeometry(60, 43 + 35 * i, 60, 30);
        lab->setWordWrap(true);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette lp = lab->palette();
        lp.setColor(QPalette::WindowText, Qt::black);
        lab->setPalette(lp);
        LabCap[size_t(i)] = lab;
    }
    for (int i = 0; i < 8; ++i) {
        auto* c = new Canvas(this);
        c->setObjectName(QStringLiteral("CIcoGrafik_%1").arg(i));
        if (i < 6)
            c->setGeometry(15, 42 + 35 * i, 32, 28);
        else
            c->setGeometry(i == 6 ? 15 : 75, 271, 32, 28);
        CIcoGrafik[size_t(i)] = c;
        IcoGrafik[size_t(i)] = std::make_unique<ModClass::ClassStdIcon>(c, this, Icons[size_t(i)].Bild, -1);
        ModClass::IconVerdrahten(*IcoGrafik[size_t(i)], [this, i] { CIcoGrafik_MouseUp(i); });
        if (Icons[size_t(i)].Hilfe >= 0)
            ModDiverses::HilfeCodeSetzen(c, Icons[size_t(i)].Hilfe);
    }
    ListHilfLin[0] = NeueListe(this, 0, QRect(5, 306, 55, 133), QStringLiteral("Hor. Y"));
    ListHilfLin[1] = NeueListe(this, 1, QRect(65, 306, 55, 133), QStringLiteral("Vert. X"));
    for (int k = 0; k < 2; ++k) {
        auto* l = ListHilfLin[size_t(k)];
        l->setItemDelegate(new HilfLinDelegate(l, [this, k](int r) { ListHilfLin_CellAction(k, r); }));
        connect(l, &QTableWidget::cellPressed, this, [this, k](int r, int) { ListHilfLin_CellPressed(k, r); });
    }

    CButGruppeWahl = new Canvas(this);
    CButGruppeWahl->setGeometry(1, 0, 124, 20);
    ButGruppeWahl = std::make_unique<ModClass::ClassStdButton>(CButGruppeWahl, this);
    ButGruppeWahl->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButGruppeWahl, [this] { CButGruppeWahl_MouseUp(); });

    // What the page serves.
    Hooks.Pfad.IndexButGrafik = [this](int32_t v) { setIndexButGrafik(v); };
    Hooks.Pfad.GrafikButGruppeWahlCap = [this](const QString& name) { ButGruppeWahl->setCaption(name); };
    Hooks.Pfad.GrafikSprache = [this] { SpracheEinstellen(); };
    ModClass::PrjSeiten.ProjektAnzeigen.Hinzufuegen(this, [this](const ModClass::PrjAnzeige&) { DatenAnzeigen(); });
    GrafikWkz::Seite.HilfLinAnzeigen = [this] { DatenAnzeigen(); };
    if (auto* zeich = ModContCls::ContZeich)
        GrafikWkz::Einsetzen(*zeich);
}

Container_Grafik::~Container_Grafik()
{
    if (ModContCls::ContGrafik == this)
        ModContCls::ContGrafik = nullptr;
    Hooks.Pfad.IndexButGrafik = {};
    Hooks.Pfad.GrafikButGruppeWahlCap = {};
    Hooks.Pfad.GrafikSprache = {};
    ModClass::PrjSeiten.ProjektAnzeigen.Entfernen(this);
    GrafikWkz::Seite = {};
    if (auto* zeich = ModContCls::ContZeich)
        GrafikWkz::Entfernen(*zeich);
    for (auto* l : ListHilfLin)
        disconnect(l, nullptr, this, nullptr);
}

void Container_Grafik::Event_Opening()
{
    ModContCls::InitContainer(this);
}

void Container_Grafik::setIndexButGrafik(int32_t v)
{
    for (int32_t i = 0; i < 8; ++i)
        IcoGrafik[size_t(i)]->setMark(i == v ? 1 : 0);
    mIdxGrafik = v;
}

void Container_Grafik::CIcoGrafik_MouseUp(int32_t i)
{
    if (i < 0 || i > 7)
        return;
    // A click on the marked icon switches its tool off; while the tool is
    // not active (the edit sub-menu put the mode to 0) it chooses it again.
    if (i == mIdxGrafik && ModDiverses::ZeichFkt == Icons[size_t(i)].Modus)
        i = -1;
    setIndexButGrafik(i);
    ModDiverses::ZeichFkt = i < 0 ? 0 : Icons[size_t(i)].Modus;
    ModZeich::Anzeigen();
    if (QWidget* z = ModDiverses::Zeich)
        z->setFocus(Qt::OtherFocusReason);
}

void Container_Grafik::SpracheEinstellen()
{
    GrpGrafik->setTitle(Sprache(QStringLiteral("Grafik"), QStringLiteral("Graphic")));
    GrpHilfsLinie->setTitle(Sprache(QStringLiteral("Hilfslinien"), QStringLiteral("Guidelines")));
    LabCap[0]->setText(Sprache(QStringLiteral("Zeichne Linie"), QStringLiteral("Drawing Line")));
    LabCap[1]->setText(Sprache(QStringLiteral("Verbinde Linien"), QStringLiteral("Connect Lines")));
    LabCap[2]->setText(Sprache(QStringLiteral("Schiebe Punkt"), QStringLiteral("Move point")));
    LabCap[3]->setText(Sprache(QStringLiteral("Schiebe Pfad"), QStringLiteral("Move   path")));
    LabCap[4]->setText(Sprache(QStringLiteral("Lösche Punkt"), QStringLiteral("Delete point")));
    LabCap[5]->setText(Sprache(QStringLiteral("Lösche Pfad"), QStringLiteral("Delete   path")));
}

void Container_Grafik::DatenAnzeigen()
{
    const auto& prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (size_t k = 0; k < 2; ++k)
        for (int j = 0; j < 5; ++j) {
            const int32_t v = prj->HilfLin[k][size_t(j)];
            if (auto* it = ListHilfLin[k]->item(j, 0))
                it->setText(v < 0 ? QString() : ModEingabe::Fmt2Genau(v));
        }
}

void Container_Grafik::ListHilfLin_CellPressed(int32_t k, int32_t r)
{
    if (k < 0 || k > 1 || r < 0 || r > 4)
        return;
    if (auto* it = ListHilfLin[size_t(k)]->item(r, 0))
        ListHilfLin[size_t(k)]->editItem(it);
}

void Container_Grafik::ListHilfLin_CellAction(int32_t k, int32_t r)
{
    auto prj = ModContCls::CPrj;
    if (!prj || k < 0 || k > 1 || r < 0 || r > 4)
        return;
    auto* it = ListHilfLin[size_t(k)]->item(r, 0);
    if (!it)
        return;
    QString t = it->text();
    int32_t v = -1;
    if (!t.trimmed().isEmpty()) {
        // Text without a number, or beyond 32 bits, keeps the line where it is.
        const int32_t alt = prj->HilfLin[size_t(k)][size_t(r)];
        const auto z = ModEingabe::TextZahl(std::max(alt, 0), t, 1);
        v = z.value_or(alt);
        if (z)
            ModMathe::Bereich(v, 0, k == 0 ? prj->GroesseY() : prj->GroesseX());
    }
    // A cell left without a change stores and marks nothing.
    const bool geaendert = prj->HilfLin[size_t(k)][size_t(r)] != v;
    prj->HilfLin[size_t(k)][size_t(r)] = v;
    DatenAnzeigen();
    if (!geaendert)
        return;
    ModDiverses::PrjGeandert = true;
    ModZeich::Anzeigen();
}

void Container_Grafik::CButGruppeWahl_MouseUp()
{
    if (auto* bearb = ModContCls::ContBearb)
        bearb->GruppeWahl();
}

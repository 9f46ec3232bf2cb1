// The tool table page: controls, tool list, tabs and captions.
#include "pages/tools/Container_Werkz.h"
#include "core/BenutzerAenderung.h"
#include "pages/tools/Container_WkzDaten.h"
#include "pages/tools/WkzListen.h"
#include "pages/tools/Container_WkzMagazin.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/MenuKnoepfe.h"
#include "app/ModBilder.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/LinkSeiten.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// Paints a cell's background through the page before (or instead of) the
// list's own drawing of the cell.
class ZellMaler : public QStyledItemDelegate {
public:
    // Returns true when the cell is fully painted (the text is not drawn).
    using Fkt = std::function<bool(QPainter&, int row, int column, const QRect&)>;
    ZellMaler(QObject* parent, Fkt f) : QStyledItemDelegate(parent), mF(std::move(f)) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        const bool fertig = mF(*p, index.row(), index.column(), option.rect);
        p->restore();
        if (!fertig)
            QStyledItemDelegate::paint(p, option, index);
    }

private:
    Fkt mF;
};

QTableWidget* Liste(QWidget* seite, int spalten, QRect lage)
{
    auto* l = new QTableWidget(0, spalten, seite);
    l->setGeometry(lage);
    l->verticalHeader()->hide();
    l->verticalHeader()->setDefaultSectionSize(Container_Werkz::ZeilenHoehe);
    l->verticalHeader()->setMinimumSectionSize(Container_Werkz::ZeilenHoehe);
    l->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->horizontalHeader()->setMinimumSectionSize(10);
    l->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->horizontalHeader()->setSectionsClickable(false);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    l->setSortingEnabled(false);
    l->setWordWrap(false);
    return l;
}

void Spalten(QTableWidget* l, std::initializer_list<int> breiten)
{
    int i = 0;
    for (int b : breiten)
        l->setColumnWidth(i++, b);
}

using WkzListen::Zelle;

Canvas* Knopf(QWidget* seite, QRect lage)
{
    auto* c = new Canvas(seite);
    c->setGeometry(lage);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

}

Container_Werkz::Container_Werkz(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();

    auto& h = Hooks.Werkz;
    h.UebernehmenButEnable = [this](bool an) { ButUebernehmen->setEnabled(an); };
    h.UebernehmenLesen = [this] { return Uebernehmen; };
    h.UebernehmenSetzen = [this](int32_t v) { Uebernehmen = v; };
    h.WkzAuswahl = [this](int32_t n) { WkzAuswahl(n); };
    h.IndexButWkzMenu = [this](int32_t n) { setIndexButWkzMenu(n); };
    h.SpracheEinstellen = [this] { SpracheEinstellen(); };
    h.WkzSeiteOeffnen = [this](int32_t code, int32_t n) { WkzSeiteOeffnen(code, n); };
    h.WkzListeAnzeigen = [this] { WkzListeAnzeigen(); };
    h.ListWkzEnable = [this](bool an) { ListWkz->setEnabled(an); };
    ModClass::WkzSeiten.WkzAnzeigen.Hinzufuegen(
        this, [this](const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& w) { Anzeigen(a, w); });
    // The connection test enables the homing button.
    ModMaschine::Seite.ReferenzButEnable = [this](bool an) { ButReferenz->setEnabled(an); };

    // The tool data page: panel 0, at its own size.
    auto* daten = new Container_WkzDaten(PageWkz->widget(0));
    daten->move(0, 0);
    ModContCls::ContWkzDat = daten;
    // The magazine loading page: panel 1.
    auto* magazin = new Container_WkzMagazin(PageWkz->widget(1));
    magazin->move(0, 0);
    ModContCls::ContWkzMag = magazin;
    // Every check of the magazine rewrites the station column.
    ModClass::WwSeiten.Getestet.Hinzufuegen(this, [this] { StatusSpalteAnzeigen(); });
}

Container_Werkz::~Container_Werkz()
{
    if (ModContCls::ContWkz == this)
        ModContCls::ContWkz = nullptr;
    Hooks.Werkz = {};
    ModClass::WkzSeiten.WkzAnzeigen.Entfernen(this);
    ModClass::WwSeiten.Getestet.Entfernen(this);
    ModMaschine::Seite.ReferenzButEnable = nullptr;
}

void Container_Werkz::ControlsErstellen()
{
    // ---- lists ----
    ListFarbe = Liste(this, 3, QRect(5, 30, 86, 334));
    Spalten(ListFarbe, {31, 23, 30});
    ListFarbe->horizontalHeader()->hide();
    ListFarbe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shows no selection and takes no focus, but its presses reach the page.
    ListFarbe->setSelectionMode(QAbstractItemView::NoSelection);
    ListFarbe->setFocusPolicy(Qt::NoFocus);
    ListFarbe->setItemDelegate(new ZellMaler(ListFarbe, [this](QPainter& g, int row, int column, const QRect& r) {
        g.translate(r.topLeft());
        ListFarbe_PaintCell(g, row, column, r);
        return true;
    }));
    ListFarbe->viewport()->installEventFilter(this);

    ListMenu = Liste(this, 8, QRect(4, 5, 344, 22));
    Spalten(ListMenu, {31, 23, 30, 27, 80, 64, 45, 44});
    ListMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListMenu->setFocusPolicy(Qt::NoFocus);
    ListMenu->horizontalHeader()->setFixedHeight(20);
    ListMenu->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #E0E0E0; border: 0px; "
                       "border-right: 1px solid #A0A0A0; }"));
    ListMenu->setHorizontalHeaderLabels({QStringLiteral("Col"), QStringLiteral(" V"), QStringLiteral("Fix"),
                                         QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("WkzTyp"),
                                         QStringLiteral("Durch"), QStringLiteral("Stat")});
    // Pressing a heading never sorts.
    ListMenu->horizontalHeader()->setSortIndicatorShown(false);

    ListWkz = Liste(this, 5, QRect(88, 30, 275, 334));
    Spalten(ListWkz, {27, 80, 64, 45, 45});
    ListWkz->horizontalHeader()->hide();
    ListWkz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Column 4 is filled yellow while the magazine check flags the tool.
    ListWkz->setItemDelegate(new ZellMaler(ListWkz, [this](QPainter& g, int row, int column, const QRect& r) {
        if (row <= ModDiverses::LastWkz() && column == 4) {
            const QTableWidgetItem* it = ListWkz->item(row, 4);
            const bool markiert = it && it->data(Qt::UserRole).toInt() > 0;
            g.fillRect(r, markiert ? QColor(0xFF, 0xFF, 0x00) : ModDiverses::ColWhite);
        }
        return false;
    }));
    ListWkz->installEventFilter(this);
    ListWkz->viewport()->installEventFilter(this);
    connect(ListWkz, &QTableWidget::cellPressed, this, [this](int row, int) { ListWkz_CellPressed(row); });
    connect(ListWkz, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ListWkz_DoublePressed(); });

    TimerListWkz = new QTimer(this);
    TimerListWkz->setInterval(100);
    connect(TimerListWkz, &QTimer::timeout, this, [this] { TimerListWkz_Action(); });

    // ---- correction group ----
    GrpKor = new QGroupBox(QStringLiteral("WkzKor"), this);
    GrpKor->setGeometry(5, 370, 285, 90);
    Lab27 = new QLabel(QStringLiteral("mm"), GrpKor);
    Lab27->setGeometry(249 - 5, 380 - 370, 31, 20);
    Lab27->setFont(QFont(ModEingabe::FontNameCaption, ModEingabe::FontSizeCaption));
    TextWkzKor = new QLineEdit(GrpKor);
    TextWkzKor->setGeometry(184 - 5, 383 - 370, 55, 22);
    TextWkzKor->setReadOnly(true);
    TextWkzKor->setContextMenuPolicy(Qt::NoContextMenu);
    TextWkzKor->installEventFilter(this);

    CButWkzKorEingabe = Knopf(this, QRect(175, 408, 95, 20));
    CButWkzKorMachen = Knopf(this, QRect(175, 432, 95, 20));
    CButReferenz = Knopf(this, QRect(15, 408, 115, 20));
    CButWkzWechselPos = Knopf(this, QRect(15, 432, 115, 20));

    // ---- colour table: waits above the page's top edge ----
    CanvFarbTab = new Canvas(this);
    CanvFarbTab->setGeometry(35, -140, 335, 60);
    CanvFarbTab->setBackdrop(ModBilder::Farbtabelle());
    CanvFarbTab->setFocusPolicy(Qt::StrongFocus);
    CanvFarbTab->installEventFilter(this);
    CanvFarbTab->Paint = [this](QPainter& g) { CanvFarbTab_Paint(g); };
    CanvFarbTab->MouseDown = [](int, int) { return true; };
    CanvFarbTab->MouseUp = [this](int x, int y) { CanvFarbTab_MouseUp(x, y); };

    CButUebernehmen = Knopf(this, QRect(15, 465, 100, 40));

    // ---- tabs and inner pages ----
    PageWkz = new QStackedWidget(this);
    PageWkz->setGeometry(370, 30, 335, 505);
    PageWkz->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QWidget(PageWkz);
        PageWkz->addWidget(panel);
    }
    CButWkzMenu[0] = Knopf(this, QRect(375, 5, 78, 20));
    CButWkzMenu[1] = Knopf(this, QRect(460, 5, 78, 20));

    // ---- button painters ----
    for (size_t i = 0; i < 2; ++i) {
        ButWkzMenu[i] = std::make_unique<ModClass::ClassStdButton>(CButWkzMenu[i], this);
        ModClass::ButtonVerdrahten(*ButWkzMenu[i], [this, i] { CButWkzMenu_MouseUp(int(i)); });
    }
    ButUebernehmen = std::make_unique<ModClass::ClassStdButton>(CButUebernehmen, this);
    ButWkzKorEingabe = std::make_unique<ModClass::ClassStdButton>(CButWkzKorEingabe, this);
    ButWkzKorMachen = std::make_unique<ModClass::ClassStdButton>(CButWkzKorMachen, this);
    ButReferenz = std::make_unique<ModClass::ClassStdButton>(CButReferenz, this);
    ButWkzWechselPos = std::make_unique<ModClass::ClassStdButton>(CButWkzWechselPos, this);
    ModClass::ButtonVerdrahten(*ButUebernehmen, [this] { CButUebernehmen_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzKorEingabe, [this] { CButWkzKorEingabe_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzKorMachen, [this] { CButWkzKorMachen_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButReferenz, [this] { CButReferenz_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzWechselPos, [this] { CButWkzWechselPos_MouseUp(); });
    // Every press of a page button first takes the keyboard focus away, so an
    // open correction entry commits before the button acts.
    for (Canvas* c : {CButUebernehmen, CButWkzKorEingabe, CButWkzKorMachen, CButReferenz, CButWkzWechselPos,
                      CButWkzMenu[0], CButWkzMenu[1]})
        c->MouseDown = [](int, int) {
            FokusWeg();
            return true;
        };

    // The colour table lies above both lists and the group when shown.
    CanvFarbTab->raise();

    // Help drops on the correction field and its two buttons.
    for (QWidget* w : {static_cast<QWidget*>(TextWkzKor), static_cast<QWidget*>(CButWkzKorEingabe),
                       static_cast<QWidget*>(CButWkzKorMachen)})
        ModDiverses::HilfeCodeSetzen(w, 32);
}

void Container_Werkz::Event_Opening()
{
    if (auto* daten = ModContCls::ContWkzDat)
        daten->Event_Opening();
    if (auto* magazin = ModContCls::ContWkzMag)
        magazin->Event_Opening();
    // Tool list: one row per tool, the number written once.
    ListWkz->setRowCount(0);
    ListFarbe->setRowCount(0);
    const int last = ModDiverses::LastWkz();
    ListWkz->setRowCount(last + 1);
    ListFarbe->setRowCount(last + 1);
    for (int i = 0; i <= last; ++i) {
        Zelle(ListWkz, i, 0)->setText(QString::number(i));
        for (int c = 1; c < 5; ++c)
            Zelle(ListWkz, i, c);
    }
    for (int c = 0; c < 7; ++c)
        if (auto* it = ListMenu->horizontalHeaderItem(c))
            it->setTextAlignment(Qt::AlignCenter);
    ModContCls::InitContainer(this);
    TimerListWkz->stop();
    setIndexButWkzMenu(0);
}

// ---- tool list ----

void Container_Werkz::WkzListeAnzeigen()
{
    if (!ModContCls::CWkzWahl)
        ModContCls::CWkzWahl = ModContCls::ClsWkz[0];
    for (int32_t i = 0; i <= ModDiverses::LastWkz(); ++i)
        WkzListeZeile(i);
    ListFarbe->viewport()->update();
}

void Container_Werkz::WkzListeZeile(int32_t n)
{
    if (n < 0 || n > ModDiverses::LastWkz() || n >= ListWkz->rowCount())
        return;
    const auto w = ModContCls::ClsWkz[size_t(n)];
    if (!w)
        return;
    Zelle(ListWkz, n, 1)->setText(w->Name());
    Zelle(ListWkz, n, 2)->setText(ModEingabe::TxtWkzBezLang.value(w->WkzTyp()));
    Zelle(ListWkz, n, 3)->setText(w->WkzTyp() != 0 ? ModEingabe::Fmt2(int32_t(2 * int64_t(w->Radius))) : QString());
}

void Container_Werkz::WkzAuswahl(int32_t n)
{
    n = std::clamp(n, 0, ModDiverses::LastWkz());
    const auto w = ModContCls::ClsWkz[size_t(n)];
    if (!w)
        return;
    ModContCls::CWkzWahl = w;
    if (n < ListWkz->rowCount())
        ListWkz->selectRow(n);
    TimerListWkz->start();
    if (auto ww = ModContCls::CWW) {
        ww->MagazinTesten();
        StatusSpalteAnzeigen();
    }
    w->DatenAnzeigen();
}

void Container_Werkz::StatusSpalteAnzeigen()
{
    const auto ww = ModContCls::CWW;
    if (!ww)
        return;
    const int last = std::min(ModDiverses::LastWkz(), int(ww->StatText.size()) - 1);
    for (int i = 0; i <= last && i < ListWkz->rowCount(); ++i) {
        QTableWidgetItem* it = Zelle(ListWkz, i, 4);
        it->setText(ww->StatText[size_t(i)]);
        it->setData(Qt::UserRole, ww->StatTag[size_t(i)]);
    }
    ListWkz->viewport()->update();
}

void Container_Werkz::ListWkz_CellPressed(int row)
{
    if (mLaeuft)
        return;
    if (row >= 0 && row <= ModDiverses::LastWkz())
        WkzAuswahl(row);
}

void Container_Werkz::ListWkz_DoublePressed()
{
    if (mLaeuft)
        return;
    if (ButUebernehmen->Enabled())
        WkzUebernehmen();
}

void Container_Werkz::ListWkz_KeyDown(const QString& key)
{
    const auto w = ModContCls::CWkzWahl;
    if (mLaeuft || !w)
        return;
    if (key == ModDiverses::KeyStrDown) {
        if (w->WkzNr < ModDiverses::LastWkz())
            WkzAuswahl(w->WkzNr + 1);
    } else if (key == ModDiverses::KeyStrUp) {
        if (w->WkzNr > 0)
            WkzAuswahl(w->WkzNr - 1);
    } else if (key == ModDiverses::KeyStrCR) {
        ListWkz_DoublePressed();
    }
}

void Container_Werkz::TimerListWkz_Action()
{
    const int p = ListWkz->verticalScrollBar()->value();
    if (p != mLetztPos) {
        mLetztPos = p;
        ListFarbe->verticalScrollBar()->setValue(p);
    }
}

// ---- tabs ----

void Container_Werkz::setIndexButWkzMenu(int32_t n)
{
    for (int i = 0; i < 2; ++i)
        ButWkzMenu[size_t(i)]->setBackgroundColor(i == n ? QColor(0x40, 0xE0, 0xD0) : QColor(0xE0, 0xE0, 0xE0));
    if (n >= 0 && n < PageWkz->count())
        PageWkz->setCurrentIndex(n);
}

void Container_Werkz::CButWkzMenu_MouseUp(int i)
{
    setIndexButWkzMenu(i);
}

// ---- change flags, language ----

void Container_Werkz::Geaendert()
{
    ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
    if (auto w = ModContCls::CWkzWahl; w && w->Verwendet)
        ModDiverses::PrjGeandert = true;
}

void Container_Werkz::SpracheEinstellen()
{
    if (auto* daten = ModContCls::ContWkzDat)
        daten->SpracheEinstellen();
    if (auto* magazin = ModContCls::ContWkzMag)
        magazin->SpracheEinstellen();
    WkzListeAnzeigen();
    if (auto ww = ModContCls::CWW)
        ww->SpracheEinstellen();
    ButWkzMenu[0]->setCaption(Sprache(QStringLiteral("Daten"), QStringLiteral("Data")));
    ButWkzMenu[1]->setCaption(Sprache(QStringLiteral("Magazin"), QStringLiteral("Magazine")));
    auto kopf = [this](int c, const QString& de, const QString& en) {
        if (auto* it = ListMenu->horizontalHeaderItem(c))
            it->setText(Sprache(de, en));
    };
    kopf(0, QStringLiteral("Frb"), QStringLiteral("Col"));
    kopf(1, QStringLiteral("V"), QStringLiteral("U"));
    kopf(3, QStringLiteral("Nr"), QStringLiteral("No"));
    kopf(5, QStringLiteral("WkzTyp"), QStringLiteral("ToolTyp"));
    kopf(6, QStringLiteral("Durch"), QStringLiteral("Dia"));
    GrpKor->setTitle(Sprache(QStringLiteral("Werkzeug-Wechsel / Korrektur"), QStringLiteral("Tool change / Tool length")));
    ButReferenz->setCaption(Sprache(QStringLiteral("Referenz"), QStringLiteral("Homing")));
    ButWkzWechselPos->setCaption(Sprache(QStringLiteral("Wkz-Wechsel-Pos"), QStringLiteral("Tool change pos.")));
    ButWkzKorEingabe->setCaption(Sprache(QStringLiteral("Eingabe"), QStringLiteral("Edit")));
    ButWkzKorMachen->setCaption(Sprache(QStringLiteral("Automatisch"), QStringLiteral("Automaticly")));
    ButUebernehmen->setCaption(ModEingabe::TxtUebernehmen);
}

// ---- what the tool display shows on this page ----

void Container_Werkz::Anzeigen(const ModClass::WkzAnzeige& a, const ModClass::ClassWkz&)
{
    TextWkzKor->setText(a.TextWkzKor);
    CanvFarbTab->setEnabled(a.CanvFarbTabEna);
    if (a.CanvFarbTabNeu)
        CanvFarbTab->update();
    ButReferenz->setEnabled(a.ButReferenzEna);
    ButWkzKorMachen->setEnabled(a.ButWkzKorMachenEna);
    ButWkzWechselPos->setEnabled(a.ButWkzWechselPosEna);
    ListFarbe->viewport()->update();
}

// ---- events of the controls ----

bool Container_Werkz::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ListWkz) {
        switch (e->type()) {
        case QEvent::KeyPress:
            // The list handles the key as well (its own cursor movement).
            ListWkz_KeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
            return mLaeuft;
        case QEvent::FocusIn:
            // No control of the window keeps the focus through the list.
            QTimer::singleShot(0, ListWkz, [l = ListWkz] {
                if (l->hasFocus())
                    l->clearFocus();
            });
            return false;
        case QEvent::FocusOut:
            ModDiverses::KeyFokus = false;
            TimerListWkz->stop();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mLaeuft;
        default:
            return false;
        }
    }
    if (obj == ListWkz->viewport() && mLaeuft) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
            e->type() == QEvent::MouseButtonRelease)
            return true;
    }
    if (obj == ListFarbe->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            mFarbePressGenommen = !mLaeuft && ListFarbe_MouseDown(p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPoint p = m->position().toPoint();
            if (mFarbePressGenommen) {
                mFarbePressGenommen = false;
                ListFarbe_MouseUp(p.x(), p.y());
            }
            return true;
        }
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // The list has no scrolling of its own: the tool list leads it.
            return true;
        default:
            return false;
        }
    }
    if (obj == CanvFarbTab) {
        if (e->type() == QEvent::KeyPress) {
            CanvFarbTab_KeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
            return false;
        }
        if (e->type() == QEvent::FocusOut) {
            CanvFarbTab->setVisible(false);
            return false;
        }
    }
    if (obj == TextWkzKor) {
        switch (e->type()) {
        case QEvent::FocusIn:
            TextWkzKor_FocusReceived();
            return false;
        case QEvent::FocusOut:
            TextWkzKor_FocusLost();
            return false;
        case QEvent::KeyPress:
            return TextWkzKor_KeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
        default:
            return false;
        }
    }
    return QWidget::eventFilter(obj, e);
}

// The inputs/outputs page: controls, captions, the display of the input
// functions and output levels, the function and output menus and the step
// pulse button.
#include "pages/machine/Container_MaschEA.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassWkzWechsler.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

constexpr int32_t SeiteEA = 0;
// Rows of the input list whose function is shown (the first row of each
// group); their function cell carries the drop arrow.
constexpr std::array<int, 8> FktZeilen{0, 3, 6, 7, 8, 9, 10, 12};

bool FktZeile(int row)
{
    return std::find(FktZeilen.begin(), FktZeilen.end(), row) != FktZeilen.end();
}

// Highest value of the menu of an input row: reference switches and general
// inputs are either normal or inverted.
int32_t Hoechst(int32_t row)
{
    return row <= 2 || (row >= 12 && row <= 14) ? 1 : 2;
}

// The row beside which the menu of an input row opens: the first of its
// group, but the general inputs each their own.
int32_t MenuZeile(int32_t row)
{
    if (row <= 2)
        return 0;
    if (row <= 5)
        return 3;
    if (row == 11)
        return 10;
    return row;
}

bool MitMagazin()
{
    auto w = ModContCls::CWW;
    return w && w->Typ >= 1;
}

// The level pins of the input list and the drop arrows of its function cells.
class EingDelegate : public QStyledItemDelegate {
public:
    EingDelegate(const Container_MaschEA* seite, QObject* parent) : QStyledItemDelegate(parent), mSeite(seite) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        QImage bild(o.rect.size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter g(&bild);
            if (i.column() == 0 && i.row() <= 14) {
                const int w = o.rect.width() - 6, h = o.rect.height() - 6;
                const int32_t pegel = mSeite->Pegel(i.row());
                if (pegel > 1) {
                    g.setPen(QColor(128, 128, 128));
                    g.drawLine(3, 3, w, h);
                    g.drawLine(3, h, w, 3);
                } else {
                    g.setRenderHint(QPainter::Antialiasing);
                    g.setPen(Qt::NoPen);
                    g.setBrush(ModDiverses::PinFillCol[size_t(std::max(pegel, 0))]);
                    g.drawRoundedRect(QRectF(3, 3, w, h), 5, 5);
                }
            } else if (i.column() == 2 && FktZeile(i.row())) {
                ModZeich::ZeichneDropPfeil(g, -1);
            } else {
                return;
            }
        }
        p->drawImage(o.rect.topLeft(), bild);
    }

private:
    const Container_MaschEA* mSeite;
};

QTableWidget* Liste(QWidget* seite, QRect lage, int zeilen, const std::array<int, 2>& breiten, int spalten)
{
    auto* t = new QTableWidget(zeilen, spalten, seite);
    t->setGeometry(lage);
    t->verticalHeader()->hide();
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(Container_MaschEA::ZeilenHoehe);
    QHeaderView* kopf = t->horizontalHeader();
    kopf->setSectionsClickable(false);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setFixedHeight(20);
    kopf->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(224, 224, 224); }"));
    for (int c = 0; c + 1 < spalten; ++c)
        t->setColumnWidth(c, breiten[size_t(c)]);
    kopf->setStretchLastSection(true);
    t->setSortingEnabled(false);
    t->setShowGrid(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's menus do the choosing: no row is kept selected and the list
    // never holds the keyboard focus.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            auto* it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsEnabled);
            it->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            t->setItem(r, c, it);
        }
    return t;
}

}

Container_MaschEA::Container_MaschEA(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();

    MaschSeiten::UnterSeiten.MaschEAHand = [this](bool hand) {
        setGrpEna(!hand);
        mGrpEA[1]->setEnabled(hand);
        mListAusg->setEnabled(hand);
    };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [this](const ModClass::MaschAnzeige& a) {
        DatenAnzeigen();
        mButInvPls->setCaption(a.ButInvPlsCap);
    });
    Hooks.Maschine.MasEASprache = [this] { SpracheEinstellen(); };
    ModMaschine::Seite.EingZelle[SeiteEA] = [this](int32_t row) {
        if (row >= 0 && row < ZeilenEing)
            mListEing->viewport()->update(mListEing->visualItemRect(mListEing->item(row, 0)));
    };
}

Container_MaschEA::~Container_MaschEA()
{
    if (ModContCls::ContMasEA == this)
        ModContCls::ContMasEA = nullptr;
    MaschSeiten::UnterSeiten.MaschEAHand = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    Hooks.Maschine.MasEASprache = nullptr;
    ModMaschine::Seite.EingZelle[SeiteEA] = nullptr;
}

QGroupBox* Container_MaschEA::GrpEA(int64_t index) const
{
    return index == 0 || index == 1 ? mGrpEA[size_t(index)] : nullptr;
}

void Container_MaschEA::ControlsErstellen()
{
    mGrpEA[0] = new QGroupBox(QStringLiteral("Eing"), this);
    mGrpEA[0]->setGeometry(5, 5, 270, 380);
    // The lists are the page's own controls, laid over their group boxes:
    // the groups' enabling does not reach them.
    mListEing = Liste(this, QRect(10, 25, 260, 352), ZeilenEing, {45, 100}, 3);
    mListEing->setHorizontalHeaderLabels({QStringLiteral("Pegel"), QStringLiteral("Eingang"), QStringLiteral("Funktion")});
    mListEing->setItemDelegate(new EingDelegate(this, mListEing));
    mGrpEA[1] = new QGroupBox(QStringLiteral("Ausg"), this);
    mGrpEA[1]->setGeometry(285, 5, 170, 140);
    mListAusg = Liste(this, QRect(290, 25, 160, 110), ZeilenAusg, {45, 0}, 2);
    mListAusg->setHorizontalHeaderLabels({QStringLiteral("Pegel"), QStringLiteral("Ausgang")});
    mListEing->raise();
    mListAusg->raise();
    for (QTableWidget* t : {mListEing, mListAusg}) {
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
    }

    mCButInvPls = new Canvas(this);
    mCButInvPls->setGeometry(290, 157, 140, 20);
    mCButInvPls->setFocusPolicy(Qt::NoFocus);
    mButInvPls = std::make_unique<ModClass::ClassStdButton>(mCButInvPls, this);
    mButInvPls->setMenuStyle(1);
    mCButInvPls->MouseEnter = [this] { CButInvPls_MouseEnter(); };
    mCButInvPls->MouseExit = [this] { CButInvPls_MouseExit(); };
    mCButInvPls->MouseDown = [](int, int) { return true; };
    mCButInvPls->MouseUp = [this](int, int) { CButInvPls_MouseUp(); };
}

void Container_MaschEA::Event_Opening()
{
    ModContCls::InitContainer(this);
}

bool Container_MaschEA::RiegelOffen() const
{
    auto* m = ModContCls::ContMasch;
    return !m || m->RiegelEingabe();
}

// ---- captions and display ----

void Container_MaschEA::SpracheEinstellen()
{
    mGrpEA[0]->setTitle(Sprache(QStringLiteral("Eingänge"), QStringLiteral("Inputs")));
    mGrpEA[1]->setTitle(Sprache(QStringLiteral("Ausgänge"), QStringLiteral("Outputs")));
    const QString pegel = Sprache(QStringLiteral("Pegel"), QStringLiteral("Level"));
    mListEing->setHorizontalHeaderLabels(
        {pegel, ModEingabe::TxtEingang, Sprache(QStringLiteral("Funktion"), QStringLiteral("Function"))});
    static constexpr std::array<std::pair<const char*, const char*>, 12> namen{{
        {"Ref X", "Home X"},
        {"Ref Y", "Home Y"},
        {"Ref Z", "Home Z"},
        {"Brems X", "Brake X"},
        {"Brems Y", "Brake Y"},
        {"Brems Z", "Brake Z"},
        {"Werkz. Korr", "Tool Length"},
        {"Tür/Stop", "Door/Stop"},
        {"NotAus", "Emergency"},
        {"Strg. Alarm", "Drive Alarm"},
        {"Cycle-Start", "Cycle-Start"},
        {"Feed-Hold", "Feed-Hold"},
    }};
    for (size_t r = 0; r < namen.size(); ++r)
        mListEing->item(int(r), 1)->setText(
            Sprache(QString::fromUtf8(namen[r].first), QString::fromUtf8(namen[r].second)));
    mListAusg->setHorizontalHeaderLabels({pegel, ModEingabe::TxtAusgang});
    mListAusg->item(0, 1)->setText(Sprache(QStringLiteral("Kühlmittel"), QStringLiteral("Cooling")));
    // The pulse captions follow the language by themselves; the button shows
    // the new one with the machine.
    if (auto m = ModContCls::CMas)
        mButInvPls->setCaption(ModMaschine::TxtInvPls().value(m->InvPls));
    DatenAnzeigen();
}

int32_t* Container_MaschEA::Feld(int32_t row) const
{
    const auto m = ModContCls::CMas;
    if (!m)
        return nullptr;
    if (row >= 0 && row <= 2)
        return &m->FktRefSchalter;
    if (row >= 3 && row <= 5)
        return &m->FktBremsSchalter;
    switch (row) {
    case 6: return &m->FktWkzKorSchalter;
    case 7: return &m->FktTuerStopSchalter;
    case 8: return &m->FktNotStopSchalter;
    case 9: return &m->FktDrvAlarmSchalter;
    case 10:
    case 11: return &m->FktStartStopSchalter;
    case 12:
    case 13:
    case 14: return &m->FktInpSchalter;
    default: return nullptr;
    }
}

void Container_MaschEA::DatenAnzeigen()
{
    const QStringList fkt = ModMaschine::TxtSchalterFkt();
    for (int r : FktZeilen) {
        const int32_t* f = Feld(r);
        // A value outside the menu shows no text.
        mListEing->item(r, 2)->setText(f ? fkt.value(*f) : QString());
    }
    const bool mag = MitMagazin();
    // With a tool changer the general inputs and outputs serve it; they are
    // named as the changer's driver uses them.
    static constexpr std::array<std::pair<const char*, const char*>, 3> eingMag{
        {{"Mag.Deckel Ok", "Mag.lid Ok"}, {"Mag.Deckel offen", "Mag.lid open"}, {"Posit.im Mag.", "Posit.in mag."}}};
    for (int n = 1; n <= 3; ++n) {
        const auto& p = eingMag[size_t(n - 1)];
        mListEing->item(11 + n, 1)->setText(mag ? Sprache(QString::fromUtf8(p.first), QString::fromUtf8(p.second))
                                               : ModEingabe::TxtEingang + u' ' + QString::number(n));
    }
    for (int r = 0; r < 4; ++r)
        mListAusg->item(r, 0)->setText(ModEingabe::TxtEinAus.value(ModMaschine::M_Ausgaenge[size_t(r)]).toUpper());
    const QString ausg = ModEingabe::TxtAusgang + u' ';
    mListAusg->item(1, 1)->setText(mag ? Sprache(QStringLiteral("Magazin-Deckel"), QStringLiteral("Magazine lid"))
                                       : ausg + u'1');
    mListAusg->item(2, 1)->setText(ausg + u'2');
    mListAusg->item(3, 1)->setText(mag ? Sprache(QStringLiteral("WkzWechs-Klemm"), QStringLiteral("Tool change clamp"))
                                       : ausg + u'3');
}

void Container_MaschEA::setGrpEna(bool v)
{
    mGrpEna = v;
    mGrpEA[0]->setEnabled(v);
    mButInvPls->setEnabled(v);
}

int32_t Container_MaschEA::Pegel(int32_t row) const
{
    const auto m = ModContCls::CMas;
    const auto e = ModMaschine::CEing;
    if (!m || !e)
        return 0;
    const auto oder = [](int32_t fkt, int32_t pegel) { return fkt == 2 ? 2 : pegel; };
    if (row >= 0 && row <= 2)
        return e->Ref(row);
    if (row >= 3 && row <= 5)
        return oder(m->FktBremsSchalter, e->Brems(row - 3));
    switch (row) {
    case 6: return oder(m->FktWkzKorSchalter, e->WkzKor());
    case 7: return oder(m->FktTuerStopSchalter, e->TuerStop());
    case 8: return oder(m->FktNotStopSchalter, e->NotStop());
    case 9: return oder(m->FktDrvAlarmSchalter, e->DrvAlarm());
    case 10: return oder(m->FktStartStopSchalter, e->CycleStart());
    case 11: return oder(m->FktStartStopSchalter, e->FeedHold());
    case 12:
    case 13:
    case 14: return oder(m->FktInpSchalter, e->Input(row - 11));
    default: return 0;
    }
}

// ---- input functions ----

bool Container_MaschEA::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == mListEing || obj == mListAusg) {
        if (e->type() == QEvent::Enter && obj == mListEing)
            ListEing_MouseEnter();
        else if (e->type() == QEvent::Leave && obj == mListEing)
            ListEing_MouseExit();
        return QWidget::eventFilter(obj, e);
    }
    const bool eing = obj == mListEing->viewport();
    if (!eing && obj != mListAusg->viewport())
        return QWidget::eventFilter(obj, e);
    if (e->type() == QEvent::MouseButtonPress) {
        // The input list takes a press only while the lock is open; the
        // output list always.
        if (!eing)
            return true;
        mEingGenommen = RiegelOffen();
        return mEingGenommen;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (!eing) {
            ListAusg_MouseUp(p.x(), p.y());
            return true;
        }
        if (!mEingGenommen)
            return false;
        mEingGenommen = false;
        ListEing_MouseUp(p.x(), p.y());
        return true;
    }
    return QWidget::eventFilter(obj, e);
}

void Container_MaschEA::ListEing_MouseEnter()
{
    const bool offen = RiegelOffen();
    mListEing->setEnabled(offen);
}

void Container_MaschEA::ListEing_MouseExit()
{
    mListEing->setEnabled(true);
}

void Container_MaschEA::FktWahl(int32_t hoechst, int32_t& wert, int32_t row)
{
    const QStringList fkt = ModMaschine::TxtSchalterFkt();
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i <= hoechst; ++i)
        menu.Add(fkt.value(i), i, i == wert);
    menu.Pos = mListEing->mapToGlobal(QPoint(110, 45 + ZeilenHoehe * row));
    if (const auto* wahl = ModDiverses::PopupZeigen(menu); wahl && wahl->Tag)
        wert = *wahl->Tag;
}

void Container_MaschEA::Hochladen()
{
    auto d = ModMaschine::CDrv;
    if (!d)
        return;
    // Never inside another wait on the board: it follows once that ended.
    if (ModMaschine::BefehlGesperrt()) {
        QTimer::singleShot(50, this, [this] { Hochladen(); });
        return;
    }
    d->ConfigUpload(0);
}

void Container_MaschEA::ListEing_MouseUp(int x, int y)
{
    if (mListEing->columnAt(x) != 2 || !mGrpEA[0]->isEnabled())
        return;
    const auto m = ModContCls::CMas;
    if (!m)
        return;
    const int32_t row = mListEing->rowAt(y);
    if (int32_t* f = Feld(row))
        FktWahl(Hoechst(row), *f, MenuZeile(row));
    // Chosen or not, the board gets the functions again.
    Hochladen();
    m->DatenAnzeigen();
    if (auto e = ModMaschine::CEing)
        e->Refresh();
    if (row >= 0)
        mListEing->viewport()->update(mListEing->visualItemRect(mListEing->item(row, 2)));
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

// ---- outputs ----

void Container_MaschEA::ListAusg_MouseUp(int x, int y)
{
    Q_UNUSED(x);
    if (!mGrpEA[1]->isEnabled())
        return;
    const int32_t row = mListAusg->rowAt(y);
    if (row >= 0)
        AusgWahl(row);
}

void Container_MaschEA::AusgWahl(int32_t row)
{
    if (row < 0 || row >= ZeilenAusg)
        return;
    const size_t r = size_t(row);
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.Add(ModEingabe::TxtEinAus.value(i), i, i == ModMaschine::M_Ausgaenge[r]);
    menu.Pos = mListAusg->mapToGlobal(QPoint(42, 45 + ZeilenHoehe * row));
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return;
    const int32_t v = *wahl->Tag;
    mListAusg->item(row, 0)->setText(ModEingabe::TxtEinAus.value(v).toUpper());
    if (!ModMaschine::DrvOk)
        return;
    ModMaschine::M_Ausgaenge[r] = v;
    if (auto d = ModMaschine::CDrv) {
        if (row == 0)
            d->Kuehlung(v);
        else
            d->Ausgaenge(row, v);
    }
}

// ---- step pulse polarity ----

void Container_MaschEA::CButInvPls_MouseEnter()
{
    if (RiegelOffen())
        mButInvPls->setMouseOver(true);
    else
        mButInvPls->setEnabled(false);
}

void Container_MaschEA::CButInvPls_MouseExit()
{
    mButInvPls->setEnabled(mGrpEna);
    mButInvPls->setMouseOver(false);
}

void Container_MaschEA::CButInvPls_MouseUp()
{
    const auto m = ModContCls::CMas;
    if (!m || !RiegelOffen())
        return;
    const QStringList texte = ModMaschine::TxtInvPls();
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.Add(texte.value(i), i, i == m->InvPls);
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag)
        return;
    // The board learns it with the next configuration upload.
    m->InvPls = *wahl->Tag;
    m->DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
}

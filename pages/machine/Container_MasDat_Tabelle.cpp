// The machine data page's editing: the axis table's cell editor, its keys
// and menus, the deferred configuration upload, and the port menu.
#include "pages/machine/Container_MasDat.h"

#include "app/ModContCls.h"
#include "core/FeldDrop.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "pages/machine/Container_Maschine.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <limits>

namespace {

// Rows of the axis table edited in the cell editor, in the order of the Up
// and Down keys.
constexpr std::array<int, 7> EditZeilen{1, 2, 3, 4, 5, 7, 9};

bool EditZeile(int row)
{
    return std::find(EditZeilen.begin(), EditZeilen.end(), row) != EditZeilen.end();
}

// The menu cells (rotation direction, homing position) carry a drop arrow
// at their right edge.
class PfeilDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        if ((i.row() != 11 && i.row() != 12) || i.column() < 1 || i.column() > 3 || !ModContCls::CMas)
            return;
        QImage bild(o.rect.size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter g(&bild);
            ModZeich::ZeichneDropPfeil(g, -1);
        }
        p->drawImage(o.rect.topLeft(), bild);
    }
};

}

void Container_MasDat::TabelleEinrichten()
{
    mListDat->setItemDelegate(new PfeilDelegate(mListDat));
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 1; c < 4; ++c)
            mListDat->item(r, c)->setFlags(Qt::ItemIsEnabled);
    connect(mListDat, &QTableWidget::cellPressed, this, [this](int r, int c) { ListDat_CellPressed(r, c); });
    mListDat->installEventFilter(this);

    mEditor = new QLineEdit(mListDat->viewport());
    mEditor->setFrame(false);
    mEditor->setAlignment(Qt::AlignCenter);
    mEditor->setContextMenuPolicy(Qt::PreventContextMenu);
    mEditor->hide();
    mEditor->installEventFilter(this);
    ModEingabe::FeldSperren(mEditor, [this] { return RiegelOffen(); });

    mUploadTimer = new QTimer(this);
    mUploadTimer->setSingleShot(true);
    mUploadTimer->setInterval(UploadMs);
    connect(mUploadTimer, &QTimer::timeout, this, [this] { ConfUpload(); });

    Canvas* c = mCButComWahl;
    c->MouseEnter = [this] { CButComWahl_MouseEnter(); };
    c->MouseExit = [this] { CButComWahl_MouseExit(); };
    c->MouseDown = [](int, int) { return true; };
    c->MouseUp = [this](int, int) { CButComWahl_MouseUp(); };
}

bool Container_MasDat::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == mEditor) {
        switch (e->type()) {
        case QEvent::FocusIn:
            ListDat_CellFocusReceived();
            break;
        case QEvent::FocusOut:
            ListDat_CellFocusLost();
            break;
        case QEvent::KeyPress:
            // The editor still takes every key.
            ListDat_CellKeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
            break;
        default:
            break;
        }
    } else if (obj == mListDat) {
        if (e->type() == QEvent::Enter)
            ListDat_MouseEnter();
        else if (e->type() == QEvent::Leave)
            ListDat_MouseExit();
    }
    return QWidget::eventFilter(obj, e);
}

bool Container_MasDat::RiegelOffen() const
{
    auto* m = ModContCls::ContMasch;
    return !m || m->RiegelEingabe();
}

// ---- the deferred upload ----

void Container_MasDat::setMasDatFokus(bool v)
{
    mMasDatFokus = v;
    // One upload after a burst of edits: every new edit puts it off.
    if (mUploadSofort)
        return;
    if (v)
        mUploadTimer->stop();
    else
        mUploadTimer->start(UploadMs);
}

void Container_MasDat::ConfUpload()
{
    auto d = ModMaschine::CDrv;
    if (!d) {
        mUploadSofort = false;
        return;
    }
    // An upload would take the board's replies away from a running wait (a
    // move, a connection test or another upload): it runs after it.
    if (ModMaschine::BefehlGesperrt()) {
        mUploadTimer->start(CellFocusMs);
        return;
    }
    mUploadSofort = false;
    d->ConfigUpload(-1);
}

// ---- cells ----

void Container_MasDat::ListDat_CellPressed(int row, int column)
{
    // An open editor commits first, to the cell it belongs to.
    if (mEditor->hasFocus())
        mEditor->clearFocus();
    if (!RiegelOffen())
        return;
    if (column < 1 || column > 3 || !ModContCls::CMas)
        return;
    ListAchse = column - 1;
    ListRow = row;
    if (EditZeile(row))
        CellFocus();
    else if (row == 11 || row == 12)
        MenuWahl(row, ListAchse);
}

void Container_MasDat::CellFocus()
{
    const int row = ListRow;
    const int col = ListAchse + 1;
    if (!EditZeile(row) || col < 1 || col > 3)
        return;
    QTableWidgetItem* it = mListDat->item(row, col);
    mEditRow = row;
    mEditCol = col;
    mEditor->setGeometry(mListDat->visualItemRect(it));
    mEditor->setText(it->text());
    mEditor->show();
    mEditor->setFocus(Qt::OtherFocusReason);
    mEditor->selectAll();
}

void Container_MasDat::ListDat_CellFocusReceived()
{
    setMasDatFokus(true);
    TextOrig = mListDat->item(mEditRow, mEditCol)->text();
}

void Container_MasDat::ListDat_CellFocusLost()
{
    if (!mEditor->isVisible())
        return;
    mEditor->deselect();
    mListDat->item(mEditRow, mEditCol)->setText(mEditor->text());
    mEditor->hide();
    ListDat_CellAction(mEditRow, mEditCol);
    setMasDatFokus(false);
}

void Container_MasDat::ListDat_CellAction(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    const auto m = ModContCls::CMas;
    if (ListRow == 0 || !m)
        return;
    const size_t a = size_t(ListAchse);
    int32_t* wert = nullptr;
    const ModBereich::Bereich* bereich = nullptr;
    bool ganz = false;
    switch (ListRow) {
    case 1: wert = &m->VerfahrWegMax[a]; bereich = &ModBereich::VerfahrWeg; break;
    case 2: wert = &m->Steigung[a]; bereich = &ModBereich::Steigung; break;
    case 3: wert = &m->StepsUmdr[a]; bereich = &ModBereich::StepsUmdr; ganz = true; break;
    case 4: wert = &m->Beschleunig[a]; bereich = &ModBereich::Beschleunig; ganz = true; break;
    case 5: wert = &m->VorschStart[a]; bereich = &ModBereich::VorschStart; break;
    case 7: wert = &m->VorschEil[a]; bereich = &ModBereich::VorschEil; break;
    case 9: wert = &m->VorschRef[a]; bereich = &ModBereich::VorschRef; break;
    default: break;
    }
    QStringList verschoben;
    if (wert) {
        // Always absolute; a text without a number, or millimetres beyond
        // the 32-bit range, keeps the stored value. An axis without travel
        // (0 or less) is refused the same way: no machine has one. Other
        // values are brought into the axis' range.
        ModEingabe::FeldRegel regel = ModEingabe::BereichRegel(*bereich, ganz ? 0 : 1);
        regel.Absolut = true;
        if (ListRow == 1)
            regel.UnterGrenze = 1;
        QLineEdit leser(mListDat->item(ListRow, ListAchse + 1)->text());
        const int32_t neu = ModEingabe::FeldWert(*wert, &leser, regel).value_or(*wert);
        if (neu != *wert) {
            const ModClass::AchsArray weg = m->VerfahrWegMax, steig = m->Steigung, steps = m->StepsUmdr;
            *wert = neu;
            ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
            // The axis data are held within their limits, so the table shows
            // what is stored; a position a shorter travel moved is told.
            verschoben = m->AchsDatenTesten();
            // The measured tool lengths refer to the Z axis as it was: they
            // go when its travel or its step size really changed.
            if (a == 2 && (m->VerfahrWegMax[2] != weg[2] || m->Steigung[2] != steig[2] || m->StepsUmdr[2] != steps[2]))
                m->WkzKorUngueltig();
        }
    }
    m->DatenAnzeigen();
    if (!verschoben.isEmpty())
        ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Mit dem kürzeren Verfahrweg verschoben:"),
                                             QStringLiteral("Moved with the shorter travel:"))
                             + u'\r' + verschoben.join(u'\r'),
                         QString(), ModDiverses::MsgOK);
    // The board holds the longer travel until it gets the shorter one: it
    // goes as soon as the box is answered, as after an editor's close, while
    // the next cell may already be in work.
    if (!verschoben.isEmpty()) {
        mUploadSofort = true;
        mUploadTimer->start(0);
    }
}

void Container_MasDat::ListDat_CellKeyDown(const QString& key)
{
    const bool cr = key == ModDiverses::KeyStrCR;
    const bool hoch = key == ModDiverses::KeyStrUp;
    const bool runter = key == ModDiverses::KeyStrDown;
    if (key == ModDiverses::KeyStrESC) {
        // Nothing is stored: the commit of the closing editor is ignored.
        ListRow = 0;
        const int row = mEditRow, col = mEditCol;
        mEditor->clearFocus();
        mListDat->item(row, col)->setText(TextOrig);
        return;
    }
    if (!cr && !hoch && !runter)
        return;
    mEditor->clearFocus();
    if (cr) {
        ListAchse = (ListAchse + 1) % 3;
    } else {
        const auto it = std::find(EditZeilen.begin(), EditZeilen.end(), ListRow);
        if (it != EditZeilen.end()) {
            const int n = int(EditZeilen.size());
            const int i = int(it - EditZeilen.begin());
            ListRow = EditZeilen[size_t((i + (hoch ? n - 1 : 1)) % n)];
        }
    }
    QTimer::singleShot(CellFocusMs, this, [this] { CellFocus(); });
}

void Container_MasDat::MenuWahl(int row, int32_t achse)
{
    const auto m = ModContCls::CMas;
    const size_t a = size_t(achse);
    int32_t& wert = row == 11 ? m->DrehRichtung[a] : m->RefPosEcke[a];
    setMasDatFokus(true);
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < 2; ++i) {
        const QString text = row == 11 ? ModEingabe::TxtDrehRicht.value(i)
                                       : ModEingabe::Fmt2(i == 0 ? 0 : m->VerfahrWeg(achse));
        auto& e = menu.Add(text, i, i == wert);
        // The board homes Z at the top; a driver homing at the far end has
        // no homing at 0.
        if (row == 12 && achse == 2 && ((m->DrvNr == 1 && i == 1) || (m->DrvNr == 2 && i == 0)))
            e.Enabled = false;
    }
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (wahl && wahl->Tag && *wahl->Tag != wert) {
        wert = *wahl->Tag;
        m->DatenAnzeigen();
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    }
    setMasDatFokus(false);
}

// ---- pointer and lock ----

void Container_MasDat::ListDat_MouseEnter()
{
    const bool offen = RiegelOffen();
    mListDat->setEnabled(offen && mGrpEna);
}

void Container_MasDat::ListDat_MouseExit()
{
    mListDat->setEnabled(mGrpEna);
}

// ---- port menu ----

void Container_MasDat::CButComWahl_MouseEnter()
{
    if (RiegelOffen())
        mButComWahl->setMouseOver(true);
    else
        mButComWahl->setEnabled(false);
}

void Container_MasDat::CButComWahl_MouseExit()
{
    mButComWahl->setEnabled(mGrpEna);
    mButComWahl->setMouseOver(false);
}

void Container_MasDat::CButComWahl_MouseUp()
{
    const auto m = ModContCls::CMas;
    if (!m || !RiegelOffen())
        return;
    ModDiverses::AllesSpeichern(false);
    m->ComErmitteln();
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < m->ComListe.size(); ++i)
        menu.Add(m->ComListe[i], i, m->ComListe[i] == m->ComName);
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag || *wahl->Tag < 0 || *wahl->Tag >= m->ComListe.size())
        return;
    // The running link is dropped before the port changes.
    ModMaschine::SetDrvOk(false);
    m->ComName = m->ComListe[*wahl->Tag];
    if (ModMaschine::CDrv)
        ModMaschine::VerbindungTesten();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    m->DatenAnzeigen();
}

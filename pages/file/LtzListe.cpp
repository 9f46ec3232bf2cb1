#include "pages/file/LtzListe.h"

#include "core/HilfeDrop.h"
#include "core/ModDiverses.h"
#include "pages/file/ModDatei.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>

namespace ModDatei {

namespace {

// Files and text are taken; the help drag is not (the list has no help).
bool Annehmbar(const QMimeData* d)
{
    return d && !ModDiverses::IstHilfeDrag(d) && (d->hasUrls() || d->hasText());
}

}

LtzModell::LtzModell(QObject* parent) : QAbstractTableModel(parent)
{
    mKopf = {QStringLiteral("Pfad"), QStringLiteral("Name")};
}

int LtzModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mZeilen;
}

int LtzModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant LtzModell::data(const QModelIndex& index, int role) const
{
    // The list may have changed since the last refresh; a row that is gone
    // shows nothing until the next one.
    const auto& liste = ModDiverses::LtzDatei;
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= liste.size())
        return {};
    const auto& z = liste[size_t(index.row())];
    return index.column() == 0 ? z.Pfad : z.Name;
}

QVariant LtzModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return mKopf[size_t(section)];
}

void LtzModell::Neuladen()
{
    beginResetModel();
    mZeilen = int(ModDiverses::LtzDatei.size());
    endResetModel();
}

void LtzModell::KopfSetzen(int spalte, const QString& text)
{
    if (spalte < 0 || spalte > 1)
        return;
    mKopf[size_t(spalte)] = text;
    emit headerDataChanged(Qt::Horizontal, spalte, spalte);
}

LtzTabelle::LtzTabelle(QWidget* parent) : QTableView(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(20);
    QHeaderView* kopf = horizontalHeader();
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setSortIndicatorShown(false);
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setHighlightSections(false);
    kopf->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(224, 224, 224);"
                                       " border: 0px; border-right: 1px solid rgb(160, 160, 160);"
                                       " border-bottom: 1px solid rgb(160, 160, 160); padding-left: 3px; }"));
}

int LtzTabelle::SpaltenRaum() const
{
    // The vertical scroll bar is always there; the width does not depend on
    // whether the table has been laid out yet.
    return std::max(width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width(), 1);
}

void LtzTabelle::mousePressEvent(QMouseEvent* e)
{
    // The row pressed is the one the user saw under the pointer: the focus
    // rule's save may have put a row above it (the project kept beside its
    // file changed elsewhere), and the press then goes to that row where it
    // stands now.
    const auto& liste = ModDiverses::LtzDatei;
    const QPoint wo = e->position().toPoint();
    const int vorher = indexAt(wo).row();
    const ModDiverses::LtzZeile gesehen = vorher >= 0 && size_t(vorher) < liste.size() ? liste[size_t(vorher)]
                                                                                       : ModDiverses::LtzZeile{};
    mGedrueckt = {};
    if (FokusErhalten && !FokusErhalten()) {
        e->accept();
        return;
    }
    mGedrueckt = gesehen;
    const int32_t zeile = vorher >= 0 ? ModDiverses::LtzZeileSuchen(gesehen) : -1;
    if (zeile >= 0 && zeile != indexAt(wo).row()) {
        const QModelIndex i = model()->index(zeile, 0);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        e->accept();
        emit pressed(i);
        return;
    }
    QTableView::mousePressEvent(e);
}

void LtzTabelle::mouseMoveEvent(QMouseEvent* e)
{
    // The row pressed may have moved to the top: the row now under the held
    // button is another project, which a drag would select without opening.
    if (e->buttons() != Qt::NoButton) {
        e->accept();
        return;
    }
    QTableView::mouseMoveEvent(e);
}

void LtzTabelle::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first press opened its row and moved it to the top; the second
    // lands where that row stood.
    const int32_t zeile = mGedrueckt.Name.isEmpty() ? -1 : ModDiverses::LtzZeileSuchen(mGedrueckt);
    if (mGedrueckt.Name.isEmpty()) {
        QTableView::mouseDoubleClickEvent(e);
        return;
    }
    // The row pressed has left the list (its file was gone): the second
    // press lands on the row that took its place, which the user never
    // chose.
    if (zeile < 0) {
        e->accept();
        return;
    }
    e->accept();
    emit doubleClicked(model()->index(zeile, 0));
}

void LtzTabelle::dragEnterEvent(QDragEnterEvent* e)
{
    if (Annehmbar(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LtzTabelle::dragMoveEvent(QDragMoveEvent* e)
{
    if (Annehmbar(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LtzTabelle::dropEvent(QDropEvent* e)
{
    const QMimeData* d = e->mimeData();
    if (!Annehmbar(d)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (Drop)
        Drop(*d);
}

}

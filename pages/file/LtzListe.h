#pragma once
// The recent-projects list box of the file page: a two-column table (folder,
// name) over the rows of ModDiverses::LtzDatei, the list the whole program
// reads the current project from. The table shows the rows as they stood at
// its last refresh (`Neuladen`); the page refreshes it after every change.
#include "core/ModDiverses.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <array>
#include <functional>

class QMimeData;

namespace ModDatei {

class LtzModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LtzModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes the rows of the list as they stand now.
    void Neuladen();
    // The heading of column 0 or 1.
    void KopfSetzen(int spalte, const QString& text);

private:
    int mZeilen = 0;
    std::array<QString, 2> mKopf;
};

// The table control: rows 20 pixels high, grid lines, a vertical scroll bar
// always and no horizontal one, one row selected at most, no sorting and no
// moving of rows. It never keeps the keyboard focus: a press hands it to the
// page's focus rule first. Dropped files go to the page. A press that opens
// a project moves its row to the top: the selection is the program's, never
// dragged to the row that came under the held button, and a double click
// means the row its first press took, wherever that row now stands.
class LtzTabelle : public QTableView {
    Q_OBJECT
public:
    explicit LtzTabelle(QWidget* parent = nullptr);

    // The page's focus rule, run at every press before the row is taken;
    // false when the open project's change could not be saved: the press
    // then takes no row, and the project stays open.
    std::function<bool()> FokusErhalten;
    // Files dropped on the list.
    std::function<void(const QMimeData&)> Drop;

    // The width available to the two columns, in pixels.
    int SpaltenRaum() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The row the last press took, by its file (none: empty).
    ModDiverses::LtzZeile mGedrueckt;
};

}

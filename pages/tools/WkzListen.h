#pragma once
// A cell of a list of the tool pages: made, centred, when it is first asked for.
#include <QTableWidget>

namespace WkzListen {

inline QTableWidgetItem* Zelle(QTableWidget* l, int row, int column)
{
    QTableWidgetItem* it = l->item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        l->setItem(row, column, it);
    }
    return it;
}

}

#pragma once
// Text dragged from another program and dropped on a control, as the window
// system brings it: the drag enters at the point, moves there and is
// dropped, offering to copy or to move as a text editor does. Nothing is
// clicked before; a multi-line field takes it on its text area.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

namespace Eingabe {

// Whether the control took the drop.
inline bool TextFallenLassen(QWidget* ziel, QPoint p, const QString& text)
{
    if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(ziel))
        ziel = flaeche->viewport();
    QMimeData daten;
    daten.setText(text);
    const Qt::DropActions wege = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent hinein(p, wege, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted())
        return false;
    QDragMoveEvent ueber(p, wege, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ueber);
    QDropEvent drop(QPointF(p), wege, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &drop);
    return drop.isAccepted();
}

}

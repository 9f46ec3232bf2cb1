#pragma once
// A click on a control as the mouse gives it: press and release at a point.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

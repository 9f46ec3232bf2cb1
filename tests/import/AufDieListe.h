#pragma once
// A file dropped on the file page's recent list, as the mouse drops it from
// a file manager.
#include "pages/file/Container_Datei.h"
#include "pages/file/LtzListe.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace ImportTest {

inline void AufDieListe(Container_Datei& s, const QString& datei)
{
    QMimeData d;
    d.setUrls({QUrl::fromLocalFile(datei)});
    QDragEnterEvent eintritt(QPoint(20, 20), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &eintritt);
    ASSERT_TRUE(eintritt.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.ListLtzDatei->viewport(), &drop);
}

}

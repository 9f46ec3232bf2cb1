#pragma once
// A picture of the window with the error button's list of findings open as
// the user sees it, for a look by eye: written only when the environment
// names a folder (KAVEL_BILDER); the real pop-up, closed once drawn,
// choosing nothing.
#include "app/Kavel.h"
#include "common/BildPruefung.h"
#include "core/Canvas.h"
#include "core/PopupMenu.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace BildPruefung {

inline void FehlerListeBild(QWidget& fenster, const QString& datei)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    auto* k = Kavel::Instanz();
    if (ordner.isEmpty() || !k)
        return;
    fenster.show();
    QApplication::processEvents();
    const auto antwort = std::exchange(ModDiverses::PopupAntwort, nullptr);
    QImage bild;
    QTimer::singleShot(50, [&] {
        if (auto* liste = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            bild = FensterMitPopup(fenster, *liste);
            liste->close();
        }
    });
    QCursor::setPos(k->CButFehler->mapToGlobal(QPoint(10, -300)));
    k->CButFehler_MouseUp();
    ModDiverses::PopupAntwort = antwort;
    EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + u'/' + datei));
}

}

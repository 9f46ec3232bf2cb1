#pragma once
// The ways a press on the drives page's laser icon can end, other than the
// loss of the spindle's speed (which each suite brings about its own way).
#include "menus/MenuUmgebung.h"

#include "core/Canvas.h"
#include "pages/machine/Container_MaschFrsMot.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"

#include <QApplication>
#include <functional>
#include <vector>

namespace AntriebeTest {

struct LaserEnde {
    const char* ende;
    std::function<void()> tun;
};

inline std::vector<LaserEnde> LaserEnden(Container_MaschFrsMot& p, Container_Maschine& m)
{
    Canvas* c = p.CIcoLaser();
    return {
        {"release on the icon", [c] { MenuTest::Maus(c, QEvent::MouseButtonRelease); }},
        {"release over another control", [&p] { MenuTest::Maus(p.GrpTest(), QEvent::MouseButtonRelease); }},
        {"pointer leaves the icon", [c] {
             QEvent weg(QEvent::Leave);
             QCoreApplication::sendEvent(c, &weg);
         }},
        {"dragged off the icon", [c] { MenuTest::Maus(c, QEvent::MouseMove, QPoint(c->width() + 3, 5)); }},
        {"a popup takes the mouse", [] {
             QWidget popup(nullptr, Qt::Popup);
             popup.setGeometry(0, 0, 20, 20);
             popup.show();
         }},
        {"the window loses the focus", [&p] {
             QEvent weg(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(p.window(), &weg);
         }},
        {"the program is deactivated", [] {
             QApplicationStateChangeEvent weg(Qt::ApplicationInactive);
             QCoreApplication::sendEvent(qApp, &weg);
         }},
        {"test switched off", [&p] { p.setIndexButFrsMotAusg(0); }},
        {"the machine page puts the tabs back", [] { MaschSeiten::UnterSeiten.FrsMotTabZurueck(); }},
        {"drive settings editable", [&p] { p.setGrpAntriebEna(false); }},
        {"hand operation ends", [&m] { m.setIndexButFreigabe(0); }},
        {"another set-up page", [&m] { m.setIndexButMaschMenu(0); }},
    };
}

}

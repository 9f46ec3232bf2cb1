#pragma once
// The machine positions page inside the machine page of the started main
// window, with the current machine set up for the field rules and the page's
// tab on show.
#include "machine_page/MaschSeiteUmgebung.h"

#include "app/KavelSeiten.h"
#include "pages/machine/Container_MaschPosit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace PositTest {

// A key as the keyboard gives it to the focused control.
inline void Taste(QWidget* w, int key, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}
inline void Return(QWidget* w) { Taste(w, Qt::Key_Return, QStringLiteral("\r")); }
inline void Escape(QWidget* w) { Taste(w, Qt::Key_Escape, QStringLiteral("\x1b")); }

template <class Basis>
class PositBasis : public Basis {
protected:
    Container_MaschPosit& Posit() { return *ModContCls::ContMasPos; }
    ModClass::ClassMaschine& Masch() { return *ModContCls::CMas; }

    void SpracheSetzen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
    }

    void PositZeigen()
    {
        this->Seite().setIndexButMaschMenu(2);
        ASSERT_TRUE(Posit().isVisible());
    }

    void TearDown() override
    {
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        Basis::TearDown();
    }
};

}

#pragma once
// The milling page with its zero-point, tool-change and position panels on
// side pages 2, 1 and 3, shown in an active window (fields commit when they
// lose the keyboard focus); tool 3 is the run's tool.
#include "milling/FraesenUmgebung.h"

#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "pages/milling/Container_FrsNullp.h"
#include "pages/milling/Container_FrsPosit.h"
#include "pages/milling/Container_FrsWkz.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>

namespace PanelTest {

inline void Maus(QWidget* w, QEvent::Type typ, QPoint p = QPoint(5, 5))
{
    const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A press and a release, as the mouse gives them.
inline void Klick(QWidget* w)
{
    Maus(w, QEvent::MouseButtonPress);
    Maus(w, QEvent::MouseButtonRelease);
}

inline void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

// A multi-line label's lines.
inline QStringList Zeilen(const QLabel* l) { return l->text().split(u'\n'); }

}

class PanelFixture : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        wkzPanel = new Container_FrsWkz(*seite, seite->PageFrsMenu->widget(1));
        nullpPanel = new Container_FrsNullp(*seite, seite->PageFrsMenu->widget(2));
        posPanel = new Container_FrsPosit(*seite, seite->PageFrsMenu->widget(3));
        ModContCls::ContFrsWkz = wkzPanel;
        ModContCls::ContFrsNullp = nullpPanel;
        ModContCls::ContFrsPos = posPanel;
        wkzPanel->Event_Opening();
        nullpPanel->Event_Opening();
        posPanel->Event_Opening();
        seite->show();
        seite->activateWindow();
        QApplication::setActiveWindow(seite.get());

        w3 = Werkzeug(3);
        ModMaschine::CFrsWkz = w3;
        ModMaschine::OverrideVorschProz = 100;
        ModMaschine::OverrideDrehzProz = 100;
    }

    void TearDown() override
    {
        ModMaschine::M_Pos = {};
        ModMaschine::KorPos = 0;
        ModDiverses::KeyFokus = false;
        FraesenTest::TearDown();
    }

    Container_FrsWkz* wkzPanel = nullptr;
    Container_FrsNullp* nullpPanel = nullptr;
    Container_FrsPosit* posPanel = nullptr;
    std::shared_ptr<ModClass::ClassWkz> w3;
};

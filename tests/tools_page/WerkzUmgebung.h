#pragma once
// The main window started in a temporary program folder with the tool table
// page on show; tools 1 to 9 are cutters, message boxes and popups are
// answered by the test.
#include "menus/MenuUmgebung.h"

#include "pages/tools/Container_Werkz.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "app/KavelSeiten.h"

namespace WerkzTest {

using MenuTest::Klick;
using MenuTest::Maus;

class WerkzFixture : public MenuTest::MenuFixture {
protected:
    void SetUp() override
    {
        MenuTest::MenuFixture::SetUp();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (mJa ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    return b;
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
        MitProjektdatei();
        ASSERT_NE(ModContCls::ContWkz, nullptr);
        for (int i = 1; i < 10; ++i) {
            auto& w = *ModContCls::ClsWkz[size_t(i)];
            w.SetWkzTyp(1);
            w.Radius = 500 * i;
            w.Farbe = i;
        }
        ModContCls::ContMenu->setIndexButMenu(4);
        // Fields commit when they lose the keyboard focus: the window must
        // be the active one to hand it out.
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
    }

    void TearDown() override
    {
        ModContCls::CWkzWahl.reset();
        ModMaschine::M_Pos = {};
        MenuTest::MenuFixture::TearDown();
    }

    Container_Werkz& Seite() { return *ModContCls::ContWkz; }

    static void Taste(QWidget* w, int key, const QString& text = QString())
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &e);
    }

    // Press and release on the colour list at (x, y) of its viewport.
    void FarbListeKlick(int x, int y)
    {
        Klick(Seite().ListFarbe->viewport(), QPoint(x, y));
    }

    int32_t Gewaehlt() const { return ModContCls::CWkzWahl ? ModContCls::CWkzWahl->WkzNr : -1; }

    bool mJa = true;
};

}

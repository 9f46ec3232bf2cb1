#pragma once
// The main window started in a temporary program folder that holds the
// machines of slots 1 and 3, with the machine page on show; message boxes
// and popups are answered by the test.
#include "menus/MenuUmgebung.h"

#include "core/ClassStdIcon.h"
#include "core/KeyState.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassWkz.h"
#include "pages/machine/Container_MaschWahl.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>

namespace MaschSeiteTest {

using MenuTest::Klick;
using MenuTest::Maus;

// The text colour of a label.
inline QColor TextFarbe(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

class MaschFixture : public MenuTest::MenuFixture {
protected:
    void SetUp() override
    {
        MenuTest::MenuFixture::SetUp();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            mTitel << box.windowTitle();
            if (mBeiMeldung)
                mBeiMeldung(box);
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == (mJa ? QMessageBox::AcceptRole : QMessageBox::RejectRole)
                    || (mJa && box.buttonRole(b) == QMessageBox::YesRole)
                    || (!mJa && box.buttonRole(b) == QMessageBox::NoRole))
                    return b;
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
        ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
        MaschineSchreiben(0, QStringLiteral("Fräse"));
        MaschineSchreiben(2, QStringLiteral("Laser"));
        MitProjektdatei();
        ASSERT_NE(ModContCls::ContMasch, nullptr);
        ASSERT_NE(ModContCls::ContMasWahl, nullptr);
        // The settings of this folder had no slot names yet.
        ModDiverses::MaschName[2] = QStringLiteral("Laser");
        Wahl().DatenAnzeigen();
        ModContCls::ContMenu->setIndexButMenu(5);
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        mMeldungen.clear();
        mTitel.clear();
    }

    void TearDown() override
    {
        MenuTest::MenuFixture::TearDown();
        ModMaschine::CDrv.reset();
        ModMaschine::H_HandFreigabe = false;
        ModMaschine::M_Ausgaenge = {};
        ModMaschine::M_RefOk = {};
        ModMaschine::mRefOk = false;
        ModMaschine::M_Pos = {};
        ModMaschine::TxtHandSchrittw = QStringList(6);
        ModMaschine::AlarmText.clear();
        ModDiverses::MaschName = {};
        ModDiverses::KeyFokus = false;
        KeyState::AlleLoesen();
        MaschSeiten::UnterSeiten = {};
    }

    // A machine file for slot n (0..4) with its name; further values set by
    // `einrichten`.
    void MaschineSchreiben(int32_t n, const QString& name,
                           const std::function<void(ModClass::ClassMaschine&)>& einrichten = {})
    {
        // The machine as the program makes it: read, here from no file.
        ModClass::ClassMaschine m(n);
        m.DictAuslesen(ModDiverses::Dictionary());
        m.SetName(name);
        if (einrichten)
            einrichten(m);
        ModDiverses::Dictionary d;
        d.set(QStringLiteral("Kavel_Maschine"), QStringLiteral("---"));
        m.DictErstellen(d);
        d.set(QStringLiteral("END----"), QStringLiteral("---"));
        ASSERT_TRUE(ModDiverses::Dict_Speichern(d, Dat(QStringLiteral("Maschine_%1.dat").arg(n + 1))));
    }

    Container_Maschine& Seite() { return *ModContCls::ContMasch; }
    Container_MaschWahl& Wahl() { return *ModContCls::ContMasWahl; }

    // Opens the input lock as the user does, with the icon.
    void RiegelAuf()
    {
        if (!Seite().RiegelOffen())
            Klick(Seite().CIcoRiegel);
        ASSERT_TRUE(Seite().RiegelOffen());
    }

    static QStringList Captions(const std::array<std::unique_ptr<ModClass::ClassStdButton>, 5>& b)
    {
        QStringList l;
        for (const auto& x : b)
            l << (x ? x->Caption() : QStringLiteral("-"));
        return l;
    }

    bool mJa = true;
    QStringList mTitel;
    std::function<void(QMessageBox&)> mBeiMeldung;
};

}

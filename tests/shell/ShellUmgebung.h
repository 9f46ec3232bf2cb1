#pragma once
// A fresh temporary program folder for each test: the main window's start-up
// reads its folders, command line and screens from here, message boxes are
// answered at once and collected, and the auto-save runs on a hand clock.
#include "app/App.h"
#include "app/Kavel.h"
#include "app/ModContCls.h"
#include "common/DateiHilfe.h"
#include "app/ModFarben.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ModMaschine_Link.h"
#include "core/ModEingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ShellTest {

using TestHilfe::HandUhr;

using TestHilfe::DateiZeilen;

using TestHilfe::DateiSchreiben;

// A key as the keyboard gives it to the control that holds the focus.
inline void Taste(int key, const QString& text = QString())
{
    QWidget* ziel = QApplication::focusWidget();
    ASSERT_TRUE(ziel);
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

// Lets events run until `bedingung` holds or `ms` have passed.
template <typename F>
bool WarteBis(F bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void ModulZustandZuruecksetzen()
{
    using namespace ModDiverses;
    // The hooks first: they may hold a finished test's locals, and resetting
    // a change flag calls them.
    Anzeige = AnzeigeHooks{};
    PrjModell = PrjModellHooks{};
    ModContCls::ProtokollDat.clear();
    ModContCls::ProtokollStat.clear();
    ModContCls::Cfg = CfgStruct{};
    ModContCls::CMas.reset();
    ModContCls::CWkz.reset();
    ModContCls::ClsFont.clear();
    ModContCls::ClsWkz = {};
    ModContCls::CWW.reset();
    ModContCls::CAktPfad.reset();
    ModContCls::CPrj.reset();
    ModContCls::CAktGrp.reset();
    ModContCls::CAktText.reset();
    ModContCls::CDimZeich.reset();
    ModContCls::CZ.reset();
    ModContCls::CZB.reset();
    ModContCls::CZMR.reset();
    ModZeich::FarbTab.clear();
    TestHilfe::DateiZustandZuruecksetzen();
    PrjDateiName.clear();
    KavelOpen = false;
    KavelClose = false;
    LaufAktiv(false);
    ModMaschine::ParkZumEnde = false;
    MaschVorh = {};
    ModEingabe::Fehler.clear();
    Kavel::StartBeobachter = nullptr;
    App::Beenden = nullptr;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        ModulZustandZuruecksetzen();
        mWurzel = mTmp.path() + QStringLiteral("/cnc");
        mProg = mWurzel + QStringLiteral("/prog");
        ASSERT_TRUE(QDir().mkpath(mProg));
        Kavel::ProgrammOrdner = [this] { return mProg; };
        Kavel::Kommandozeile = [this] { return mKommando; };
        Kavel::Bildschirme = [this] { return mSchirme; };
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }

    void TearDown() override
    {
        mFenster.reset();
        ModDiverses::MsgAntwort = nullptr;
        Kavel::ProgrammOrdner = nullptr;
        Kavel::Kommandozeile = nullptr;
        Kavel::Bildschirme = nullptr;
        ModulZustandZuruecksetzen();
    }

    // Creates the main window and runs its start-up.
    Kavel::Kavel& Starten()
    {
        mFenster = std::make_unique<Kavel::Kavel>();
        mFenster->Event_Opening();
        return *mFenster;
    }

    QString Dat(const QString& name) const { return mProg + QStringLiteral("/Dat/") + name; }

    QTemporaryDir mTmp;
    QString mWurzel;
    QString mProg;
    QStringList mKommando{QStringLiteral("prog/Kavel")};
    std::vector<QRect> mSchirme{QRect(0, 0, 1920, 1080)};
    QStringList mMeldungen;
    std::unique_ptr<Kavel::Kavel> mFenster;
};

}

#pragma once
// The main window started in a temporary program folder with its file page;
// file and folder dialogs, message boxes and the import are answered or
// recorded by the test, nothing ever waits on a modal dialog.
#include "shell/ShellUmgebung.h"

#include "app/Container_Menu.h"
#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "core/CfgSeiten.h"
#include "core/ClassStdButton.h"
#include "core/DateiDialog.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/LtzListe.h"
#include "pages/file/ModDatei.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <deque>

namespace DateiTest {

using TestHilfe::DateiZeilen;

// Press and release at p, as the mouse gives them.
inline void Klick(QWidget* w, QPoint p = QPoint(5, 5))
{
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// One mouse event at p with these buttons held.
inline void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButtons knoepfe)
{
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

using ShellTest::Taste;

inline void Tippen(const QString& text)
{
    for (QChar c : text)
        Taste(c.isDigit() ? Qt::Key_0 + c.digitValue() : c == u'.' ? Qt::Key_Period : Qt::Key_A, QString(c));
}

class DateiFixture : public ShellTest::ShellTest {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ShellTest::ShellTest::SetUp();
        ModDiverses::DateiDialogAntwort = [this](const ModDiverses::DateiDialog& d) {
            mDialoge.push_back(d);
            if (mAntworten.empty())
                return QStringList();
            QStringList a = mAntworten.front();
            mAntworten.pop_front();
            return a;
        };
        ModDatei::Import.DateiImportieren = [this](const QString& datei) { mImporte << datei; };
    }

    void TearDown() override
    {
        ShellTest::ShellTest::TearDown();
        Zuruecksetzen();
    }

    static void Zuruecksetzen()
    {
        Kavel::Seiten::Hooks = {};
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModDiverses::DateiDialogAntwort = nullptr;
        ModDatei::Import = {};
        ModDiverses::SekDatei = {};
        ModDiverses::BackupPath.clear();
        ModDiverses::KeyFokus = false;
        KeyState::AlleLoesen();
    }

    // Starts the window; the start-up leaves the file page shown.
    Container_Datei& Seite()
    {
        if (!mFenster)
            Starten();
        return *ModContCls::ContDatei;
    }

    QString PrjOrdner() const { return mWurzel + QStringLiteral("/PRJ/"); }

    // Writes a project file of the given width (micrometres) through the
    // project model; the current project stays.
    void PrjDateiSchreiben(const QString& datei, int32_t breite, const QString& beschreibung = QString())
    {
        const auto alt = ModContCls::CPrj;
        const auto altGrp = ModContCls::CAktGrp;
        const auto altPfad = ModContCls::CAktPfad;
        auto prj = std::make_shared<ModClass::ClassPrj>();
        prj->SetGroesseX(breite);
        prj->Beschreibung = beschreibung;
        ModContCls::CPrj = prj;
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei)) << datei.toStdString();
        ModContCls::CPrj = alt;
        ModContCls::CAktGrp = altGrp;
        ModContCls::CAktPfad = altPfad;
    }

    // The rows of the list as "folder|name".
    static QStringList Zeilen()
    {
        QStringList l;
        for (const auto& z : ModDiverses::LtzDatei)
            l << z.Pfad + u'|' + z.Name;
        return l;
    }

    // The row the list control shows selected (-1 none).
    static int GezeigteZeile(const Container_Datei& s)
    {
        const QModelIndexList l = s.ListLtzDatei->selectionModel()->selectedRows();
        return l.isEmpty() ? -1 : l.first().row();
    }

    // Gives the control the keyboard focus in the active window; false when
    // the platform gives none.
    bool Fokus(QWidget* w)
    {
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return QApplication::focusWidget() == w;
    }

    std::vector<ModDiverses::DateiDialog> mDialoge;
    std::deque<QStringList> mAntworten;
    QStringList mImporte;
};

}

#pragma once
// The main window started in a temporary program folder, with the help window
// its start-up makes; the painter's operations are recorded while a test
// listens.
#include "common/BildPruefung.h"
#include "menus/MenuUmgebung.h"

#include "pages/help/MsgHelp.h"
#include "view/ClassSkizze.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>

namespace HilfeTest {

// The painter's picture row of a sketch height (y counted upward from the
// bottom edge).
inline int Zeile(const QImage& bild, int y)
{
    return bild.height() - y;
}

using BildPruefung::Aehnlich;
using BildPruefung::Anzahl;

// Drops the help icon's drag on a control (a list takes it on its viewport).
inline void HilfeFallen(QWidget* w)
{
    std::unique_ptr<QMimeData> d(ModDiverses::HilfeDragDaten());
    if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w))
        w = bereich->viewport();
    QDragEnterEvent hinein(QPoint(2, 2), Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &hinein);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

class HilfeFixture : public MenuTest::MenuFixture {
protected:
    void SetUp() override
    {
        MenuTest::MenuFixture::SetUp();
        MenuStarten();
        ASSERT_TRUE(MsgHelp::Vorhanden());
        mHaupt = QRect(100, 60, 1000, 800);
        mFenster->setGeometry(mHaupt);
        Skizze().Aufzeichnung = [this](const QString& z) { mAufz << z; };
    }

    void TearDown() override
    {
        if (ModContCls::CSkizze)
            ModContCls::CSkizze->Aufzeichnung = nullptr;
        MenuTest::MenuFixture::TearDown();
    }

    static MsgHelp& Hilfe() { return MsgHelp::Instanz(); }
    static ModClass::ClassSkizze& Skizze() { return MsgHelp::Skizze(); }

    // Switches the language as the menu bar's choice does.
    void SpracheWaehlen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        mFenster->SpracheEinstellen();
    }

    // The recorded operations since the last call, and the list emptied.
    QStringList Aufzeichnung()
    {
        QStringList l = mAufz;
        mAufz.clear();
        return l;
    }

    // The help window's top-left corner when centred over the main window.
    QPoint Mitte(int breite, int hoehe) const
    {
        return QPoint(int(mHaupt.x() + mHaupt.width() * 0.5 - breite * 0.5),
                      int(mHaupt.y() + mHaupt.height() * 0.5 - hoehe * 0.5));
    }

    QRect mHaupt;
    QStringList mAufz;
};

}

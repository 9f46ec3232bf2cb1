#pragma once
// The help window on its own (no main window), with the painter's operations
// recorded and every faulty script item collected while a test runs.
#include "app/ModContCls.h"
#include "common/BildPruefung.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "pages/help/MsgHelp.h"
#include "view/ClassSkizze.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace SkizzenTest {

using namespace BildPruefung::Farbe;

using BildPruefung::Aehnlich;

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModDiverses::KeyStrCR = QStringLiteral("\r");
        SpracheWaehlen(0);
        Skizze().Aufzeichnung = [this](const QString& z) { Melden(z); };
    }

    void TearDown() override
    {
        Abschliessen();
        EXPECT_TRUE(mFehler.isEmpty()) << "faulty script items:\n" << mFehler.join(u'\n').toStdString();
        Skizze().Aufzeichnung = nullptr;
        Hilfe().hide();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        Hilfe().SpracheEinstellen();
    }

    static MsgHelp& Hilfe() { return MsgHelp::Instanz(); }
    static ModClass::ClassSkizze& Skizze() { return MsgHelp::Skizze(); }

    // As the language choice of the menu bar: tables first, then the window.
    static void SpracheWaehlen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Hilfe().SpracheEinstellen();
    }

    // Opens a help and returns what the painter was asked to do; a faulty
    // item of any script fails the test.
    QStringList Oeffnen(int32_t code)
    {
        mAufz.clear();
        Hilfe().Help(ModDiverses::enHlp(code));
        Abschliessen();
        return Aufzeichnung();
    }

    // The recorded operations since the last call, and the list emptied.
    QStringList Aufzeichnung()
    {
        Abschliessen();
        QStringList l = mAufz;
        mAufz.clear();
        return l;
    }

    // Only the scripts, without the "Zeichne:" in front.
    static QStringList Skripte(const QStringList& aufz)
    {
        QStringList r;
        for (const QString& z : aufz)
            if (z.startsWith(QStringLiteral("Zeichne:")))
                r << z.mid(8);
        return r;
    }

    // The picture the window shows (the painter's, after Anzeigen).
    static const QImage& Bild() { return Skizze().PicSkizze; }
    // Colour of a sketch point (x right, y up from the bottom-left corner).
    static QColor Punkt(int32_t x, int32_t y) { return Bild().pixelColor(x, Bild().height() - y); }
    // Pixels of a colour in a box of sketch coordinates (x, y bottom-left).
    static int Anzahl(int32_t x, int32_t y, int32_t w, int32_t h, const QColor& farbe, int toleranz = 8)
    {
        // Sketch rows y .. y + h - 1 are picture rows height - y - h + 1 .. height - y.
        return BildPruefung::Anzahl(Bild(), QRect(x, Bild().height() - y - h + 1, w, h), farbe, toleranz);
    }

private:
    void Melden(const QString& z)
    {
        Abschliessen();
        mAufz << z;
        mLetztes = z.startsWith(QStringLiteral("Zeichne:")) ? z.mid(8) : QString();
        mOffen = z.startsWith(QStringLiteral("Zeichne:"));
    }
    // The painter keeps the faulty item of its last script until the next
    // one starts, so it is read when the next operation comes in.
    void Abschliessen()
    {
        if (mOffen && !Skizze().FehlerItem.isEmpty())
            mFehler << mLetztes + QStringLiteral(" -> ") + Skizze().FehlerItem;
        mOffen = false;
    }

    QStringList mFehler; // "script -> faulty item"
    QStringList mAufz;
    QString mLetztes;
    bool mOffen = false;
};

}

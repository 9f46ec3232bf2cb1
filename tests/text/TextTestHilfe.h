#pragma once
// Shared set-up of the text tests: a fresh tool table, an empty font list
// (the fonts of other tests are put back afterwards), an empty project
// dictionary and cleared change flags; test fonts built from font-file lines
// and the six committed fonts loaded through the program's font loader.
#include "FontTestHilfe.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "model/ClassWkz.h"
#include "text/ClassFont.h"
#include "text/ClassText.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace ModDiverses {
inline void PrintTo(const structPosTyp& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << "," << p.Typ << ")";
}
inline void PrintTo(const PosStruct& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << ")";
}
}

namespace TextTest {

using Punkte = std::vector<ModDiverses::structPosTyp>;

// A font in the metrics the layout examples use (nominal height 1000,
// descender 250): "I" advance 300 with one vertical stroke from the baseline
// to the top, "J" the same stroke reaching down to the descender line, "L"
// advance 500 with two strokes and a one-point dot, " " advance 400 without
// strokes.
inline const char* TestFontZeilen =
    "SHo:1000\nULa:250\n"
    "C_73:300\nC_73_0:100,250;100,1000\n"
    "C_74:300\nC_74_0:100,0;100,1000\n"
    "C_76:500\nC_76_0:0,250;0,1000\nC_76_1:0,250;400,250\nC_76_2:450,600\n"
    "C_32:400\n";

class TextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mAlteFonts = ModContCls::ClsFont;
        mAlterHook = ModDiverses::FontAnhaengen;
        mAlterFontPfad = ModDiverses::AppFontPath;
        ModContCls::ClsFont.clear();
        ModClass::WkzTabelleErstellen();
        ModDiverses::FilePrj.clear();
        ModDiverses::PrjGeandert = false;
        ModContCls::CAktText.reset();
        ModContCls::CPrj.reset();
    }
    void TearDown() override
    {
        ModDiverses::PrjGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
        ModDiverses::FilePrj.clear();
        ModContCls::CAktText.reset();
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::ClsFont = mAlteFonts;
        ModDiverses::FontAnhaengen = mAlterHook;
        ModDiverses::AppFontPath = mAlterFontPfad;
    }

    // Appends a font built from font-file lines (without the marker line).
    static void FontAnhaengen(const QString& name, const QString& zeilen)
    {
        ModDiverses::Dictionary dict;
        ASSERT_TRUE(FontTest::DictAusText(QStringLiteral("Kavel_Font:") + name + QLatin1Char('\n') + zeilen, dict));
        ModText::FontAnhaengen(name, dict);
    }

    // The six committed fonts through the program's loader.
    static void SechsFontsLaden()
    {
        ModDiverses::AppFontPath = FontTest::FontOrdner();
        ModDiverses::FontAnhaengen = ModText::FontAnhaengen;
        for (const QString& name : FontTest::FontNamen)
            ModDiverses::FontLaden(name);
    }

    // A new text in the current font list, anchored at the baseline's start.
    static std::shared_ptr<ModText::ClassText> Text(const QString& txt)
    {
        auto t = std::make_shared<ModText::ClassText>();
        t->Txt = txt;
        t->HotSpot = {-1, -1};
        return t;
    }

    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }

private:
    std::vector<std::shared_ptr<ModText::ClassFont>> mAlteFonts;
    std::function<void(const QString&, const ModDiverses::Dictionary&)> mAlterHook;
    QString mAlterFontPfad;
};

}

#pragma once
// The main window of MenuFixture with the committed fonts in its program
// folder, as an installed program has them; the font list the window loads
// is given back after the test.
#include "menus/MenuUmgebung.h"

#include "text/ClassFont.h"
#include "text/FontTestHilfe.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

namespace MenuTest {

class MenuMitFonts : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        mAlteFonts = ModContCls::ClsFont;
        const QString ziel = mProg + QStringLiteral("/Font");
        ASSERT_TRUE(QDir().mkpath(ziel));
        const QDir quelle(FontTest::FontOrdner());
        for (const QString& n : quelle.entryList({QStringLiteral("*.kvf")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(quelle.filePath(n), ziel + QLatin1Char('/') + n));
    }
    void TearDown() override
    {
        MenuFixture::TearDown();
        ModContCls::ClsFont = mAlteFonts;
    }

private:
    std::vector<std::shared_ptr<ModText::ClassFont>> mAlteFonts;
};

}

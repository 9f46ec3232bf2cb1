// Opening another project: the edit view's first drawing of it shows the new
// project's material whole, not the window of the project before.
#include "file/DateiUmgebung.h"

#include "app/KavelSeiten.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

namespace DateiTest {

class Massstab : public DateiFixture {};

TEST_F(Massstab, TheFirstDrawingAfterAnOpenFitsTheNewProject)
{
    Container_Datei& s = Seite();
    const QString klein = PrjOrdner() + QStringLiteral("klein.Kavel");
    const QString gross = PrjOrdner() + QStringLiteral("gross.Kavel");
    PrjDateiSchreiben(klein, 50000);
    PrjDateiSchreiben(gross, 2000000);
    mAntworten.push_back({klein});
    s.CButPrjLaden_MouseUp();
    ASSERT_EQ(ModContCls::CPrj->GroesseX(), 50000);

    struct Fall {
        const char* wie;
        std::function<void()> oeffnen;
        int32_t breite;
    };
    const Fall faelle[] = {
        {"the open button, a larger project",
         [&] {
             mAntworten.push_back({gross});
             s.CButPrjLaden_MouseUp();
         },
         2000000},
        {"the row chosen in the recent list, a smaller project",
         [&] {
             ModDiverses::LtzDateiIdx = 1;
             ModDiverses::PrjLaden();
         },
         50000},
    };
    auto& z = *ModContCls::CZB;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // The open project drawn in the edit view, zoomed to its material.
        Kavel::Seiten::HauptMenu(1);
        Kavel::Seiten::HauptMenu(0);
        const QImage vorher = z.PicZeich;
        f.oeffnen();
        ASSERT_EQ(ModContCls::CPrj->GroesseX(), f.breite);
        const QImage erstes = z.PicZeich;
        const float massstab = z.mmProPix;
        EXPECT_FALSE(erstes == vorher) << "the open drew the edit view";
        // Drawn again fitted to the material: the same picture.
        ModZeich::ZoomVoll();
        ModZeich::Anzeigen();
        EXPECT_EQ(massstab, z.mmProPix);
        EXPECT_TRUE(erstes == z.PicZeich);
        EXPECT_LT(z.mm2PixX(f.breite), z.PicZeich.width());
    }
}

}

// The largest texts a project may hold, within the program's own limits: the
// most texts the reader takes are made and milled whole, and one text of the
// most characters in the outline font, whose strokes would take hundreds of
// megabytes, is refused before any stroke is made.
#include "readers/GrenzDateien.h"
#include "readers/LeserFixture.h"

#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/Rechenumfang.h"
#include "text/ClassText.h"

namespace {

using ModDiverses::enDateiStatus;

class TextUmfang : public LeserTest::LeserFixture {
protected:
    void SetUp() override
    {
        LeserFixture::SetUp();
        FontsLaden({"Standard", "Outline"});
    }
};

}

// The project of the most texts, each with its share of the most characters:
// some 100,000 strokes, every one milled, without a message.
TEST_F(TextUmfang, DieMeistenTexteWerdenGanzGefraest)
{
    const int zeichen = int(ModClass::PrjMaxTextZeichen / ModClass::PrjMaxTexte);
    ASSERT_EQ(PrjOeffnen(GrenzDateien::VieleTexte(ModClass::PrjMaxTexte, zeichen)), enDateiStatus::Geladen);
    FuzzZiele::FraesenMenuRechnen(Prj());
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join('|').toStdString();
    ASSERT_EQ(Prj().ClsText.size(), size_t(ModClass::PrjMaxTexte));
    size_t striche = 0, ohnePositionen = 0;
    for (const auto& t : Prj().ClsText) {
        striche += t->ClsPfad.size();
        int64_t n = 0;
        for (const auto& s : t->ClsPfad)
            n += FuzzZiele::Positionen(*s);
        ohnePositionen += n == 0 ? 1 : 0;
    }
    EXPECT_GT(striche, size_t(90000));
    EXPECT_EQ(ohnePositionen, 0u);
}

// One filled text of the most characters, 4 mm high in the outline font
// under a cutter of 0.1 mm radius: opening names it in one message and makes
// neither its strokes nor its fill; its layout stays to be drawn, and the
// milling menu says nothing more.
TEST_F(TextUmfang, EinTextDerMeistenZeichenWirdVorSeinenStrichenAbgelehnt)
{
    QByteArray txt;
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789&%$#@";
    while (txt.size() < ModClass::PrjMaxTextZeichen)
        txt += alphabet[txt.size() % (sizeof(alphabet) - 1)];
    GrenzDateien::PrjText p;
    p.Fraeser(1, 100, 2000, 0);
    p.Zeile("G_Anz:0");
    p.Zeile("T_Anz:0");
    p.Text(0, 1, txt, 1000, 1000, 4000, true, "Outline");
    p.Zeile("P_Anz:-1");
    ASSERT_EQ(PrjOeffnen(p.Ende()), enDateiStatus::Geladen);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Text \"%1\": Striche von ").arg(QString::fromLatin1(txt.left(20)))))
        << mMeldungen[0].toStdString();
    const auto& text = *Prj().ClsText[0];
    EXPECT_TRUE(text.ClsPfad.empty());
    EXPECT_GT(text.FrsPos.size(), size_t(ModClass::PrjMaxTextZeichen));
    FuzzZiele::FraesenMenuRechnen(Prj());
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(text.ClsPfad.empty());
}

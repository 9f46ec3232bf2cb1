// A reported change of the current path, its question and its carrying over
// to the paths of the same group with the same tool.
#include "common/WieReturn.h"
#include "pages/edit/Container_Daten.h"
#include "copy_data/KopierUmgebung.h"

#include "model/ClassPfad.h"

using namespace KopierTest;

namespace {

class Aendern : public KopierFixture {
protected:
    std::shared_ptr<ModClass::ClassPfad> Offen(int32_t grp, int32_t wkz, int32_t tiefe)
    {
        auto p = Pfad(grp, wkz, {{30000, 0}, {40000, 0}}, 0);
        p->mWkzTiefe = tiefe;
        return p;
    }
};

TEST_F(Aendern, ReportEnablesChangeButtonsOnlyForARealChange)
{
    S().Aendern(1, 2000, 2000);
    EXPECT_EQ(mDatenAendern, false);
    EXPECT_EQ(mKonturAendern, false);
    S().Aendern(1, 2000, 2500);
    EXPECT_EQ(mDatenAendern, true);
    EXPECT_EQ(mKonturAendern, true);
    EXPECT_EQ(S().AendernName(), u"Tiefe"_s);
}

TEST_F(Aendern, QuestionTexts)
{
    const QString cr = u"\r"_s;
    const QString frage = cr + cr + u"Datenänderung bei allen Pfaden mit gleichem Werkzeug vornehmen ?"_s;
    mQuelle->SetWkzNr(1);
    Wkz(1).VorgEckeInnen = 1;
    const struct {
        int32_t nr, alt, neu;
        QString text;
    } faelle[] = {
        {1, 2000, 2500, u"Daten Ändern : Tiefe\r Von 2.00 nach 2.50"_s},
        {1, -1, 2500, u"Daten Ändern : Tiefe\r Von 'Wie Wkz' nach 2.50"_s},
        {6, 100, 80, u"Daten Ändern : Vorschub\r Von 100% nach 80%"_s},
        {8, 0, -1, u"Daten Ändern : Fräsposition\r Von Auf nach Innen"_s},
        {10, -1, 0, u"Daten Ändern : Freifräsen\r Von Wkz. Ein nach Immer Aus"_s},
        {11, -1, 1, u"Daten Ändern : Nachbearbeit.\r Von 'Wie Wkz' nach Fert-Rückw"_s},
        {12, 0, -1, u"Daten Ändern : Beim Schlicht.\r Von Wie Abstechen nach 'Wie Wkz'"_s},
        {7, 0, 2, u"Daten Ändern : Tasche\r Von "_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        EXPECT_EQ(KopierDaten::AendernFrage({f.nr, f.alt, f.neu}, *mQuelle), f.text + frage);
    }
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    EXPECT_EQ(KopierDaten::AendernFrage({1, 2000, -1}, *mQuelle),
              u"Value change : Depht\r from 2.00 to 'Like tool'\r\rMake data change on all paths with the same tool ?"_s);
}

TEST_F(Aendern, YesCarriesTheDepthToSameToolSameValuePathsOfTheGroup)
{
    mQuelle->mWkzTiefe = 2500; // already changed by the path data page
    auto gleich = Offen(0, 1, 2000);
    auto vonWkz = Offen(0, 1, -1);
    auto andereWkz = Offen(0, 2, 2000);
    auto andereGrp = Offen(1, 1, 2000);
    auto spezial = Offen(0, 1, 2000);
    spezial->IstSpezFkt = 4;
    ModDiverses::PrjGeandert = false;

    S().Aendern(1, 2000, 2500);
    Antwort(u"Ja"_s);
    S().AendernAutom();

    ASSERT_EQ(mTexte.size(), 1);
    EXPECT_TRUE(mTexte[0].contains(u"Tiefe"_s));
    EXPECT_EQ(gleich->mWkzTiefe, 2500);
    EXPECT_EQ(vonWkz->mWkzTiefe, -1);
    EXPECT_EQ(andereWkz->mWkzTiefe, 2000);
    EXPECT_EQ(andereGrp->mWkzTiefe, 2000);
    EXPECT_EQ(spezial->mWkzTiefe, 2000);
    EXPECT_EQ(mQuelle->mWkzTiefe, 2500);
    EXPECT_EQ(ModContCls::CAktGrp, Prj().ClsGrp[0]);
    EXPECT_TRUE(ModDiverses::PrjGeandert) << "the project is marked changed afterwards";
}

TEST_F(Aendern, NoChangesNothingButStillMakesThePathsGroupCurrent)
{
    auto gleich = Offen(0, 1, 2000);
    ModContCls::CAktGrp = Prj().ClsGrp[1];
    ModDiverses::PrjGeandert = false;
    S().Aendern(1, 2000, 2500);
    Antwort(u"Nein"_s);
    S().AendernAutom();
    ASSERT_EQ(mTexte.size(), 1);
    EXPECT_EQ(gleich->mWkzTiefe, 2000);
    EXPECT_EQ(ModContCls::CAktGrp, Prj().ClsGrp[0]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    // The pending change stays: a second press asks again.
    S().AendernAutom();
    EXPECT_EQ(mTexte.size(), 2);
    EXPECT_EQ(mTexte[1], mTexte[0]);
}

// "Ja" writes the value over the other paths' own: Return at the question
// the path page's "Ändern" brings, a key pressed without reading, leaves
// them as they are; the path changed keeps its new value.
TEST_F(Aendern, ReturnAtTheChangeButtonsQuestionLeavesTheOtherPaths)
{
    mQuelle->mWkzTiefe = 2500; // changed by the path data page
    auto gleich = Offen(0, 1, 2000);
    Container_Daten daten;
    ModContCls::ContDaten = &daten;
    daten.Event_Opening();
    // What the path data page reported when its depth was changed.
    S().Aendern(1, 2000, 2500);
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    daten.ButAendern->setEnabled(true);
    MenuTest::Klick(daten.CButAendern);
    ModContCls::ContDaten = nullptr;
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].endsWith(QStringLiteral("gleichem Werkzeug vornehmen ? → Nein"))) << texte[0].toStdString();
    EXPECT_EQ(gleich->mWkzTiefe, 2000);
    EXPECT_EQ(mQuelle->mWkzTiefe, 2500);
}

TEST_F(Aendern, ToolChangeGoesToPathsOfTheOldToolOnly)
{
    mQuelle->SetWkzNr(2); // the tool table applied tool 2 in place of 1
    auto alt = Offen(0, 1, 2000);
    auto anders = Offen(0, 2, 2000);
    ModDiverses::PrjGeandert = false;
    S().Aendern(0, 1, 2);
    Antwort(u"Ja"_s);
    S().AendernAutom();
    EXPECT_EQ(alt->WkzNr(), 2);
    EXPECT_EQ(alt->CWkz, ModContCls::ClsWkz[2]);
    EXPECT_EQ(anders->WkzNr(), 2);
    EXPECT_EQ(alt->mWkzTiefe, 2000);
}

TEST_F(Aendern, CirclesKeepTheToolSide)
{
    mQuelle->WkzFrsPos = 1;
    auto kreis = Pfad(0, 1, {{50000, 50000}}, 2);
    auto offen = Offen(0, 1, 2000);
    ModDiverses::PrjGeandert = false;
    S().Aendern(8, 0, 1);
    Antwort(u"Ja"_s);
    S().AendernAutom();
    EXPECT_EQ(kreis->WkzFrsPos, 0);
    EXPECT_EQ(offen->WkzFrsPos, 1);
}

TEST_F(Aendern, CurrentPathInAGroupThatIsNotThereKeepsTheCurrentGroup)
{
    mQuelle->GrpNr = 7;
    ModDiverses::PrjGeandert = false;
    S().Aendern(1, 2000, 2500);
    Antwort(u"Nein"_s);
    S().AendernAutom();
    EXPECT_EQ(ModContCls::CAktGrp, Prj().ClsGrp[0]);
}

}

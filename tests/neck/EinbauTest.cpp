// The neck in the started program: the group page's guitar-neck choice
// converts the project, the project page shows the new size, and the milling
// page's computation fills the neck path's lists.
#include "menus/MenuUmgebung.h"
#include "neck/HalsUmgebung.h"

#include "app/KavelSeitenHooks.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "pages/edit/Container_Projekt.h"
#include "pages/milling/Container_Fraesen.h"

#include <QLineEdit>

using namespace MenuTest;

namespace {

class HalsEinbau : public MenuFixture {};

TEST_F(HalsEinbau, GroupChoiceConvertsAndTheRunComputesTheNeck)
{
    MitProjektdatei();
    auto prj = ModContCls::CPrj;
    ASSERT_TRUE(prj);
    auto w = ModContCls::ClsWkz[4];
    ASSERT_TRUE(w);
    HalsTest::ZweiProfile(*prj, 4);
    const auto& umwandeln = Kavel::Seiten::Hooks.Spezial.GitarrenhalsPrjUmwandeln;
    ASSERT_TRUE(umwandeln);
    ASSERT_TRUE(umwandeln()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(prj->HatSpezFkt, 3);
    ASSERT_TRUE(ModClass::CGH);
    EXPECT_TRUE(ModClass::CGH->Berechnet());
    EXPECT_EQ(ModClass::CGH->KonturBreite[0], 40000);
    EXPECT_EQ(ModContCls::ContProjekt->TextPrjGroesse[0]->text(), ModEingabe::Fmt2(prj->GroesseX()));

    ASSERT_TRUE(ModContCls::ContFraesen);
    ModContCls::ContFraesen->AlleFrsBahnenBerechnen();
    ASSERT_EQ(prj->ClsPfad.size(), 1u);
    EXPECT_FALSE(prj->ClsPfad[0]->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_FALSE(prj->ClsPfad[0]->ClsFrsBahnSchlicht->FrsDat.empty());
    EXPECT_GT(w->MaxPrjFrsTiefe, 0);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

}

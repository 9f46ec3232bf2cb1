// The key tables for both keypad types, row for row, and the shared objects.
#include "TeachInUmgebung.h"

using namespace TeachInTest;

namespace {

using Zeile = std::pair<int32_t, const char*>;

// Teach keys of the keyboard alone, in polling order.
const std::vector<Zeile> TeachTastatur = {
    {83, "M--0"}, {85, "M+-0"}, {89, "M-+0"}, {92, "M++0"}, {86, "M-00"}, {88, "M+00"}, {84, "M0-0"},
    {91, "M0+0"}, {175, "S+"},  {76, "EN"},   {69, "S+"},   {78, "S-"},   {36, "EN"},   {115, "HO"},
    {122, "V1"},  {120, "V2"},  {99, "V3"},   {118, "V4"},  {123, "M-00"}, {124, "M+00"}, {125, "M0-0"},
    {126, "M0+0"}, {121, "M00+"}, {116, "M00-"}, {27, "S-"},
};

// With the keypad: the main-block digits and the keypad's own level keys too.
const std::vector<Zeile> TeachKeypad = {
    {83, "M--0"}, {85, "M+-0"}, {89, "M-+0"}, {92, "M++0"}, {86, "M-00"}, {88, "M+00"}, {84, "M0-0"},
    {91, "M0+0"}, {18, "M--0"}, {20, "M+-0"}, {26, "M-+0"}, {25, "M++0"}, {21, "M-00"}, {22, "M+00"},
    {19, "M0-0"}, {28, "M0+0"}, {175, "S+"},  {76, "EN"},   {69, "S+"},   {78, "S-"},   {49, "V1"},
    {75, "V2"},   {67, "V3"},   {51, "V4"},   {36, "EN"},   {115, "HO"},  {122, "V1"},  {120, "V2"},
    {99, "V3"},   {118, "V4"},  {123, "M-00"}, {124, "M+00"}, {125, "M0-0"}, {126, "M0+0"}, {121, "M00+"},
    {116, "M00-"}, {27, "S-"},
};

struct FrsZeile {
    int32_t code;
    const char* name;
    const char* shift;
};
const std::vector<FrsZeile> Frs = {
    {69, "V+", ""}, {78, "V-", ""}, {67, "D+", ""}, {75, "D-", ""}, {53, "ES", ""},
    {36, "EN", ""}, {76, "EN", ""}, {27, "V-", "D-"}, {175, "V+", "D+"},
};

} // namespace

class Tabellen : public Fixture {};

TEST_F(Tabellen, TeachKeysRowForRowPerKeypadType)
{
    for (const auto& [typ, erwartet] : {std::pair{0, TeachTastatur}, std::pair{1, TeachKeypad}}) {
        SCOPED_TRACE(typ);
        ModContCls::Cfg.Key = typ;
        panel->KeyInit();
        ASSERT_EQ(panel->CKeyTeach.size(), erwartet.size());
        for (size_t i = 0; i < erwartet.size(); ++i) {
            const auto& k = *panel->CKeyTeach[i];
            EXPECT_EQ(k.Nr, erwartet[i].first) << "row " << i;
            EXPECT_EQ(k.mName, QString::fromLatin1(erwartet[i].second)) << "row " << i;
            EXPECT_TRUE(k.NameShift.isEmpty()) << "row " << i;
        }
    }
}

TEST_F(Tabellen, MillingKeysAreTheSameForBothTypesAndShareEscapeAndEnter)
{
    for (int typ : {0, 1}) {
        SCOPED_TRACE(typ);
        ModContCls::Cfg.Key = typ;
        panel->KeyInit();
        ASSERT_EQ(panel->CKeyFrs.size(), Frs.size());
        for (size_t i = 0; i < Frs.size(); ++i) {
            const auto& k = *panel->CKeyFrs[i];
            EXPECT_EQ(k.Nr, Frs[i].code) << "row " << i;
            EXPECT_EQ(k.mName, QString::fromLatin1(Frs[i].name)) << "row " << i;
            EXPECT_EQ(k.NameShift, QString::fromLatin1(Frs[i].shift)) << "row " << i;
        }
        EXPECT_EQ(panel->CKeyFrs[4], panel->CKeyESC);
        EXPECT_EQ(panel->CKeyFrs[5], panel->CKeyEnter);
        EXPECT_EQ(panel->CKeyFrs[6], panel->CKeyEnterKP);
        EXPECT_EQ(panel->CKeyCycStart->Nr, 117);
        EXPECT_EQ(panel->CKeyCycStart->mName, QStringLiteral("CS"));
        EXPECT_EQ(panel->CKeyCycHold->Nr, 114);
        EXPECT_EQ(panel->CKeyCycHold->mName, QStringLiteral("CH"));
    }
}

TEST_F(Tabellen, KeyInitStartsEdgesAfreshAndEndsARepeatOfTheOldTable)
{
    ModContCls::Cfg.Key = 1;
    panel->KeyInit();
    // A step repeat of the main-block 1 (row 9 of the long table) is under way.
    Taste(18, true);
    Tick();
    ASSERT_EQ(panel->MoveModus, Container_TeachIn::MovWiederholen);
    ASSERT_EQ(Container_TeachIn::LetztKeyNr, 8);
    const auto alt = panel->CKeyTeach[0];

    ModContCls::Cfg.Key = 0;
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.TeachIn.KeyInit);
    EXPECT_NE(panel->CKeyTeach[0], alt);
    EXPECT_EQ(panel->MoveModus, Container_TeachIn::MovSchritt);
    EXPECT_EQ(Container_TeachIn::LetztKeyNr, -1);
    const qsizetype schritte = drv->Nur("Pos").size();
    Zeit += 2'000'000.0;
    Tick(5);
    EXPECT_EQ(drv->Nur("Pos").size(), schritte) << "the main-block 1 is no teach key of the short table";
}

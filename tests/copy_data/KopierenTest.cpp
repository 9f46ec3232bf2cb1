// Copying checked values from the current path to picked paths, and what the
// rows show of source and target.
#include "copy_data/KopierUmgebung.h"

#include "model/ClassPfad.h"

using namespace KopierTest;
using ModClass::ClassPfad;

namespace {

class Kopieren : public KopierFixture {
protected:
    void QuelleFuellen()
    {
        auto& q = *mQuelle;
        q.SetWkzNr(2);
        q.mWkzTiefe = 4500;
        q.mWkzAbstechen = 700;
        q.WkzEilTiefe = 300;
        q.mWkzSchlichtXY = 50;
        q.mWkzSchlichtZ = 60;
        q.WkzVorschubProz = 80;
        q.Tasche = 2;
        q.WkzFrsPos = -1;
        q.mWkzEckeAbrunden = 900;
        q.mWkzEckeInnen = 1;
        q.mWkzNachBearb = 3;
        q.mWkzGanzSchlichtXY = 1;
    }
};

TEST_F(Kopieren, EachKindTakesOnlyTheRowsItAllows)
{
    QuelleFuellen();
    AlleFlags();
    struct Fall {
        const char* name;
        int32_t typ;
        bool tasche, ohneKreis;
    };
    const Fall faelle[] = {
        {"open path: all but the pocket", 0, false, true},
        {"closed path: everything", 1, true, true},
        {"circle: tool, depths, rapid depth, Z allowance and feed only", 2, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto z = Pfad(0, 1, {{30000, 0}, {40000, 0}, {40000, 9000}, {30000, 0}}, f.typ);
        S().DatenKopieren(*z);
        EXPECT_EQ(z->WkzNr(), 2);
        EXPECT_EQ(z->CWkz, ModContCls::ClsWkz[2]) << "the tool is bound, not only numbered";
        EXPECT_EQ(z->mWkzTiefe, 4500);
        EXPECT_EQ(z->mWkzAbstechen, 700);
        EXPECT_EQ(z->WkzEilTiefe, 300);
        EXPECT_EQ(z->mWkzSchlichtZ, 60);
        EXPECT_EQ(z->WkzVorschubProz, 80);
        EXPECT_EQ(z->Tasche, f.tasche ? 2 : 0);
        EXPECT_EQ(z->mWkzSchlichtXY, f.ohneKreis ? 50 : -1);
        EXPECT_EQ(z->WkzFrsPos, f.ohneKreis ? -1 : 0);
        EXPECT_EQ(z->mWkzEckeAbrunden, f.ohneKreis ? 900 : -1);
        EXPECT_EQ(z->mWkzEckeInnen, f.ohneKreis ? 1 : -1);
        EXPECT_EQ(z->mWkzNachBearb, f.ohneKreis ? 3 : 0);
        EXPECT_EQ(z->mWkzGanzSchlichtXY, f.ohneKreis ? 1 : 0);
    }
    // The source keeps its values.
    EXPECT_EQ(mQuelle->mWkzTiefe, 4500);
    EXPECT_EQ(mQuelle->WkzNr(), 2);
}

TEST_F(Kopieren, UncheckedRowsStayAndMinusOneFollowsTheTargetsTool)
{
    // The source takes its depth from tool 1; a copy of the depth alone
    // makes the target (tool 2, own depth) follow its own tool's preset.
    Flags({1});
    auto z = Pfad(0, 2, {{30000, 0}, {40000, 0}}, 0);
    z->mWkzTiefe = 1234;
    z->WkzVorschubProz = 55;
    S().DatenKopieren(*z);
    EXPECT_EQ(z->mWkzTiefe, -1);
    EXPECT_EQ(z->WkzTiefe(), 6000) << "tool 2's preset";
    EXPECT_EQ(z->WkzNr(), 2);
    EXPECT_EQ(z->WkzVorschubProz, 55);
}

TEST_F(Kopieren, ToolCopyKeepsTheTargetsOwnSettings)
{
    Flags({0});
    auto z = Pfad(0, 2, {{30000, 0}, {40000, 0}}, 0);
    z->mWkzAbstechen = 222;
    S().DatenKopieren(*z);
    EXPECT_EQ(z->WkzNr(), 1);
    EXPECT_EQ(z->mWkzAbstechen, 222);
    EXPECT_EQ(z->WkzTiefe(), 3000) << "now tool 1's preset";
}

TEST_F(Kopieren, ShorteningDropsBlanksFromTheLeftOnly)
{
    const struct {
        QString ein, aus;
    } faelle[] = {
        {u"12 Frs 3.00"_s, u"12Frs3.00"_s},
        {u"-12.50"_s, u"-12.50"_s},
        {u"ABCDEFGHIJKL"_s, u"ABCDEFGHIJKL"_s},
        {u"a b c d e f g h"_s, u"abcdefg h"_s},
        {u"Fert Rückw x"_s, u"FertRückwx"_s},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KopierDaten::Kuerzen(f.ein), f.aus) << f.ein.toStdString();
}

TEST_F(Kopieren, UncheckedRowShowsNothingCheckedRowShowsSourceAndMarker)
{
    mQuelle->mWkzSchlichtZ = 60;
    mQuelle->WkzVorschubProz = 100;
    mQuelle->WkzFrsPos = -1;
    Flags({0, 1, 5, 6, 8});
    S().AnzeigenAktDaten();

    EXPECT_EQ(Zeile(0).LabQuelle->text(), KopierDaten::Kuerzen(ModContCls::ClsWkz[1]->Name()));
    EXPECT_EQ(Zeile(0).mWkzQuelle, KopierDaten::KeineMarke) << "the tool row has no marker";
    EXPECT_EQ(Zeile(1).LabQuelle->text(), u"3.00"_s) << "the tool's preset depth";
    EXPECT_EQ(Zeile(1).mWkzQuelle, -1) << "tool-preset marker";
    EXPECT_EQ(Zeile(5).LabQuelle->text(), u".06"_s);
    EXPECT_EQ(Zeile(5).mWkzQuelle, 60) << "own-value marker";
    EXPECT_EQ(Zeile(6).LabQuelle->text(), u"100 %"_s);
    EXPECT_EQ(Zeile(6).mWkzQuelle, 0);
    EXPECT_EQ(Zeile(8).LabQuelle->text(), u"Innen"_s);
    EXPECT_EQ(Zeile(8).mWkzQuelle, 0);
    EXPECT_EQ(Zeile(1).LabTrenn->text(), u">"_s);
    EXPECT_TRUE(Zeile(1).Gewaehlt());

    for (int z : {2, 3, 4, 7, 9, 10, 11, 12}) {
        SCOPED_TRACE(z);
        EXPECT_TRUE(Zeile(z).LabQuelle->text().isEmpty());
        EXPECT_TRUE(Zeile(z).LabTrenn->text().isEmpty());
        EXPECT_EQ(Zeile(z).mWkzQuelle, KopierDaten::KeineMarke);
        EXPECT_FALSE(Zeile(z).Gewaehlt());
    }
}

TEST_F(Kopieren, TargetColumnWrittenOncePerPathAndRefreshedAfterACopy)
{
    Flags({1, 8});
    S().AnzeigenAktDaten();
    auto z = Pfad(0, 1, {{30000, 0}, {40000, 0}}, 0);
    z->mWkzTiefe = 4200;
    z->WkzFrsPos = -1;
    S().AnzeigenZielDaten(z);
    EXPECT_EQ(Zeile(1).LabZiel->text(), u"4.20"_s);
    EXPECT_EQ(Zeile(1).mWkzZiel, 4200);
    EXPECT_EQ(Zeile(1).LabZiel->palette().color(QPalette::WindowText), QColor(0xF8, 0x18, 0x18));
    EXPECT_EQ(Zeile(8).LabZiel->text(), u"Innen"_s);
    EXPECT_EQ(Zeile(8).mWkzZiel, 0);
    EXPECT_TRUE(Zeile(2).LabZiel->text().isEmpty()) << "unchecked rows show no target";

    // Pointing at the same path again does not rewrite the column.
    z->mWkzTiefe = 4300;
    S().AnzeigenZielDaten(z);
    EXPECT_EQ(Zeile(1).LabZiel->text(), u"4.20"_s);

    // After a copy to it, it shows the copied values.
    S().DatenKopieren(*z);
    S().AnzeigenZielDaten(z);
    EXPECT_EQ(Zeile(1).LabZiel->text(), u"3.00"_s);
    EXPECT_EQ(Zeile(1).mWkzZiel, -1);
}

TEST_F(Kopieren, RowClickTogglesFlagSettingsAndWindowCaption)
{
    Flags({0});
    S().AnzeigenAktDaten();
    EXPECT_EQ(S().ZielMsgText[1], u"Fenster, mit Wkz"_s);
    ModDiverses::CfgGeandert = false;

    ZeileKlicken(0);
    EXPECT_EQ(ModDiverses::SekKopie.KopChk[0], 0);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(S().ZielMsgText[1], u"Fenster,dieses Wkz"_s);
    EXPECT_TRUE(Zeile(0).LabQuelle->text().isEmpty());

    ZeileKlicken(3);
    EXPECT_EQ(ModDiverses::SekKopie.KopChk[3], 1);
    EXPECT_EQ(Zeile(3).LabQuelle->text(), ModEingabe::Fmt2(0));
}

TEST_F(Kopieren, CopyTypeChoiceSetsToolModeButNoSettingsFlag)
{
    S().AnzeigenAktDaten();
    EXPECT_EQ(S().ButAuswahl->Caption(), u"Klicken"_s);
    EXPECT_EQ(ModDiverses::ZeichFkt, 29);
    ModDiverses::CfgGeandert = false;

    ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu& m) { return m.SucheTag(1); };
    S().CButAuswahl_MouseUp();
    EXPECT_EQ(ModContCls::Cfg.KpT, 1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 31);
    EXPECT_EQ(S().ButAuswahl->Caption(), u"Fenster,dieses Wkz"_s);
    EXPECT_FALSE(ModDiverses::CfgGeandert);

    // A dismissed menu changes nothing.
    ModDiverses::PopupAntwort = [](const ModDiverses::PopupMenu&) -> const ModDiverses::PopupEintrag* {
        return nullptr;
    };
    S().CButAuswahl_MouseUp();
    EXPECT_EQ(ModContCls::Cfg.KpT, 1);

    // The all-groups box is the user's only: a click stores it.
    S().ChkAlleGruppen->click();
    EXPECT_TRUE(ModContCls::Cfg.KpG);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
}

TEST_F(Kopieren, LanguageSwitchRecaptionsAndKeepsFlags)
{
    Flags({2});
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    S().SpracheEinstellen();
    EXPECT_EQ(S().ButFertig->Caption(), u"Ready"_s);
    EXPECT_EQ(S().LabCap->text(), u"Copying"_s);
    EXPECT_EQ(S().ChkAlleGruppen->text(), u"On all groups"_s);
    EXPECT_EQ(S().ButAuswahl->Caption(), u"Click"_s);
    EXPECT_EQ(S().ZielMsgText[1], u"Window, same tool"_s);
    EXPECT_EQ(Zeile(12).Name, u"When finish XY"_s);
    EXPECT_EQ(ModDiverses::SekKopie.KopChk[2], 1);
    EXPECT_EQ(Zeile(2).LabQuelle->text(), u"1.00"_s);
}

TEST_F(Kopieren, HooksOfThePathPagesReachThePage)
{
    using namespace Kavel::Seiten;
    Flags({1});
    auto z = Pfad(0, 1, {{30000, 0}, {40000, 0}}, 0);
    S().AnzeigenZielDaten(z);
    Rufen(Hooks.Kopieren.AnzeigenAktDaten);
    EXPECT_EQ(S().CFangZiel, nullptr) << "the copy button drops the old target";
    Rufen(Hooks.Kopieren.Aendern, 1, 2000, 2500);
    EXPECT_EQ(S().Pending.Nr, 1);
    mSeite.reset();
    EXPECT_FALSE(Hooks.Kopieren.Aendern) << "the page clears its hooks when it goes";
    EXPECT_EQ(ModContCls::ContKop, nullptr);
}

}

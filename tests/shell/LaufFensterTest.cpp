// While a run owns the machine, the main window's controls that would reset
// the board (machine button), change the project (back) or leave the milling
// page (a finding) do nothing, and a close the user asks for is asked first.
// The machine button's caption says what its colour says.
#include "ShellUmgebung.h"

#include "core/ClassStdButton.h"
#include "core/ModDiverses_Lauf.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"

#include <QMessageBox>
#include <QPushButton>

using namespace ShellTest;

namespace {

class LaufFensterTest : public ShellTest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::ShellTest::SetUp();
        // Yes or no as the test says, every question noted.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            // Return presses the default button.
            if (mReturn)
                return static_cast<QAbstractButton*>(box.defaultButton());
            for (QAbstractButton* b : box.buttons()) {
                const auto rolle = box.buttonRole(b);
                if ((mJa && (rolle == QMessageBox::YesRole || rolle == QMessageBox::AcceptRole))
                    || (!mJa && (rolle == QMessageBox::NoRole || rolle == QMessageBox::RejectRole)))
                    return b;
            }
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
    }
    void TearDown() override
    {
        ModDiverses::PopupAntwort = nullptr;
        for (auto& d : ModDiverses::FilePrjBak)
            d.clear();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        ShellTest::ShellTest::TearDown();
    }
    bool mJa = false;
    bool mReturn = false;
};

TEST_F(LaufFensterTest, TheWindowsControlsAreInertWhileARunOwnsTheMachine)
{
    Kavel::Kavel& k = Starten();
    // A device folder without devices: the connection test reaches no port.
    ModMaschine::DevOrdner = mTmp.path() + QStringLiteral("/keinegeraete/");
    ASSERT_TRUE(ModContCls::CMas);
    ModContCls::CMas->TreiberWaehlen(1);
    ASSERT_TRUE(ModMaschine::CDrv);
    // An open project with its file, and an undo copy of it.
    ModDiverses::PrjDateiName = mWurzel + QStringLiteral("/PRJ/teil.Kavel");
    ModDiverses::FilePrjBak[0].set(QStringLiteral("Kavel_Projekt"), "---");
    ModEingabe::Fehler = {QStringLiteral("H5 M0\tMaterial außerhalb Verfahrweg  ")};
    int popups = 0;
    ModDiverses::PopupAntwort = [&popups](const ModDiverses::PopupMenu&) -> const ModDiverses::PopupEintrag* {
        ++popups;
        return nullptr;
    };

    struct Fall {
        const char* name;
        bool lauf;
    };
    for (const Fall& f : {Fall{"during a run", true}, Fall{"without a run", false}}) {
        SCOPED_TRACE(f.name);
        ModDiverses::LaufAktiv(f.lauf);
        ModDiverses::ZurueckBakAnzeigen();
        ModContCls::ProtokollDat.clear();
        popups = 0;
        EXPECT_EQ(k.ButZurueck->Enabled(), !f.lauf);
        // A snapshot taken back becomes the open project, a new one.
        const auto offen = ModContCls::CPrj;
        k.CButZurueck_MouseUp();
        EXPECT_EQ(ModContCls::CPrj != offen, !f.lauf) << "the snapshot taken back";
        ModDiverses::FilePrjBak[0].set(QStringLiteral("Kavel_Projekt"), "---");
        ModEingabe::Fehler = {QStringLiteral("H5 M0\tMaterial außerhalb Verfahrweg  ")};
        k.CButFehler_MouseUp();
        EXPECT_EQ(popups, f.lauf ? 0 : 1) << "the findings offered";
        k.CButMaschOk_MouseUp();
        EXPECT_EQ(ModContCls::ProtokollDat.contains(QStringLiteral("VerbTest")), !f.lauf) << "the connection test";
    }

    // A close during a run asks; "No" keeps the run and the program, and so
    // does a stray Return: "Nein" is preselected.
    ModDiverses::LaufAktiv(true);
    for (const bool taste : {false, true}) {
        SCOPED_TRACE(taste ? "Return" : "Nein");
        mMeldungen.clear();
        mJa = false;
        mReturn = taste;
        EXPECT_FALSE(k.close());
        EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
        EXPECT_FALSE(ModDiverses::KavelClose);
        EXPECT_TRUE(ModDiverses::LaufAktiv());
    }
    mReturn = false;
    mJa = true;
    EXPECT_TRUE(k.close());
    EXPECT_TRUE(ModDiverses::KavelClose);
}

TEST_F(LaufFensterTest, TheMachineButtonSaysWhatItsColourSays)
{
    Kavel::Kavel& k = Starten();
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Verbinden"));
    Kavel::MaschButFarbe(Kavel::MaschButGruen);
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Verbunden"));
    // The link lost: orange, and the caption offers the connection again.
    Kavel::MaschButFarbe(0xFF8040);
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Verbinden"));
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    k.SpracheEinstellen();
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Connect"));
    Kavel::MaschButFarbe(Kavel::MaschButGruen);
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Connected"));
}

}

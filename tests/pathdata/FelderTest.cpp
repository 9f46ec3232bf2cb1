// The value fields, the tool toggles and the island box of the path data
// page: what a commit stores and reports, keys, focus, clicks.
#include "pathdata/DatenUmgebung.h"

using namespace DatenTest;
using ModClass::ClassPfad;

namespace {

class Felder : public DatenFixture {
protected:
    void SetUp() override
    {
        DatenFixture::SetUp();
        if (!Fokus(S().TextDatTiefe))
            GTEST_SKIP() << "the platform gives no keyboard focus here";
        S().TextDatTiefe->clearFocus();
    }
};

// Which stored value of the path a field writes.
int32_t ClassPfad::*const Tiefe = &ClassPfad::mWkzTiefe;
int32_t ClassPfad::*const Abstechen = &ClassPfad::mWkzAbstechen;
int32_t ClassPfad::*const Eil = &ClassPfad::WkzEilTiefe;
int32_t ClassPfad::*const SchlXY = &ClassPfad::mWkzSchlichtXY;
int32_t ClassPfad::*const SchlZ = &ClassPfad::mWkzSchlichtZ;

TEST_F(Felder, CommitStoresAndReports)
{
    // Tool 1: depth 3 mm, depth per pass 1 mm, allowances 0.2 / 0.1 mm, radius 1.5 mm.
    struct Fall {
        const char* name;
        QLineEdit* Container_Daten::*feld;
        int32_t ClassPfad::*wert;
        int32_t vorher;
        const char* text;
        int32_t nachher;
        std::optional<Meldung> meldung;
    };
    const Fall faelle[] = {
        {"depth equal to the tool's", &Container_Daten::TextDatTiefe, Tiefe, -1, "3", -1, {}},
        {"depth relative up", &Container_Daten::TextDatTiefe, Tiefe, -1, "+2", 5000, Meldung{1, -1, 5000}},
        {"depth relative below zero", &Container_Daten::TextDatTiefe, Tiefe, 4000, "-5", -1, Meldung{1, 4000, -1}},
        {"depth 0 follows the tool", &Container_Daten::TextDatTiefe, Tiefe, 4000, "0", -1, Meldung{1, 4000, -1}},
        {"depth without a number keeps", &Container_Daten::TextDatTiefe, Tiefe, 4000, "", 4000, {}},
        {"a sign alone keeps", &Container_Daten::TextDatTiefe, Tiefe, 4000, "-", 4000, {}},
        {"depth with comma", &Container_Daten::TextDatTiefe, Tiefe, -1, "2,5", 2500, Meldung{1, -1, 2500}},
        {"depth per pass", &Container_Daten::TextDatAbstechen, Abstechen, -1, "2", 2000, Meldung{2, -1, 2000}},
        {"depth per pass 0", &Container_Daten::TextDatAbstechen, Abstechen, 500, "0", -1, Meldung{2, 500, -1}},
        {"rapid depth", &Container_Daten::TextDatEiltiefe, Eil, 0, "1.5", 1500, Meldung{3, 0, 1500}},
        {"rapid depth 0", &Container_Daten::TextDatEiltiefe, Eil, 500, "0", 0, Meldung{3, 500, 0}},
        {"rapid depth relative below 0", &Container_Daten::TextDatEiltiefe, Eil, 500, "-1", 0, Meldung{3, 500, 0}},
        {"rapid depth unchanged", &Container_Daten::TextDatEiltiefe, Eil, 500, "0.5", 500, {}},
        {"allowance XY clamped to radius x 1.9", &Container_Daten::TextDatSchlichtXY, SchlXY, -1, "5", 2850,
         Meldung{4, -1, 2850}},
        {"allowance XY relative below 0", &Container_Daten::TextDatSchlichtXY, SchlXY, 300, "-1", 0,
         Meldung{4, 300, 0}},
        {"allowance XY empty follows the tool", &Container_Daten::TextDatSchlichtXY, SchlXY, -1, "", -1,
         Meldung{4, -1, -1}},
        {"allowance XY as the tool's", &Container_Daten::TextDatSchlichtXY, SchlXY, -1, "0.2", -1, {}},
        {"allowance Z empty", &Container_Daten::TextDatSchlichtZ, SchlZ, 300, "", -1, Meldung{5, 300, -1}},
        {"allowance Z blank holds no number", &Container_Daten::TextDatSchlichtZ, SchlZ, 300, " ", 300, {}},
        {"allowance Z without limit", &Container_Daten::TextDatSchlichtZ, SchlZ, -1, "9", 9000,
         Meldung{5, -1, 9000}},
        {"allowance Z never below 0", &Container_Daten::TextDatSchlichtZ, SchlZ, 300, "-1", 0, Meldung{5, 300, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        (*mPfad).*(f.wert) = f.vorher;
        mPfad->DatenAnzeigen(true);
        mMeldungen.clear();
        QLineEdit* feld = S().*(f.feld);
        const QString gezeigt = feld->text();
        Eingabe(feld, QString::fromUtf8(f.text));
        EXPECT_EQ((*mPfad).*(f.wert), f.nachher);
        if (f.meldung) {
            EXPECT_EQ(mMeldungen, std::vector<Meldung>{*f.meldung});
            EXPECT_EQ(S().AltDat, f.vorher);
        } else {
            EXPECT_TRUE(mMeldungen.empty());
            EXPECT_EQ(feld->text(), gezeigt) << "an unchanged value is shown again as stored";
        }
        EXPECT_FALSE(ModDiverses::KeyFokus);
    }
}

// A pass step that is not zero never reads as zero: 1 um shows ".001", not
// ".00", which would read as "nothing", the tool's value; the path's own
// step and the tool's step it follows alike.
TEST_F(Felder, PassStepShowsTheDigitsItNeeds)
{
    struct Fall {
        const char* text;
        int32_t wkz; // the tool's step
        int32_t gespeichert;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {"0.001", 1000, 1, ".001"}, {"0.005", 1000, 5, ".005"},   {"0.01", 1000, 10, ".01"},
        {"0.1", 1000, 100, ".10"},  {"1", 2000, 1000, "1.00"},   {"1.234", 1000, 1234, "1.234"},
        {"0", 1000, -1, "1.00"},    {"0", 1, -1, ".001"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Wkz(1).VorgAbstechen = f.wkz;
        mPfad->mWkzAbstechen = 500;
        mPfad->DatenAnzeigen(true);
        Eingabe(S().TextDatAbstechen, QString::fromUtf8(f.text));
        EXPECT_EQ(mPfad->mWkzAbstechen, f.gespeichert);
        EXPECT_EQ(S().TextDatAbstechen->text(), QString::fromUtf8(f.gezeigt));
    }
}

TEST_F(Felder, DepthRecomputesAndChecksAllowanceZDoesNot)
{
    ModDiverses::PrjGeandert = false;
    Eingabe(S().TextDatSchlichtZ, QStringLiteral("0.3"));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(S().TextDatSchlichtZ->text(), QStringLiteral(".30")) << "shown again";

    int zeichnen = 0;
    ModClass::PrjSeiten.ZeichAnzeigen = [&] { ++zeichnen; };
    Eingabe(S().TextDatAbstechen, QStringLiteral("0.7"));
    EXPECT_EQ(zeichnen, 0) << "depth per pass redraws nothing";
    Eingabe(S().TextDatTiefe, QStringLiteral("6"));
    EXPECT_EQ(zeichnen, 1) << "depth: the project recomputes and redraws";
    EXPECT_EQ(mPfad->mWkzTiefe, 6000);
}

TEST_F(Felder, FocusClearsTheWarningColourAndSetsTheFlag)
{
    mPfad->mWkzSchlichtXY = 1500;
    mPfad->DatenAnzeigen(true);
    ASSERT_EQ(S().TextDatSchlichtXY->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
    ASSERT_TRUE(Fokus(S().TextDatSchlichtXY));
    EXPECT_TRUE(ModDiverses::KeyFokus);
    EXPECT_EQ(S().TextDatSchlichtXY->palette().color(QPalette::Base), ModDiverses::ColWhite);
}

TEST_F(Felder, Keys)
{
    auto* tiefe = S().TextDatTiefe;
    // A sign replaces the whole text: the amount typed next is relative.
    ASSERT_TRUE(Fokus(tiefe));
    tiefe->setText(QStringLiteral("12"));
    Taste(tiefe, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(tiefe->text(), QStringLiteral("-"));
    EXPECT_EQ(tiefe->cursorPosition(), 1);
    Taste(tiefe, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(tiefe->text(), QStringLiteral("-1"));

    // Return commits and keeps the focus in the field.
    Taste(tiefe, Qt::Key_Return, QString(QChar(13)));
    EXPECT_EQ(mPfad->mWkzTiefe, 2000);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{1, -1, 2000}}));
    EXPECT_TRUE(tiefe->hasFocus());

    // The cursor keys cycle through the five fields, committing on the way.
    struct Schritt {
        int key;
        QLineEdit* Container_Daten::*nach;
    };
    const Schritt schritte[] = {
        {Qt::Key_Up, &Container_Daten::TextDatSchlichtZ},   {Qt::Key_Down, &Container_Daten::TextDatTiefe},
        {Qt::Key_Down, &Container_Daten::TextDatAbstechen}, {Qt::Key_Down, &Container_Daten::TextDatEiltiefe},
        {Qt::Key_Down, &Container_Daten::TextDatSchlichtXY}, {Qt::Key_Down, &Container_Daten::TextDatSchlichtZ},
        {Qt::Key_Down, &Container_Daten::TextDatTiefe},
    };
    for (const Schritt& s : schritte) {
        auto* jetzt = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(jetzt);
        Taste(jetzt, s.key, QString(QChar(s.key == Qt::Key_Up ? 30 : 31)));
        EXPECT_TRUE((S().*(s.nach))->hasFocus());
    }

    // Escape commits and shows the stored values again.
    ASSERT_TRUE(Fokus(tiefe));
    tiefe->setText(QStringLiteral("+2"));
    Taste(tiefe, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(tiefe->hasFocus());
    EXPECT_EQ(mPfad->mWkzTiefe, 4000);
    EXPECT_EQ(tiefe->text(), QStringLiteral("4.00"));
}

TEST_F(Felder, NoContextMenu)
{
    EXPECT_EQ(S().TextDatTiefe->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(Felder, TogglesCopyThePresetThenFollowTheToolAgain)
{
    struct Fall {
        Canvas* Container_Daten::*toggle;
        int32_t ClassPfad::*wert;
        int32_t vorg;
        int32_t zeile;
    };
    const Fall faelle[] = {
        {&Container_Daten::CanvDatTiefe, Tiefe, 3000, 1},
        {&Container_Daten::CanvDatAbstechen, Abstechen, 1000, 2},
        {&Container_Daten::CanvDatSchlichtXY, SchlXY, 200, 4},
        {&Container_Daten::CanvDatSchlichtZ, SchlZ, 100, 5},
        {&Container_Daten::CanvDatGanzSchlicht, &ClassPfad::mWkzGanzSchlichtXY, 1, 12},
        {&Container_Daten::CanvDatNachBearb, &ClassPfad::mWkzNachBearb, 0, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        (*mPfad).*(f.wert) = -1;
        mPfad->DatenAnzeigen(true);
        mMeldungen.clear();
        Canvas* c = S().*(f.toggle);
        Klick(c);
        EXPECT_EQ((*mPfad).*(f.wert), f.vorg);
        EXPECT_EQ(c->backdrop(), ModDiverses::PicButWkzVorg[1]) << "shown as the path's own";
        // A later change of the preset does not change what the second click stores.
        Klick(c);
        EXPECT_EQ((*mPfad).*(f.wert), -1);
        EXPECT_EQ(c->backdrop(), ModDiverses::PicButWkzVorg[0]);
        EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{f.zeile, -1, f.vorg}, {f.zeile, f.vorg, -1}}));
    }
}

TEST_F(Felder, ToggleCommitsTheEditedFieldFirst)
{
    ASSERT_TRUE(Fokus(S().TextDatTiefe));
    S().TextDatTiefe->setText(QStringLiteral("7"));
    Klick(S().CanvDatTiefe);
    EXPECT_EQ(mPfad->mWkzTiefe, -1);
    EXPECT_EQ(mMeldungen, (std::vector<Meldung>{{1, -1, 7000}, {1, 7000, -1}}));
}

TEST_F(Felder, IslandBoxActsOnlyOnAClick)
{
    // A tool without pockets: the refresh leaves the matrix to the box.
    Wkz(1).SetWkzTyp(0);
    mPfad->IstKeineInsel = 0;
    mPfad->CMatrix = std::make_shared<ModClass::ClassMatrix>();
    mPfad->DatenAnzeigen(true);
    auto* chk = S().ChkIstKeineInsel;

    // A value set without the focus writes nothing.
    chk->setChecked(true);
    EXPECT_EQ(mPfad->IstKeineInsel, 0);
    chk->setChecked(false);

    ASSERT_TRUE(Fokus(chk));
    chk->click();
    EXPECT_EQ(mPfad->IstKeineInsel, 1);
    EXPECT_FALSE(mPfad->CMatrix) << "checking drops the raster matrix";
    EXPECT_FALSE(chk->hasFocus());
    EXPECT_TRUE(ModDiverses::PrjGeandert);

    mPfad->CMatrix = std::make_shared<ModClass::ClassMatrix>();
    ASSERT_TRUE(Fokus(chk));
    chk->click();
    EXPECT_EQ(mPfad->IstKeineInsel, 0);
    EXPECT_TRUE(mPfad->CMatrix) << "clearing keeps the matrix";
    EXPECT_TRUE(mMeldungen.empty()) << "the island flag is not reported";
}

TEST_F(Felder, NothingWithoutAPathOrItsTool)
{
    mPfad->CWkz.reset();
    Eingabe(S().TextDatTiefe, QStringLiteral("5"));
    Klick(S().CanvDatAbstechen);
    mWahl = 120;
    Klick(S().CButVorschub);
    EXPECT_EQ(mPfad->mWkzTiefe, -1);
    EXPECT_EQ(mPfad->mWkzAbstechen, -1);
    EXPECT_EQ(mPfad->WkzVorschubProz, 100);
    EXPECT_TRUE(mPopups.empty());
    ModContCls::CAktPfad.reset();
    Eingabe(S().TextDatTiefe, QStringLiteral("5"));
    EXPECT_TRUE(mMeldungen.empty());
}

}

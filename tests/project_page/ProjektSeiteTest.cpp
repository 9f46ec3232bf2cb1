// The project page: what it shows of the project, which size controls are
// usable, its captions, the size and height entries with their keys, turning
// and mirroring, and the zero-point block.
#include "pathdata/DatenUmgebung.h"
#include "project/PrjFixture.h"
#include "text/FontTestHilfe.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "app/ModFarben.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "model/ModNutzen.h"
#include "model/ClassMinMax.h"
#include "model/PrjSeiten.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/Container_Projekt.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

using DatenTest::Klick;
using DatenTest::Taste;
constexpr int32_t Leer1 = std::numeric_limits<int32_t>::max();
constexpr int32_t Leer2 = std::numeric_limits<int32_t>::min();

class ProjektSeite : public PrjTest::PrjFixture {
protected:
    void SetUp() override
    {
        PrjTest::PrjFixture::SetUp();
        ModContCls::FarbenInit();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = FarbeAlpha(255, 255, 255, 254);
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;

        // The edit canvas, so that the zoom to the material can be seen.
        mZeich = std::make_unique<Container_Zeich>();
        ModContCls::ContZeich = mZeich.get();
        mZeich->resize(801, 401);
        mZeich->Event_Opening();
        mZ = std::make_shared<ModClass::ClassZeich>();
        mZ->Canvas = mZeich->CanvZeich;
        ModContCls::CZ = mZ;
        ModContCls::CZB = mZ;
        ModZeich::AnzeigeEnabled = true;
        Fenster(0, 100000, 0, 100000);

        Fraeser(1, 1500);
        Zeichnung(10000, 20000, 250000, 150000);

        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            mPopups.push_back(m);
            if (!mWahl)
                return nullptr;
            for (const auto* e : m.AlleEintraege())
                if (e->Tag == *mWahl && e->Waehlbar())
                    return e;
            return nullptr;
        };
        ModContCls::Nutz = {};
        ModContCls::Nutz.AnzColRow = {1, 1};

        mSeite = std::make_unique<Container_Projekt>();
        ModContCls::ContProjekt = mSeite.get();
        mSeite->Event_Opening();
        mSeite->SpracheEinstellen();
        mSeite->show();
        mSeite->activateWindow();
        QApplication::setActiveWindow(mSeite.get());
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
    }

    void TearDown() override
    {
        if (auto* f = QApplication::focusWidget())
            f->clearFocus();
        mSeite.reset();
        mZeich.reset();
        Kavel::Seiten::Hooks = {};
        ModDiverses::PopupAntwort = nullptr;
        ModContCls::Nutz = {};
        ModZeich::AnzeigeEnabled = false;
        ModZeich::Seiten = ModZeich::SeitenHooks{};
        ModContCls::CZB.reset();
        ModContCls::ContZeich = nullptr;
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        PrjTest::PrjFixture::TearDown();
    }

    void Fenster(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        mZ->CDimFenster->Links = l;
        mZ->CDimFenster->Rechts = r;
        mZ->CDimFenster->Unten = u;
        mZ->CDimFenster->Oben = o;
    }
    void Material(int32_t x, int32_t y, int32_t z)
    {
        Prj().SetGroesseX(x);
        Prj().SetGroesseY(y);
        Prj().GroesseZ = z;
    }
    // The contour box as the last tool-path pass left it.
    void Kontur(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        auto& k = *Prj().CDimKontur;
        k.Links = l;
        k.Rechts = r;
        k.Unten = u;
        k.Oben = o;
    }

    // A new project of 300 x 200 x 20 mm whose drawing is one line: its
    // contour box runs from (x1, y1) to (x2, y2).
    void Zeichnung(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        Material(300000, 200000, 20000);
        Pfad(0, 1, {{x1, y1}, {x2, y2}}, 0)->Init();
        Prj().BerechneFraesBahnen(true);
        ASSERT_EQ(Prj().CDimKontur->Links, x1);
        ASSERT_EQ(Prj().CDimKontur->Oben, y2);
    }

    // A press and release at a pixel of a canvas.
    static void KlickBei(QWidget* w, int x, int y)
    {
        const QPointF p(x, y);
        QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(w, &los);
    }
    // Whether the project's first path has a vertex at (x, y); mirroring
    // may reverse the order of the vertices.
    bool HatEcke(int32_t x, int32_t y)
    {
        for (const auto& v : Prj().ClsPfad.at(0)->CVec)
            if (v->X == x && v->Y == y)
                return true;
        return false;
    }
    std::array<int32_t, 2> Groesse() { return {Prj().GroesseX(), Prj().GroesseY()}; }
    QStringList Nullp() const { return {S().TextNullpPos[0]->text(), S().TextNullpPos[1]->text()}; }

    bool Fokus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        return w->hasFocus();
    }
    // Types a text into a field and commits it through the loss of focus.
    void Eingabe(QLineEdit* feld, const QString& text)
    {
        ASSERT_TRUE(Fokus(feld));
        feld->setText(text);
        feld->clearFocus();
    }
    QStringList Raender() const
    {
        return {S().TextRandLinks->text(), S().TextRandUnten->text(), S().TextRandRechts->text(),
                S().TextRandOben->text()};
    }
    QLineEdit* Feld(int i) const { return S().TextPrjGroesse[size_t(i)]; }
    static QColor Hinten(QLineEdit* f) { return f->palette().color(QPalette::Base); }

    Container_Projekt& S() const { return *mSeite; }

    std::unique_ptr<Container_Zeich> mZeich;
    std::shared_ptr<ModClass::ClassZeich> mZ;
    std::unique_ptr<Container_Projekt> mSeite;
    std::vector<ModDiverses::PopupMenu> mPopups;
    std::optional<int32_t> mWahl;
};

// ---- the refresh ----

TEST_F(ProjektSeite, ShowsSizesAndMarginsFromTheContourBox)
{
    struct Fall {
        const char* name;
        int32_t l, r, u, o;
        QStringList raender; // left, bottom, right, top
    };
    const Fall faelle[] = {
        {"drawing inside", 10000, 250000, 20000, 150000, {"10.00", "20.00", "50.00", "50.00"}},
        {"nothing drawn", Leer1, Leer2, Leer1, Leer2, {".00", ".00", ".00", ".00"}},
        {"beyond left and right", -5000, 303000, 0, 200000, {"-5.00", ".00", "-3.00", ".00"}},
        {"one vertical line", 40000, 40000, 10000, 90000, {"40.00", "10.00", "260.00", "110.00"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Kontur(f.l, f.r, f.u, f.o);
        Prj().DatenAnzeigen();
        EXPECT_EQ(Feld(0)->text(), "300.00");
        EXPECT_EQ(Feld(1)->text(), "200.00");
        EXPECT_EQ(Feld(2)->text(), "20.00");
        EXPECT_EQ(Raender(), f.raender);
    }
}

TEST_F(ProjektSeite, BeforeTheFirstRefreshTheFieldsAreEmpty)
{
    EXPECT_TRUE(Feld(0)->text().isEmpty());
    EXPECT_TRUE(S().TextRandLinks->text().isEmpty());
    EXPECT_EQ(S().ButRandTyp->Caption(), QStringLiteral("Zur Fräsbahn"));
}

TEST_F(ProjektSeite, SpecialFunctionDecidesWhichSizeControlsAreUsable)
{
    struct Fall {
        int32_t spez;
        bool xy, hoehe, drehen;
    };
    // The neck in the middle: the plain project after it is usable again.
    const Fall faelle[] = {{0, true, true, true}, {3, false, false, false}, {0, true, true, true},
                           {3, false, false, false}, {1, true, true, false}, {2, true, true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spez);
        Prj().HatSpezFkt = f.spez;
        S().DatenAnzeigen();
        EXPECT_EQ(Feld(0)->isEnabled(), f.xy);
        EXPECT_EQ(Feld(1)->isEnabled(), f.xy);
        EXPECT_EQ(Feld(2)->isEnabled(), f.hoehe);
        EXPECT_EQ(S().CButDrehen->isEnabled(), f.drehen);
        // The margins and the other buttons stay usable.
        EXPECT_TRUE(S().TextRandLinks->isEnabled());
        EXPECT_TRUE(S().CButZentrieren->isEnabled());
        EXPECT_TRUE(S().CButRandTyp->isEnabled());
    }
}

TEST_F(ProjektSeite, CaptionsFollowTheLanguageAndTheMarginType)
{
    Prj().RandTyp = 1;
    S().DatenAnzeigen();
    EXPECT_EQ(S().ButRandTyp->Caption(), QStringLiteral("Zur Kontur"));

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    S().SpracheEinstellen();
    EXPECT_EQ(S().GrpPrj[0]->title(), "Project size");
    EXPECT_EQ(S().GrpPrj[1]->title(), "Borders");
    QStringList labels;
    for (int i : {3, 4, 5, 6, 7, 8, 9})
        labels << S().Lab[size_t(i)]->text();
    EXPECT_EQ(labels, QStringList({"Height", "Left", "Bottom", "Right", "Top", "Y", "X"}));
    EXPECT_EQ(S().ButDrehen->Caption(), "Rotate/Mirroring");
    EXPECT_EQ(S().ButZentrieren->Caption(), "Centering");
    EXPECT_EQ(S().ButRandTyp->Caption(), "To the contour");
    EXPECT_EQ(S().GrpPrj[2]->title(), "Origin");
    EXPECT_EQ(S().LabFang->text(), "Catch [Ctrl]");
    EXPECT_EQ(S().ButNullpMatNutz->Caption(), "On all material");

    // A margin type from a file outside 0..1 shows type 0's text.
    Prj().RandTyp = 7;
    S().DatenAnzeigen();
    EXPECT_EQ(S().ButRandTyp->Caption(), "To milling path");

    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
    S().SpracheEinstellen();
    EXPECT_EQ(S().GrpPrj[0]->title(), QStringLiteral("Projekt-Größe"));
    EXPECT_EQ(S().Lab[3]->text(), QStringLiteral("Höhe"));
    EXPECT_EQ(S().ButRandTyp->Caption(), QStringLiteral("Zur Fräsbahn"));
    EXPECT_EQ(S().GrpPrj[2]->title(), "Nullpunkt");
    EXPECT_EQ(S().LabFang->text(), "Fang [Strg]");
    EXPECT_EQ(S().ButNullpMatNutz->Caption(), "Auf Gesamt-Mat.");
}

TEST_F(ProjektSeite, ReadOnlyMarginsAreGreyAndHaveNoContextMenu)
{
    EXPECT_TRUE(S().TextRandOben->isReadOnly());
    EXPECT_TRUE(S().TextRandRechts->isReadOnly());
    EXPECT_FALSE(S().TextRandLinks->isReadOnly());
    EXPECT_FALSE(S().TextRandUnten->isReadOnly());
    EXPECT_EQ(Hinten(S().TextRandOben), QColor(224, 224, 224));
    EXPECT_EQ(Hinten(S().TextRandRechts), QColor(224, 224, 224));
    EXPECT_EQ(Hinten(S().TextRandLinks).rgb(), QColor(Qt::white).rgb());
    for (QLineEdit* f : {Feld(0), Feld(1), Feld(2), S().TextRandOben, S().TextRandLinks, S().TextNullpPos[0],
                         S().TextNullpPos[1]})
        EXPECT_EQ(f->contextMenuPolicy(), Qt::NoContextMenu);
}

// ---- wiring ----

TEST_F(ProjektSeite, DisplaysReachThePageWhileItExists)
{
    Prj().DatenAnzeigen();
    EXPECT_EQ(Feld(0)->text(), "300.00");

    // The drawing tools refresh the margins through the view's hook.
    Kontur(0, 100000, 0, 100000);
    ASSERT_TRUE(ModZeich::Seiten.ProjektDatenAnzeigen);
    ModZeich::Seiten.ProjektDatenAnzeigen();
    EXPECT_EQ(S().TextRandRechts->text(), "200.00");

    ASSERT_TRUE(Kavel::Seiten::Hooks.Bearb.ProjektSprache);
    ASSERT_TRUE(ModClass::TestFelderSeiten.Projekt);

    // The selector of either zero-point block refreshes this one.
    Prj().NullpMatNutz = 1;
    Prj().NullpunktTyp = 8;
    ModZeich::Seiten.NullpDatenAnzeigen();
    EXPECT_EQ(S().TextNullpPos[0]->text(), "300.00");

    mSeite.reset();
    EXPECT_FALSE(ModZeich::Seiten.ProjektDatenAnzeigen);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Bearb.ProjektSprache);
    EXPECT_FALSE(ModClass::TestFelderSeiten.Projekt);
    EXPECT_EQ(ModContCls::ContProjekt, nullptr);
    Prj().DatenAnzeigen(); // no receiver left behind
    ModZeich::Seiten.NullpDatenAnzeigen();
}

// ---- size and height entries ----

TEST_F(ProjektSeite, SizeEntriesKeepTheMaterialAroundTheDrawing)
{
    struct Fall {
        const char* name;
        int feld;
        int32_t start;
        const char* text;
        int32_t gespeichert;
    };
    // Drawing from (10, 20) to (250, 150) mm.
    const Fall faelle[] = {
        {"X below the drawing", 0, 300000, "200", 250000},
        {"X larger", 0, 300000, "400", 400000},
        {"X relative up", 0, 300000, "+25", 325000},
        {"X relative down", 0, 300000, "-25", 275000},
        {"Y below the drawing", 1, 200000, "100", 150000},
        {"Y larger", 1, 200000, "222.5", 222500},
        {"height relative below 0 is refused", 2, 20000, "-50", 20000},
        {"height", 2, 20000, "12,5", 12500},
        {"height beyond 32 bits is refused", 2, 20000, "3000000", 20000},
        {"height beyond the longest travel is refused", 2, 20000, "2500", 20000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Material(300000, 200000, 20000);
        if (f.feld == 0)
            Prj().SetGroesseX(f.start);
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        const int32_t vorher = Prj().PrjGroesse(f.feld);
        Eingabe(Feld(f.feld), QString::fromUtf8(f.text));
        EXPECT_EQ(Prj().PrjGroesse(f.feld), f.gespeichert);
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.gespeichert != vorher);
        // The refresh shows the stored value; the drawing stays put.
        EXPECT_EQ(Feld(f.feld)->text(), ModEingabe::Fmt2(f.gespeichert));
        EXPECT_EQ(S().TextRandLinks->text(), "10.00");
        EXPECT_EQ(S().TextRandUnten->text(), "20.00");
    }
}

TEST_F(ProjektSeite, AnEntryOfTheStoredValueChangesNothing)
{
    S().DatenAnzeigen();
    for (const char* text : {"300", "+0", "300.000", "abc"}) {
        SCOPED_TRACE(text);
        Eingabe(Feld(0), QString::fromUtf8(text));
        EXPECT_EQ(Prj().GroesseX(), 300000);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_EQ(Feld(0)->text(), QStringLiteral("300.00")); // the stored value shown again
    }
}

TEST_F(ProjektSeite, WithNothingDrawnASizeOfZeroOrLessIsRefused)
{
    Prj().ClsPfad.clear();
    Prj().BerechneFraesBahnen(true);
    ASSERT_LT(Prj().CDimKontur->Rechts, Prj().CDimKontur->Links);
    S().DatenAnzeigen();
    for (int feld : {0, 1})
        for (const char* text : {"0", "-400", "-300"}) {
            SCOPED_TRACE(text);
            Eingabe(Feld(feld), QString::fromUtf8(text));
            EXPECT_EQ(Prj().GroesseX(), 300000);
            EXPECT_EQ(Prj().GroesseY(), 200000);
            EXPECT_FALSE(ModDiverses::PrjGeandert);
            EXPECT_EQ(Feld(feld)->text(), feld == 0 ? "300.00" : "200.00");
        }
    // A positive size is still taken.
    Eingabe(Feld(0), "0.5");
    EXPECT_EQ(Prj().GroesseX(), 500);
}

TEST_F(ProjektSeite, SizeEntriesZoomToTheMaterialHeightEntriesDoNot)
{
    S().DatenAnzeigen();
    Eingabe(Feld(2), "30");
    EXPECT_EQ(mZ->CDimFenster->Rechts, 100000);
    Eingabe(Feld(0), "400");
    EXPECT_GE(mZ->CDimFenster->Rechts, 400000);
    EXPECT_LE(mZ->CDimFenster->Links, 0);
}

TEST_F(ProjektSeite, ANecksHeightIsNotStoredButTheProjectIsChanged)
{
    Prj().HatSpezFkt = 3;
    S().DatenAnzeigen();
    Feld(2)->setEnabled(true); // as if typed before the refresh disabled it
    Eingabe(Feld(2), "40");
    EXPECT_EQ(Prj().GroesseZ, 20000);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Feld(2)->text(), "20.00");
}

TEST_F(ProjektSeite, AHeightTypedClearsTheMissingHeightFinding)
{
    const QString keineHoehe = QStringLiteral("Keine Projekt-Höhe !");
    auto gefunden = [&] {
        for (const QString& z : ModEingabe::Fehler)
            if (z.contains(keineHoehe))
                return true;
        return false;
    };
    Prj().GroesseZ = 0;
    Prj().DatenAnzeigen();
    ASSERT_TRUE(gefunden());
    EXPECT_EQ(Hinten(Feld(2)).rgb(), QColor(255, 255, 0).rgb());
    // A refresh keeps the check's yellow.
    S().DatenAnzeigen();
    EXPECT_EQ(Hinten(Feld(2)).rgb(), QColor(255, 255, 0).rgb());

    // Entering the field keeps it yellow: the finding still stands.
    ASSERT_TRUE(Fokus(Feld(2)));
    EXPECT_TRUE(ModDiverses::KeyFokus);
    EXPECT_EQ(Hinten(Feld(2)).rgb(), QColor(255, 255, 0).rgb());
    Feld(2)->setText("18");
    Feld(2)->clearFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(Prj().GroesseZ, 18000);
    EXPECT_FALSE(gefunden());
    EXPECT_EQ(Hinten(Feld(2)).rgb(), QColor(Qt::white).rgb());
}

TEST_F(ProjektSeite, ASizeFieldStaysYellowWhileTheMaterialLeavesTheTravel)
{
    // The material, 300 x 200 mm, is larger than the machine's travel in X
    // and Y: both size fields are yellow, and they stay yellow whichever way
    // the focus comes into them while the error list names their axis.
    auto mas = std::make_shared<ModClass::ClassMaschine>(0);
    mas->VerfahrWegMax = {250000, 150000, 80000};
    ModContCls::CMas = mas;
    ModEingabe::TxtAchse = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    Prj().GesMat = {300000, 200000};
    const QColor gelb(255, 255, 0);
    auto gemeldet = [](const QString& achse) {
        for (const QString& z : ModEingabe::Fehler)
            if (z.contains(QStringLiteral("Material außerhalb Verfahrweg  ") + achse))
                return true;
        return false;
    };
    Prj().DatenAnzeigen();
    ASSERT_TRUE(gemeldet("X"));
    ASSERT_TRUE(gemeldet("Y"));
    struct Fall {
        const char* name;
        std::function<void()> tun;
    };
    const Fall faelle[] = {
        {"a height typed, then on to Y", [&] {
             Eingabe(Feld(2), "18");
             ASSERT_TRUE(Fokus(Feld(1)));
         }},
        {"Return in X takes the focus to Y", [&] {
             ASSERT_TRUE(Fokus(Feld(0)));
             Taste(Feld(0), Qt::Key_Return, QStringLiteral("\r"));
             ASSERT_TRUE(Feld(1)->hasFocus());
         }},
        {"into X", [&] { ASSERT_TRUE(Fokus(Feld(0))); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.tun();
        EXPECT_TRUE(gemeldet("X"));
        EXPECT_TRUE(gemeldet("Y"));
        EXPECT_EQ(Hinten(Feld(0)).rgb(), gelb.rgb());
        EXPECT_EQ(Hinten(Feld(1)).rgb(), gelb.rgb());
        if (auto* w = QApplication::focusWidget())
            w->clearFocus();
    }
    EXPECT_EQ(Prj().GroesseZ, 18000);

    // With travel enough in Y the next check clears the Y finding and its
    // yellow; X stays as it was found.
    mas->VerfahrWegMax[1] = 250000;
    Eingabe(Feld(2), "19");
    EXPECT_TRUE(gemeldet("X"));
    EXPECT_FALSE(gemeldet("Y"));
    EXPECT_EQ(Hinten(Feld(0)).rgb(), gelb.rgb());
    EXPECT_EQ(Hinten(Feld(1)).rgb(), QColor(Qt::white).rgb());
}

// ---- margin entries ----

TEST_F(ProjektSeite, MarginEntriesShiftTheDrawingAndGrowTheMaterial)
{
    struct Fall {
        const char* name;
        bool inX;
        int32_t von, bis; // the drawing along the axis
        const char* text;
        int32_t verschoben; // how far the drawing moved
        int32_t groesse;
        QStringList raender; // left, bottom, right, top afterwards
    };
    // Width 300 mm, height 200 mm; across the other axis the drawing runs
    // from 20 to 150 mm (or 10 to 270 mm).
    const Fall faelle[] = {
        {"left 25", true, 10000, 270000, "25", 15000, 300000, {"25.00", "20.00", "15.00", "50.00"}},
        {"left 50 grows", true, 10000, 270000, "50", 40000, 310000, {"50.00", "20.00", ".00", "50.00"}},
        {"left 0", true, 10000, 270000, "0", -10000, 300000, {".00", "20.00", "40.00", "50.00"}},
        {"left relative below 0", true, 10000, 270000, "-20", -10000, 300000, {".00", "20.00", "40.00", "50.00"}},
        {"left beyond the edge", true, -5000, 270000, "-2", 5000, 300000, {".00", "20.00", "25.00", "50.00"}},
        {"bottom 0", false, 20000, 150000, "0", -20000, 200000, {"10.00", ".00", "30.00", "70.00"}},
        {"bottom 80 grows", false, 20000, 150000, "80", 60000, 210000, {"10.00", "80.00", "30.00", ".00"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.inX)
            Zeichnung(f.von, 20000, f.bis, 150000);
        else
            Zeichnung(10000, f.von, 270000, f.bis);
        Prj().HilfLin[1][0] = 100000; // a vertical help line at x = 100 mm
        Prj().HilfLin[0][0] = 50000;  // a horizontal one at y = 50 mm
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        Eingabe(f.inX ? S().TextRandLinks : S().TextRandUnten, QString::fromUtf8(f.text));
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        const auto& k = *Prj().CDimKontur;
        EXPECT_EQ(f.inX ? k.Links : k.Unten, f.von + f.verschoben);
        EXPECT_EQ(f.inX ? Prj().GroesseX() : Prj().GroesseY(), f.groesse);
        EXPECT_EQ(f.inX ? Prj().GroesseY() : Prj().GroesseX(), f.inX ? 200000 : 300000);
        EXPECT_EQ(Raender(), f.raender);
        // Only the help lines across the shift move with it.
        EXPECT_EQ(Prj().HilfLin[1][0], 100000 + (f.inX ? f.verschoben : 0));
        EXPECT_EQ(Prj().HilfLin[0][0], 50000 + (f.inX ? 0 : f.verschoben));
        EXPECT_EQ(Prj().HilfLin[1][1], -1);
    }
}

TEST_F(ProjektSeite, MarginEntriesThatCannotApplyChangeNothing)
{
    S().DatenAnzeigen();
    // The margin shown, typed again; a text without a number.
    for (const char* text : {"10", "+0", "x"}) {
        SCOPED_TRACE(text);
        Eingabe(S().TextRandLinks, QString::fromUtf8(text));
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_EQ(Prj().CDimKontur->Links, 10000);
    }
    // A shift that would take the drawing beyond 32 bits.
    Eingabe(S().TextRandLinks, "2147483");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Prj().CDimKontur->Links, 10000);
    EXPECT_EQ(Prj().GroesseX(), 300000);
    EXPECT_EQ(S().TextRandLinks->text(), "10.00");

    // Nothing drawn: no margin to set, the help lines stay.
    Prj().ClsPfad.clear();
    Prj().BerechneFraesBahnen(true);
    Prj().HilfLin[1][0] = 100000;
    S().DatenAnzeigen();
    Eingabe(S().TextRandLinks, "20");
    Eingabe(S().TextRandUnten, "-5");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Prj().HilfLin[1][0], 100000);
    EXPECT_EQ(Prj().GroesseX(), 300000);
    EXPECT_EQ(S().TextRandLinks->text(), ".00");
}

// ---- centring and margin type ----

TEST_F(ProjektSeite, CentringAndAdjustingTheMargins)
{
    struct Fall {
        const char* name;
        int32_t wahl;
        int32_t matX, matY;
        int32_t nutzSpalten;
        std::array<int32_t, 4> box;   // left, bottom, right, top afterwards
        std::array<int32_t, 2> groesse;
        std::array<int32_t, 2> gesMat;
    };
    // Contour box (10, 20) to (250, 150) mm; the sheet starts at 1 x 1 m.
    const Fall faelle[] = {
        {"centre", 1, 300000, 200000, 1, {30000, 35000, 270000, 165000}, {300000, 200000}, {1000000, 1000000}},
        // The shift raises the size to the box as it stood before the shift.
        {"centre on a small material", 1, 100000, 50000, 1, {0, 0, 240000, 130000}, {250000, 150000},
         {1000000, 1000000}},
        {"adjust, one copy", 2, 300000, 200000, 1, {10000, 20000, 250000, 150000}, {260000, 170000},
         {260000, 170000}},
        {"adjust, two columns", 2, 300000, 200000, 2, {10000, 20000, 250000, 150000}, {260000, 170000},
         {1000000, 1000000}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung(10000, 20000, 250000, 150000);
        Prj().RandTyp = 1;
        Prj().SetGroesseX(f.matX);
        Prj().SetGroesseY(f.matY);
        Prj().GesMat = {1000000, 1000000};
        ModContCls::Nutz.AnzColRow = {f.nutzSpalten, 1};
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        ModDiverses::ZeichFkt = 17;
        mWahl = f.wahl;
        Klick(S().CButZentrieren);
        EXPECT_EQ(ModDiverses::ZeichFkt, 0);
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        const auto& k = *Prj().CDimKontur;
        EXPECT_EQ((std::array<int32_t, 4>{k.Links, k.Unten, k.Rechts, k.Oben}), f.box);
        EXPECT_EQ((std::array<int32_t, 2>{Prj().GroesseX(), Prj().GroesseY()}), f.groesse);
        EXPECT_EQ(Prj().GesMat, f.gesMat);
    }
}

TEST_F(ProjektSeite, CentringMeasuresTheMillingPathForMarginTypeZero)
{
    Prj().RandTyp = 0;
    const auto bahn = *Prj().CDimFrsBahn;
    ASSERT_LE(bahn.Links, bahn.Rechts);
    const int32_t links = Prj().CDimKontur->Links;
    mWahl = 1;
    Klick(S().CButZentrieren);
    const int64_t dx = 150000 - (int64_t(bahn.Links) + bahn.Rechts) / 2;
    EXPECT_EQ(Prj().CDimKontur->Links, links + dx);
    EXPECT_EQ(Prj().CDimFrsBahn->Links, bahn.Links + dx);
}

TEST_F(ProjektSeite, CentringMenuRefusesWhatCannotApply)
{
    // Dismissed: only the tool is switched off.
    ModDiverses::ZeichFkt = 17;
    Klick(S().CButZentrieren);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(mPopups[0].Eintraege.size(), 2u);
    EXPECT_TRUE(mPopups[0].Eintraege[1].Enabled);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // A neck offers no margin adjustment.
    Prj().HatSpezFkt = 3;
    mWahl = 2;
    Klick(S().CButZentrieren);
    EXPECT_FALSE(mPopups.back().Eintraege[1].Enabled);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Prj().GroesseX(), 300000);

    // Nothing drawn: nothing to centre, nothing to measure.
    Prj().HatSpezFkt = 0;
    Prj().RandTyp = 1;
    Prj().ClsPfad.clear();
    Prj().BerechneFraesBahnen(true);
    for (int32_t wahl : {1, 2}) {
        mWahl = wahl;
        Klick(S().CButZentrieren);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_EQ(Prj().GroesseX(), 300000);
        EXPECT_EQ(Prj().GroesseY(), 200000);
    }
}

// The material check judges the drawing where the centring put it. A plate
// of 100 x 60 mm, or a round one of 80 mm, cut outside by a 12 mm cutter
// (its tool path turns round the plate in arcs) needs 12 mm beyond its
// contour on every side: on a sheet just that large, or a little larger,
// the centring leaves it there from wherever it stood, and the check finds
// nothing; a smaller sheet grows to that size. By the contours the plate
// fills the sheet. A text whose descenders reach beyond its layout box is
// centred by its strokes, on a sheet as large as they are. A drawing that
// the sheet cannot hold where it stays (the right and top margins made
// equal to a left margin below zero) is still a finding.
TEST_F(ProjektSeite, CentringLeavesTheMaterialCheckNothingToFind)
{
    const auto font = FontTest::LadeFont(QStringLiteral("Standard"));
    ASSERT_TRUE(font);
    const auto alteFonts = ModContCls::ClsFont;
    ModContCls::ClsFont = {font};
    enum Stueck { Platte, Rund, Text };
    struct Fall {
        const char* name;
        Stueck stueck;
        int32_t randTyp;
        int32_t x0, y0;                 // where the piece stands
        std::array<int32_t, 2> mat;     // the sheet; 0: as large as the text's strokes
        int32_t wahl;                   // 1 centre, 2 adjust the right and top margins
        std::array<int32_t, 2> ende;    // the sheet afterwards; 0: as it was, unless a finding stays
        QStringList raender;            // the margins afterwards, where they are exact
        bool befund = false;
    };
    const QStringList zwoelf{"12.00", "12.00", "12.00", "12.00"};
    const QStringList null{".00", ".00", ".00", ".00"};
    const Fall faelle[] = {
        {"plate at the sheet's corner", Platte, 0, 0, 0, {124000, 84000}, 1, {}, zwoelf},
        {"plate below and left of the sheet", Platte, 0, -50000, -20001, {124000, 84000}, 1, {}, zwoelf},
        {"plate within the sheet", Platte, 0, 7, 12345, {124000, 84000}, 1, {}, zwoelf},
        {"plate, a micrometre to spare", Platte, 0, -20001, -3, {124001, 84001}, 1, {}, {}},
        {"plate, a millimetre to spare", Platte, 0, -3, 7, {125000, 85000}, 1, {}, {"12.50", "12.50", "12.50", "12.50"}},
        {"plate on a sheet too small", Platte, 0, 0, 0, {120000, 80000}, 1, {124000, 84000}, zwoelf},
        {"plate by its contour", Platte, 1, -50000, -20001, {100000, 60000}, 1, {}, null},
        {"round plate", Rund, 0, 0, 0, {104000, 104000}, 1, {}, zwoelf},
        {"round plate below and left of the sheet", Rund, 0, -33333, -7, {104000, 104000}, 1, {}, zwoelf},
        {"round plate by its contour", Rund, 1, -33333, -7, {80000, 80000}, 1, {}, null},
        {"descender text below and left of the sheet", Text, 0, -5000, -3000, {}, 1, {}, {}},
        {"descender text by its strokes' contours", Text, 1, -5000, -3000, {}, 1, {}, {}},
        {"plate over the left edge, margins adjusted", Platte, 0, 5000, 20000, {400000, 300000}, 2, {}, {}, true},
        {"plate over the left edge by its contour, margins adjusted", Platte, 1, -1000, 20000, {400000, 300000}, 2,
         {98000, 100000}, {"-1.00", "20.00", "-1.00", "20.00"}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        Material(400000, 300000, 20000);
        Prj().RandTyp = f.randTyp;
        if (f.stueck == Text) {
            Fraeser(3, 200);
            Wkz(3).VorgTiefe = 300;
            auto t = Prj().AddText();
            t->SetWkzNr(3);
            t->Txt = QStringLiteral("yyy gjp");
            t->SetFontName(QStringLiteral("Standard"));
            ASSERT_TRUE(t->CFont);
            t->Hoehe = 4000;
            t->HotSpot = {0, -1};
            t->Pos = {f.x0, f.y0};
        } else {
            Fraeser(2, 6000);
            Wkz(2).VorgTiefe = 1000;
            std::vector<PfadTest::Punkt> ecken;
            if (f.stueck == Platte) {
                ecken = {{0, 0}, {100000, 0}, {100000, 60000}, {0, 60000}, {0, 0}};
            } else {
                for (int i = 0; i <= 36; ++i) {
                    const double w = (i % 36) * M_PI / 18;
                    ecken.push_back({40000 + int32_t(std::lround(40000 * std::cos(w))),
                                     40000 + int32_t(std::lround(40000 * std::sin(w)))});
                }
            }
            auto p = Prj().AddPfad();
            p->GrpNr = 0;
            p->SetWkzNr(2);
            p->PfadTyp = 1;
            for (const auto& e : ecken)
                PfadTest::EckenAnhaengen(*p, {{e.x + f.x0, e.y + f.y0}});
            // The cutter runs outside the plate.
            p->WkzFrsPos = 1;
            p->Init();
        }
        Prj().BerechneFraesBahnen(true);
        // What the check judges: the milled area or the contours of the
        // plate, of the text's strokes.
        const auto messen = [&] {
            ModClass::ClassMinMax b;
            b.Init();
            for (const auto& p : Prj().ClsPfad)
                if (p->IstSpezFkt == 0)
                    b.DimErweitern(f.randTyp == 0 ? *p->CDimFrsBahn : *p->CDimKontur);
            for (const auto& t : Prj().ClsText)
                for (const auto& s : t->ClsPfad)
                    b.DimErweitern(f.randTyp == 0 ? *s->CDimFrsBahn : *s->CDimKontur);
            return b;
        };
        std::array<int32_t, 2> mat = f.mat;
        if (f.stueck == Text) {
            const auto b = messen();
            ASSERT_LT(b.Unten, Prj().ClsText[0]->CDimKontur->Unten - 500) << "descenders below the layout box";
            mat = {b.Rechts - b.Links, b.Oben - b.Unten};
        } else {
            ASSERT_GT(Prj().ClsPfad[0]->CFB1.Boegen.size(), 0u) << "the tool path turns in arcs";
        }
        Prj().SetGroesseX(mat[0]);
        Prj().SetGroesseY(mat[1]);
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        mWahl = f.wahl;
        Klick(S().CButZentrieren);
        ASSERT_TRUE(ModDiverses::PrjGeandert);

        const std::array<int32_t, 2> ende = f.ende[0] ? f.ende : mat;
        if (f.ende[0] || !f.befund) {
            EXPECT_EQ(Groesse(), ende);
        }
        if (!f.raender.isEmpty()) {
            EXPECT_EQ(Raender(), f.raender);
        }
        if (f.befund) {
            EXPECT_EQ(ModEingabe::Fehler.join(u'|'), QStringLiteral(",\t--- Projekt/Gruppe außerhalb Material ---|"
                                                                    "H1 B0,G0\tMaterialgröße oder Rand"));
            continue;
        }
        EXPECT_TRUE(ModEingabe::Fehler.isEmpty()) << ModEingabe::Fehler.join(u'|').toStdString() << " margins "
                                                  << Raender().join(u' ').toStdString();
        // Centred, to the micrometre that the halving leaves.
        const auto b = messen();
        EXPECT_LE(std::abs(b.Links - (ende[0] - b.Rechts)), 1) << b.Links << ".." << b.Rechts;
        EXPECT_LE(std::abs(b.Unten - (ende[1] - b.Oben)), 1) << b.Unten << ".." << b.Oben;
    }
    ModContCls::ClsFont = alteFonts;
}

TEST_F(ProjektSeite, MarginTypeMenuMarksAndSetsTheType)
{
    S().DatenAnzeigen();
    ModDiverses::ZeichFkt = 17;
    Klick(S().CButRandTyp);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_TRUE(mPopups[0].Eintraege[0].Haken);
    EXPECT_FALSE(mPopups[0].Eintraege[1].Haken);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    mWahl = 1;
    Klick(S().CButRandTyp);
    EXPECT_EQ(Prj().RandTyp, 1);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(S().ButRandTyp->Caption(), QStringLiteral("Zur Kontur"));
    Klick(S().CButRandTyp);
    EXPECT_TRUE(mPopups.back().Eintraege[1].Haken);
}

// ---- keys ----

TEST_F(ProjektSeite, EnterAndCursorKeysMoveAroundTheFields)
{
    S().DatenAnzeigen();
    struct Fall {
        const char* name;
        int von;
        int taste;
        bool xAus;
        QLineEdit* Container_Projekt::*ziel; // null: the size field of index zielIndex
        int zielIndex;
    };
    const Fall faelle[] = {
        {"enter X", 0, Qt::Key_Return, false, nullptr, 1},
        {"down Y", 1, Qt::Key_Down, false, nullptr, 2},
        {"enter height", 2, Qt::Key_Return, false, &Container_Projekt::TextRandLinks, 0},
        {"up X", 0, Qt::Key_Up, false, &Container_Projekt::TextRandUnten, 0},
        {"up height", 2, Qt::Key_Up, false, nullptr, 1},
        {"up Y", 1, Qt::Key_Up, false, nullptr, 0},
        {"up Y, X disabled", 1, Qt::Key_Up, true, &Container_Projekt::TextRandUnten, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Feld(0)->setEnabled(!f.xAus);
        ASSERT_TRUE(Fokus(Feld(f.von)));
        Taste(Feld(f.von), f.taste, f.taste == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QWidget* ziel = f.ziel ? S().*(f.ziel) : Feld(f.zielIndex);
        EXPECT_TRUE(ziel->hasFocus());
        EXPECT_EQ(Feld(f.von)->cursorPosition(), 0);
        Feld(0)->setEnabled(true);
    }
}

TEST_F(ProjektSeite, TheKeyRingRunsOnThroughTheMargins)
{
    S().DatenAnzeigen();
    struct Fall {
        const char* name;
        bool vonLinks;
        int taste;
        int32_t spez; // which size fields are usable
        QWidget* (*ziel)(Container_Projekt&);
    };
    auto links = [](Container_Projekt& s) -> QWidget* { return s.TextRandLinks; };
    auto unten = [](Container_Projekt& s) -> QWidget* { return s.TextRandUnten; };
    auto x = [](Container_Projekt& s) -> QWidget* { return s.TextPrjGroesse[0]; };
    auto hoehe = [](Container_Projekt& s) -> QWidget* { return s.TextPrjGroesse[2]; };
    const Fall faelle[] = {
        {"enter left", true, Qt::Key_Return, 0, unten},
        {"down bottom", false, Qt::Key_Down, 0, x},
        {"enter bottom, neck", false, Qt::Key_Return, 3, links},
        {"up left", true, Qt::Key_Up, 0, hoehe},
        {"up left, neck", true, Qt::Key_Up, 3, unten},
        {"up bottom", false, Qt::Key_Up, 0, links},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Prj().HatSpezFkt = f.spez;
        S().DatenAnzeigen();
        QLineEdit* von = f.vonLinks ? S().TextRandLinks : S().TextRandUnten;
        ASSERT_TRUE(Fokus(von));
        Taste(von, f.taste, f.taste == Qt::Key_Return ? QStringLiteral("\r") : QString());
        EXPECT_TRUE(f.ziel(S())->hasFocus());
    }
    // A height field disabled on its own: up from the left margin falls
    // through to the bottom one.
    Prj().HatSpezFkt = 0;
    S().DatenAnzeigen();
    Feld(2)->setEnabled(false);
    ASSERT_TRUE(Fokus(S().TextRandLinks));
    Taste(S().TextRandLinks, Qt::Key_Up);
    EXPECT_TRUE(S().TextRandUnten->hasFocus());
}

TEST_F(ProjektSeite, SignKeysStartARelativeEntryAndEscapeShowsTheStoredValue)
{
    S().DatenAnzeigen();
    ASSERT_TRUE(Fokus(Feld(0)));
    Taste(Feld(0), Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(Feld(0)->text(), "-");
    EXPECT_EQ(Feld(0)->cursorPosition(), 1);
    Taste(Feld(0), Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(Feld(0)->text(), "+");

    // Escape ends the entry and shows the stored value again.
    Taste(Feld(0), Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(Feld(0)->hasFocus());
    EXPECT_EQ(Feld(0)->text(), "300.00");
    EXPECT_EQ(Prj().GroesseX(), 300000);

    ASSERT_TRUE(Fokus(S().TextRandUnten));
    Taste(S().TextRandUnten, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(S().TextRandUnten->text(), "-");
    Taste(S().TextRandUnten, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(S().TextRandUnten->hasFocus());
    EXPECT_EQ(S().TextRandUnten->text(), "20.00");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(ProjektSeite, FocusSwitchesTheDrawingToolOff)
{
    for (QLineEdit* f : {Feld(1), S().TextRandLinks, S().TextRandUnten}) {
        ModDiverses::ZeichFkt = 19;
        ModDiverses::KeyFokus = false;
        ASSERT_TRUE(Fokus(f));
        EXPECT_EQ(ModDiverses::ZeichFkt, 0);
        EXPECT_TRUE(ModDiverses::KeyFokus);
        f->clearFocus();
        EXPECT_FALSE(ModDiverses::KeyFokus);
    }
}

// ---- turning and mirroring ----

TEST_F(ProjektSeite, TurnsAndMirrorsTheDrawingOnTheMaterial)
{
    struct Fall {
        const char* name;
        int32_t code;
        std::array<int32_t, 2> groesse;
        std::array<int32_t, 2> ecke;
    };
    // Vertex (10, 20) mm on 300 x 200 mm.
    const Fall faelle[] = {
        {"mirror horizontally", 1, {300000, 200000}, {290000, 20000}},
        {"mirror vertically", 2, {300000, 200000}, {10000, 180000}},
        {"quarter turn left", 3, {200000, 300000}, {180000, 10000}},
        {"quarter turn right", 4, {200000, 300000}, {20000, 290000}},
        {"half turn", 5, {300000, 200000}, {290000, 180000}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung(10000, 20000, 250000, 150000);
        Prj().HilfLin[1][0] = 50000;
        int loeschen = 0;
        ModClass::PrjSeiten.NutzLoeschen = [&] { ++loeschen; };
        ModDiverses::PrjGeandert = false;
        mWahl = f.code;
        Klick(S().CButDrehen);
        EXPECT_EQ(Groesse(), f.groesse);
        EXPECT_TRUE(HatEcke(f.ecke[0], f.ecke[1]));
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_EQ(loeschen, 1);
        // Help lines stay where they are.
        EXPECT_EQ(Prj().HilfLin[1][0], 50000);
        // The page and the view follow the new shape.
        EXPECT_EQ(Feld(0)->text(), ModEingabe::Fmt2(f.groesse[0]));
        EXPECT_EQ(mZ->CDimFenster->Rechts - mZ->CDimFenster->Links, f.groesse[0] + f.groesse[0] / 10);
    }
    ModClass::PrjSeiten.NutzLoeschen = nullptr;
}

TEST_F(ProjektSeite, MirroringSwapsTheMarginsAndFourQuarterTurnsComeBack)
{
    // Left 10, right 50: mirrored, left 50 and right 10.
    S().DatenAnzeigen();
    mWahl = 1;
    Klick(S().CButDrehen);
    EXPECT_EQ(Raender(), QStringList({"50.00", "20.00", "10.00", "50.00"}));

    Zeichnung(10000, 20000, 250000, 150000);
    mWahl = 3;
    for (int i = 0; i < 4; ++i)
        Klick(S().CButDrehen);
    EXPECT_EQ(Groesse(), (std::array<int32_t, 2>{300000, 200000}));
    EXPECT_TRUE(HatEcke(10000, 20000));
}

TEST_F(ProjektSeite, TurnMenuItemsFollowTheSpecialFunctionAndTheLanguage)
{
    // Dismissed: nothing changes.
    Klick(S().CButDrehen);
    ASSERT_EQ(mPopups.size(), 1u);
    QStringList texte;
    QList<int32_t> tags;
    for (const auto& e : mPopups[0].Eintraege) {
        texte << e.Text;
        tags << *e.Tag;
    }
    EXPECT_EQ(texte, QStringList({QStringLiteral("Spiegeln Horizontal"), QStringLiteral("Spiegeln Vertikal"),
                                  QStringLiteral("Drehen 90° Links"), QStringLiteral("Drehen 90° Rechts"),
                                  QStringLiteral("Drehen 180°")}));
    EXPECT_EQ(tags, QList<int32_t>({1, 2, 3, 4, 5}));
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(HatEcke(10000, 20000));

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Klick(S().CButDrehen);
    EXPECT_EQ(mPopups.back().Eintraege[0].Text, "Mirror horizontally");
    EXPECT_EQ(mPopups.back().Eintraege[4].Text, QStringLiteral("Rotate 180°"));

    // With a special function only the two mirrorings are offered (the
    // handler is called directly: the page disables the button then).
    Prj().HatSpezFkt = 1;
    S().CButDrehen_MouseUp();
    EXPECT_EQ(mPopups.back().Eintraege.size(), 2u);
}

TEST_F(ProjektSeite, AnEntryStillOpenIsAppliedBeforeTheTurnMenu)
{
    S().DatenAnzeigen();
    ASSERT_TRUE(Fokus(Feld(0)));
    Feld(0)->setText("400");
    mWahl = 1;
    Klick(S().CButDrehen);
    EXPECT_EQ(Prj().GroesseX(), 400000);
    EXPECT_TRUE(HatEcke(390000, 20000));
}

// ---- zero point ----

TEST_F(ProjektSeite, SelectorChoosesByPixel)
{
    Prj().NullpMatNutz = 1;
    S().DatenAnzeigen();
    struct Fall {
        int x, y;
        int32_t typ; // -1: unchanged
    };
    // Rows count from the bottom; the gaps at 21 and 43 and beyond 64 hit
    // nothing.
    const Fall faelle[] = {
        {0, 0, 6},    {20, 20, 6},  {22, 0, 7},   {64, 10, 8},  {10, 22, 3},  {30, 42, 4},
        {50, 30, 5},  {0, 44, 0},   {42, 64, 1},  {44, 50, 2},  {21, 10, -1}, {43, 10, -1},
        {10, 21, -1}, {10, 43, -1}, {65, 10, -1}, {10, 65, -1}, {80, 30, -1}, {101, 10, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        Prj().NullpunktTyp = 9;
        Prj().mNullpunktPos = {1000, 2000};
        ModDiverses::ZeichFkt = 17;
        ModDiverses::PrjGeandert = false;
        S().TextNullpPos[0]->setText("x");
        KlickBei(S().CanvNullpunkt, f.x, f.y);
        EXPECT_EQ(Prj().NullpunktTyp, f.typ < 0 ? 9 : f.typ);
        EXPECT_EQ(ModDiverses::ZeichFkt, f.typ < 0 ? 17 : 0);
        EXPECT_EQ(ModDiverses::PrjGeandert, f.typ >= 0);
        // The block shows the zero point again in every case.
        const auto p = Prj().NullpunktPos();
        EXPECT_EQ(Nullp(), QStringList({ModEingabe::Fmt2(p.x), ModEingabe::Fmt2(p.y)}));
    }
}

TEST_F(ProjektSeite, FreeButtonTogglesPlacingWithoutMovingTheZeroPoint)
{
    // Type 4 on 100 x 50 mm: the free button keeps (50, 25) as type 9.
    Prj().SetGroesseX(100000);
    Prj().SetGroesseY(50000);
    Prj().NullpMatNutz = 1;
    Prj().NullpunktTyp = 4;
    S().DatenAnzeigen();
    EXPECT_FALSE(S().LabFang->isEnabled());
    KlickBei(S().CanvNullpunkt, 90, 10);
    EXPECT_EQ(ModDiverses::ZeichFkt, 17);
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    EXPECT_EQ(Prj().mNullpunktPos.x, 50000);
    EXPECT_EQ(Prj().mNullpunktPos.y, 25000);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(Nullp(), QStringList({"50.00", "25.00"}));
    EXPECT_TRUE(S().LabFang->isEnabled());

    // Again: placing ends, nothing else changes.
    ModDiverses::PrjGeandert = false;
    KlickBei(S().CanvNullpunkt, 80, 0);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // "+5" in X moves the free point to (55, 25).
    ModDiverses::ZeichFkt = 17;
    ASSERT_TRUE(Fokus(S().TextNullpPos[0]));
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_TRUE(ModDiverses::KeyFokus);
    Taste(S().TextNullpPos[0], Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(S().TextNullpPos[0]->text(), "+");
    EXPECT_EQ(S().TextNullpPos[0]->cursorPosition(), 1);
    S().TextNullpPos[0]->setText("+5");
    S().TextNullpPos[0]->clearFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(Prj().NullpunktPos().x, 55000);
    EXPECT_EQ(Prj().NullpunktPos().y, 25000);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(ProjektSeite, PositionEntriesWriteTheFreeZeroPoint)
{
    struct Fall {
        const char* name;
        int feld;
        QString text;
        int32_t typVorher;
        std::array<int32_t, 2> danach;
        int32_t typ;
        bool geaendert;
    };
    // On 300 x 200 mm within the copy; type 4 sits at (150, 100).
    const Fall faelle[] = {
        {"absolute X", 0, "20", 4, {20000, 100000}, 9, true},
        {"absolute Y", 1, "12.5", 4, {150000, 12500}, 9, true},
        {"relative below zero stays negative", 0, "-160", 4, {-10000, 100000}, 9, true},
        {"the same value", 0, "150", 4, {150000, 100000}, 4, false},
        // Text without a number keeps the value.
        {"emptied", 0, "", 4, {150000, 100000}, 4, false},
        {"no number", 1, "abc", 4, {150000, 100000}, 4, false},
    };
    Prj().NullpMatNutz = 1;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Prj().NullpunktTyp = f.typVorher;
        S().DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        int nutz = 0;
        ModClass::PrjSeiten.NutzDatenAnzeigen = [&] { ++nutz; };
        Eingabe(S().TextNullpPos[size_t(f.feld)], f.text);
        const auto p = Prj().NullpunktPos();
        EXPECT_EQ((std::array<int32_t, 2>{p.x, p.y}), f.danach);
        EXPECT_EQ(Prj().NullpunktTyp, f.typ);
        EXPECT_EQ(ModDiverses::PrjGeandert, f.geaendert);
        EXPECT_EQ(nutz, f.geaendert ? 1 : 0);
        // The field shows the stored point.
        EXPECT_EQ(S().TextNullpPos[size_t(f.feld)]->text(), ModEingabe::Fmt2(f.feld == 0 ? p.x : p.y));
    }
    ModClass::PrjSeiten.NutzDatenAnzeigen = nullptr;
}

TEST_F(ProjektSeite, FreeZeroPointBeyondTheProjectIsCutBack)
{
    Prj().SetGroesseX(100000);
    Prj().NullpMatNutz = 1;
    Prj().NullpunktTyp = 9;
    Prj().mNullpunktPos = {120000, 30000};
    S().DatenAnzeigen();
    EXPECT_EQ(Nullp(), QStringList({"100.00", "30.00"}));
}

TEST_F(ProjektSeite, ReturnAndCursorKeysSwapThePositionFields)
{
    Prj().NullpMatNutz = 1;
    S().DatenAnzeigen();
    for (int taste : {int(Qt::Key_Return), int(Qt::Key_Up), int(Qt::Key_Down)}) {
        SCOPED_TRACE(taste);
        for (size_t von : {0u, 1u}) {
            QLineEdit* a = S().TextNullpPos[von];
            QLineEdit* b = S().TextNullpPos[1 - von];
            ASSERT_TRUE(Fokus(a));
            b->setCursorPosition(3);
            Taste(a, taste, taste == Qt::Key_Return ? QStringLiteral("\r") : QString());
            EXPECT_TRUE(b->hasFocus());
            EXPECT_EQ(b->cursorPosition(), 0);
        }
    }
    // Escape leaves the field and applies the entry.
    ASSERT_TRUE(Fokus(S().TextNullpPos[1]));
    S().TextNullpPos[1]->setText("7");
    Taste(S().TextNullpPos[1], Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(S().TextNullpPos[1]->hasFocus());
    EXPECT_EQ(Prj().NullpunktPos().y, 7000);
}

TEST_F(ProjektSeite, ReferenceMenuResetsTheZeroPoint)
{
    Prj().NullpMatNutz = 1;
    Prj().NullpNutzNr = 3;
    Prj().NullpunktTyp = 9;
    Prj().mNullpunktPos = {40000, 30000};
    S().DatenAnzeigen();
    EXPECT_TRUE(S().CanvNullpunkt->isEnabled());
    EXPECT_TRUE(S().LabFang->isEnabled());
    EXPECT_EQ(S().ButNullpMatNutz->Caption(), "Innerhalb Nutzen");

    // Dismissed, or the checked reference chosen: nothing happens.
    ModDiverses::ZeichFkt = 17;
    for (std::optional<int32_t> wahl : {std::optional<int32_t>(), std::optional<int32_t>(1)}) {
        mWahl = wahl;
        Klick(S().CButNullpMatNutz);
        EXPECT_FALSE(mPopups.back().Eintraege[0].Haken);
        EXPECT_TRUE(mPopups.back().Eintraege[1].Haken);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_EQ(Prj().NullpunktTyp, 9);
        EXPECT_EQ(Prj().NullpNutzNr, 3);
    }

    // The whole sheet: type 0, copy 0, free point (0, 0); the block goes
    // inactive, the tool mode stays.
    int nutz = 0;
    ModClass::PrjSeiten.NutzDatenAnzeigen = [&] { ++nutz; };
    mWahl = 0;
    Klick(S().CButNullpMatNutz);
    EXPECT_EQ(Prj().NullpMatNutz, 0);
    EXPECT_EQ(Prj().NullpNutzNr, 0);
    EXPECT_EQ(Prj().NullpunktTyp, 0);
    EXPECT_EQ(Prj().mNullpunktPos.x, 0);
    EXPECT_EQ(Prj().mNullpunktPos.y, 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(nutz, 1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 17);
    EXPECT_FALSE(S().CanvNullpunkt->isEnabled());
    EXPECT_FALSE(S().LabFang->isEnabled());
    EXPECT_EQ(Nullp(), QStringList({"", ""}));
    EXPECT_TRUE(S().TextNullpPos[0]->isEnabled());
    EXPECT_EQ(S().ButNullpMatNutz->Caption(), "Auf Gesamt-Mat.");
    ModClass::PrjSeiten.NutzDatenAnzeigen = nullptr;

    // With the sheet as reference a typed position still sets the free
    // zero point of the sheet.
    Prj().GesMat = {1000000, 1000000};
    Eingabe(S().TextNullpPos[0], "25");
    EXPECT_EQ(Prj().NullpunktTyp, 9);
    EXPECT_EQ(Prj().NullpunktPos().x, 25000);
}

}

// The nesting page and its panels, driven as the user does: hover, press,
// drag and release on the material view, the fields with their keys, the
// menus answered through the pop-up seam, the sub-panel menu and the order
// and zero-point panels.
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "pages/nesting/Container_NutzEinteil.h"
#include "pages/nesting/Container_NutzNullp.h"
#include "pages/nesting/Container_NutzReihenf.h"
#include "pages/nesting/Container_Nutzen.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"
#include "model/PfadTestHilfe.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include "core/HilfeDrop.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void Maus(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
{
    const Qt::MouseButtons knoepfe =
        typ == QEvent::MouseButtonRelease ? Qt::NoButton : (typ == QEvent::MouseMove ? Qt::MouseButtons() : knopf);
    QMouseEvent e(typ, QPointF(p), w->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

class NutzSeiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        ModDiverses::ColWhite = QColor(255, 255, 255, 1);
        prj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = prj;
        prj->SetGroesseX(100000);
        prj->SetGroesseY(50000);
        prj->GesMat = {320000, 120000};
        prj->EckePos = {10000, 10000};
        ModContCls::Nutz.ColRowOfs = {105000, 55000};
        ModContCls::Nutz.PaarOfs = {105000, 0};
        ModContCls::CZN = std::make_shared<ModClass::ClassZeich>();

        fenster = std::make_unique<QWidget>();
        fenster->resize(800, 560);
        auto* host = new QWidget(fenster.get());
        host->setGeometry(0, 0, 800, 540);
        Kavel::Seiten::NutzenSeitenErstellen(host);
        seite = ModContCls::ContNutzen;
        einteil = ModContCls::ContNutzEinteil;
        reihenf = ModContCls::ContNutzReihenf;
        nullp = ModContCls::ContNutzNullp;
        seite->SpracheEinstellen();
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
        // Showing the window gives the first field the focus; leave it.
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
        ASSERT_FALSE(ModDiverses::KeyFokus);
        seite->Init();
        seite->GesMatAnzeigen();
        ModDiverses::PrjGeandert = false;
    }
    void TearDown() override
    {
        fenster.reset();
        Zuruecksetzen();
    }
    static void Zuruecksetzen()
    {
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModNutzen::Seite = {};
        ModContCls::Nutz = {};
        ModNutzen::Gitter = {};
        ModContCls::CPrj.reset();
        ModContCls::CZN.reset();
        ModContCls::CZ.reset();
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::KeyFokus = false;
        ModDiverses::ZeichFkt = 0;
        ModZeich::Seiten.ProjektDatenAnzeigen = nullptr;
        KeyState::AlleLoesen();
    }

    // Types into a field as the user does: focus in, text, focus out.
    static void tippen(QLineEdit* f, const QString& text)
    {
        f->setFocus();
        QApplication::processEvents();
        f->setText(text);
        f->clearFocus();
        QApplication::processEvents();
    }

    // The pixel of a material position on the view.
    QPoint Pix(int32_t x, int32_t y) const { return {ModContCls::CZN->mm2PixX(x), ModContCls::CZN->mm2PixY(y)}; }
    QPoint Mitte(size_t i) const
    {
        const auto& k = ModNutzen::Gitter.ClsNutzen[i];
        return Pix(k->XS, k->YS);
    }
    void Bewegen(QPoint p) { Maus(seite->CanvGesMat, QEvent::MouseMove, p); }
    void Ziehen(QPoint von, QPoint nach)
    {
        Bewegen(von);
        Maus(seite->CanvGesMat, QEvent::MouseButtonPress, von);
        Maus(seite->CanvGesMat, QEvent::MouseMove, nach, Qt::LeftButton);
        QMouseEvent e(QEvent::MouseMove, QPointF(nach), seite->CanvGesMat->mapToGlobal(QPointF(nach)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(seite->CanvGesMat, &e);
        Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, nach);
    }
    // Answers the next pop-up with the entry of a tag; records the menu.
    void PopupWaehlt(std::optional<int32_t> tag)
    {
        ModDiverses::PopupAntwort = [this, tag](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            gezeigt = m;
            return tag ? m.SucheTag(*tag) : nullptr;
        };
    }

    // Press at `von` and move there with the button held, not letting go.
    void Druecken(QPoint von, QPoint nach)
    {
        Bewegen(von);
        Maus(seite->CanvGesMat, QEvent::MouseButtonPress, von);
        QMouseEvent e(QEvent::MouseMove, QPointF(nach), seite->CanvGesMat->mapToGlobal(QPointF(nach)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(seite->CanvGesMat, &e);
    }
    // The canvas as shown (backdrop and feedback) and the backdrop alone.
    QImage Gezeigt() const { return seite->CanvGesMat->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Hinten() const { return seite->CanvGesMat->backdrop().convertToFormat(QImage::Format_RGB32); }
    // Whether a pixel of colour c lies within one pixel of p.
    static bool Farbe(const QImage& b, QPoint p, QRgb c)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b.valid(p + QPoint(dx, dy)) && (b.pixel(p + QPoint(dx, dy)) & 0xFFFFFF) == (c & 0xFFFFFF))
                    return true;
        return false;
    }
    // Feedback drawn in colour c near p that the backdrop does not have.
    void Rueckmeldung(QPoint p, QRgb c, const char* was) const
    {
        EXPECT_TRUE(Farbe(Gezeigt(), p, c)) << was;
        EXPECT_FALSE(Farbe(Hinten(), p, c)) << was << " (backdrop)";
    }

    std::shared_ptr<ModClass::ClassPrj> prj;
    std::unique_ptr<QWidget> fenster;
    Container_Nutzen* seite = nullptr;
    Container_NutzEinteil* einteil = nullptr;
    Container_NutzReihenf* reihenf = nullptr;
    Container_NutzNullp* nullp = nullptr;
    ModDiverses::PopupMenu gezeigt;
};

}

TEST_F(NutzSeiteTest, PageShowsTheLayoutInItsFields)
{
    EXPECT_EQ(einteil->TextAnzColRow[0]->text(), "3");
    EXPECT_EQ(einteil->TextAnzColRow[1]->text(), "2");
    EXPECT_EQ(einteil->TextGesMat[0]->text(), "320.00");
    EXPECT_EQ(einteil->TextRestRand[0]->text(), ".00");
    EXPECT_EQ(einteil->TextRestRand[1]->text(), "5.00");
    EXPECT_EQ(einteil->TextAnzProduz->text(), "6");
    EXPECT_EQ(einteil->TextAbstand[0]->text(), "105.00");
    EXPECT_EQ(prj->LastNutz(), 5);
    EXPECT_FALSE(seite->CanvGesMat->backdrop().isNull());
}

TEST_F(NutzSeiteTest, SubPanelMenuSwitchesAndColoursAndRecaptions)
{
    seite->CButNutzenMenu_MouseUp(2);
    EXPECT_EQ(seite->PageNutzen->currentIndex(), 2);
    seite->setIndexButNutzenMenu(1);
    EXPECT_EQ(seite->IndexNutzenMenu(), 1);
    // Through the hook the error list and the project loader use.
    Kavel::Seiten::NutzenMenu(0);
    EXPECT_EQ(seite->IndexNutzenMenu(), 0);

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(seite->ButNutzenMenu[0]->Caption(), "Define");
    EXPECT_EQ(seite->ButNutzenMenu[1]->Caption(), "Sequence");
    EXPECT_EQ(seite->ButNutzenMenu[2]->Caption(), "Origin");
    EXPECT_EQ(einteil->Grp[3]->title(), "Borders");
    EXPECT_EQ(einteil->Grp[2]->title(), "Material");
    EXPECT_EQ(einteil->LabCap[32]->text(), "Angle");
    EXPECT_EQ(einteil->LabCap[5]->text(), "Left");
    EXPECT_EQ(nullp->LabFang->text(), "Catch [Ctrl]");
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

TEST_F(NutzSeiteTest, ClickOnACopyBlocksItAndTheOrderSkipsIt)
{
    Bewegen(Mitte(4));
    EXPECT_EQ(ModContCls::CZN->NutzNr, 4);
    EXPECT_EQ(ModContCls::CZN->NutzenSpot, 0);
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, Mitte(4));
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, Mitte(4));
    EXPECT_EQ(ModNutzen::Gitter.ClsNutzen[4]->Gesperrt, 1);
    EXPECT_EQ(prj->LastNutz(), 4);
    EXPECT_EQ(einteil->TextAnzProduz->text(), "5");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    // Again: free.
    Bewegen(Mitte(4));
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, Mitte(4));
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, Mitte(4));
    EXPECT_EQ(ModNutzen::Gitter.ClsNutzen[4]->Gesperrt, 0);
}

TEST_F(NutzSeiteTest, HoverPicksHandlesAndEdgesAndDragsChangeTheLayout)
{
    // The X handle of copy 1, 13 pixels below its centre.
    const QPoint c1 = Mitte(1);
    Bewegen(c1 + QPoint(0, 13));
    EXPECT_EQ(ModContCls::CZN->NutzNr, 1);
    EXPECT_EQ(ModContCls::CZN->NutzenSpot, 1);
    const int32_t vorher = ModContCls::Nutz.PaarOfs[0];
    Ziehen(c1 + QPoint(0, 13), c1 + QPoint(20, 13));
    EXPECT_GT(ModContCls::Nutz.PaarOfs[0], vorher);
    EXPECT_EQ(ModContCls::Nutz.ColRowOfs[0], ModContCls::Nutz.PaarOfs[0]);

    // The right edge handle: dragging it widens the material.
    const QPoint rechts = Pix(prj->GesMat[0], prj->GesMat[1] / 2);
    Bewegen(rechts);
    EXPECT_EQ(int32_t(ModContCls::CZN->MausKey), 22);
    const int32_t breit = prj->GesMat[0];
    Ziehen(rechts, rechts + QPoint(30, 0));
    EXPECT_GT(prj->GesMat[0], breit);

    // In the order panel handles are not candidates.
    seite->setIndexButNutzenMenu(1);
    Bewegen(Mitte(1) + QPoint(0, 13));
    EXPECT_EQ(ModContCls::CZN->NutzenSpot, 0);
}

// Distances count in whole pixels: 30 right and 7 below a centre lies 30.8
// pixels from it and 30.6 from its X handle, both 30, and then the centre,
// the earlier candidate, stays hot; 20 right, the handle is a pixel nearer.
TEST_F(NutzSeiteTest, HoverTiesInWholePixelsKeepTheEarlierCandidate)
{
    Bewegen(Mitte(1) + QPoint(30, 7));
    EXPECT_EQ(ModContCls::CZN->NutzNr, 1);
    EXPECT_EQ(ModContCls::CZN->NutzenSpot, 0);
    Bewegen(Mitte(1) + QPoint(20, 7));
    EXPECT_EQ(ModContCls::CZN->NutzNr, 1);
    EXPECT_EQ(ModContCls::CZN->NutzenSpot, 1);
}

TEST_F(NutzSeiteTest, ShiftDragMeasures)
{
    KeyState::TasteSetzen(KeyState::MacShift, true);
    const QPoint a = Pix(20000, 20000), b = Pix(50000, 60000);
    Ziehen(a, b);
    KeyState::TasteSetzen(KeyState::MacShift, false);
    EXPECT_NE(einteil->TextMessen->text(), "0");
    EXPECT_NE(einteil->TextMessen->text(), "0.00");
    EXPECT_TRUE(einteil->TextMessen->isReadOnly());
    EXPECT_EQ(ModNutzen::Gitter.ClsNutzen[0]->Gesperrt, 0);
}

TEST_F(NutzSeiteTest, PressWhileAFieldIsEditedOnlyCommitsTheField)
{
    QLineEdit* f = einteil->TextGesMat[0];
    f->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(ModDiverses::KeyFokus);
    f->setText(QStringLiteral("430"));
    Bewegen(Mitte(0));
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, Mitte(0));
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, Mitte(0));
    EXPECT_EQ(prj->GesMat[0], 430000);
    EXPECT_EQ(ModContCls::Nutz.AnzColRow[0], 4);
    for (const auto& k : ModNutzen::Gitter.ClsNutzen)
        EXPECT_EQ(k->Gesperrt, 0);
}

TEST_F(NutzSeiteTest, FieldsApplyTypedValues)
{
    // A relative pitch: the material grows with it, the counts stay.
    tippen(einteil->TextAbstand[0], QStringLiteral("+5"));
    EXPECT_EQ(ModContCls::Nutz.ColRowOfs[0], 110000);
    EXPECT_EQ(ModContCls::Nutz.PaarOfs[0], 110000);
    EXPECT_EQ(prj->GesMat[0], 330000);
    EXPECT_EQ(ModContCls::Nutz.AnzColRow[0], 3);
    // A pitch below 1 mm is raised to it.
    tippen(einteil->TextAbstand[1], QStringLiteral("0.2"));
    EXPECT_EQ(ModContCls::Nutz.ColRowOfs[1], 1000);
    // A typed count sizes the material; a leading sign is the number's sign.
    tippen(einteil->TextAnzColRow[0], QStringLiteral("+2"));
    EXPECT_EQ(prj->GesMat[0], 10000 + 100000 + 100000);
    EXPECT_EQ(ModContCls::Nutz.AnzColRow[0], 2);
    // Text without a number keeps the value.
    tippen(einteil->TextAnzColRow[0], QStringLiteral("abc"));
    EXPECT_EQ(ModContCls::Nutz.AnzColRow[0], 2);
    tippen(einteil->TextRand[0], QStringLiteral("xyz"));
    EXPECT_EQ(prj->EckePos[0], 10000);
    // A count whose material would leave 32 bits is refused.
    tippen(einteil->TextAnzColRow[0], QStringLiteral("99999"));
    EXPECT_EQ(ModContCls::Nutz.AnzColRow[0], 2);
    EXPECT_EQ(prj->GesMat[0], 210000);
}

TEST_F(NutzSeiteTest, ViewFitsTheMaterialAgainWhenItsSizeChanges)
{
    auto& z = *ModContCls::CZN;
    const int b = seite->CanvGesMat->width();
    const int h = seite->CanvGesMat->height();
    // Every corner of the material lies on the canvas.
    auto ganzSichtbar = [&] {
        return z.mm2PixX(0) >= 0 && z.mm2PixX(prj->GesMat[0]) <= b && z.mm2PixY(0) <= h
               && z.mm2PixY(prj->GesMat[1]) >= 0;
    };
    ASSERT_TRUE(ganzSichtbar());
    // From one copy to 5 columns and 3 rows, as a new user types them.
    for (const auto& [feld, text] : {std::pair{0, "1"}, std::pair{1, "1"}, std::pair{0, "5"}, std::pair{1, "3"}}) {
        tippen(einteil->TextAnzColRow[size_t(feld)], QString::fromLatin1(text));
        // The redraw the page gets while the main menu shows it.
        seite->GesMatAnzeigen();
        EXPECT_EQ(ModContCls::Nutz.AnzColRow[size_t(feld)], QString::fromLatin1(text).toInt());
        EXPECT_TRUE(ganzSichtbar()) << "after " << text << " in field " << feld << ": material "
                                    << prj->GesMat[0] << " x " << prj->GesMat[1];
    }
    // A zoom of the user's holds while the material keeps its size.
    seite->CanvGesMat_MouseWheel(150, 200, -1);
    const auto gezoomt = *z.CDimFenster;
    seite->DatenAnzeigen();
    EXPECT_EQ(z.CDimFenster->Rechts, gezoomt.Rechts);
    EXPECT_EQ(z.CDimFenster->Links, gezoomt.Links);
}

TEST_F(NutzSeiteTest, KeysMoveThroughTheRingAndTabLeavesTheField)
{
    QLineEdit* rand = einteil->TextRand[1];
    rand->setFocus();
    QApplication::processEvents();
    Taste(rand, Qt::Key_Return, QString(QChar(13)));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), einteil->TextAbstand[0]);
    Taste(einteil->TextAbstand[0], Qt::Key_Up, QString());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), einteil->TextRand[1]);
    Taste(rand, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(rand->text(), "-");
    // Tab leaves the field; the sign alone changes nothing and the field
    // shows the stored border again.
    Taste(rand, Qt::Key_Tab, QStringLiteral("\t"));
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), rand);
    EXPECT_EQ(prj->EckePos[1], 10000);
    EXPECT_EQ(rand->text(), "10.00");
}

// As every other number field: Tab and Backtab store the entry, leave the
// field, and the field shows the stored value, in both languages.
TEST_F(NutzSeiteTest, TabInTheCountFieldsStoresAndLeaves)
{
    struct Fall {
        int32_t sprache;
        size_t feld;
        int key;
        QString text;
        int32_t anzahl; // stored afterwards; -1 the count before
    };
    const Fall faelle[] = {
        {0, 0, Qt::Key_Tab, "2", 2},   {0, 1, Qt::Key_Tab, "3", 3},     {1, 0, Qt::Key_Tab, "4", 4},
        {1, 1, Qt::Key_Backtab, "1", 1}, {0, 0, Qt::Key_Tab, "abc", -1}, {1, 1, Qt::Key_Tab, "", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "language " << f.sprache << " field " << f.feld << " '"
                                        << f.text.toStdString() << "'");
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        seite->SpracheEinstellen();
        const int32_t erwartet = f.anzahl < 0 ? ModContCls::Nutz.AnzColRow[f.feld] : f.anzahl;
        QLineEdit* feld = einteil->TextAnzColRow[f.feld];
        feld->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(feld->hasFocus());
        feld->setText(f.text);
        Taste(feld, f.key, f.key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
        QApplication::processEvents();
        EXPECT_FALSE(feld->hasFocus());
        EXPECT_EQ(ModContCls::Nutz.AnzColRow[f.feld], erwartet);
        EXPECT_EQ(feld->text(), QString::number(erwartet));
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

TEST_F(NutzSeiteTest, RotationAndCentringMenusThroughTheSeam)
{
    PopupWaehlt(3);
    einteil->CButEckeDrehen_MouseUp();
    EXPECT_EQ(gezeigt.Eintraege.size(), 4u);
    EXPECT_EQ(gezeigt.Eintraege[3].Text, QString("270 ") + QChar(0xB0));
    EXPECT_EQ(ModContCls::Nutz.EckeDrehen, 3);
    EXPECT_EQ(einteil->ButEckeDrehen->Caption(), QString("270") + QChar(0xB0));
    EXPECT_EQ(ModContCls::Nutz.ColRowOfs, (std::array<int32_t, 2>{50000, 100000}));

    // Dismissed: nothing changes, not even the flag.
    ModDiverses::PrjGeandert = false;
    PopupWaehlt(std::nullopt);
    const auto ecke = prj->EckePos;
    einteil->CButZentrieren_MouseUp();
    EXPECT_EQ(prj->EckePos, ecke);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_FALSE(gezeigt.Eintraege[0].Enabled);
    EXPECT_EQ(gezeigt.Eintraege[0].Text, "Nutzen auf Material zentrieren");

    // Back upright, copies touching: two columns from a 30 mm border leave
    // 90 mm on the right; centring makes both 60 mm.
    PopupWaehlt(0);
    einteil->CButEckeDrehen_MouseUp();
    prj->GesMat = {320000, 120000};
    prj->EckePos = {30000, 10000};
    seite->DatenAnzeigen();
    PopupWaehlt(12);
    einteil->CButZentrieren_MouseUp();
    EXPECT_EQ(prj->EckePos, (std::array<int32_t, 2>{60000, 10000}));
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// Turning the copies keeps the columns and rows: 3 x 2 copies of 100 x 50 mm
// from a 10 mm border, turned a quarter, are 3 x 2 copies of 50 x 100 mm on
// a sheet that follows (160 x 210 mm); turned back, 310 x 110 mm. One copy
// on an axis stays one, its sheet following the copy as before.
TEST_F(NutzSeiteTest, TurningTheCopiesKeepsTheColumnsAndRowsAndTheSheetFollows)
{
    ASSERT_EQ(ModContCls::Nutz.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    struct Fall {
        int32_t winkel;
        std::array<int32_t, 2> blatt;
    };
    for (const Fall& f : {Fall{1, {160000, 210000}}, Fall{2, {310000, 110000}}, Fall{3, {160000, 210000}},
                          Fall{0, {310000, 110000}}}) {
        SCOPED_TRACE(f.winkel);
        PopupWaehlt(f.winkel);
        einteil->CButEckeDrehen_MouseUp();
        EXPECT_EQ(ModContCls::Nutz.EckeDrehen, f.winkel);
        EXPECT_EQ(ModContCls::Nutz.AnzColRow, (std::array<int32_t, 2>{3, 2}));
        EXPECT_EQ(einteil->TextAnzColRow[0]->text(), "3");
        EXPECT_EQ(einteil->TextAnzColRow[1]->text(), "2");
        EXPECT_EQ(prj->GesMat, f.blatt);
        EXPECT_EQ(ModNutzen::Gitter.ClsNutzen.size(), 6u);
    }
}

TEST_F(NutzSeiteTest, PairChoiceResetsDistances)
{
    einteil->CanvPaarGedreht_MouseUp(1);
    EXPECT_EQ(ModContCls::Nutz.PaarGedreht, 1);
    EXPECT_EQ(ModNutzen::Gitter.ClsNutzen[1]->Dreh, 2);
    ModContCls::Nutz.PaarOfs = {120000, 7000};
    einteil->CanvPaarGedreht_MouseUp(0);
    EXPECT_EQ(ModContCls::Nutz.PaarOfs, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(ModContCls::Nutz.ColRowOfs, (std::array<int32_t, 2>{100000, 50000}));
}

TEST_F(NutzSeiteTest, OrderPanelChoosesThePattern)
{
    prj->NullpNutzNr = 3;
    reihenf->CanvReihenfolge_MouseUp(2);
    EXPECT_EQ(ModContCls::Nutz.Reihenfolge, 2);
    EXPECT_EQ(prj->NullpNutzNr, 0);
    ASSERT_EQ(prj->LastNutz(), 5);
    EXPECT_EQ(prj->ClsNutz[1], ModNutzen::Gitter.ClsNutzen[3]);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(NutzSeiteTest, ZeroPointPanelModesAndCopyChoice)
{
    seite->setIndexButNutzenMenu(2);
    prj->NullpMatNutz = 0;
    nullp->NullpDatenAnzeigen();
    EXPECT_TRUE(nullp->CanvNullpunkt->isEnabled());
    EXPECT_FALSE(nullp->ButNullpNutzNr->Enabled());
    // Any value but 0 is copy mode.
    prj->NullpMatNutz = 5;
    nullp->NullpDatenAnzeigen();
    EXPECT_FALSE(nullp->CanvNullpunkt->isEnabled());
    EXPECT_TRUE(nullp->ButNullpNutzNr->Enabled());
    EXPECT_EQ(nullp->TextNullpPos[0]->text(), "");

    // Choosing the copy: the mode lights the button, hover marks the nearest
    // copy of the list, the click takes it.
    nullp->setIndexButNullpNutzNr(-1);
    EXPECT_EQ(ModDiverses::ZeichFkt, 40);
    const auto& k = prj->ClsNutz[3];
    Bewegen(Pix(k->XS, k->YS));
    EXPECT_EQ(ModContCls::CZN->NutzNr, 3);
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, Pix(k->XS, k->YS));
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, Pix(k->XS, k->YS));
    EXPECT_EQ(prj->NullpNutzNr, 3);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);

    // The reference switch through the seam.
    PopupWaehlt(0);
    nullp->CButNullpMatNutz_MouseUp();
    EXPECT_EQ(prj->NullpMatNutz, 0);
    EXPECT_EQ(prj->NullpNutzNr, 0);
}

TEST_F(NutzSeiteTest, FreeZeroPointSnapsOnlyWithCtrl)
{
    seite->setIndexButNutzenMenu(2);
    prj->NullpMatNutz = 0;
    prj->NullpunktTyp = 9;
    ModDiverses::ZeichFkt = 17;
    prj->HilfLin[1][0] = 100000; // a vertical help line at x 100 mm
    const QPoint p = Pix(100000, 30000) + QPoint(2, 0);
    Bewegen(p);
    EXPECT_NE(seite->NeueNullpPos.x, 100000);
    KeyState::TasteSetzen(59, true);
    Bewegen(p);
    KeyState::TasteSetzen(59, false);
    EXPECT_EQ(seite->NeueNullpPos.x, 100000);
    EXPECT_EQ(nullp->TextNullpPos[0]->text(), "100.00");
}

TEST_F(NutzSeiteTest, ReleaseAfterTheGridShrankDoesNothingToAGoneCopy)
{
    Bewegen(Mitte(5));
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, Mitte(5));
    // Meanwhile the material shrinks to one copy.
    prj->GesMat = {50000, 50000};
    seite->DatenAnzeigen();
    ASSERT_EQ(ModNutzen::Gitter.ClsNutzen.size(), 1u);
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, Mitte(0));
    EXPECT_EQ(ModNutzen::Gitter.ClsNutzen[0]->Gesperrt, 0);
}

TEST_F(NutzSeiteTest, WheelZoomsAboutThePointer)
{
    const auto vorher = *ModContCls::CZN->CDimFenster;
    const QPoint p = Mitte(0);
    QWheelEvent w(QPointF(p), seite->CanvGesMat->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(seite->CanvGesMat, &w);
    const auto& nachher = *ModContCls::CZN->CDimFenster;
    EXPECT_LT(int64_t(nachher.Rechts) - nachher.Links, int64_t(vorher.Rechts) - vorher.Links);

    // By 1.2 each step, in and out, the point under the pointer staying put
    // up to a pixel.
    auto& z = *ModContCls::CZN;
    for (const int32_t schritt : {-1, 1, 1}) {
        const QPoint q(150, 200);
        const int32_t mx = z.Pix2mmX(q.x()), my = z.Pix2mmY(q.y());
        const double proPix = double(z.Pix2mmX(100)) - z.Pix2mmX(0);
        seite->CanvGesMat_MouseWheel(q.x(), q.y(), schritt);
        const double neuProPix = double(z.Pix2mmX(100)) - z.Pix2mmX(0);
        EXPECT_NEAR(neuProPix / proPix, schritt > 0 ? 1.2 : 1 / 1.2, 0.01);
        EXPECT_NEAR(z.Pix2mmX(q.x()), mx, 2 * neuProPix / 100);
        EXPECT_NEAR(z.Pix2mmY(q.y()), my, 2 * neuProPix / 100);
    }
    // Never closer than 1 mm across: the steps in stop there.
    for (int i = 0; i < 80; ++i)
        seite->CanvGesMat_MouseWheel(150, 200, -1);
    EXPECT_GE(int64_t(z.CDimFenster->Rechts) - z.CDimFenster->Links, 1000);
    EXPECT_GT(z.mm2PixX(z.Pix2mmX(300)), z.mm2PixX(z.Pix2mmX(100)));
    // Right click fits the material again.
    Maus(seite->CanvGesMat, QEvent::MouseButtonPress, p, Qt::RightButton);
    EXPECT_EQ(ModContCls::CZN->CDimFenster->Links, -2000);
}

// The feedback layer over the backdrop: a black line from the mouse to what
// is hot, the dragged edge as a black line, the dragged copy's own drawing in
// orange, the candidate zero point; nothing while a field is edited.
TEST_F(NutzSeiteTest, FeedbackLayerShowsWhatIsHotAndWhatIsDragged)
{
    constexpr QRgb schwarz = 0x000000, orange = 0xFF8000;
    // One line across the copy, so that a copy has a drawing to preview.
    PfadTest::ProjektPfad(*prj, 0, 1, {{10000, 25000}, {90000, 25000}}, 0);
    seite->DatenAnzeigen();
    seite->GesMatAnzeigen();

    // A copy's centre: the line runs from the mouse to it.
    const QPoint maus = Mitte(4) + QPoint(30, 20);
    Bewegen(maus);
    ASSERT_EQ(int32_t(ModContCls::CZN->MausKey), 17);
    ASSERT_EQ(ModContCls::CZN->NutzNr, 4);
    Rueckmeldung((maus + Mitte(4)) / 2, schwarz, "line to the hot centre");

    // While a field holds the focus nothing is drawn over the backdrop.
    ModDiverses::KeyFokus = true;
    EXPECT_EQ(Gezeigt(), Hinten());
    ModDiverses::KeyFokus = false;

    // The top-edge handle hot: the line runs from the mouse to the handle;
    // pressed and dragged, the new edge is a black line over the material's
    // width.
    const QPoint oben = Pix(prj->GesMat[0] / 2, prj->GesMat[1]);
    Bewegen(oben + QPoint(0, -26));
    ASSERT_EQ(int32_t(ModContCls::CZN->MausKey), 23);
    Rueckmeldung(oben + QPoint(0, -13), schwarz, "line to the edge handle");
    Druecken(oben + QPoint(0, -26), oben + QPoint(0, -60));
    ASSERT_EQ(int32_t(ModContCls::CZN->MausKey), 20);
    const int32_t kante = ModContCls::CZN->mm2PixY(ModContCls::CZN->GesMatY);
    EXPECT_LT(kante, oben.y() - 20);
    Rueckmeldung(QPoint(Pix(60000, 0).x(), kante), schwarz, "dragged edge");
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, oben + QPoint(0, -60));
    EXPECT_EQ(int32_t(ModContCls::CZN->MausKey), 0);
    EXPECT_GT(prj->GesMat[1], 120000);

    // Copy 1's X handle dragged to the right: its drawing follows the mouse
    // in orange, the backdrop keeps the copy where it was.
    const QPoint c1 = Mitte(1);
    const auto& k1 = ModNutzen::Gitter.ClsNutzen[1];
    const QPoint ende = Pix(k1->XP + 90000, k1->YP + 25000);
    Druecken(c1 + QPoint(0, 13), c1 + QPoint(40, 13));
    ASSERT_EQ(int32_t(ModContCls::CZN->MausKey), 2);
    Rueckmeldung(ende + QPoint(30, 0), orange, "dragged copy's drawing");
    Maus(seite->CanvGesMat, QEvent::MouseButtonRelease, c1 + QPoint(40, 13));

    // The zero-point panel choosing the copy: the symbol where the zero point
    // would lie with that copy.
    seite->setIndexButNutzenMenu(2);
    seite->GesMatAnzeigen();
    prj->NullpMatNutz = 1;
    seite->DatenAnzeigen();
    nullp->setIndexButNullpNutzNr(-1);
    const auto& k3 = prj->ClsNutz[3];
    Bewegen(Pix(k3->XS, k3->YS) + QPoint(5, 5));
    ASSERT_EQ(int32_t(ModContCls::CZN->MausKey), 24);
    const QPoint np = Pix(prj->NullpNutzPos(3).x, prj->NullpNutzPos(3).y);
    const QImage a = Gezeigt(), b = Hinten();
    int anders = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
            if (a.valid(np + QPoint(dx, dy)) && a.pixel(np + QPoint(dx, dy)) != b.pixel(np + QPoint(dx, dy)))
                ++anders;
    EXPECT_GT(anders, 0) << "candidate zero point drawn";
}

// Every copy on the sheet shows the project, turned ones and blocked ones
// too, whether the copies are shown small or one fills the view: where the
// project's line lies on each copy, the view has the copy's colour (up to a
// pixel). And a sheet of many copies of a project of many paths does not
// draw the project once per copy: the fret board, drawn through its page's
// hook, is drawn once for each kind of copy (turned or not, its tool paths
// shown or not, blocked or not).
TEST_F(NutzSeiteTest, EveryCopyShowsTheProjectDrawnOncePerKindOfCopy)
{
    constexpr QRgb blau = 0x0000C0, grau = 0x909090;
    PfadTest::ProjektPfad(*prj, 0, 1, {{10000, 10000}, {90000, 10000}}, 0);
    for (int32_t i = 0; i < 600; ++i) {
        const int32_t x = 20000 + 100 * (i % 60), y = 20000 + 2000 * (i / 60);
        PfadTest::ProjektPfad(*prj, 0, 1, {{x, y}, {x + 500, y + 1000}}, 0);
    }
    prj->HatSpezFkt = 1;
    int bretter = 0;
    ModClass::PrjSeiten.MensNachZeichnen = [&bretter](int32_t, int32_t, bool) { ++bretter; };
    // Rotated pairs, the copies of odd columns half a turn further, on a
    // sheet of 11 x 10 copies.
    ModDiverses::NutzOfsX = {0, 50000, 100000, 0};
    ModDiverses::NutzOfsY = {0, 0, 50000, 100000};
    ModContCls::Nutz.PaarGedreht = 1;
    prj->GesMat = {1200000, 600000};
    seite->DatenAnzeigen();
    const auto& gitter = ModNutzen::Gitter.ClsNutzen;
    ASSERT_EQ(gitter.size(), 110u);
    gitter[3]->Gesperrt = 1;
    bretter = 0;
    seite->GesMatAnzeigen();
    EXPECT_GE(bretter, 1);
    EXPECT_LE(bretter, 8) << "the project was drawn for every copy";

    auto linie = [&](const ModClass::ClassNutzen& k) {
        int32_t x = 0, y = 0;
        k.PosPrjToMasch(50000, 10000, x, y);
        return Pix(x, y);
    };
    const QImage bild = Hinten();
    for (size_t i = 0; i < gitter.size(); ++i) {
        const auto& k = *gitter[i];
        if (k.Gesperrt == 2)
            continue;
        EXPECT_TRUE(Farbe(bild, linie(k), k.Gesperrt == 0 ? blau : grau))
            << "copy " << i << " (turn " << k.Dreh << ") at " << linie(k).x() << ", " << linie(k).y();
    }

    // Zoomed in on one copy's line until the copy is far larger than the
    // view: it is drawn itself.
    const QPoint ziel = linie(*gitter[12]);
    for (int i = 0; i < 20; ++i)
        seite->CanvGesMat_MouseWheel(ziel.x(), ziel.y(), -1);
    const auto& z = *ModContCls::CZN;
    ASSERT_GT(z.mm2PixX(gitter[12]->XP + 100000) - z.mm2PixX(gitter[12]->XP), 2 * seite->CanvGesMat->width());
    EXPECT_TRUE(Farbe(Hinten(), linie(*gitter[12]), blau));
}

// The material fields show the widest values they take whole: a sheet of
// 139 m (400 columns of a guitar's gear) keeps its leading digit, and so do
// the largest and the most negative micrometres there are. What a field
// shows begins with its first character where a value just written leaves
// the cursor, at its end.
TEST_F(NutzSeiteTest, MaterialFieldsShowTheirWholeValue)
{
    tippen(einteil->TextGesMat[0], QStringLiteral("139384.8"));
    ASSERT_EQ(prj->GesMat[0], 139384800);
    for (const int32_t wert :
         {int32_t(139384800), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        for (QLineEdit* f : einteil->TextGesMat) {
            if (wert != 139384800 || f != einteil->TextGesMat[0])
                f->setText(ModEingabe::Fmt2(wert));
            ASSERT_EQ(f->cursorPosition(), f->text().size());
            EXPECT_EQ(f->cursorPositionAt(QPoint(1, f->height() / 2)), 0)
                << f->text().toStdString() << " shown from character " << f->cursorPositionAt(QPoint(1, f->height() / 2));
            EXPECT_GE(f->geometry().left(), einteil->LabCap[30]->geometry().right()) << "the field covers its caption";
        }
    }
}

// Escape leaves the field, which applies its entry as leaving it by the mouse
// would; the panel then shows the stored values. Escape itself changes
// nothing in the project.
TEST_F(NutzSeiteTest, EscapeAppliesTheEntryAndShowsTheStoredValues)
{
    auto escape = [](QLineEdit* f, const QString& text) {
        f->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(ModDiverses::KeyFokus);
        f->setText(text);
        Taste(f, Qt::Key_Escape, QString(QChar(27)));
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), f);
        EXPECT_FALSE(ModDiverses::KeyFokus);
    };
    // An entry without a number: nothing stored, the field shows the value
    // again, the project stays unchanged.
    escape(einteil->TextGesMat[0], QStringLiteral("abc"));
    EXPECT_EQ(prj->GesMat[0], 320000);
    EXPECT_EQ(einteil->TextGesMat[0]->text(), "320.00");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // The same value typed otherwise: shown in the field's own format.
    escape(einteil->TextAnzColRow[1], QStringLiteral("+2"));
    EXPECT_EQ(einteil->TextAnzColRow[1]->text(), "2");
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    // A relative entry is applied and shown.
    escape(einteil->TextRand[0], QStringLiteral("+5"));
    EXPECT_EQ(prj->EckePos[0], 15000);
    EXPECT_EQ(einteil->TextRand[0]->text(), "15.00");
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// The project page's zero-point controls mirror the panel's: switching the
// reference refreshes that page after the project holds the new reference.
TEST_F(NutzSeiteTest, ReferenceSwitchRefreshesTheProjectPage)
{
    seite->setIndexButNutzenMenu(2);
    std::vector<int32_t> gesehen;
    ModZeich::Seiten.ProjektDatenAnzeigen = [&] { gesehen.push_back(prj->NullpMatNutz); };
    prj->NullpMatNutz = 0;
    PopupWaehlt(std::nullopt);
    nullp->CButNullpMatNutz_MouseUp();
    PopupWaehlt(0);
    nullp->CButNullpMatNutz_MouseUp();
    EXPECT_TRUE(gesehen.empty()) << "dismissed or unchanged: no refresh";
    PopupWaehlt(1);
    nullp->CButNullpMatNutz_MouseUp();
    EXPECT_EQ(gesehen, std::vector<int32_t>{1});
    EXPECT_FALSE(nullp->CanvNullpunkt->isEnabled());
    EXPECT_TRUE(nullp->ButNullpNutzNr->Enabled());
}

// Drops on the layout panel: the material, border and measuring fields, the
// pair pictograms and the rotate button answer any drop, text too, with their
// help and keep their text; a count or pitch field opens no help.
TEST_F(NutzSeiteTest, DropsOpenTheHelpOfTheControlAndLeaveItsText)
{
    einteil->Event_Opening();
    std::vector<int32_t> codes;
    ModDiverses::Help = [&](int32_t c) { codes.push_back(c); };
    auto fallen = [](QWidget* w, const QMimeData& d) {
        QDragEnterEvent hinein(QPoint(3, 3), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &hinein);
        QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
    };
    QMimeData text;
    text.setText(QStringLiteral("77"));
    std::unique_ptr<QMimeData> hilfe(ModDiverses::HilfeDragDaten());
    const struct {
        QWidget* w;
        std::vector<int32_t> codes;
    } faelle[] = {
        {einteil->TextGesMat[0], {48, 48}}, {einteil->TextRand[1], {48, 48}},
        {einteil->TextMessen, {50, 50}},    {einteil->CanvPaarGedreht[1], {49, 49}},
        {einteil->CButEckeDrehen, {49, 49}}, {einteil->TextAnzColRow[0], {}},
        {einteil->TextAbstand[1], {}},
    };
    for (const auto& f : faelle) {
        codes.clear();
        auto* feld = qobject_cast<QLineEdit*>(f.w);
        const QString vorher = feld ? feld->text() : QString();
        fallen(f.w, text);
        fallen(f.w, *hilfe);
        EXPECT_EQ(codes, f.codes) << f.w->objectName().toStdString();
        if (feld && !f.codes.empty()) {
            EXPECT_EQ(feld->text(), vorher);
        }
    }
    ModDiverses::Help = nullptr;
    EXPECT_FALSE(ModDiverses::PrjGeandert);

    // Clicking into the measuring field leaves no field focused.
    einteil->TextMessen->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(einteil->TextMessen->hasFocus());
    EXPECT_FALSE(ModDiverses::KeyFokus);
}

// The panels take the program's shared control set-up like every other page:
// their captions in the program's caption font, their fields accepting
// dropped help rows. With KAVEL_BILDER set, a picture of
// each sub-panel is saved there to be looked at.
TEST_F(NutzSeiteTest, PanelsTakeTheSharedSetUpAndShowEachSubPanel)
{
    for (QWidget* panel : std::initializer_list<QWidget*>{einteil, nullp}) {
        const auto felder = panel->findChildren<QLineEdit*>();
        ASSERT_FALSE(felder.isEmpty());
        for (const QLineEdit* f : felder)
            EXPECT_TRUE(f->acceptDrops());
        for (const QLabel* l : panel->findChildren<QLabel*>()) {
            if (l->font().pointSizeF() < 16.0) {
                EXPECT_EQ(l->font().family(), ModEingabe::FontNameCaption) << l->text().toStdString();
            }
        }
    }
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t n = 0; n < 3; ++n) {
        seite->setIndexButNutzenMenu(n);
        QApplication::processEvents();
        EXPECT_EQ(seite->PageNutzen->currentIndex(), n);
        const QImage bild = fenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Nutzen_%1.png").arg(n)));
        }
    }
}

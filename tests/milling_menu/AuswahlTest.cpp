// The job selection panel: the mode change, the display of a selection and
// its start-section buttons, the user's choice of a start section, start per
// mode with its refusals, and cancel.
#include "milling/FraesenUmgebung.h"
#include "milling_menu/Klick.h"
#include "pages/milling/Container_FrsAuswahl.h"

#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "model/ClassGruppe.h"
#include "pages/milling/FrsAnsichten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>

using namespace ModMaschine;

namespace {

QString Liste() { return DrvBef.join(' '); }

void Fokus(QWidget* w, QEvent::Type typ)
{
    QFocusEvent e(typ, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &e);
}

} // namespace

class AuswahlTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        ModDiverses::KeyFokus = false;
        Werkzeug(3);
        Werkzeug(5);
        panel = std::make_unique<Container_FrsAuswahl>(*seite, seite->PageFrsMenu->widget(4));
    }
    void TearDown() override
    {
        panel.reset();
        ModDiverses::KeyFokus = false;
        FraesenTest::TearDown();
    }

    // Path 0 (tool 3) roughing and finishing, path 1 (tool 3) pocket and
    // finishing, path 2 (tool 5) finishing; sections 0 (tool 3) and 1 (tool 5).
    void Beispiel()
    {
        Pfad(3, 0, 2, 3);
        Pfad(3, 4, 0, 1);
        Pfad(5, 0, 0, 2);
        Bereich(3, 0, 1);
        Bereich(5, 2, 2);
    }

    int32_t Gewaehlt() const
    {
        for (int32_t i = 0; i < 3; ++i)
            if (panel->OptAbFrsAbschnitt[size_t(i)]->isChecked())
                return i;
        return -1;
    }

    std::unique_ptr<Container_FrsAuswahl> panel;
};

TEST_F(AuswahlTest, ModeSetsTitleEnablingAndAFreshSelection)
{
    struct Fall {
        int32_t modus;
        QString titel;
        bool pfadGruppe;
    };
    const Fall faelle[] = {
        {1, "Alles", false}, {4, "Ab Pfad", true}, {5, "Nur dieser Pfad", true}, {6, "Bereich", false}};
    Beispiel();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        seite->Auswahl[0] = {0, 2, -1, 1, 1, 2};
        seite->FrsModus(f.modus);
        EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 4);
        EXPECT_EQ(panel->LabAuswahl->text(), f.titel);
        EXPECT_EQ(panel->GrpWahlPfad->isEnabled(), f.pfadGruppe);
        // One copy: its group is off. Without a link the start is off.
        EXPECT_FALSE(panel->GrpWahlNutzen->isEnabled());
        EXPECT_FALSE(panel->ButFraesenStart->Enabled());
        const auto& a = seite->Auswahl[0];
        EXPECT_EQ(a.NutzNr, 0);
        EXPECT_EQ(a.PfadNr, 0);
        EXPECT_EQ(a.TextNr, -1);
        EXPECT_EQ(a.CwbVon, 0);
        EXPECT_EQ(a.CwbBis, 1);
        EXPECT_EQ(a.FrsAbschnitt, 0);
        EXPECT_EQ(panel->PagePfadNutzWahl->currentIndex(), 0);
        EXPECT_EQ(panel->LabPfadWahl->text(), "1 von 3");
        EXPECT_EQ(panel->LabNutzenWahl->text(), "1 von 1");
    }

    // The title and the numbers follow the switch at once.
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    seite->SpracheEinstellen();
    EXPECT_EQ(panel->LabAuswahl->text(), "Section");
    EXPECT_EQ(panel->LabNutzenWahl->text(), "1 from 1");
    EXPECT_EQ(panel->OptAbFrsAbschnitt[1]->text(), "From roughing");
    EXPECT_EQ(panel->ButAuswahlAbbruch->Caption(), "Abort");
    seite->FrsModus(5);
    EXPECT_EQ(panel->LabAuswahl->text(), "Only this Path");
    EXPECT_EQ(panel->LabPfadWahl->text(), "1 from 3");
}

TEST_F(AuswahlTest, ModeStartsAtTheFirstTextOrWithNothing)
{
    // Two copies; the hidden path of the text group stands first.
    Kopie(60000, 0);
    auto gruppe = Pfad(5, 0, 0, 1);
    gruppe->IstSpezFkt = 4;
    Text(5, 2);
    Text(5, 1);
    Bereich(5, 0, 0, true);
    panel->OptAbFrsAbschnitt[1]->setChecked(true);
    seite->FrsModus(4);
    EXPECT_TRUE(panel->GrpWahlNutzen->isEnabled());
    EXPECT_EQ(seite->Auswahl[0].PfadNr, -1);
    EXPECT_EQ(seite->Auswahl[0].TextNr, 0);
    EXPECT_EQ(panel->PagePfadNutzWahl->currentIndex(), 1);
    EXPECT_EQ(panel->LabTextWahl->text(), "1 von 2");
    EXPECT_EQ(panel->LabNutzenWahl->text(), "1 von 2");
    EXPECT_EQ(Gewaehlt(), 1) << "a text leaves the start-section buttons as they are";

    // Without paths: the first text, and with no text either, nothing.
    prj->ClsPfad.clear();
    seite->FrsModus(5);
    EXPECT_EQ(seite->Auswahl[0].PfadNr, -1);
    EXPECT_EQ(seite->Auswahl[0].TextNr, 0);
    prj->ClsText.clear();
    seite->FrsModus(5);
    EXPECT_EQ(seite->Auswahl[0].PfadNr, -1);
    EXPECT_EQ(seite->Auswahl[0].TextNr, -1);
}

TEST_F(AuswahlTest, StartSectionButtonsFollowThePathsLists)
{
    struct Fall {
        const char* name;
        int32_t tasche, schrupp;
        int32_t abschnitt;
        int32_t vorher;
        int32_t modus;
        std::array<bool, 3> an;
        int32_t gewaehlt;
    };
    const Fall faelle[] = {
        {"pocket and roughing, recorded pocket", 2, 2, 0, 2, 4, {true, true, true}, 0},
        {"pocket and roughing, recorded roughing", 2, 2, 1, 2, 4, {true, true, true}, 1},
        {"roughing only falls forward from pocket", 0, 2, 0, 2, 4, {false, true, true}, 1},
        {"finishing only, recorded finishing", 0, 0, 2, 0, 5, {false, false, true}, 2},
        {"finishing only keeps the previous choice", 0, 0, 0, 1, 5, {false, false, true}, 1},
        {"mode 1 forces the pocket", 0, 0, 2, 2, 1, {false, false, true}, 0},
        {"mode 6 forces the pocket", 0, 2, 1, 2, 6, {false, true, true}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        prj->ClsPfad.clear();
        Pfad(3, f.tasche, f.schrupp, 2);
        seite->FrsModus(f.modus);
        panel->OptAbFrsAbschnitt[size_t(f.vorher)]->setChecked(true);
        seite->Auswahl[0].FrsAbschnitt = f.abschnitt;
        panel->AuswahlAnzeigen(seite->Auswahl[0]);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(panel->OptAbFrsAbschnitt[i]->isEnabledTo(panel->GrpWahlPfad), f.an[i]) << i;
        EXPECT_EQ(Gewaehlt(), f.gewaehlt);
        EXPECT_EQ(seite->Auswahl[0].FrsAbschnitt, f.abschnitt) << "the display never writes the record";
    }
}

TEST_F(AuswahlTest, OnlyTheUsersRadioChoiceChangesTheRecord)
{
    Beispiel();
    seite->FrsModus(4);
    ASSERT_EQ(seite->Auswahl[0].FrsAbschnitt, 0);
    QRadioButton* schrupp = panel->OptAbFrsAbschnitt[1];
    ASSERT_TRUE(schrupp->isEnabled());

    // Changed without the focus: not taken.
    schrupp->setChecked(true);
    EXPECT_EQ(seite->Auswahl[0].FrsAbschnitt, 0);

    // The user's click on "finishing", the button holding the focus.
    QRadioButton* schlicht = panel->OptAbFrsAbschnitt[2];
    Fokus(schlicht, QEvent::FocusIn);
    EXPECT_TRUE(ModDiverses::KeyFokus);
    Klick(schlicht, QPoint(8, 10));
    EXPECT_TRUE(schlicht->isChecked());
    EXPECT_EQ(seite->Auswahl[0].FrsAbschnitt, 2);
    Fokus(schlicht, QEvent::FocusOut);
    EXPECT_FALSE(ModDiverses::KeyFokus);
}

TEST_F(AuswahlTest, StartBuildsTheModesJob)
{
    struct Fall {
        const char* name;
        int32_t modus;
        ModDiverses::AuswahlStruct auswahl;
        QString eintraege;
    };
    const Fall faelle[] = {
        {"all", 1, {0, -1, -1, 0, 1, 0}, "N,0 W,3 P,0 F,1 F,2 P,1 F,0 F,2 N,0 E,0 W,5 P,2 F,2 E,0 L,0"},
        {"one section", 6, {0, -1, -1, 1, 1, 0}, "N,0 W,5 P,0 F,2 E,0 L,0"},
        {"from a path on, roughing", 4, {0, 1, -1, 0, 0, 1}, "N,0 W,3 P,0 F,2 N,0 E,0 W,5 P,1 F,2 E,0 L,0"},
        {"only this path from roughing", 5, {0, 1, -1, 0, 0, 1}, "N,0 W,3 P,0 F,2 E,0 L,0"},
    };
    Beispiel();
    // Without a link the start button is off and a click does nothing.
    seite->FrsModus(1);
    Klick(panel->CButFraesenStart);
    EXPECT_TRUE(DrvBef.isEmpty());
    EXPECT_TRUE(Meldungen.isEmpty());

    // Linked but not ready: the job is built, the run refuses to start.
    DrvOk = true;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        seite->FrsModus(f.modus);
        ASSERT_TRUE(panel->ButFraesenStart->Enabled());
        seite->Auswahl[0] = f.auswahl;
        DrvBef.clear();
        Meldungen.clear();
        Klick(panel->CButFraesenStart);
        EXPECT_EQ(Liste(), f.eintraege);
        // Not ready: the run refuses to start and the selection stays.
        EXPECT_EQ(Meldungen, QStringList{"ACHTUNG !|Maschine nicht Bereit !"});
        EXPECT_EQ(seite->FrsModus(), f.modus);
        EXPECT_FALSE(seite->LaufAktiv());
    }
}

TEST_F(AuswahlTest, StartRefusesAnEmptyOrInvalidSelection)
{
    struct Fall {
        const char* name;
        int32_t modus;
        ModDiverses::AuswahlStruct auswahl;
        bool ohneBereiche;
    };
    const Fall faelle[] = {
        {"no tool section", 1, {0, -1, -1, 0, -1, 0}, true},
        {"reversed sections", 6, {0, -1, -1, 1, 0, 0}, false},
        {"section beyond the last", 6, {0, -1, -1, 0, 2, 0}, false},
        {"negative section", 1, {0, -1, -1, -1, 1, 0}, false},
        {"mode 4 without path or text", 4, {0, -1, -1, 0, 1, 0}, false},
        {"mode 5 with a path beyond the last", 5, {0, 3, -1, 0, 0, 0}, false},
    };
    DrvOk = true;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        prj->ClsPfad.clear();
        seite->ClsWkzBerFrs.clear();
        if (!f.ohneBereiche)
            Beispiel();
        seite->FrsModus(f.modus);
        seite->Auswahl[0] = f.auswahl;
        DrvBef.clear();
        Meldungen.clear();
        Klick(panel->CButFraesenStart);
        EXPECT_EQ(Meldungen, QStringList{"ACHTUNG !|Nichts zu fräsen !"});
        EXPECT_TRUE(DrvBef.isEmpty());
        EXPECT_EQ(seite->FrsModus(), f.modus);
    }

    // Not in a selection mode: the button does nothing.
    Beispiel();
    seite->FrsModus(9);
    Meldungen.clear();
    Klick(panel->CButFraesenStart);
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_TRUE(DrvBef.isEmpty());
    EXPECT_EQ(seite->FrsModus(), 9);
}

TEST_F(AuswahlTest, CancelReturnsToTheMenuWithNothingChosen)
{
    Beispiel();
    seite->FrsModus(5);
    seite->Auswahl[0] = {0, 2, -1, 1, 1, 2};
    Klick(panel->CButAuswahlAbbruch);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 0);
    const auto& a = seite->Auswahl[0];
    EXPECT_EQ(a.PfadNr, -1);
    EXPECT_EQ(a.TextNr, -1);
    EXPECT_EQ(a.NutzNr, 0);
    EXPECT_EQ(a.CwbVon, 0);
    EXPECT_EQ(a.CwbBis, 1);
    EXPECT_EQ(a.FrsAbschnitt, 0);
}

// ---- tool-section list ----

class BereichListeTest : public AuswahlTest {
protected:
    void SetUp() override
    {
        AuswahlTest::SetUp();
        // Six sections of one path each.
        for (int32_t i = 0; i < 6; ++i) {
            Pfad(i % 2 == 0 ? 3 : 5, 0, 0, 2);
            Bereich(i % 2 == 0 ? 3 : 5, i, i);
        }
        seite->Seiten.AuswahlListeFuellen(int32_t(seite->ClsWkzBerFrs.size()));
        seite->Ansichten.AnzeigenTeil = [this](const ModDiverses::AuswahlStruct& a) {
            berichte.push_back({a.CwbVon, a.CwbBis});
        };
        seite->resize(600, 560);
        seite->show();
        QCoreApplication::processEvents();
    }

    // A mouse event at row `zeile` of the list (a y beyond the rows for
    // -1 above and 99 below).
    void Maus(QEvent::Type typ, int32_t zeile)
    {
        QWidget* v = panel->ListWkzBereich->viewport();
        const int y = zeile == -1 ? -20 : zeile == 99 ? 205 : zeile * 30 + 12;
        const QPointF p(20, y);
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, p, v->mapToGlobal(p), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe,
                      Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }

    std::pair<int32_t, int32_t> Lauf() const { return {seite->Auswahl[0].CwbVon, seite->Auswahl[0].CwbBis}; }

    std::vector<std::pair<int32_t, int32_t>> berichte;
};

TEST_F(BereichListeTest, PressAndDragPickOneRunFromTheAnchor)
{
    seite->FrsModus(6);
    ASSERT_TRUE(panel->ListWkzBereich->isEnabled());
    EXPECT_EQ(Lauf(), std::make_pair(0, 5));
    seite->Auswahl[0].PfadNr = 4;
    berichte.clear();

    // Press on row 2, drag over 3, 4 and 5: 2 to 5; back up to 0: 0 to 2.
    Maus(QEvent::MouseButtonPress, 2);
    EXPECT_EQ(Lauf(), std::make_pair(2, 2));
    for (int32_t r : {3, 3, 4, 5, 5})
        Maus(QEvent::MouseMove, r);
    EXPECT_EQ(Lauf(), std::make_pair(2, 5));
    for (int32_t r : {4, 1, 0})
        Maus(QEvent::MouseMove, r);
    EXPECT_EQ(Lauf(), std::make_pair(0, 2));
    Maus(QEvent::MouseButtonRelease, 0);
    EXPECT_EQ(Lauf(), std::make_pair(0, 2));
    // One report per new row, none while the pointer stays on a row, one at
    // the release; the other members are left alone.
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(berichte, (std::vector<P>{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 4}, {1, 2}, {0, 2}, {0, 2}}));
    EXPECT_EQ(seite->Auswahl[0].PfadNr, 4);

    // A press and release on one row pick that row; both report.
    berichte.clear();
    Maus(QEvent::MouseButtonPress, 3);
    Maus(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(Lauf(), std::make_pair(3, 3));
    EXPECT_EQ(berichte, (std::vector<P>{{3, 3}, {3, 3}}));

    // A drag beyond the rows takes the first or the last row.
    Maus(QEvent::MouseButtonPress, 3);
    Maus(QEvent::MouseMove, 99);
    EXPECT_EQ(Lauf(), std::make_pair(3, 5));
    Maus(QEvent::MouseMove, -1);
    EXPECT_EQ(Lauf(), std::make_pair(0, 3));
    Maus(QEvent::MouseButtonRelease, -1);
    EXPECT_EQ(Lauf(), std::make_pair(0, 3));

    // A press on no row changes nothing, nor does the drag after it.
    seite->ClsWkzBerFrs.resize(3);
    seite->Seiten.AuswahlListeFuellen(3);
    seite->Auswahl[0].CwbVon = 1;
    seite->Auswahl[0].CwbBis = 2;
    berichte.clear();
    Maus(QEvent::MouseButtonPress, 99);
    Maus(QEvent::MouseMove, 0);
    Maus(QEvent::MouseButtonRelease, 0);
    EXPECT_EQ(Lauf(), std::make_pair(1, 2));
    EXPECT_TRUE(berichte.empty());
    // The list's own selection is never used.
    EXPECT_TRUE(panel->ListWkzBereich->selectedItems().isEmpty());
}

TEST_F(BereichListeTest, TheListIsOffOutsideTheSectionMode)
{
    for (int32_t modus : {1, 4, 5}) {
        SCOPED_TRACE(modus);
        seite->FrsModus(modus);
        EXPECT_FALSE(panel->ListWkzBereich->isEnabled());
        berichte.clear();
        Maus(QEvent::MouseButtonPress, 2);
        Maus(QEvent::MouseMove, 4);
        Maus(QEvent::MouseButtonRelease, 4);
        EXPECT_EQ(Lauf(), std::make_pair(0, 5));
        EXPECT_TRUE(berichte.empty());
        // The handlers refuse as well when reached directly.
        EXPECT_TRUE(panel->ListWkzBereich_MouseDown(20, 2 * 30 + 12));
        panel->ListWkzBereich_MouseDrag(20, 4 * 30 + 12);
        panel->ListWkzBereich_MouseUp();
        EXPECT_EQ(Lauf(), std::make_pair(0, 5));
    }
    // A disabled group box does not take the press at all.
    seite->FrsModus(6);
    panel->GrpWahlBereich->setEnabled(false);
    EXPECT_FALSE(panel->ListWkzBereich_MouseDown(20, 12));
    EXPECT_EQ(Lauf(), std::make_pair(0, 5));
}

TEST_F(BereichListeTest, RowsAreFramedAndTheChosenOnesGrey)
{
    seite->FrsModus(6);
    seite->Auswahl[0].CwbVon = 1;
    seite->Auswahl[0].CwbBis = 2;
    seite->Auswahl[1].CwbVon = 4;
    seite->Auswahl[1].CwbBis = 4;
    auto zeile = [this](int32_t r) {
        QImage bild(104, 30, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        QPainter g(&bild);
        panel->ListWkzBereich_PaintCellText(g, r);
        g.end();
        return bild;
    };
    const QColor grau(224, 224, 224);
    for (int32_t r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const QImage b = zeile(r);
        // Inside: grey for the chosen rows, left white for the others.
        EXPECT_EQ(QColor(b.pixel(3, 15)), r == 1 || r == 2 ? grau : QColor(Qt::white));
        // The black frame at the left edge.
        EXPECT_EQ(QColor(b.pixel(0, 15)).lightness() < 100, true);
    }
    // While the mouse is over a view the preview is marked.
    seite->Ansicht->MausAufCanv = 1;
    EXPECT_EQ(QColor(zeile(4).pixel(3, 15)), grau);
    EXPECT_EQ(QColor(zeile(1).pixel(3, 15)), QColor(Qt::white));
    seite->Ansicht->MausAufCanv = 0;
    // A row beyond the sections is only framed.
    EXPECT_EQ(QColor(zeile(9).pixel(3, 15)), QColor(Qt::white));
}

TEST_F(BereichListeTest, RowsNameTheirGroupOrTextOverTheTool)
{
    // Group 0 is named "TEXT", group 1 "Deckel": a text range must show the
    // same first line as a range of group 0, and the tool name below.
    prj->ClsGrp.clear();
    for (const char* name : {"TEXT", "Deckel"}) {
        auto g = std::make_shared<ModClass::ClassGruppe>();
        g->GrpName = QString::fromLatin1(name);
        prj->ClsGrp.push_back(g);
    }
    auto& b = seite->ClsWkzBerFrs;
    b[0]->GrpNr = 0;
    b[1]->GrpNr = 1;
    b[1]->WkzNr = 3;
    b[2]->GrpNr = 1;
    b[2]->IstText = true;
    b[2]->WkzNr = 3;
    b[3]->GrpNr = 7; // no such group: the first line stays empty
    b[3]->WkzNr = 5;
    // No row marked: only the texts tell the rows apart.
    seite->Auswahl[0].CwbVon = seite->Auswahl[0].CwbBis = -1;
    auto haelfte = [this](int32_t r, bool oben) {
        QImage bild(104, 30, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        QPainter g(&bild);
        panel->ListWkzBereich_PaintCellText(g, r);
        g.end();
        return bild.copy(2, oben ? 2 : 15, 100, 13);
    };
    auto leer = [&haelfte](int32_t r) {
        const QImage h = haelfte(r, true);
        for (int y = 0; y < h.height(); ++y)
            for (int x = 0; x < h.width(); ++x)
                if (QColor(h.pixel(x, y)) != QColor(Qt::white))
                    return false;
        return true;
    };
    EXPECT_EQ(haelfte(2, true), haelfte(0, true));
    EXPECT_NE(haelfte(1, true), haelfte(0, true));
    EXPECT_FALSE(leer(1));
    EXPECT_TRUE(leer(3));
    // The tool's name below: tools 3 and 5 differ, the same tool draws alike.
    EXPECT_EQ(haelfte(0, false), haelfte(1, false));
    EXPECT_NE(haelfte(0, false), haelfte(3, false));
}

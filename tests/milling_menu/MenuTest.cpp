// The milling menu without a board: the enabling rule, the menu actions and
// their refusals, the move-to popup, the position fields through focus and
// key events, the hooks it serves and its captions.
#include "milling/FraesenUmgebung.h"
#include "milling_menu/Klick.h"
#include "pages/milling/Container_FrsMenu.h"

#include "app/Kavel.h"
#include "app/KavelSeitenHooks.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/PrjTestFelder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>

using namespace ModMaschine;

namespace {

// A field edited as the user does: focus in, the text typed, focus out.
void Eingeben(QLineEdit* f, const QString& text)
{
    QFocusEvent ein(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(f, &ein);
    f->setText(text);
    QFocusEvent aus(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(f, &aus);
}

// A key as the keyboard gives it.
void Taste(QLineEdit* f, int key, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(f, &e);
}

} // namespace

class FrsMenuTest : public FraesenTest {
protected:
    void SetUp() override
    {
        FraesenTest::SetUp();
        ModDiverses::KeyFokus = false;
        ModDiverses::PrjGeandert = false;
        ModDiverses::CfgGeandert = false;
        ModDiverses::MaschGeandert = false;
        ModDiverses::WkzGeandert = false;
        ModDiverses::WkzKorGeandert = false;
        ModDiverses::PopupAntwort = [this](const ModDiverses::PopupMenu& m) -> const ModDiverses::PopupEintrag* {
            popups.push_back(m);
            return nullptr;
        };
        ModMaschine::BefImPuffer = 0;
        menu = std::make_unique<Container_FrsMenu>(*seite, seite->PageFrsMenu->widget(0));
        ModContCls::ContFrsMenu = menu.get();
        menu->Event_Opening();
        // Material 100 x 50 mm on a machine of 300 x 200 mm; zero point at
        // 10, 20 mm on the material.
        prj->GesMat = {100000, 50000};
        prj->MatPos = {30000, 40000};
        prj->SetNullpunktPos({10000, 20000});
        seite->DatenAnzeigen();
    }

    void TearDown() override
    {
        menu.reset();
        ModDiverses::PopupAntwort = nullptr;
        ModDiverses::KeyFokus = false;
        RefOk(false);
        DrvOk = false;
        FraesenTest::TearDown();
    }

    std::array<bool, 7> Enabled() const
    {
        std::array<bool, 7> e{};
        for (size_t i = 0; i < 6; ++i)
            e[i] = menu->ButFrsMenu[i]->Enabled();
        e[6] = menu->ButZurPosition->Enabled();
        return e;
    }

    std::unique_ptr<Container_FrsMenu> menu;
    std::vector<ModDiverses::PopupMenu> popups;
};

TEST_F(FrsMenuTest, EnablingRule)
{
    struct Fall {
        bool fehler, demo, drvOk, refOk, wert;
        bool homing, rest;
        bool hinweis = false;
    };
    const Fall faelle[] = {
        // The checks found something: nothing at all, whatever is passed.
        {true, false, true, true, true, false, false},
        {true, true, false, false, true, false, false},
        {true, false, true, true, true, false, false, true},
        // Only notes of what a computation left out: the rest is milled.
        {false, false, true, true, true, true, true, true},
        {false, false, true, false, true, true, false, true},
        // Simulation: everything, even when the caller says no.
        {false, true, false, false, false, true, true},
        {false, true, false, false, true, true, true},
        // Connected, not homed: only homing.
        {false, false, true, false, true, true, false},
        // Homed: the caller decides.
        {false, false, true, true, true, true, true},
        {false, false, true, true, false, true, false},
        // Homed once, link gone: not referenced any more.
        {false, false, false, true, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.fehler << f.demo << f.drvOk << f.refOk << f.wert << f.hinweis);
        ModEingabe::Fehler = f.fehler ? QStringList{QStringLiteral("H1 B0,\tKeine Projekt-Höhe !")} : QStringList{};
        ModEingabe::Hinweise = f.hinweis ? QStringList{QStringLiteral(",\tPfad 1: x")} : QStringList{};
        ModDiverses::Demo = f.demo;
        DrvOk = f.drvOk;
        RefOk(f.refOk);
        menu->FrsMenuEnable(!f.wert);
        menu->FrsMenuEnable(f.wert);
        const auto e = Enabled();
        EXPECT_EQ(e[0], f.homing);
        for (size_t i = 1; i < 7; ++i)
            EXPECT_EQ(e[i], f.rest) << i;
        // A disabled button takes no click: its canvas is off too.
        EXPECT_EQ(menu->CButFrsMenu[2]->isEnabled(), f.rest);
    }

    // The main menu sets the homing button alone; the callers outside the
    // page reach the rule through their hooks.
    ModEingabe::Fehler.clear();
    ModEingabe::Hinweise.clear();
    ModDiverses::Demo = false;
    DrvOk = true;
    RefOk(true);
    Kavel::Seiten::Hooks.FrsMenu.HomingEnable(false);
    EXPECT_FALSE(menu->ButFrsMenu[0]->Enabled());
    ModDiverses::Anzeige.FrsMenuEnable(true);
    EXPECT_EQ(Enabled(), (std::array<bool, 7>{true, true, true, true, true, true, true}));
    ModMaschine::M_Sperren();
    EXPECT_EQ(Enabled(), (std::array<bool, 7>{true, false, false, false, false, false, false}));
}

TEST_F(FrsMenuTest, OpeningLeavesOnlyHomingAndTheHooksGoWithThePage)
{
    DrvOk = true;
    RefOk(true);
    menu->Event_Opening();
    EXPECT_EQ(Enabled(), (std::array<bool, 7>{true, false, false, false, false, false, false}));

    // The connection test: the notice without a machine, move-to with one.
    Seite.SimulationAnzeigen(true);
    EXPECT_TRUE(menu->LabSimulation->isVisibleTo(menu.get()));
    EXPECT_FALSE(menu->CButZurPosition->isVisibleTo(menu.get()));
    Seite.SimulationAnzeigen(false);
    EXPECT_FALSE(menu->LabSimulation->isVisibleTo(menu.get()));
    EXPECT_TRUE(menu->CButZurPosition->isVisibleTo(menu.get()));

    // The machine's display names it on the info button.
    masch->SetName("Fräse");
    masch->DatenAnzeigen();
    EXPECT_EQ(menu->InfoMasch->Caption(), "Maschine");
    EXPECT_EQ(menu->InfoMasch->Caption2(), "1) Fräse");

    // The checks mark the material fields; an unjudged field keeps its colour.
    ModClass::TestFelderStruct t;
    t.MatPos = {ModClass::enFeldFarbe::Gelb, ModClass::enFeldFarbe::Unveraendert};
    ModClass::TestFelderAnzeigen(t);
    EXPECT_EQ(menu->TextMatPos[0]->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(menu->TextMatPos[1]->palette().color(QPalette::Base), QColor(Qt::white));
    // Taking the focus takes the yellow away.
    QFocusEvent ein(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(menu->TextMatPos[0], &ein);
    EXPECT_TRUE(ModDiverses::KeyFokus);
    EXPECT_NE(menu->TextMatPos[0]->palette().color(QPalette::Base), QColor(255, 255, 0));

    // The four fields explain themselves by the same help.
    for (QLineEdit* f : {menu->TextMatPos[0], menu->TextMatPos[1], menu->TextTeachPos[0], menu->TextTeachPos[1]})
        EXPECT_EQ(ModDiverses::HilfeCode(f), std::optional<ModDiverses::enHlp>(33));

    menu.reset();
    EXPECT_FALSE(seite->Seiten.FrsMenuEnable);
    EXPECT_FALSE(seite->Seiten.FrsMenuPosAnzeigen);
    EXPECT_FALSE(Seite.FrsMenuEnable);
    EXPECT_FALSE(Seite.SimulationAnzeigen);
    EXPECT_FALSE(ModDiverses::Anzeige.FrsMenuEnable);
    EXPECT_FALSE(Kavel::Seiten::Hooks.FrsMenu.HomingEnable);
    EXPECT_FALSE(ModClass::TestFelderSeiten.FrsMenu);
    EXPECT_EQ(ModContCls::ContFrsMenu, nullptr);
    // Nothing of the page is reached any more.
    masch->DatenAnzeigen();
    ModClass::TestFelderAnzeigen(t);
}

TEST_F(FrsMenuTest, ButtonsSetTheModesInSimulation)
{
    ModDiverses::Demo = true;
    menu->FrsMenuEnable(false);
    struct Fall {
        size_t knopf;
        int32_t modus;
        int32_t seite;
    };
    const Fall faelle[] = {{1, 2, 2}, {2, 1, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {0, 0, 0}};
    Pfad(3, 0, 0, 2);
    Bereich(3, 0, 0);
    int32_t teach = 0;
    seite->Seiten.TimerKeyTeach = [&](bool an) { teach += an ? 1 : 0; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        seite->FrsModus(0);
        seite->Auswahl[0].FrsAbschnitt = 2;
        BefImPuffer = 3;
        teach = 0;
        Klick(menu->CButFrsMenu[f.knopf]);
        EXPECT_EQ(seite->FrsModus(), f.modus);
        EXPECT_EQ(seite->PageFrsMenu->currentIndex(), f.seite);
        EXPECT_EQ(BefImPuffer, 3) << "lines the board has not answered are not forgotten";
        EXPECT_EQ(seite->Auswahl[0].FrsAbschnitt, 0);
        EXPECT_EQ(teach > 0, f.knopf == 1);
    }
    // Homing in simulation moves nothing and says nothing.
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    EXPECT_EQ(Enabled(), (std::array<bool, 7>{true, true, true, true, true, true, true}));
}

TEST_F(FrsMenuTest, RefusalsOfTheMenuButtons)
{
    ModDiverses::Demo = true;
    menu->FrsMenuEnable(true);

    // Without a link and outside the simulation homing only returns to the menu.
    ModDiverses::Demo = false;
    seite->FrsModus(1);
    menu->CButFrsMenu_MouseUp(0);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_TRUE(Meldungen.isEmpty());

    // Emergency stop pressed: its message, the machine locked, no mode.
    ModDiverses::Demo = true;
    DrvOk = true;
    RefOk(true);
    CEing->NotStop(1);
    menu->CButFrsMenu_MouseUp(2);
    EXPECT_EQ(seite->FrsModus(), 0);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith("Alarm !|Maschine nicht Bereit !")) << Meldungen[0].toStdString();
    EXPECT_FALSE(RefOk());
    CEing->NotStop(0);
    Meldungen.clear();

    // A changer machine wants every used tool measured; homing does not ask.
    ModContCls::CWW->Typ = 1;
    Pfad(3, 0, 0, 2);
    Werkzeug(3)->SetKorrektur(0);
    ModContCls::ClsWkz[3]->Verwendet = true;
    for (size_t k = 1; k < 6; ++k) {
        menu->CButFrsMenu_MouseUp(int32_t(k));
        EXPECT_EQ(seite->FrsModus(), 0) << k;
    }
    EXPECT_EQ(Meldungen.size(), 5);
    EXPECT_TRUE(Meldungen.value(0).contains("fehlt !")) << Meldungen.value(0).toStdString();
    Meldungen.clear();
    seite->FrsModus(1);
    menu->CButFrsMenu_MouseUp(0);
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_TRUE(Meldungen.isEmpty());
    // Without a changer the same tool is no reason to stop.
    ModContCls::CWW->Typ = 0;
    menu->CButFrsMenu_MouseUp(2);
    EXPECT_EQ(seite->FrsModus(), 1);
}

TEST_F(FrsMenuTest, MoveToPopupWithNothingChosenSendsNothing)
{
    ModDiverses::Demo = true;
    menu->FrsMenuEnable(true);
    Klick(menu->CButZurPosition);
    ASSERT_EQ(popups.size(), 1u);
    QStringList texte;
    std::vector<int32_t> tags;
    for (const auto& e : popups[0].Eintraege) {
        texte << e.Text;
        tags.push_back(e.Tag.value_or(-1));
    }
    EXPECT_EQ(texte, (QStringList{"Referenz-Pos.", "Werkzeugwechsel-Pos.", "Werkzeug-Korrektur-Pos.", "Park-Pos."}));
    EXPECT_EQ(tags, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(ModContCls::ProtokollDat.filter("Eilgang").isEmpty());

    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    menu->CButZurPosition_MouseUp();
    ASSERT_EQ(popups.size(), 2u);
    texte.clear();
    for (const auto& e : popups[1].Eintraege)
        texte << e.Text;
    EXPECT_EQ(texte, (QStringList{"Homing pos.", "Tool Change pos.", "Tool Correction pos.", "Park pos."}));
}

TEST_F(FrsMenuTest, CaptionsOfBothLanguages)
{
    struct Fall {
        int32_t spr;
        QStringList knoepfe;
        QString zurPos, grp1, fraesen, simulation;
    };
    const Fall faelle[] = {
        {0,
         {"Referenz", "Nullpunkt", "Fräsen Alles", "Frs. Ab Pfad/Text", "Frs. Nur Pfad/Text", "Frs. Nur Bereich"},
         "Fahre nach ...",
         "Nullpunkt-Pos.",
         "Fräsen",
         "Simulation Ohne Maschine"},
        {1,
         {"Homing", "Origin", "Mill all", "Mill from path/text", "Mill only path/text", "Mill Only Section"},
         "Move to ...",
         "Origin pos.",
         "Milling",
         "Simulation without machine"},
    };
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        seite->SpracheEinstellen();
        QStringList knoepfe;
        for (const auto& b : menu->ButFrsMenu)
            knoepfe << b->Caption();
        EXPECT_EQ(knoepfe, f.knoepfe);
        EXPECT_EQ(menu->ButZurPosition->Caption(), f.zurPos);
        EXPECT_EQ(menu->Grp[1]->title(), f.grp1);
        EXPECT_EQ(menu->Grp[0]->title(), "Material-Pos.");
        EXPECT_EQ(menu->LabFraesen->text(), f.fraesen);
        EXPECT_EQ(menu->LabSimulation->text(), f.simulation);
    }
}

TEST_F(FrsMenuTest, PositionFieldsStoreTheMaterialPosition)
{
    // Travel 300 x 200 mm, material 100 x 50: MatPos within 0..200, 0..150 mm;
    // zero point 10, 20 mm on the material.
    struct Fall {
        bool teach;
        size_t achse;
        QString text;
        int32_t matPos; // the stored position afterwards
    };
    const Fall faelle[] = {
        {false, 0, "55.5", 55500},
        {false, 0, "-12", 18000},         // relative to 30 mm
        {false, 0, "-40", 0},             // held at the lower end
        {false, 1, "+7.25", 47250},       // relative to 40 mm
        {false, 1, "500", 150000},        // held at travel less material
        {false, 0, "abc", 30000},         // no number: nothing
        {true, 0, "100", 90000},          // the zero point to 100 mm: material at 90
        {true, 1, "+3", 43000},           // relative to the shown 60 mm
        {true, 1, "-70", 0},
        {true, 0, "250", 200000},
        {false, 0, "99999999", 30000},    // beyond the 32-bit range: refused
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString() + (f.teach ? " teach" : " mat"));
        prj->MatPos = {30000, 40000};
        seite->DatenAnzeigen();
        ModDiverses::PrjGeandert = false;
        Eingeben((f.teach ? menu->TextTeachPos : menu->TextMatPos)[f.achse], f.text);
        EXPECT_EQ(prj->MatPos[f.achse], f.matPos);
        EXPECT_EQ(prj->MatPos[1 - f.achse], f.achse == 0 ? 40000 : 30000);
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.matPos != (f.achse == 0 ? 30000 : 40000));
        EXPECT_FALSE(ModDiverses::KeyFokus);
        // The fields show what was stored, both pairs.
        EXPECT_EQ(menu->TextMatPos[f.achse]->text(), ModEingabe::Fmt2(f.matPos));
        EXPECT_EQ(menu->TextTeachPos[f.achse]->text(),
                  ModEingabe::Fmt2(f.matPos + (f.achse == 0 ? 10000 : 20000)));
    }

    // Material wider than the travel: every entry at or above 0 stores the
    // negative difference.
    prj->GesMat = {350000, 50000};
    ModDiverses::PrjGeandert = false;
    Eingeben(menu->TextMatPos[0], "20");
    EXPECT_EQ(prj->MatPos[0], -50000);
}

TEST_F(FrsMenuTest, AnUntouchedFieldChangesNothing)
{
    // A position finer than the display: leaving the field as it was shown
    // keeps it, and marks nothing changed.
    prj->MatPos = {30004, 40000};
    seite->DatenAnzeigen();
    ModDiverses::PrjGeandert = false;
    for (QLineEdit* f : {menu->TextMatPos[0], menu->TextTeachPos[0]}) {
        Eingeben(f, f->text());
        EXPECT_EQ(prj->MatPos[0], 30004);
        EXPECT_FALSE(bool(ModDiverses::PrjGeandert));
    }
    // The same value typed anew is no change either.
    Eingeben(menu->TextMatPos[1], "40");
    EXPECT_FALSE(bool(ModDiverses::PrjGeandert));
}

TEST_F(FrsMenuTest, KeysOfThePositionFields)
{
    seite->resize(600, 560);
    seite->show();
    seite->activateWindow();
    QLineEdit* x = menu->TextMatPos[0];
    QLineEdit* y = menu->TextMatPos[1];

    // "+" and "-" leave only the sign, with the caret after it.
    x->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    for (const char* zeichen : {"-", "+"}) {
        x->setText("30.00");
        Taste(x, zeichen[0] == '-' ? Qt::Key_Minus : Qt::Key_Plus, QString::fromLatin1(zeichen));
        EXPECT_EQ(x->text(), QString::fromLatin1(zeichen));
        EXPECT_EQ(x->cursorPosition(), 1);
    }

    // Return and the cursor keys go to the twin and take the entry.
    ASSERT_EQ(QApplication::focusWidget(), x);
    x->setText("-10");
    Taste(x, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), y);
    EXPECT_EQ(prj->MatPos[0], 20000);
    Taste(y, Qt::Key_Down, QString());
    EXPECT_EQ(QApplication::focusWidget(), x);
    Taste(x, Qt::Key_Up, QString());
    EXPECT_EQ(QApplication::focusWidget(), y);
    menu->TextTeachPos[1]->setFocus(Qt::OtherFocusReason);
    Taste(menu->TextTeachPos[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), menu->TextTeachPos[0]);
    menu->TextTeachPos[0]->clearFocus();

    // Escape drops the entry: the stored values come back and stay.
    prj->MatPos = {30000, 40000};
    seite->DatenAnzeigen();
    ModDiverses::PrjGeandert = false;
    QFocusEvent ein(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(y, &ein);
    y->setText("+25");
    EXPECT_TRUE(menu->Feld_KeyDown(y, ModDiverses::KeyStrESC));
    QFocusEvent aus(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(y, &aus);
    EXPECT_EQ(prj->MatPos[1], 40000);
    EXPECT_EQ(y->text(), "40.00");
    EXPECT_FALSE(bool(ModDiverses::PrjGeandert));
    // Other keys are ordinary typing.
    EXPECT_FALSE(menu->Feld_KeyDown(y, QStringLiteral("7")));
}

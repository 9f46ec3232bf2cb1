// The buttons of the three panels through the message seam: move to the
// zero point, take-over and cancel of the teach-in, pause, continue, start
// and cancel by run and machine state, and the lock while a board wait runs.
#include "PanelUmgebung.h"

#include "app/Container_Menu.h"
#include "common/DateiHilfe.h"
#include "common/WieReturn.h"
#include "core/ModDiverses_Lauf.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

using namespace PanelTest;
using ModMaschine::F_Status;

namespace {

class Knopf : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        TestHilfe::DateiZustandZuruecksetzen();
        ModClass::PrjModellAnbinden();
    }
    void TearDown() override
    {
        ModMaschine::Seite.TeachMatPos = nullptr;
        ModMaschine::DrvOk = false;
        ModMaschine::mMaschStatus = 0;
        F_Status = 0;
        TestHilfe::DateiZustandZuruecksetzen();
        PanelFixture::TearDown();
    }
    // The markers over the views shown, as the live position leaves them.
    void MarkerZeigen()
    {
        for (FrsOval* o : {seite->OvalTeil, seite->OvalNutz, seite->OvalTeach})
            o->show();
    }
    bool MarkerSichtbar() const
    {
        return !seite->OvalTeil->isHidden() || !seite->OvalNutz->isHidden() || !seite->OvalTeach->isHidden();
    }
};

}

TEST_F(Knopf, ZumNullpunktFragtMitDerGespeichertenPosition)
{
    ASSERT_EQ(prj->NullpNutzPos(-1).x, 0);
    ASSERT_EQ(prj->NullpNutzPos(-1).y, 0);
    prj->MatPos = {12500, 8000};
    struct Fall {
        int32_t spr;
        bool ja;
        const char* text;
    };
    const Fall faelle[] = {{0, false, "Zur TeachIn-Position fahren ?\n\nX 12.50   Y 8.00"},
                           {1, true, "Move to TeachIn position ?\n\nX 12.50   Y 8.00"}};
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        seite->FrsModus(2);
        seite->PosSollOderMasch = 1;
        Meldungen.clear();
        Antworten = {f.ja};
        Klick(nullpPanel->CButZumNullp);
        ASSERT_EQ(Meldungen.size(), 1);
        EXPECT_TRUE(Meldungen[0].endsWith(QString::fromUtf8(f.text))) << Meldungen[0].toStdString();
        // Yes draws the project at its stored place again; the move itself
        // (refused here: no driver) reports nothing.
        EXPECT_EQ(seite->PosSollOderMasch, f.ja ? 0 : 1);
        EXPECT_EQ(seite->FrsModus(), 2);
        EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{12500, 8000}));
    }
    // The link's move asks the panel where the zero point lies.
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ModMaschine::Seite.NullpunktTeachPos(x, y));
    EXPECT_EQ(x, 12500);
    EXPECT_EQ(y, 8000);
}

TEST_F(Knopf, UebernahmeSpeichertSofortUndBleibtOhneHochfahrenImTeachIn)
{
    QTemporaryDir prjOrdner;
    ModDiverses::LtzDatei = {{prjOrdner.path() + '/', QStringLiteral("Teil")}};
    ModDiverses::LtzDateiIdx = 0;
    ModDiverses::PrjDateiName = ModDiverses::AktDateiName();
    prj->MatPos = {1000, 2000};
    seite->FrsModus(2);
    MarkerZeigen();
    seite->PosSollOderMasch = 1;

    // Without the teach-in keys there is nothing to take over.
    seite->Seiten.NullpUebernehmen();
    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{1000, 2000}));

    ModMaschine::Seite.TeachMatPos = [](int32_t& x, int32_t& y) {
        x = 33000;
        y = 44000;
        return true;
    };
    // A disabled take-over button does not react.
    seite->Seiten.NullpPosOkEnable(false);
    Klick(nullpPanel->CButNullpPosOk);
    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{1000, 2000}));
    seite->Seiten.NullpPosOkEnable(true);
    Klick(nullpPanel->CButNullpPosOk);
    EXPECT_EQ(prj->MatPos, (std::array<int32_t, 2>{33000, 44000}));
    EXPECT_EQ(seite->PosSollOderMasch, 0);
    const QStringList datei = TestHilfe::DateiZeilen(prjOrdner.path() + QStringLiteral("/Teil.Kavel"));
    EXPECT_TRUE(datei.contains(QStringLiteral("MPX:33000"))) << datei.join(u'|').toStdString();
    EXPECT_TRUE(datei.contains(QStringLiteral("MPY:44000")));
    // Z could not be raised (no driver): the teach-in stays, the markers too.
    EXPECT_EQ(seite->FrsModus(), 2);
    EXPECT_TRUE(MarkerSichtbar());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
}

TEST_F(Knopf, AbbruchDesTeachIn)
{
    struct Fall {
        bool drvOk;
        std::optional<bool> antwort;   // none: no question
        int32_t modus;
        bool markerSichtbar;
    };
    const Fall faelle[] = {{false, std::nullopt, 0, true}, {true, false, 2, true}, {true, true, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.drvOk << " " << (f.antwort ? int(*f.antwort) : -1));
        seite->FrsModus(2);
        MarkerZeigen();
        ModMaschine::DrvOk = f.drvOk;
        Meldungen.clear();
        Antworten.clear();
        if (f.antwort)
            Antworten = {*f.antwort};
        Klick(nullpPanel->CButTeachAbbruch);
        EXPECT_EQ(Meldungen.size(), f.antwort ? 1 : 0);
        if (f.antwort) {
            EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("|TeachIn Abbrechen ?"))) << Meldungen[0].toStdString();
        }
        EXPECT_EQ(seite->FrsModus(), f.modus);
        EXPECT_EQ(MarkerSichtbar(), f.markerSichtbar);
    }
}

TEST_F(Knopf, PauseKnopfNachLaufUndMaschinenzustand)
{
    struct Fall {
        int64_t fStatus;
        int32_t maschStatus;
        std::optional<bool> antwort;
        const char* frage;
        int64_t fNachher;
    };
    const Fall faelle[] = {
        // Paused: the cancel question; "no" keeps the run paused.
        {4, 0, false, "Bearbeitung Abbrechen ?", 4},
        // Stopped by an error: the question, then the run is ended.
        {5, 0, true, "Bearbeitung Abbrechen ?", 0},
        {5, 0, false, "Bearbeitung Abbrechen ?", 5},
        // A cycle hold of the board and an idle machine: nothing.
        {2, 8, std::nullopt, "", 2},
        {0, 0, std::nullopt, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.fStatus << " " << f.maschStatus);
        F_Status = f.fStatus;
        ModMaschine::mMaschStatus = f.maschStatus;
        seite->CapStartPauseWeiter();
        seite->Seiten.FrsPauseEnable(true);
        Meldungen.clear();
        Antworten.clear();
        if (f.antwort)
            Antworten = {*f.antwort};
        Klick(posPanel->CButFrsPause);
        ASSERT_EQ(Meldungen.size(), f.antwort ? 1 : 0);
        if (f.antwort) {
            EXPECT_TRUE(Meldungen[0].endsWith(QString::fromUtf8(f.frage))) << Meldungen[0].toStdString();
        }
        EXPECT_EQ(F_Status, f.fNachher);
    }
    // A run that has ended disables the button: no click reaches it.
    seite->F_Beenden(0);
    EXPECT_FALSE(posPanel->CButFrsPause->isEnabled());
    F_Status = 4;
    Meldungen.clear();
    Klick(posPanel->CButFrsPause);
    EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(Knopf, WeiterNurImPausenzustand)
{
    masch->StartFrsMit = 0;
    F_Status = 2;
    seite->CapStartPauseWeiter();
    EXPECT_FALSE(posPanel->CButFrsWeiter->isEnabled());
    posPanel->CButFrsWeiter_MouseUp();
    EXPECT_TRUE(Meldungen.isEmpty());
    // Paused: the spindle question; cancel leaves the run paused.
    F_Status = 4;
    seite->CapStartPauseWeiter();
    ASSERT_TRUE(posPanel->CButFrsWeiter->isEnabled());
    Antworten = {false};
    Klick(posPanel->CButFrsWeiter);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("|Spindel Eingeschaltet ?")));
    EXPECT_EQ(F_Status, 4);
    EXPECT_EQ(posPanel->ButFrsPause->Caption(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(posPanel->InfoFrsPause->Caption(), QStringLiteral("PAUSIERT"));
}

TEST_F(Knopf, StartUndAbbruchDesWerkzeugpanels)
{
    // Start only while the run waits for it (mode 9).
    seite->FrsModus(0);
    Klick(wkzPanel->CButWkzStart);
    EXPECT_FALSE(seite->PerMausStarten);
    seite->FrsModus(9);
    EXPECT_EQ(seite->PageFrsMenu->currentIndex(), 1);
    Klick(wkzPanel->CButWkzStart);
    EXPECT_TRUE(seite->PerMausStarten);

    // No run under way: back to the menu without a question, whatever the
    // main menu's state (grey until the start-up has ended).
    {
        Container_Menu menu;
        ModContCls::ContMenu = &menu;
        for (const bool menuFrei : {true, false}) {
            SCOPED_TRACE(menuFrei ? "main menu enabled" : "main menu grey");
            menu.setHauptMenuEnable(menuFrei);
            seite->FrsModus(9);
            Klick(wkzPanel->CButWkzAbbruch);
            EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
            EXPECT_EQ(seite->FrsModus(), 0);
        }
    }
    ASSERT_EQ(ModContCls::ContMenu, nullptr);

    // A run stopped by an error: the question; "no" changes nothing.
    seite->FrsModus(9);
    ModDiverses::LaufAktiv(true);
    F_Status = 5;
    Antworten = {false};
    Klick(wkzPanel->CButWkzAbbruch);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("|Bearbeitung Abbrechen ?")));
    EXPECT_EQ(seite->FrsModus(), 9);
    EXPECT_EQ(F_Status, 5);
    ModContCls::Cfg.Spr = 1;
    ModEingabe::SpracheText();
    Antworten = {true};
    Klick(wkzPanel->CButWkzAbbruch);
    ASSERT_EQ(Meldungen.size(), 2);
    EXPECT_TRUE(Meldungen[1].endsWith(QStringLiteral("|Processing abort ?")));
    EXPECT_EQ(seite->FrsModus(), 0);
    EXPECT_EQ(F_Status, 0);
}

// A cancel ends what stands (the run, the position being taught): Return at
// its question, a key pressed without reading, keeps it, as at the close.
TEST_F(Knopf, ReturnBeimAbbrechenBehaeltLaufUndTeachIn)
{
    // The run in the state `status` (4 paused, 5 stopped by an error), its
    // pause button enabled.
    const auto LaufSteht = [&](int64_t status) {
        F_Status = status;
        seite->CapStartPauseWeiter();
        seite->Seiten.FrsPauseEnable(true);
    };
    struct Fall {
        const char* was;
        std::function<void()> vorher;
        Canvas* knopf;
        const char* frage;
        std::function<bool()> steht;
    };
    const Fall faelle[] = {
        {"the teach-in",
         [&] {
             seite->FrsModus(2);
             MarkerZeigen();
             ModMaschine::DrvOk = true;
         },
         nullpPanel->CButTeachAbbruch, "TeachIn Abbrechen ? → Nein",
         [&] { return seite->FrsModus() == 2 && MarkerSichtbar(); }},
        {"a paused run", [&] { LaufSteht(4); }, posPanel->CButFrsPause, "Bearbeitung Abbrechen ? → Nein",
         [&] { return F_Status == 4; }},
        {"a run stopped by an error, at the pause button", [&] { LaufSteht(5); }, posPanel->CButFrsPause,
         "Bearbeitung Abbrechen ? → Nein", [&] { return F_Status == 5; }},
        {"a run stopped by an error, at the tool panel",
         [&] {
             seite->FrsModus(9);
             ModDiverses::LaufAktiv(true);
             F_Status = 5;
         },
         wkzPanel->CButWkzAbbruch, "Bearbeitung Abbrechen ? → Nein",
         [&] { return seite->FrsModus() == 9 && F_Status == 5; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.vorher();
        QStringList texte;
        ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
        Klick(f.knopf);
        EXPECT_EQ(texte.join(u'|').toStdString(), f.frage);
        EXPECT_TRUE(f.steht());
    }
}

TEST_F(Knopf, MessenOhneTreiberMeldetDenFehler)
{
    w3->SetKorrektur(15000);
    Antworten = {false};
    Klick(wkzPanel->CButWkzKorMachen);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("|Werkzeug-Korrektur ausführen ?")));
    Antworten = {true};
    Klick(wkzPanel->CButWkzKorMachen);
    ASSERT_EQ(Meldungen.size(), 3);
    EXPECT_TRUE(Meldungen[2].endsWith(QStringLiteral("|Probleme bei Werkzeug-Korrektur !")));
    EXPECT_EQ(w3->Korrektur(), 15000);
}

// A Return pressed as the question comes up is not its answer: the question
// stands and says so. Answered by its button, the box closes no more than
// itself. (The window manager's close, Alt+F4, which closes the program
// instead, is tried on the built program under X.)
TEST_F(Knopf, EineFrueheTasteWirdGesagtUndDieAntwortSchliesstNichtDasProgramm)
{
    struct Fenster : QWidget {
        int schliessen = 0;
        void closeEvent(QCloseEvent* e) override
        {
            ++schliessen;
            e->ignore();
        }
    } fenster;
    const QPointer<QWidget> vorher = ModDiverses::MsgHauptfenster;
    ModDiverses::MsgHauptfenster = &fenster;
    w3->SetKorrektur(15000);
    bool stand = false;
    QString hinweis;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        Meldungen << box.text();
        box.show();
        QWidget* ziel = box.focusWidget() ? box.focusWidget() : &box;
        for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent k(typ, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(ziel, &k);
        }
        stand = box.isVisible() && box.clickedButton() == nullptr;
        hinweis = box.informativeText();
        // "Nein" clicked.
        QAbstractButton* nein = nullptr;
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::RejectRole)
                nein = b;
        EXPECT_TRUE(nein);
        if (nein)
            nein->click();
        return box.clickedButton();
    };
    Klick(wkzPanel->CButWkzKorMachen);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].endsWith(QStringLiteral("Werkzeug-Korrektur ausführen ?"))) << Meldungen[0].toStdString();
    EXPECT_TRUE(stand) << "the early Return answered the question";
    EXPECT_EQ(hinweis, QStringLiteral("Die Taste kam, bevor die Meldung zu sehen war: bitte noch einmal drücken."));
    EXPECT_EQ(w3->Korrektur(), 15000) << "nothing was measured";
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(fenster.schliessen, 0) << "the box's answer closed the program";
    ModDiverses::MsgHauptfenster = vorher;
}

TEST_F(Knopf, WaehrendEinerWartezeitTunDieKnoepfeNichts)
{
    seite->FrsModus(9);
    ModMaschine::DrvOk = false;
    bool geklickt = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(ModMaschine::BefehlGesperrt());
        Klick(wkzPanel->CButWkzStart);
        Klick(wkzPanel->CButWkzKorMachen);
        Klick(wkzPanel->CButWkzAbbruch);
        Klick(nullpPanel->CButZumNullp);
        Klick(nullpPanel->CButTeachAbbruch);
        geklickt = true;
    });
    ModMaschine::EventsMSek(50);
    ASSERT_TRUE(geklickt);
    EXPECT_FALSE(seite->PerMausStarten);
    EXPECT_EQ(seite->FrsModus(), 9);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" | ").toStdString();
    // Once the wait has ended they act again.
    Klick(wkzPanel->CButWkzStart);
    EXPECT_TRUE(seite->PerMausStarten);
}

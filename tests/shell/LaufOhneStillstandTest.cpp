// The whole window on the board simulator: a run never leaves the cutter
// standing in the cut without a word. A link lost while the machine cuts is
// told once however it is lost; a box open during the run (the close
// question) does not stop the positions; the help icon is inert during a
// run; the position panel's pause parks a held run; a key whose release went
// elsewhere does not hold the next run. Judged by the bytes the board
// receives.
#include "LaufMitBoard.h"

#include "app/Container_Menu.h"
#include "core/KeyState.h"
#include "pages/milling/Container_FrsPosit.h"

#include <QDialog>
#include <QLabel>

using namespace LaufTest;

namespace {

class LaufOhneStillstand : public LaufMitBoard {
protected:
    // The window connected to the board, homed, on the milling menu.
    Kavel::Kavel& Bereit()
    {
        Kavel::Kavel& k = Starten();
        EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::DrvOk; }, 15000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        EXPECT_TRUE(ModMaschine::M_ReferenzFahrt(4));
        if (!ModContCls::CPrj)
            ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj->GroesseZ = 10000;
        Kavel::Seiten::HauptMenu(3);
        return k;
    }

    int Positionen() const { return int(mSim.Empfangen().filter(QRegularExpression("^%X")).size()); }

    // A job of `zuege` moves started on the milling page and running until
    // the board has received `positionen` of its positions.
    void LaeuftBis(int32_t zuege, int positionen)
    {
        JobAnlegen(zuege);
        ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(SimProgramm::LaufenBis([this, positionen] { return Positionen() >= positionen; }, 15000));
    }

    // The lines the board received from the `ab`-th on.
    QStringList AbZeile(qsizetype ab) const { return mSim.Empfangen().mid(ab); }
};

// The simulator made silent, garbled or unplugged while the machine cuts:
// the run ends and the operator is told once that the link is lost.
class LinkImLaufVerloren : public LaufOhneStillstand, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkImLaufVerloren, TheRunEndsWithTheLinksOneMessage)
{
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(400, 30));
    mMeldungen.clear();
    mSim.Befehl(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv() && !ModMaschine::DrvOk; }, 15000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    // Whatever still arrives of the end is handled.
    SimProgramm::Laufen(1500);
    const QStringList verloren = mMeldungen.filter(QRegularExpression("Verbindung zur Steuerung unterbrochen|RS232/USB"));
    EXPECT_EQ(verloren.size(), 1) << ModContCls::ProtokollDat.join(" | ").toStdString() << " / "
                                  << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen.size(), verloren.size()) << mMeldungen.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wege, LinkImLaufVerloren, ::testing::Values("silent on", "noise on", "drop"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param).substr(0, std::string(i.param).find(' '));
                         });

// The operator presses a key at the stalled machine, or clicks, just as the
// link's message comes up: the window system hands the key to the box as soon
// as the box has the keyboard. The message stands all the same, shown once,
// until it is answered once it has been seen; the board got no position after
// the loss, and the one that still hears got the reset that ends the link.
struct FrueheEingabe {
    const char* fehler;
    const char* name;
    bool hoert; // the board still receives (and echoes) what is sent
    void (*geben)(QMessageBox& box);
};

void PrintTo(const FrueheEingabe& f, std::ostream* os) { *os << f.fehler << " / " << f.name; }

// A key pressed or let go at a widget, as the window system hands it over.
void TasteDruck(QWidget& w, int taste, QEvent::Type typ = QEvent::KeyPress)
{
    const QString text = taste == Qt::Key_Space ? QStringLiteral(" ") : taste == Qt::Key_Escape ? QStringLiteral("\x1b") : QString();
    QKeyEvent e(typ, taste, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
}

void TasteAn(QWidget& w, int taste)
{
    TasteDruck(w, taste);
    TasteDruck(w, taste, QEvent::KeyRelease);
}

QWidget& Tastaturziel(QMessageBox& box) { return box.focusWidget() ? *box.focusWidget() : box; }

class LinkVerlorenFruehe : public LaufOhneStillstand, public ::testing::WithParamInterface<FrueheEingabe> {};

TEST_P(LinkVerlorenFruehe, AKeyOrClickGivenAsTheMessageComesUpDoesNotAnswerIt)
{
    const FrueheEingabe& f = GetParam();
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(400, 30));
    mMeldungen.clear();
    bool stand = false;
    int positionenBeiMeldung = -1;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        positionenBeiMeldung = Positionen();
        box.show();
        f.geben(box);
        SimProgramm::Laufen(50);
        stand = box.isVisible() && box.clickedButton() == nullptr;
        // Read, then answered with Return: the box takes it once it has stood.
        SimProgramm::LaufenBis([&box] {
            if (box.isVisible())
                TasteAn(Tastaturziel(box), Qt::Key_Return);
            return !box.isVisible();
        }, 10000);
        return box.clickedButton();
    };
    const qsizetype ab = mSim.Empfangen().size();
    mSim.Befehl(QString::fromUtf8(f.fehler));
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv() && !ModMaschine::DrvOk; }, 15000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    SimProgramm::Laufen(1500);
    const QStringList verloren = mMeldungen.filter(QRegularExpression("Verbindung zur Steuerung unterbrochen|RS232/USB"));
    ASSERT_EQ(verloren.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(stand) << "the message was answered by " << f.name << " before anybody saw it";
    EXPECT_EQ(Positionen(), positionenBeiMeldung) << "a position went out after the link was lost";
    if (f.hoert) {
        const QStringList danach = AbZeile(ab);
        ASSERT_TRUE(danach.contains(QStringLiteral("byte 133"))) << danach.join(" | ").toStdString();
        EXPECT_TRUE(danach.mid(danach.lastIndexOf(QStringLiteral("byte 133"))).filter(QRegularExpression("^%")).isEmpty())
            << danach.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wege, LinkVerlorenFruehe,
    ::testing::Values(
        FrueheEingabe{"silent on", "Escape", false, [](QMessageBox& b) { TasteAn(Tastaturziel(b), Qt::Key_Escape); }},
        FrueheEingabe{"noise on", "Return", true, [](QMessageBox& b) { TasteAn(Tastaturziel(b), Qt::Key_Return); }},
        FrueheEingabe{"drop", "Space", false, [](QMessageBox& b) { TasteAn(Tastaturziel(b), Qt::Key_Space); }},
        FrueheEingabe{"noise on", "a click", true,
                      [](QMessageBox& b) {
                          QAbstractButton* ok = b.buttons().value(0);
                          if (ok)
                              Klick(ok);
                      }}),
    [](const ::testing::TestParamInfo<FrueheEingabe>& i) {
        return std::string(i.param.fehler).substr(0, std::string(i.param.fehler).find(' ')) + "_"
               + (std::string(i.param.name) == "a click" ? std::string("click") : std::string(i.param.name));
    });

// What the operator gives while the close question stands in the cut, and
// how he answers "Nein": nothing, an Escape as the box comes up (dropped)
// and one that answers it, the hold key, or a click on "Pause".
struct UnterFrage {
    const char* name;
    // Given once the question has stood and held the machine (may be empty).
    void (*geben)(QWidget& fenster, QMessageBox& box);
    // Answered by Escape pressed at the box (let go only later), else by
    // its "Nein" button.
    bool perEscape;
    // The run after the answer: it goes on, stays held, or stands parked.
    enum Danach { Weiter, Gehalten, Geparkt } danach;
};

void PrintTo(const UnterFrage& f, std::ostream* os) { *os << f.name; }

class LaufUnterFrage : public LaufOhneStillstand, public ::testing::WithParamInterface<UnterFrage> {};

// Whatever he does, the machine is never beyond his reach while the question
// stands: the box holds the feed (byte 131) and nothing moves until it is
// answered. A key that answers it does nothing to the run; after "Nein" the
// run goes on as before (byte 132) unless he held or paused it meanwhile, and
// every position of the job is milled once. Judged by the board's bytes.
TEST_P(LaufUnterFrage, TheBoxHoldsTheFeedAndTheRunGoesOnAsTheOperatorLeftIt)
{
    const UnterFrage& f = GetParam();
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(300, 20));
    qsizetype offen = -1;
    bool stand = false;
    bool gehalten = false;
    std::array<int32_t, 3> standVorher{}, standNachher{};
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        offen = mSim.Empfangen().size();
        box.show();
        if (f.perEscape)
            TasteDruck(Tastaturziel(box), Qt::Key_Escape);
        SimProgramm::Laufen(500);
        stand = box.isVisible() && box.clickedButton() == nullptr;
        gehalten = SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 2000);
        standVorher = ModMaschine::M_Pos;
        SimProgramm::Laufen(1000);
        standNachher = ModMaschine::M_Pos;
        if (f.geben)
            f.geben(k, box);
        SimProgramm::Laufen(500);
        if (f.perEscape) {
            TasteDruck(Tastaturziel(box), Qt::Key_Escape);
            return box.clickedButton();
        }
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::RejectRole)
                return b;
        return nullptr;
    };
    mMeldungen.clear();
    EXPECT_FALSE(k.close());
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
    EXPECT_TRUE(stand) << "the early Escape answered the question";
    const qsizetype antwort = mSim.Empfangen().size();
    ModDiverses::MsgAntwort = nullptr;
    SimProgramm::Laufen(300);
    // The Escape that answered is let go only now, at the window.
    if (f.perEscape)
        TasteDruck(k, Qt::Key_Escape, QEvent::KeyRelease);
    SimProgramm::Laufen(1000);

    const QStringList unter = mSim.Empfangen().mid(offen, antwort - offen);
    EXPECT_TRUE(unter.contains(QStringLiteral("byte 131"))) << unter.mid(0, 8).join(" | ").toStdString();
    EXPECT_TRUE(gehalten) << "the board never reported the hold";
    EXPECT_EQ(standVorher, standNachher) << "the machine moved while the question stood";
    const QStringList danach = AbZeile(antwort);
    EXPECT_FALSE(danach.contains(QStringLiteral("byte 128"))) << "the answer parked the run";
    EXPECT_EQ(danach.contains(QStringLiteral("byte 132")), f.danach == UnterFrage::Weiter)
        << danach.join(" | ").toStdString();
    EXPECT_TRUE(seite->LaufAktiv());
    switch (f.danach) {
    case UnterFrage::Weiter:
        break;
    case UnterFrage::Gehalten:
        EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasGestoppt);
        // Let go of the hold key, then the restart key (Delete) goes on.
        TasteDruck(k, Qt::Key_Insert, QEvent::KeyRelease);
        TasteDruck(k, Qt::Key_Delete);
        SimProgramm::Laufen(200);
        TasteDruck(k, Qt::Key_Delete, QEvent::KeyRelease);
        break;
    case UnterFrage::Geparkt:
        EXPECT_TRUE(unter.contains(QStringLiteral("byte 128"))) << unter.join(" | ").toStdString();
        EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 5000));
        Klick(ModContCls::ContFrsPos->CButFrsWeiter);
        break;
    }
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_FALSE(AbZeile(offen).contains(QStringLiteral("byte 133")));
    EXPECT_EQ(Ziele(0).size(), 300u);
    EXPECT_EQ(mMeldungen.filter(QStringLiteral("beenden?")).size(), 1) << mMeldungen.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Wege, LaufUnterFrage,
    ::testing::Values(UnterFrage{"nothing", nullptr, false, UnterFrage::Weiter},
                      UnterFrage{"Escape", nullptr, true, UnterFrage::Weiter},
                      UnterFrage{"hold_key",
                                 [](QWidget&, QMessageBox& b) { TasteDruck(Tastaturziel(b), Qt::Key_Insert); },
                                 false, UnterFrage::Gehalten},
                      UnterFrage{"Pause", [](QWidget&, QMessageBox&) { Klick(ModContCls::ContFrsPos->CButFrsPause); },
                                 false, UnterFrage::Geparkt}),
    [](const ::testing::TestParamInfo<UnterFrage>& i) { return std::string(i.param.name); });

// The help icon clicked during a run opens no box at all.
TEST_F(LaufOhneStillstand, TheHelpIconIsInertDuringARun)
{
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(100, 20));
    mMeldungen.clear();
    Klick(ModContCls::ContMenu->CIcoHelp);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_EQ(Ziele(0).size(), 100u);
}

// The board held during a run: "Pause" on the position panel parks it (the
// hold released, then the park), and the external start takes the run on
// from the park position to its end.
TEST_F(LaufOhneStillstand, PauseParksAHeldRun)
{
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(150, 20));
    ModMaschine::RS232().SchreibeByte(131);
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    ASSERT_TRUE(mSim.Erhalten(QStringLiteral("byte 131")));
    const qsizetype ab = mSim.Empfangen().size();
    Klick(ModContCls::ContFrsPos->CButFrsPause);
    ASSERT_TRUE(SimProgramm::LaufenBis([this, ab] { return AbZeile(ab).contains(QStringLiteral("byte 128")); }, 5000))
        << AbZeile(ab).join(" | ").toStdString();
    const QStringList danach = AbZeile(ab);
    EXPECT_EQ(danach.mid(0, 2), (QStringList{QStringLiteral("byte 132"), QStringLiteral("byte 128")}));
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 150u);
}

// Escape pressed in the window, then the keyboard goes elsewhere before it
// is let go (a dialog opens, or the window is deactivated) and the release
// never reaches the window: the key reads as up, and the next run is neither
// held nor parked.
struct Wegnahme {
    const char* name;
    void (*weg)(QWidget& fenster, QDialog& dialog);
};

TEST_F(LaufOhneStillstand, AKeyLetGoElsewhereDoesNotHoldTheNextRun)
{
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    k.show();
    const Wegnahme faelle[] = {
        {"a dialog opens",
         [](QWidget&, QDialog& d) {
             d.show();
             d.activateWindow();
             QApplication::setActiveWindow(&d);
         }},
        {"the window is deactivated", [](QWidget&, QDialog&) { QApplication::setActiveWindow(nullptr); }},
    };
    int lauf = 0;
    for (const Wegnahme& f : faelle) {
        SCOPED_TRACE(f.name);
        k.activateWindow();
        QApplication::setActiveWindow(&k);
        SimProgramm::LaufenBis([&k] { return k.isActiveWindow(); }, 2000);
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, 0, 0);
        QApplication::sendEvent(&k, &druck);
        ASSERT_TRUE(KeyState::TasteUnten(53));
        QDialog dialog;
        f.weg(k, dialog);
        SimProgramm::Laufen(200);
        EXPECT_FALSE(KeyState::TasteUnten(53));
        dialog.hide();

        const qsizetype ab = mSim.Empfangen().size();
        JobAnlegen(60);
        ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
            << ModContCls::ProtokollDat.join(" | ").toStdString();
        const QStringList danach = AbZeile(ab);
        EXPECT_FALSE(danach.contains(QStringLiteral("byte 131"))) << "the run was held";
        EXPECT_FALSE(danach.contains(QStringLiteral("byte 128"))) << "the run was parked";
        EXPECT_EQ(Ziele(lauf).size(), 60u);
        ++lauf;
    }
}

// The machine dot and the Z read-out of the position panel against the Z
// the board reports, in the first run of the window and in the next: the
// board's Z grows downwards from the top of its travel. With the tool 2 mm
// above the work zero the panel reads 2.00 and the dot is red; 2 mm deep in
// the cut it reads -2.00 and the dot is light green.
TEST_F(LaufOhneStillstand, TheMachineDotAndZReadOutFollowTheBoardsZInEveryRun)
{
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    // The Z of the board's last position report, in micrometres.
    auto gemeldetesZ = [this] {
        const QStringList log = BoardLog(mSimLog);
        for (qsizetype i = log.size(); i-- > 0;)
            if (log[i].startsWith(QStringLiteral("< %M:")))
                return int32_t(std::lround(log[i].mid(5).split(u',').value(2).toDouble() * 1000.0));
        return INT32_MIN;
    };
    struct Fall {
        int32_t tiefe; // of the job's positions: below the work zero > 0
        const char* anzeige;
        QColor punkt;
    };
    const Fall faelle[] = {{-2000, "2.00", QColor(248, 24, 24)}, {2000, "-2.00", QColor(128, 255, 128)}};
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        JobAnlegen(0);
        auto& liste = *ModContCls::CPrj->ClsPfad[0]->ClsFrsBahnSchlicht;
        for (const Fall& f : faelle)
            for (int32_t i = 0; i < 20; ++i)
                liste.SetPos(4000 * i, 9000 + 2000 * (i % 2), f.tiefe, 0);
        ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.anzeige);
            const int32_t z = ModMaschine::OfsWkzKorZ + f.tiefe;
            ASSERT_TRUE(SimProgramm::LaufenBis([&] { return gemeldetesZ() == z; }, 15000)) << gemeldetesZ();
            SimProgramm::Laufen(50);
            EXPECT_EQ(ModContCls::ContFrsPos->LabFrsPos[2]->text(), QString::fromLatin1(f.anzeige));
            EXPECT_TRUE(seite->OvalTeil->isVisible());
            EXPECT_EQ(seite->OvalTeil->FuellFarbe(), f.punkt);
        }
        ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000));
    }
}

}

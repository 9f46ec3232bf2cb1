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

void TasteAn(QWidget& w, int taste)
{
    for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(typ, taste, Qt::NoModifier, taste == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(&w, &e);
    }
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

// The close question stays open for a while during the run and is answered
// "Nein": the board kept receiving positions meanwhile, the run went on to
// its end with every position, and the help icon opened no box at all.
TEST_F(LaufOhneStillstand, TheCloseQuestionDoesNotStopTheRunAndTheHelpIconIsInert)
{
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(300, 20));
    int vorher = -1;
    int nachher = -1;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (box.text().contains(QStringLiteral("beenden?"))) {
            vorher = Positionen();
            SimProgramm::Laufen(2500);
            nachher = Positionen();
        }
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::RejectRole || box.buttonRole(b) == QMessageBox::NoRole)
                return b;
        return box.buttons().value(0);
    };
    mMeldungen.clear();
    EXPECT_FALSE(k.close());
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
    EXPECT_GE(nachher, vorher + 20) << "the board ran out of lines while the question was open";
    EXPECT_TRUE(seite->LaufAktiv());

    mMeldungen.clear();
    Klick(ModContCls::ContMenu->CIcoHelp);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();

    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 300u);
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

}

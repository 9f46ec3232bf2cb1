// The whole window on the board simulator: a run never leaves the cutter
// standing in the cut without a word. A link lost while the machine cuts is
// told once however it is lost; a box open during the run (the close
// question) does not stop the positions; the hold keys park a laser run
// (and send nothing more during its park) and hold a milling run; the help
// icon is inert during a run; the position panel's pause parks a held run;
// a key whose release went elsewhere does not hold the next run. Judged by
// the bytes the board receives.
#include "LaufMitBoard.h"

#include "app/Container_Menu.h"
#include "core/KeyState.h"
#include "pages/milling/Container_FrsPosit.h"
#include "pages/milling/Container_TeachIn.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWindow>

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

    // The program's own second box: the auto-save's countdown runs out and
    // the machine file cannot be written (a folder stands in its place, as
    // a full disk refuses it), which the save tells in a box.
    void SpeichernScheitert()
    {
        const QString datei = Dat(QStringLiteral("Maschine_1.dat"));
        ASSERT_TRUE(QFile::remove(datei));
        ASSERT_TRUE(QDir().mkpath(datei));
        mGescheitert = datei;
        ModDiverses::MaschGeandert = true;
        ModDiverses::AutoSaveTimer = 0;
        // The countdown's clock ticks in the event loop, inside the box.
        QTimer::singleShot(0, [] { ModDiverses::TimerAutoSave.Tick(); });
    }
    void TearDown() override
    {
        if (!mGescheitert.isEmpty())
            QDir(mGescheitert).removeRecursively();
        LaufMitBoard::TearDown();
    }
    // A box other than the close question and the start's question.
    static bool Zweite(const QMessageBox& box)
    {
        return !box.text().contains(QStringLiteral("beenden?")) && !box.text().contains(QStringLiteral("Eingeschaltet"));
    }
    // The job of JobAnlegen lasered: tool 3 a laser, the moves between the
    // laser's on and off.
    void LaserJobAnlegen(int32_t anzahl) { StreckeAnlegen(anzahl, true, false); }
    // The job of JobAnlegen with all its moves at one height, lasered
    // (between the laser's on and off) or milled; `oben`: at the top of the
    // board's travel (Z reported 0), where the tool's length correction
    // over the material puts it.
    void StreckeAnlegen(int32_t anzahl, bool laser, bool oben)
    {
        JobAnlegen(0);
        const auto wkz = TestHilfe::FraesWerkzeug(3, laser ? 6 : 1);
        const int32_t z = oben ? ModContCls::CPrj->GroesseZ - wkz->Korrektur() : -1000;
        auto& liste = *ModContCls::CPrj->ClsPfad[0]->ClsFrsBahnSchlicht;
        if (laser)
            liste.SetPos(10000, 10000, z, 3);
        for (int32_t i = 0; i < anzahl; ++i)
            liste.SetPos(10000 + 500 * i, 10000 + 2000 * (i % 2), z, 0);
        if (laser)
            liste.SetPos(10000, 10000, z, 2);
    }
    QString mGescheitert;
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

// A click as the window system hands it to the window: Qt gives it to the
// widget under the pointer, unless a modal box blocks the window.
void FensterKlick(QWidget& fenster, QWidget& ziel)
{
    const QPointF p = QPointF(ziel.mapTo(&fenster, QPoint(5, 5)));
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(typ, p, fenster.mapToGlobal(p), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(fenster.windowHandle(), &e);
    }
}

// The box shown as the program shows it: modal, the window behind it takes
// no clicks.
void Zeigen(QMessageBox& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
}

// The box's button of `rolle` ("Nein" is the RejectRole's).
QAbstractButton* Knopf(const QMessageBox& box, QMessageBox::ButtonRole rolle)
{
    for (QAbstractButton* b : box.buttons())
        if (box.buttonRole(b) == rolle)
            return b;
    return nullptr;
}

// What the operator does around the close question while the machine cuts,
// and how he answers "Nein": before it comes, the hold key pressed just
// before (its hold sent, the board's report of it not yet read) or the run
// held already; while it stands nothing, an Escape as it comes up (dropped)
// and one that answers it, the hold key, a click on "Pause", or a box of
// the program's own (a save that failed) over the question.
struct UnterFrage {
    const char* name;
    enum Vorher { Nichts, HaltKurzDavor, SchonGehalten } vorher;
    // Given once the question has stood and held the machine (may be empty).
    void (*geben)(QWidget& fenster, QMessageBox& box);
    // A second box comes up over the question and is answered first.
    bool zweiteBox;
    // Answered by Escape pressed at the box (let go only later), else by
    // its "Nein" button.
    bool perEscape;
    // The run after the answer: it goes on, or stays held.
    enum Danach { Weiter, Gehalten } danach;
};

void PrintTo(const UnterFrage& f, std::ostream* os) { *os << f.name; }

class LaufUnterFrage : public LaufOhneStillstand, public ::testing::WithParamInterface<UnterFrage> {};

// Whatever he does, the machine is never beyond his reach while a box
// stands: the boxes hold the feed (byte 131), nothing moves and nothing lets
// the feed go until the last of them is answered. A key that answers one
// does nothing to the run, and the panel behind the modal question takes no
// click ("Pause" does nothing there). After "Nein" the run goes on as before
// (byte 132) unless he held it, before the question or under it, and every
// position of the job is milled once. Judged by the board's bytes.
TEST_P(LaufUnterFrage, TheBoxesHoldTheFeedAndTheRunGoesOnAsTheOperatorLeftIt)
{
    const UnterFrage& f = GetParam();
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    k.show();
    ASSERT_TRUE(SimProgramm::LaufenBis([&k] { return k.windowHandle() && k.windowHandle()->isExposed(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(300, 20));
    if (f.vorher == UnterFrage::SchonGehalten) {
        TasteDruck(k, Qt::Key_Insert);
        ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
        TasteDruck(k, Qt::Key_Insert, QEvent::KeyRelease);
    } else if (f.vorher == UnterFrage::HaltKurzDavor) {
        // The poll's tick takes the key and sends the hold; the question
        // comes before the event loop has read the board's report of it.
        TasteDruck(k, Qt::Key_Insert);
        ModContCls::ContTeachIn->TimerKeyFrs_Action();
    }
    qsizetype offen = -1;
    bool stand = false;
    bool gehalten = false;
    bool zweiteBeantwortet = false;
    bool kurzDavorUngelesen = false;
    std::array<int32_t, 3> standVorher{}, standNachher{};
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (Zweite(box)) {
            Zeigen(box);
            SimProgramm::Laufen(300);
            zweiteBeantwortet = true;
            return box.buttons().value(0);
        }
        offen = mSim.Empfangen().size();
        Zeigen(box);
        if (f.vorher == UnterFrage::HaltKurzDavor) {
            // The poll's next tick comes before the board's report, too.
            kurzDavorUngelesen = ModMaschine::MaschStatus() == ModMaschine::MasLaeuft;
            ModContCls::ContTeachIn->TimerKeyFrs_Action();
        }
        if (f.perEscape)
            TasteDruck(Tastaturziel(box), Qt::Key_Escape);
        SimProgramm::Laufen(500);
        stand = box.isVisible() && box.clickedButton() == nullptr;
        gehalten = SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 2000);
        if (f.zweiteBox) {
            SpeichernScheitert();
            SimProgramm::LaufenBis([&] { return zweiteBeantwortet; }, 5000);
        }
        // The machine stands for as long as the question does, also once a
        // box over it has gone.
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
        return Knopf(box, QMessageBox::RejectRole);
    };
    mMeldungen.clear();
    EXPECT_FALSE(k.close());
    const QStringList fragen = mMeldungen.filter(QStringLiteral("beenden?"));
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Fräsen läuft – beenden?")});
    EXPECT_EQ(zweiteBeantwortet, f.zweiteBox) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(stand) << "the early Escape answered the question";
    if (f.vorher == UnterFrage::HaltKurzDavor) {
        EXPECT_TRUE(kurzDavorUngelesen) << "the board's report of the hold was read before the question";
    }
    const qsizetype antwort = mSim.Empfangen().size();
    ModDiverses::MsgAntwort = nullptr;
    SimProgramm::Laufen(300);
    // The Escape that answered is let go only now, at the window.
    if (f.perEscape)
        TasteDruck(k, Qt::Key_Escape, QEvent::KeyRelease);
    SimProgramm::Laufen(1000);

    const QStringList unter = mSim.Empfangen().mid(offen, antwort - offen);
    if (f.vorher == UnterFrage::Nichts) {
        EXPECT_TRUE(unter.contains(QStringLiteral("byte 131"))) << unter.mid(0, 8).join(" | ").toStdString();
    }
    EXPECT_FALSE(unter.contains(QStringLiteral("byte 132"))) << "the feed went on under the question: "
                                                             << unter.join(" | ").toStdString();
    EXPECT_FALSE(unter.contains(QStringLiteral("byte 128"))) << "parked under the question";
    EXPECT_TRUE(gehalten) << "the board never reported the hold";
    EXPECT_EQ(standVorher, standNachher) << "the machine moved while the question stood";
    const QStringList danach = AbZeile(antwort);
    EXPECT_FALSE(danach.contains(QStringLiteral("byte 128"))) << "the answer parked the run";
    EXPECT_EQ(danach.contains(QStringLiteral("byte 132")), f.danach == UnterFrage::Weiter)
        << danach.join(" | ").toStdString();
    EXPECT_TRUE(seite->LaufAktiv());
    if (f.danach == UnterFrage::Gehalten) {
        EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasGestoppt);
        // Let go of the hold key, then the restart key (Delete) goes on.
        TasteDruck(k, Qt::Key_Insert, QEvent::KeyRelease);
        TasteDruck(k, Qt::Key_Delete);
        SimProgramm::Laufen(200);
        TasteDruck(k, Qt::Key_Delete, QEvent::KeyRelease);
    }
    // With no box standing the same click reaches "Pause" and parks the run.
    const qsizetype pause = mSim.Empfangen().size();
    FensterKlick(k, *ModContCls::ContFrsPos->CButFrsPause);
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return AbZeile(pause).contains(QStringLiteral("byte 128")); }, 5000))
        << AbZeile(pause).join(" | ").toStdString();
    EXPECT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 5000));
    Klick(ModContCls::ContFrsPos->CButFrsWeiter);
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_FALSE(AbZeile(offen).contains(QStringLiteral("byte 133")));
    EXPECT_EQ(Ziele(0).size(), 300u);
    EXPECT_EQ(mMeldungen.filter(QStringLiteral("beenden?")).size(), 1) << mMeldungen.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Wege, LaufUnterFrage,
    ::testing::Values(
        UnterFrage{"nothing", UnterFrage::Nichts, nullptr, false, false, UnterFrage::Weiter},
        UnterFrage{"Escape", UnterFrage::Nichts, nullptr, false, true, UnterFrage::Weiter},
        UnterFrage{"hold_key", UnterFrage::Nichts,
                   [](QWidget&, QMessageBox& b) { TasteDruck(Tastaturziel(b), Qt::Key_Insert); }, false, false,
                   UnterFrage::Gehalten},
        UnterFrage{"Pause", UnterFrage::Nichts,
                   [](QWidget& fenster, QMessageBox&) { FensterKlick(fenster, *ModContCls::ContFrsPos->CButFrsPause); },
                   false, false, UnterFrage::Weiter},
        UnterFrage{"second_box", UnterFrage::Nichts, nullptr, true, false, UnterFrage::Weiter},
        UnterFrage{"second_box_and_hold_key", UnterFrage::Nichts,
                   [](QWidget&, QMessageBox& b) { TasteDruck(Tastaturziel(b), Qt::Key_Insert); }, true, false,
                   UnterFrage::Gehalten},
        UnterFrage{"hold_key_just_before", UnterFrage::HaltKurzDavor, nullptr, false, false, UnterFrage::Gehalten},
        UnterFrage{"held_before", UnterFrage::SchonGehalten, nullptr, false, false, UnterFrage::Gehalten}),
    [](const ::testing::TestParamInfo<UnterFrage>& i) { return std::string(i.param.name); });

// The run parked, and its continuation confirmed by mouse: "Weiter" asks
// "Spindel Eingeschaltet ?" while the machine stands at the park position,
// and a box of the program's own comes up over the question. Neither box
// holds or lets go anything; the run goes on (byte 129) only once the
// question is answered, and every position is milled once.
TEST_F(LaufOhneStillstand, ABoxOverTheSpindleQuestionSendsNothingUntilTheQuestionIsAnswered)
{
    Bereit();
    auto* seite = ModContCls::ContFraesen;
    ASSERT_NO_FATAL_FAILURE(LaeuftBis(300, 20));
    Klick(ModContCls::ContFrsPos->CButFrsPause);
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 10000));
    ModContCls::CMas->StartFrsMit = 0;
    seite->CapStartPauseWeiter();
    qsizetype frage = -1, vorAntwort = -1;
    bool zweiteBeantwortet = false;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        Zeigen(box);
        if (Zweite(box)) {
            SimProgramm::Laufen(300);
            zweiteBeantwortet = true;
            return box.buttons().value(0);
        }
        frage = mSim.Empfangen().size();
        SpeichernScheitert();
        SimProgramm::LaufenBis([&] { return zweiteBeantwortet; }, 5000);
        SimProgramm::Laufen(1000);
        vorAntwort = mSim.Empfangen().size();
        return Knopf(box, QMessageBox::AcceptRole);
    };
    mMeldungen.clear();
    Klick(ModContCls::ContFrsPos->CButFrsWeiter);
    ModDiverses::MsgAntwort = nullptr;
    EXPECT_EQ(mMeldungen.value(0), QStringLiteral("Spindel Eingeschaltet ?"));
    ASSERT_TRUE(zweiteBeantwortet) << mMeldungen.join(" | ").toStdString();
    const QStringList unter = mSim.Empfangen().mid(frage, vorAntwort - frage);
    EXPECT_TRUE(unter.filter(QRegularExpression("^byte 1(29|3[0-3])$")).isEmpty()) << unter.join(" | ").toStdString();
    ASSERT_TRUE(mSim.Erhalten(QStringLiteral("byte 129"), 5000)) << AbZeile(vorAntwort).join(" | ").toStdString();
    EXPECT_EQ(AbZeile(vorAntwort).filter(QRegularExpression("^byte ")).value(0), QStringLiteral("byte 129"));
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_FALSE(AbZeile(frage).contains(QStringLiteral("byte 131")));
    EXPECT_EQ(Ziele(0).size(), 300u);
}

// A laser run: the board's hold stops the axes and leaves the beam on, so a
// box that only held the feed would burn one spot for as long as it stands.
// The close question parks the laser run instead, as "Pause" does (byte
// 128: the board lifts Z and switches the laser's power off), also a run
// the board held before by itself; after "Nein" it stands parked, sending
// nothing, until "Weiter", and every position is lasered once.
class LaserUnterFrage : public LaufOhneStillstand, public ::testing::WithParamInterface<bool> {};

TEST_P(LaserUnterFrage, ABoxParksALaserRunInsteadOfHoldingTheBeamOnOneSpot)
{
    const bool vorherGehalten = GetParam();
    MaschineSchreiben("LSM:2\n");
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    LaserJobAnlegen(300);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([this] { return Positionen() >= 20; }, 15000));
    ASSERT_TRUE(mSim.Status().contains(QStringLiteral("laser 1"))) << mSim.Status().toStdString();
    // The laser goes on after a park only once the operator confirms it (a
    // start by the machine's input would take it on by itself).
    ModContCls::CMas->StartLasMit = 0;
    seite->CapStartPauseWeiter();
    if (vorherGehalten) {
        // The board's own hold (its hold input): the hold key parks a laser
        // run.
        ModMaschine::RS232().SchreibeByte(131);
        ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    }
    qsizetype offen = -1;
    bool geparkt = false;
    QString status;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        offen = mSim.Empfangen().size();
        Zeigen(box);
        geparkt = SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 10000);
        status = mSim.Status();
        SimProgramm::Laufen(500);
        return Knopf(box, QMessageBox::RejectRole);
    };
    mMeldungen.clear();
    EXPECT_FALSE(k.close());
    ModDiverses::MsgAntwort = nullptr;
    const qsizetype antwort = mSim.Empfangen().size();
    SimProgramm::Laufen(1500);
    const QStringList unter = mSim.Empfangen().mid(offen, antwort - offen);
    EXPECT_TRUE(unter.contains(QStringLiteral("byte 128"))) << unter.join(" | ").toStdString();
    EXPECT_FALSE(unter.contains(QStringLiteral("byte 131"))) << unter.join(" | ").toStdString();
    EXPECT_TRUE(geparkt) << "the board never reported the park: " << BoardLog(mSimLog).mid(BoardLog(mSimLog).size() - 60).join(" | ").toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral(" spindle 0%"))) << "the laser's power under the box: "
                                                                 << status.toStdString();
    EXPECT_TRUE(AbZeile(antwort).filter(QRegularExpression("^byte ")).isEmpty())
        << "the answer let the laser run go on: " << AbZeile(antwort).join(" | ").toStdString();
    EXPECT_EQ(ModMaschine::F_Status, 4);
    mMeldungen.clear();
    ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        return box.buttons().value(0);
    };
    Klick(ModContCls::ContFrsPos->CButFrsWeiter);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Laser Eingeschaltet ?")});
    ASSERT_TRUE(mSim.Erhalten(QStringLiteral("byte 129"), 5000)) << AbZeile(antwort).join(" | ").toStdString();
    EXPECT_EQ(AbZeile(antwort).filter(QRegularExpression("^byte ")).value(0), QStringLiteral("byte 129"));
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 300u);
}

INSTANTIATE_TEST_SUITE_P(Wege, LaserUnterFrage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "held" : "lasering"); });

// The operator's holds by key during a run: Insert, Escape with the tool at
// the top of its travel (Z reported 0), and Return at a machine the board
// holds (its release, then its hold again). The board's hold stops the axes
// and leaves a laser burning on one spot, so in a laser run each of them
// parks the run as "Pause" does (byte 128, never 131): the laser's power
// goes off, the panel shows "PAUSIERT" and "Weiter" takes the run on to its
// end. A milling run is held (byte 131, "CYCLE HOLD") and Delete restarts
// it. Judged by the board's bytes and state.
struct HaltTaste {
    const char* name;
    Qt::Key taste;
    bool zOben;      // the job runs with Z reported 0
    bool boardHaelt; // the board holds the run before the key
    bool laser;
};

void PrintTo(const HaltTaste& f, std::ostream* os) { *os << f.name; }

class HaltPerTaste : public LaufOhneStillstand, public ::testing::WithParamInterface<HaltTaste> {};

TEST_P(HaltPerTaste, ALaserRunIsParkedAndAMillingRunHeld)
{
    const HaltTaste& f = GetParam();
    MaschineSchreiben("LSM:2\n");
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    StreckeAnlegen(150, f.laser, f.zOben);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([this] { return Positionen() >= 20; }, 15000));
    if (f.laser) {
        ASSERT_TRUE(mSim.Status().contains(QStringLiteral("laser 1"))) << mSim.Status().toStdString();
        // After the park the laser goes on only once the operator confirms
        // it on "Weiter".
        ModContCls::CMas->StartLasMit = 0;
        seite->CapStartPauseWeiter();
    }
    // The tool moves (at the top of its travel where the case says so).
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&f] {
            return ModMaschine::MaschStatus() == ModMaschine::MasLaeuft && (!f.zOben || ModMaschine::M_Pos[2] == 0);
        },
        5000))
        << ModMaschine::MaschStatus() << " " << ModMaschine::M_Pos[2];
    if (f.boardHaelt) {
        // The board holds the run by itself (its hold input).
        ModMaschine::RS232().SchreibeByte(131);
        ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasGestoppt; }, 5000));
    }
    const qsizetype ab = mSim.Empfangen().size();
    TasteDruck(k, f.taste);
    const bool angehalten = SimProgramm::LaufenBis(
        [&] {
            return f.laser ? ModMaschine::F_Status == 4
                           : AbZeile(ab).contains(QStringLiteral("byte 131"))
                                 && ModMaschine::MaschStatus() == ModMaschine::MasGestoppt;
        },
        10000);
    // A laser left burning would show here: the board held with the power on.
    SimProgramm::Laufen(500);
    const QString status = mSim.Status();
    TasteDruck(k, f.taste, QEvent::KeyRelease);
    const QStringList bytes = AbZeile(ab).filter(QRegularExpression("^byte "));
    auto* pos = ModContCls::ContFrsPos;
    if (f.laser) {
        EXPECT_TRUE(angehalten) << "the run was not parked: " << bytes.join(" | ").toStdString();
        EXPECT_FALSE(bytes.contains(QStringLiteral("byte 131"))) << bytes.join(" | ").toStdString();
        EXPECT_TRUE(bytes.contains(QStringLiteral("byte 128"))) << bytes.join(" | ").toStdString();
        EXPECT_TRUE(status.startsWith(QStringLiteral("state parked"))) << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral(" spindle 0%"))) << "the laser's power: " << status.toStdString();
        EXPECT_TRUE(pos->InfoFrsPause->Visible());
        EXPECT_EQ(pos->InfoFrsPause->Caption().toStdString(), "PAUSIERT");
        // The run waits there for "Weiter", sending nothing.
        const qsizetype geparkt = mSim.Empfangen().size();
        SimProgramm::Laufen(1000);
        EXPECT_EQ(ModMaschine::F_Status, 4);
        EXPECT_TRUE(AbZeile(geparkt).isEmpty()) << AbZeile(geparkt).join(" | ").toStdString();
        mMeldungen.clear();
        Klick(pos->CButFrsWeiter);
        EXPECT_EQ(mMeldungen.join(" | ").toStdString(), "Laser Eingeschaltet ?");
        EXPECT_TRUE(mSim.Erhalten(QStringLiteral("byte 129"), 5000)) << AbZeile(geparkt).join(" | ").toStdString();
    } else {
        EXPECT_TRUE(angehalten) << "the run was not held: " << bytes.join(" | ").toStdString();
        EXPECT_FALSE(bytes.contains(QStringLiteral("byte 128"))) << bytes.join(" | ").toStdString();
        EXPECT_EQ(bytes.value(bytes.size() - 1).toStdString(), "byte 131") << bytes.join(" | ").toStdString();
        EXPECT_TRUE(status.startsWith(QStringLiteral("state stopped"))) << status.toStdString();
        EXPECT_EQ(pos->InfoFrsPause->Caption().toStdString(), "CYCLE HOLD");
        const qsizetype gehalten = mSim.Empfangen().size();
        TasteDruck(k, Qt::Key_Delete);
        EXPECT_TRUE(SimProgramm::LaufenBis([&] { return AbZeile(gehalten).contains(QStringLiteral("byte 132")); }, 5000));
        TasteDruck(k, Qt::Key_Delete, QEvent::KeyRelease);
    }
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 150u);
}

INSTANTIATE_TEST_SUITE_P(
    Tasten, HaltPerTaste,
    ::testing::Values(HaltTaste{"Insert_laser", Qt::Key_Insert, false, false, true},
                      HaltTaste{"Escape_at_Z0_laser", Qt::Key_Escape, true, false, true},
                      HaltTaste{"Return_when_held_laser", Qt::Key_Return, false, true, true},
                      HaltTaste{"Insert_milling", Qt::Key_Insert, false, false, false},
                      HaltTaste{"Escape_at_Z0_milling", Qt::Key_Escape, true, false, false},
                      HaltTaste{"Return_when_held_milling", Qt::Key_Return, false, true, false}),
    [](const ::testing::TestParamInfo<HaltTaste>& i) { return std::string(i.param.name); });

// Insert pressed again while a laser run is being parked (Z on its way up)
// and while it returns from the park (after "Weiter", Z on its way down):
// the run is parked already, so the board hears nothing but the park's own
// bytes, no hold (131) that a board could take to stop the park's moves
// where they are. Z's rapid is slow here, so that each way takes long
// enough for the key's presses. Judged by the board's bytes.
TEST_F(LaufOhneStillstand, InsertDuringALaserRunsParkSendsNothingButThePark)
{
    MaschineSchreiben("LSM:2\nZ_VoE:200\nVoK:100\n");
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    StreckeAnlegen(150, true, false);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([this] { return Positionen() >= 20; }, 15000));
    ASSERT_TRUE(mSim.Status().contains(QStringLiteral("laser 1"))) << mSim.Status().toStdString();
    // After the park the laser goes on only once the operator confirms it
    // on "Weiter".
    ModContCls::CMas->StartLasMit = 0;
    seite->CapStartPauseWeiter();
    auto druecken = [&k] {
        TasteDruck(k, Qt::Key_Insert);
        SimProgramm::Laufen(100);
        TasteDruck(k, Qt::Key_Insert, QEvent::KeyRelease);
        SimProgramm::Laufen(100);
    };
    const qsizetype ab = mSim.Empfangen().size();
    // The first press parks the run, the second comes while Z goes up.
    druecken();
    ASSERT_TRUE(SimProgramm::LaufenBis([this] { return mSim.Status().startsWith(QStringLiteral("state parking")); }, 5000))
        << mSim.Status().toStdString();
    druecken();
    const bool parkend = mSim.Status().startsWith(QStringLiteral("state parking"));
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 4; }, 15000));
    EXPECT_TRUE(parkend) << "the park ended before the presses: " << mSim.Status().toStdString();
    EXPECT_EQ(AbZeile(ab).filter(QRegularExpression("^byte ")).join(" | ").toStdString(), "byte 128");

    const qsizetype weiter = mSim.Empfangen().size();
    mMeldungen.clear();
    Klick(ModContCls::ContFrsPos->CButFrsWeiter);
    EXPECT_EQ(mMeldungen.join(" | ").toStdString(), "Laser Eingeschaltet ?");
    ASSERT_TRUE(mSim.Erhalten(QStringLiteral("byte 129"), 5000)) << AbZeile(weiter).join(" | ").toStdString();
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::MaschStatus() == ModMaschine::MasLaeuft; }, 5000));
    // A press on the way back.
    druecken();
    const bool zurueck = ModMaschine::F_Status == 4;
    EXPECT_TRUE(zurueck) << "the return ended before the presses";
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::F_Status == 2; }, 15000));
    EXPECT_EQ(AbZeile(weiter).filter(QRegularExpression("^byte ")).join(" | ").toStdString(), "byte 129");
    ASSERT_TRUE(SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 30000))
        << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 150u);
}

// Insert pressed while a laser run's tool goes to its change position at the
// run's end, the beam and its power already off (Z's rapid is slow here, so
// that the way up takes long enough for the key): a laser run is never held,
// in none of its phases, so the board hears no hold (131) and the run ends
// by itself, with nobody pressing Delete. Judged by the board's bytes.
TEST_F(LaufOhneStillstand, InsertOnALaserRunsWayToTheToolChangeHoldsNothing)
{
    MaschineSchreiben("LSM:2\nZ_VoE:200\n");
    Kavel::Kavel& k = Bereit();
    auto* seite = ModContCls::ContFraesen;
    StreckeAnlegen(20, true, false);
    ASSERT_TRUE(Fraesen()) << mMeldungen.join(" | ").toStdString();
    // The tool's end: the laser's power off after the last position, then
    // the way to the change position, which the run waits for in a wait of
    // its own: the key is pressed from a timer, as the keyboard's events
    // come in that wait.
    const auto aufDemWeg = [this] {
        const QStringList z = mSim.Empfangen();
        const qsizetype ein = z.indexOf(QStringLiteral(">P100"));
        return ein >= 0 && z.indexOf(QStringLiteral(">P0"), ein) > ein && ModMaschine::F_Status == 1
               && ModMaschine::MaschStatus() == ModMaschine::MasLaeuft;
    };
    qsizetype ab = -1;
    bool nochAufDemWeg = false;
    bool gehalten = false;
    QTimer taste;
    taste.setInterval(10);
    QObject::connect(&taste, &QTimer::timeout, [&] {
        if (!aufDemWeg())
            return;
        taste.stop();
        ab = mSim.Empfangen().size();
        TasteDruck(k, Qt::Key_Insert);
        QTimer::singleShot(200, &k, [&] {
            nochAufDemWeg = aufDemWeg();
            TasteDruck(k, Qt::Key_Insert, QEvent::KeyRelease);
        });
        // A run still standing held a while later is let go as the user
        // lets it go, with Delete.
        QTimer::singleShot(3000, &k, [&] {
            if (!seite->LaufAktiv() || ModMaschine::MaschStatus() != ModMaschine::MasGestoppt)
                return;
            gehalten = true;
            TasteDruck(k, Qt::Key_Delete);
            QTimer::singleShot(200, &k, [&] { TasteDruck(k, Qt::Key_Delete, QEvent::KeyRelease); });
        });
    });
    taste.start();
    const bool beendet = SimProgramm::LaufenBis([seite] { return !seite->LaufAktiv(); }, 15000);
    ASSERT_GE(ab, 0) << "no way to the change position: " << mSim.Empfangen().join(" | ").toStdString();
    EXPECT_TRUE(nochAufDemWeg) << "the way ended before the key was let go";
    EXPECT_FALSE(AbZeile(ab).contains(QStringLiteral("byte 131"))) << AbZeile(ab).join(" | ").toStdString();
    EXPECT_FALSE(gehalten) << "the run stood held until Delete";
    EXPECT_TRUE(beendet) << "the run did not end: " << mSim.Status().toStdString();
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_EQ(Ziele(0).size(), 20u);
}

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

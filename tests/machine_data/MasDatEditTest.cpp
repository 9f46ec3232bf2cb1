// Editing on the machine data page: the axis table's cell editor with its
// commits, clamps, keys and menus, the deferred upload, the input lock and
// the port menu from a temporary device folder.
#include "machine_page/MaschSeiteUmgebung.h"

#include "core/Canvas.h"
#include "link/SimProgramm.h"
#include "model/ClassWkz.h"
#include "machine_data/ListenUmgebung.h"
#include "pages/machine/Container_MasDat.h"

#include <QFile>
#include <QTableWidget>
#include <unistd.h>

using namespace MaschSeiteTest;
using SimProgramm::LaufenBis;

namespace {

using SimProgramm::Laufen;

void Taste(QWidget* w, int key, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

class MasDatEdit : public MaschFixture {
protected:
    void SetUp() override
    {
        MaschFixture::SetUp();
        if (HasFatalFailure())
            return;
        AchsenSetzen();
        Seite().setIndexButMaschMenu(0);
        RiegelAuf();
        ModDiverses::MaschGeandert = false;
    }

    // The axes every case starts from: 12.5 µm per step.
    void AchsenSetzen()
    {
        auto& m = *ModContCls::CMas;
        m.VerfahrWegMax = {800000, 600000, 100000};
        m.Steigung = {5000, 5000, 5000};
        m.StepsUmdr = {400, 400, 400};
        m.Beschleunig = {100, 100, 100};
        m.VorschStart = {2000, 2000, 2000};
        m.VorschEil = {50000, 50000, 20000};
        m.VorschRef = {10000, 10000, 10000};
        m.DatenAnzeigen();
        ModDiverses::MaschGeandert = false;
    }

    void TearDown() override
    {
        ModDiverses::MaschGeandert = false;
        MaschFixture::TearDown();
    }

    Container_MasDat& Dat() { return *ModContCls::ContMasDat; }
    ModClass::ClassMaschine& Masch() { return *ModContCls::CMas; }
    QTableWidget* Tab() { return Dat().ListDat(); }
    QLineEdit* Editor() { return Dat().CellEditor(); }
    QString Zelle(int r, int c) { return Tab()->item(r, c)->text(); }

    void Druecken(int r, int c) { ZelleDruecken(Tab(), r, c); }
    bool EditorAuf(int r, int c)
    {
        return Editor()->isVisible() && Editor()->hasFocus()
            && Editor()->geometry() == Tab()->visualItemRect(Tab()->item(r, c));
    }
    // Types into the cell and ends the edit with the key (0: the focus goes
    // elsewhere).
    void Eingeben(int r, int c, const QString& text, int key = Qt::Key_Return)
    {
        Druecken(r, c);
        ASSERT_TRUE(EditorAuf(r, c));
        Editor()->setText(text);
        switch (key) {
        case Qt::Key_Return: Taste(Editor(), key, QStringLiteral("\r")); break;
        case Qt::Key_Escape: Taste(Editor(), key, QStringLiteral("\x1b")); break;
        case Qt::Key_Up:
        case Qt::Key_Down: Taste(Editor(), key, QString()); break;
        default: Editor()->clearFocus(); break;
        }
    }
};

TEST_F(MasDatEdit, ZellenSpeichernBegrenztUndAbsolut)
{
    struct Fall {
        const char* name;
        int row, col;
        const char* eingabe;
        std::function<int32_t()> wert;
        int32_t nachher;
        bool geaendert;
    };
    auto& m = Masch();
    const auto achse = [&m](ModClass::AchsArray ModClass::ClassMaschine::*f, size_t a) {
        return [&m, f, a] { return (m.*f)[a]; };
    };
    using M = ModClass::ClassMaschine;
    const Fall faelle[] = {
        {"Weg ueber dem Hoechstwert", 1, 1, "2500", achse(&M::VerfahrWegMax, 0), 2000000, true},
        {"Weg negativ wird abgewiesen", 1, 2, "-5", achse(&M::VerfahrWegMax, 1), 600000, false},
        {"Weg null wird abgewiesen", 1, 2, "0", achse(&M::VerfahrWegMax, 1), 600000, false},
        {"Plus ist kein Zuschlag", 1, 1, "+5", achse(&M::VerfahrWegMax, 0), 5000, true},
        {"Komma", 1, 1, "12,5", achse(&M::VerfahrWegMax, 0), 12500, true},
        {"Weg ausserhalb 32 Bit", 1, 1, "9999999", achse(&M::VerfahrWegMax, 0), 800000, false},
        {"Keine Zahl", 4, 1, "abc", achse(&M::Beschleunig, 0), 100, false},
        {"Steigung unter 1 mm", 2, 2, "0.5", achse(&M::Steigung, 1), 1000, true},
        {"Schritte unter 100", 3, 1, "50", achse(&M::StepsUmdr, 0), 100, true},
        {"Schritte mit Bruch", 3, 1, "400.7", achse(&M::StepsUmdr, 0), 400, false},
        {"Beschleunigung", 4, 3, "250", achse(&M::Beschleunig, 2), 250, true},
        {"Startvorschub unter 20 Hz", 5, 1, "0.1", achse(&M::VorschStart, 0), 250, true},
        {"Eilgang unter dem Start", 7, 1, "1", achse(&M::VorschEil, 0), 2000, true},
        {"Referenz", 9, 3, "7.5", achse(&M::VorschRef, 2), 7500, true},
        {"Gleicher Wert", 1, 1, "800", achse(&M::VerfahrWegMax, 0), 800000, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AchsenSetzen();
        Eingeben(f.row, f.col, QString::fromUtf8(f.eingabe), 0);
        EXPECT_EQ(f.wert(), f.nachher);
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.geaendert);
        EXPECT_FALSE(Editor()->isVisible());
        // The table shows the value as stored and clamped.
        const int32_t v = f.wert();
        const QString erwartet = f.row == 2 ? ModEingabe::Fmt3(v)
                                : f.row == 3 || f.row == 4 ? QString::number(v)
                                                            : ModEingabe::Fmt1Genau(v);
        EXPECT_EQ(Zelle(f.row, f.col), erwartet);
    }
    // The step frequencies follow: 12.5 µm per step.
    Eingeben(5, 1, QStringLiteral("10"), 0);
    EXPECT_EQ(Zelle(6, 1), QStringLiteral("800"));
    Eingeben(5, 1, QStringLiteral("0.1"), 0);
    EXPECT_EQ(Zelle(6, 1), QStringLiteral("20"));
    EXPECT_EQ(Zelle(5, 1), ModEingabe::Fmt1Genau(250));
}

// The park, tool-change and probe positions lie within the travel as their
// fields keep them; a travel typed shorter moves what lies beyond it, tells
// the user once where it went, and the positions page shows it.
TEST_F(MasDatEdit, EinKuerzererWegNimmtDiePositionenMit)
{
    auto& m = Masch();
    m.ParkPos = {250000, 200000};
    m.WkzWechselPos = {50000, 550000};
    m.WkzKorPos = {20000, 20000, 60000};
    mMeldungen.clear();
    Eingeben(1, 1, QStringLiteral("100"), 0);
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{100000, 200000}));
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Mit dem kürzeren Verfahrweg verschoben:\nPark-Position X 100.00")});
    mMeldungen.clear();
    Eingeben(1, 2, QStringLiteral("100"), 0);
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{100000, 100000}));
    EXPECT_EQ(m.WkzWechselPos, (ModClass::XYArray{50000, 100000}));
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Mit dem kürzeren Verfahrweg verschoben:\nPark-Position Y "
                                                     "100.00\nWerkzeug-Wechsel-Position Y 100.00")});
    // The probe's Z follows a shorter Z travel.
    mMeldungen.clear();
    Eingeben(1, 3, QStringLiteral("40"), 0);
    EXPECT_EQ(m.WkzKorPos[2], m.WkzKorZMax());
    EXPECT_LT(m.WkzKorZMax(), 40000);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].endsWith(QStringLiteral("Werkzeug-Korrektur-Position Z ") + ModEingabe::Fmt2(m.WkzKorZMax())))
        << mMeldungen[0].toStdString();
    // A longer travel moves nothing back and says nothing.
    mMeldungen.clear();
    Eingeben(1, 1, QStringLiteral("300"), 0);
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{100000, 100000}));
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

TEST_F(MasDatEdit, EscapeStelltDenTextWiederHer)
{
    const QString vorher = Zelle(1, 2);
    Eingeben(1, 2, QStringLiteral("123"), Qt::Key_Escape);
    EXPECT_EQ(Masch().VerfahrWegMax[1], 600000);
    EXPECT_EQ(Zelle(1, 2), vorher);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    EXPECT_FALSE(Editor()->isVisible());
    Laufen(2 * Container_MasDat::CellFocusMs);
    EXPECT_FALSE(Editor()->isVisible()) << "Escape opens no next cell";
}

TEST_F(MasDatEdit, TastenWandernDurchDieZellen)
{
    struct Fall {
        int row, col, key;
        int nachRow, nachCol;
    };
    for (const Fall& f : {Fall{1, 3, Qt::Key_Return, 1, 1}, Fall{4, 1, Qt::Key_Return, 4, 2},
                          Fall{1, 2, Qt::Key_Up, 9, 2}, Fall{9, 2, Qt::Key_Down, 1, 2},
                          Fall{5, 3, Qt::Key_Down, 7, 3}, Fall{7, 1, Qt::Key_Up, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << f.row << "," << f.col << " key " << f.key);
        Eingeben(f.row, f.col, Zelle(f.row, f.col), f.key);
        // The cell editor closes first and opens on the next cell a moment
        // later.
        EXPECT_FALSE(Editor()->isVisible());
        EXPECT_TRUE(LaufenBis([&] { return EditorAuf(f.nachRow, f.nachCol); }, 1000));
        EXPECT_EQ(Dat().ListRow, f.nachRow);
        EXPECT_EQ(Dat().ListAchse, f.nachCol - 1);
        Editor()->clearFocus();
    }
    // An edit carried on with Return is stored before the next cell opens.
    Eingeben(1, 1, QStringLiteral("700"), Qt::Key_Return);
    EXPECT_EQ(Masch().VerfahrWegMax[0], 700000);
    EXPECT_TRUE(LaufenBis([&] { return EditorAuf(1, 2); }, 1000));
    Editor()->clearFocus();
}

TEST_F(MasDatEdit, EinUploadNachEinerFolgeVonEingaben)
{
    QTimer* t = Dat().UploadTimer();
    EXPECT_FALSE(t->isActive());
    Druecken(1, 1);
    EXPECT_TRUE(Dat().MasDatFokus());
    EXPECT_FALSE(t->isActive());
    // Return closes the editor (the upload is armed) and the next one opens
    // within 50 ms (disarmed again).
    Taste(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(t->isActive());
    EXPECT_TRUE(LaufenBis([&] { return EditorAuf(1, 2); }, 1000));
    EXPECT_FALSE(t->isActive());
    // The last editor closes, unchanged: the upload comes all the same.
    Editor()->clearFocus();
    EXPECT_FALSE(Dat().MasDatFokus());
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), Container_MasDat::UploadMs);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(MasDatEdit, ZKorrekturenGehenNurBeiEchterAenderung)
{
    auto& w = ModContCls::ClsWkz;
    ASSERT_TRUE(w[1]);
    struct Fall {
        const char* name;
        int row, col;
        const char* eingabe;
        bool verworfen;
    };
    for (const Fall& f : {Fall{"X-Weg", 1, 1, "500", false}, Fall{"Z-Beschleunigung", 4, 3, "300", false},
                          Fall{"Z-Schritte bleiben nach der Grenze", 3, 3, "50", false},
                          Fall{"Z-Weg", 1, 3, "90", true}, Fall{"Z-Steigung", 2, 3, "4", true},
                          Fall{"Z-Schritte", 3, 3, "800", true}}) {
        SCOPED_TRACE(f.name);
        auto& m = Masch();
        m.VerfahrWegMax[2] = 100000;
        m.Steigung[2] = 5000;
        m.StepsUmdr[2] = 100;
        m.DatenAnzeigen();
        w[1]->SetKorrektur(1234);
        Eingeben(f.row, f.col, QString::fromUtf8(f.eingabe), 0);
        EXPECT_EQ(w[1]->Korrektur(), f.verworfen ? 0 : 1234);
    }
}

TEST_F(MasDatEdit, MenuesFuerDrehrichtungUndReferenzposition)
{
    auto& m = Masch();
    m.DrvNr = 1;
    m.DrehRichtung = {0, 0, 0};
    m.RefPosEcke = {0, 0, 0};
    m.DatenAnzeigen();
    // Rotation direction of Y: the other entry.
    WaehleTag(1);
    Druecken(11, 2);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Normal*", "Gedreht"}));
    EXPECT_EQ(m.DrehRichtung[1], 1);
    EXPECT_EQ(Zelle(11, 2), QStringLiteral("Gedreht"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    EXPECT_FALSE(Dat().MasDatFokus());
    EXPECT_TRUE(Dat().UploadTimer()->isActive()) << "a closed menu schedules the upload";
    // The checked entry again: nothing changes.
    ModDiverses::MaschGeandert = false;
    Druecken(11, 2);
    EXPECT_EQ(m.DrehRichtung[1], 1);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    // Homing position of X: the travel; the cell shows the product.
    Druecken(12, 1);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{".00*", "800.00"}));
    EXPECT_EQ(m.RefPosEcke[0], 1);
    EXPECT_EQ(Zelle(12, 1), QStringLiteral("800.00"));
    // Z on the board homes at the top: the far end cannot be chosen.
    WaehleTag(0);
    Druecken(12, 3);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{".00*", "100.00(x)"}));
    // A dismissed menu changes nothing.
    mWahl = nullptr;
    Druecken(12, 1);
    EXPECT_EQ(m.RefPosEcke[0], 1);
    // Frequency rows, the heading and the caption column open nothing.
    const size_t n = mPopups.size();
    for (auto [r, c] : {std::pair{6, 1}, std::pair{0, 2}, std::pair{3, 0}, std::pair{1, 4}}) {
        Druecken(r, c);
        EXPECT_FALSE(Editor()->isVisible()) << r << "," << c;
    }
    EXPECT_EQ(mPopups.size(), n);
}

TEST_F(MasDatEdit, RiegelUndHandbetrieb)
{
    Container_Maschine& s = Seite();
    s.setRiegelEingabe(false);
    // Closed: a press opens nothing, the pointer greys the table.
    Druecken(1, 1);
    EXPECT_FALSE(Editor()->isVisible());
    WaehleTag(1);
    Druecken(11, 1);
    EXPECT_TRUE(mPopups.empty());
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(Tab(), &enter);
    EXPECT_FALSE(Tab()->isEnabled());
    EXPECT_TRUE(s.BlinkLaeuft());
    QApplication::sendEvent(Tab(), &leave);
    EXPECT_TRUE(Tab()->isEnabled());
    // The port button likewise.
    Dat().CButComWahl()->MouseEnter();
    EXPECT_FALSE(Dat().ButComWahl()->Enabled());
    Dat().CButComWahl()->MouseExit();
    EXPECT_TRUE(Dat().ButComWahl()->Enabled());
    // Open: the press opens the editor.
    s.TimerRiegel->stop();
    RiegelAuf();
    Druecken(1, 1);
    EXPECT_TRUE(EditorAuf(1, 1));
    Editor()->clearFocus();
    // In hand operation the pointer leaving keeps the table and the button
    // locked.
    s.setIndexButFreigabe(1);
    QApplication::sendEvent(Tab(), &leave);
    Dat().CButComWahl()->MouseExit();
    EXPECT_FALSE(Tab()->isEnabled());
    EXPECT_FALSE(Dat().ButComWahl()->Enabled());
    s.setIndexButFreigabe(0);
}

TEST_F(MasDatEdit, PortMenueAusDemGeraeteOrdner)
{
    const QString alt = ModMaschine::DevOrdner;
    const QString ordner = mTmp.path() + QStringLiteral("/dev/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ModMaschine::DevOrdner = ordner;
    for (const char* name : {"ttyUSB0", "ttyS3", "ttyACM0", "lp0"}) {
        QFile f(ordner + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto& m = Masch();
    m.ComName = QStringLiteral("ttyS3");
    m.DatenAnzeigen();
    EXPECT_EQ(Dat().ButComWahl()->Caption(), QStringLiteral("ttyS3"));
    EXPECT_EQ(Dat().ButComWahl()->MenuStyle(), 1);
    // Dismissed: nothing changes.
    Klick(Dat().CButComWahl());
    ASSERT_EQ(mPopups.size(), 1u);
    QStringList eintraege = Eintraege(mPopups.back());
    eintraege.sort();
    EXPECT_EQ(eintraege, (QStringList{"ttyS3*", "ttyUSB0"}));
    EXPECT_EQ(m.ComName, QStringLiteral("ttyS3"));
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    // Chosen: stored, shown on the button, marked changed; the machine of
    // this slot has no driver, so no connection test runs.
    WaehleText(QStringLiteral("ttyUSB0"));
    Klick(Dat().CButComWahl());
    EXPECT_EQ(m.ComName, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(Dat().ButComWahl()->Caption(), QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    ModMaschine::DevOrdner = alt;
}

}

// Asynchronous key state, the key translation and the polled key.
#include "core/ClassKey.h"
#include "core/KeyState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KeyTest : public ::testing::Test {
protected:
    void TearDown() override { KeyState::AlleLoesen(); }
};

TEST_F(KeyTest, PollReportsEachEdgeOnce)
{
    ModClass::ClassKey k(83, u"Y-"_s, u"Y--"_s);
    std::vector<int32_t> ergebnis;
    const bool zustand[] = {false, true, true, true, false, false};
    for (bool unten : zustand) {
        KeyState::TasteSetzen(83, unten);
        ergebnis.push_back(k.Check(false));
    }
    EXPECT_EQ(ergebnis, (std::vector<int32_t>{0, 1, 2, 2, -1, 0}));
}

TEST_F(KeyTest, ShiftIsLatchedAtThePress)
{
    ModClass::ClassKey k(126, u"Y+"_s, u"Y++"_s);
    EXPECT_EQ(k.Name(), u"Y+"_s);
    KeyState::TasteSetzen(126, true);
    EXPECT_EQ(k.Check(true), 1);
    EXPECT_EQ(k.Name(), u"Y++"_s);
    EXPECT_EQ(k.Check(false), 2); // Shift let go first
    EXPECT_EQ(k.Name(), u"Y++"_s);
    KeyState::TasteSetzen(126, false);
    EXPECT_EQ(k.Check(false), -1);
    EXPECT_EQ(k.Name(), u"Y+"_s);
    // a press without Shift, Shift pressed later
    KeyState::TasteSetzen(126, true);
    EXPECT_EQ(k.Check(false), 1);
    EXPECT_EQ(k.Check(true), 2);
    EXPECT_EQ(k.Name(), u"Y+"_s);
}

TEST_F(KeyTest, MacCodesOfQtKeys)
{
    const struct {
        int key;
        Qt::KeyboardModifiers mod;
        int32_t code;
    } faelle[] = {
        {Qt::Key_S, {}, 1},
        {Qt::Key_Return, {}, 36},
        {Qt::Key_Left, {}, 123},
        {Qt::Key_Right, {}, 124},
        {Qt::Key_Down, {}, 125},
        {Qt::Key_Up, {}, 126},
        {Qt::Key_Home, {}, 115},
        {Qt::Key_PageUp, {}, 116},
        {Qt::Key_PageDown, {}, 121},
        {Qt::Key_F1, {}, 122},
        {Qt::Key_1, {}, 18},
        {Qt::Key_1, Qt::KeypadModifier, 83},
        {Qt::Key_End, Qt::KeypadModifier, 83}, // keypad 1 without Num Lock
        {Qt::Key_2, Qt::KeypadModifier, 84},
        {Qt::Key_Down, Qt::KeypadModifier, 84},
        {Qt::Key_8, Qt::KeypadModifier, 91},
        {Qt::Key_Enter, Qt::KeypadModifier, 76},
        {Qt::Key_Plus, Qt::KeypadModifier, 69},
        {Qt::Key_Minus, Qt::KeypadModifier, 78},
        {Qt::Key_Insert, {}, 114},                 // cycle hold
        {Qt::Key_Insert, Qt::KeypadModifier, 82},  // keypad 0 without Num Lock
        {Qt::Key_Delete, {}, 117},                 // cycle start
        {Qt::Key_Plus, {}, 175},                   // main-block plus ...
        {Qt::Key_Minus, {}, 27},                   // ... and its minus
        {Qt::Key_Equal, {}, 24},
        {Qt::Key_Shift, Qt::ShiftModifier, 56},
        {Qt::Key_unknown, {}, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KeyState::MacCode(f.key, f.mod), f.code) << f.key;
}

TEST_F(KeyTest, FilterRecordsPressAndReleaseOfTheSameKey)
{
    KeyState::FilterInstallieren();
    QWidget w;
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, 87, 0, 0, u"1"_s);
    QApplication::sendEvent(&w, &druck);
    EXPECT_TRUE(KeyState::TasteUnten(83));
    // Num Lock changed meanwhile: the release still finds the key by its scan code
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_End, Qt::KeypadModifier, 87, 0, 0);
    QApplication::sendEvent(&w, &los);
    EXPECT_FALSE(KeyState::TasteUnten(83));

    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0, 0);
    QApplication::sendEvent(&w, &shift);
    EXPECT_TRUE(KeyState::ShiftUnten());
    // an auto-repeated release does not end the press
    QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0, 0, QString(), true);
    QApplication::sendEvent(&w, &wiederholt);
    EXPECT_TRUE(KeyState::ShiftUnten());
}

TEST_F(KeyTest, HandlersReceiveOneCharacterStrings)
{
    const struct {
        int key;
        QString text;
        QString erwartet;
    } faelle[] = {
        {Qt::Key_Return, u"\r"_s, QString(QChar(13))}, {Qt::Key_Enter, u"\r"_s, QString(QChar(13))},
        {Qt::Key_Escape, u"\x1b"_s, QString(QChar(27))}, {Qt::Key_Up, QString(), QString(QChar(30))},
        {Qt::Key_Down, QString(), QString(QChar(31))},   {Qt::Key_A, u"a"_s, u"a"_s},
    };
    for (const auto& f : faelle) {
        QKeyEvent e(QEvent::KeyPress, f.key, Qt::NoModifier, f.text);
        EXPECT_EQ(KeyState::TastenText(e), f.erwartet) << f.key;
    }
}

}

// Reading a number field's entry: what counts as a number, what is refused.
#include "core/ModEingabe.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

struct Fall {
    const char* Text;
    int32_t Einheit;
    bool Absolut;
    std::optional<int32_t> Erwartet; // nothing: refused
};

TEST(FeldZahl, LiestZahlenUndWeistDenRestAb)
{
    constexpr int32_t Alt = 10000;
    const Fall faelle[] = {
        {"abc", 2, false, std::nullopt},
        {"", 2, false, std::nullopt},
        {"   ", 2, false, std::nullopt},
        {"+", 2, false, std::nullopt},
        {"-", 2, false, std::nullopt},
        {",", 2, false, std::nullopt},
        {"12.5", 2, false, 12500},
        {" 7 ", 2, false, 7000},
        {"+1,5", 2, false, 11500},
        {"-0.5", 2, false, 9500},
        {".5", 2, false, 500},
        {"1e9", 2, false, 1000},
        {"0", 2, false, 0},
        // Millimetres beyond 32-bit micrometres, absolute or relative.
        {"9999999", 2, false, std::nullopt},
        {"9999999999", 2, false, std::nullopt},
        {"-9999999999", 2, false, std::nullopt},
        {"+2147483", 2, false, std::nullopt},
        {"2147483", 2, false, 2147483000},
        // Absolute: a leading "-" types a negative value.
        {"-1.5", 1, true, -1500},
        {"-9999999999", 1, true, std::nullopt},
        // Whole numbers: beyond 32 bits is refused too.
        {"45", 0, false, 45},
        {"+5", 0, false, Alt + 5},
        {"-3", 0, true, -3},
        {"2147483647", 0, true, 2147483647},
        {"-2147483647", 0, true, -2147483647},
        {"9999999999", 0, true, std::nullopt},
        {"-9999999999", 0, false, std::nullopt},
        {"x3", 0, true, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Text) + " unit " + std::to_string(f.Einheit));
        QLineEdit feld(QString::fromUtf8(f.Text));
        EXPECT_EQ(ModEingabe::FeldZahl(Alt, &feld, f.Einheit, f.Absolut), f.Erwartet);
        if (!f.Absolut) {
            QString t = QString::fromUtf8(f.Text);
            EXPECT_EQ(ModEingabe::TextZahl(Alt, t, f.Einheit), f.Erwartet);
        }
    }
}

TEST(FeldZahl, RegelBegrenztOderWeistAb)
{
    ModEingabe::FeldRegel regel;
    regel.UnterGrenze = 1;
    regel.OberGrenze = 2000000;
    regel.Min = 100;
    regel.Max = 20000;
    const struct {
        const char* Text;
        std::optional<int32_t> Erwartet;
    } faelle[] = {
        {"abc", std::nullopt}, {"0", std::nullopt},  {"-50", std::nullopt}, {"2500", std::nullopt},
        {".05", 100},          {"30", 20000},        {"6", 6000},           {"+1", 4000},
        {"-2.9", 100},         {"-3", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        QLineEdit feld(QString::fromUtf8(f.Text));
        EXPECT_EQ(ModEingabe::FeldWert(3000, &feld, regel), f.Erwartet);
    }
}

}

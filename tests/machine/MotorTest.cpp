#include "machine/ClassMotor.h"

#include "machine/MaschUmgebung.h"

#include <gtest/gtest.h>

using ModClass::ClassMotor;

namespace {

ClassMotor Spindel(int32_t min, int32_t max)
{
    ClassMotor m(0);
    m.DrehzMinUpm = min;
    m.DrehzMaxUpm = max;
    return m;
}

}

TEST(Motor, KonstruktorSetztNurNummerVorhandenUndLaserSkala)
{
    ClassMotor s(0), g(1), l(2);
    EXPECT_EQ(s.MotNr, 0);
    EXPECT_EQ(g.MotNr, 1);
    EXPECT_EQ(l.MotNr, 2);
    for (const ClassMotor* m : {&s, &g, &l})
        EXPECT_TRUE(m->Vorhanden);
    EXPECT_EQ(s.DrehzMaxUpm, 0);
    EXPECT_EQ(g.DrehzMaxUpm, 0);
    EXPECT_EQ(l.DrehzMaxUpm, 100);
    EXPECT_EQ(l.HochlaufDauer, 0);
    EXPECT_EQ(s.PwmFreq, 0);
    EXPECT_EQ(s.LaserPoint[0], 0);
}

struct DrehzFall {
    const char* fkt;
    int32_t arg;
    int32_t erwartet;
};

TEST(Motor, DrehzahlFunktionenNachTabelle)
{
    // Spindle 5000 .. 24000 rpm.
    const ClassMotor m = Spindel(5000, 24000);
    const DrehzFall faelle[] = {
        {"GetUpmProz", 12000, 50},
        {"GetUpmProz", 1000, 20},
        {"GetUpmProz", 30000, 100},
        {"GetUpmProz", 23999, 99},
        {"GetMinDrehzProz", 0, 20},
        {"GetProzUpm", 50, 12000},
        {"GetProzUpm", 10, 5000},
        {"GetProzUpm", 150, 24000},
        {"GetUpm", 30000, 24000},
        {"GetUpm", 100, 5000},
        {"GetUpm", 7000, 7000},
    };
    for (const auto& f : faelle) {
        const QString fkt = QString::fromLatin1(f.fkt);
        int32_t r = 0;
        if (fkt == "GetUpmProz")
            r = m.GetUpmProz(f.arg);
        else if (fkt == "GetMinDrehzProz")
            r = m.GetMinDrehzProz();
        else if (fkt == "GetProzUpm")
            r = m.GetProzUpm(f.arg);
        else
            r = m.GetUpm(f.arg);
        EXPECT_EQ(r, f.erwartet) << f.fkt << "(" << f.arg << ")";
    }
}

TEST(Motor, LaserWertUndProzentSindGleich)
{
    ClassMotor l(2);
    for (int32_t v : {0, 1, 37, 99, 100})
        EXPECT_EQ(l.GetUpmProz(v), v);
    EXPECT_EQ(l.GetProzUpm(37), 37);
}

TEST(Motor, GleichesMinimumUndMaximum)
{
    const ClassMotor m = Spindel(12000, 12000);
    for (int32_t v : {0, 11999, 12000, 50000}) {
        EXPECT_EQ(m.GetUpm(v), 12000);
        EXPECT_EQ(m.GetUpmProz(v), 100);
    }
    EXPECT_EQ(m.GetProzUpm(3), 12000);
}

TEST(Motor, MaximumNullTeiltNie)
{
    // Only a hand-edited file gives a maximum of 0; every conversion answers 0.
    const ClassMotor m = Spindel(0, 0);
    EXPECT_EQ(m.GetUpmProz(5000), 0);
    EXPECT_EQ(m.GetMinDrehzProz(), 0);
    EXPECT_EQ(m.GetProzUpm(50), 0);
    EXPECT_EQ(m.GetUpm(5000), 0);
}

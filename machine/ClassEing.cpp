#include "machine/ClassEing.h"

#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"

namespace ModClass {

namespace {
// Input/output page and drives page of the machine pages.
constexpr int32_t SeiteEA = 0;
constexpr int32_t SeiteFrsMot = 1;
bool IndexOk(int32_t i, int32_t n) { return i >= 0 && i < n; }
}

void ClassEing::Refresh()
{
    for (int32_t zeile = 0; zeile <= 16; ++zeile) {
        ModMaschine::Seite.EingZelle[SeiteEA](zeile);
        ModMaschine::Yield();
    }
}

int32_t ClassEing::Brems(int32_t i) const { return IndexOk(i, 3) ? mBrems[size_t(i)] : 0; }
void ClassEing::Brems(int32_t i, int32_t wert)
{
    if (!IndexOk(i, 3))
        return;
    mBrems[size_t(i)] = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](i + 3);
}

int32_t ClassEing::Ref(int32_t i) const { return IndexOk(i, 3) ? mRef[size_t(i)] : 0; }
void ClassEing::Ref(int32_t i, int32_t wert)
{
    if (!IndexOk(i, 3))
        return;
    mRef[size_t(i)] = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](i);
}

void ClassEing::NotStop(int32_t wert)
{
    if (wert == 1 && mNotStop == 0)
        ModMaschine::Seite.FrsMenuEnable(false);
    mNotStop = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](8);
}

void ClassEing::WkzKor(int32_t wert)
{
    mWkzKor = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](6);
}

void ClassEing::TuerStop(int32_t wert)
{
    mTuerStop = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](7);
}

void ClassEing::DrvAlarm(int32_t wert)
{
    if (wert == 1 && mDrvAlarm == 0)
        ModMaschine::Seite.FrsMenuEnable(false);
    mDrvAlarm = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](9);
}

void ClassEing::CycleStart(int32_t wert)
{
    mCycleStart = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](10);
}

int32_t ClassEing::Input(int32_t i) const { return IndexOk(i, 4) ? mInput[size_t(i)] : 0; }
void ClassEing::Input(int32_t i, int32_t wert)
{
    if (!IndexOk(i, 4))
        return;
    mInput[size_t(i)] = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](i + 11);
}

void ClassEing::FeedHold(int32_t wert)
{
    mFeedHold = wert;
    ModMaschine::Seite.EingZelle[SeiteEA](11);
}

void ClassEing::DrehzOk(int32_t wert)
{
    if (wert == 0 && mDrehzOk == 1 && ModMaschine::Seite.FrsMotAusgTest() == 1) {
        // The spindle lost its speed during the output test: show the test off
        // without sending anything.
        mDrehzOk = 0;
        ModMaschine::Seite.FrsMotAusgTestSetzen(2);
    }
    mDrehzOk = wert;
    ModMaschine::Seite.EingZelle[SeiteFrsMot](1);
}

void ClassEing::FrsMotIstEin(int32_t wert)
{
    mFrsMotIstEin = wert;
    ModMaschine::Seite.EingZelle[SeiteFrsMot](0);
}

void ClassEing::ExternStart(int32_t wert) { mExternStart = wert; }

}

#pragma once
// The live input levels of the controller board. One object per loaded
// machine, held in ModMaschine::CEing; the setters repaint the cell that
// shows the input.
#include <array>
#include <cstdint>

namespace ModClass {

// The input levels of the board, as last reported (0 inactive, 1 active).
class ClassEing {
public:
    ClassEing() = default;
    virtual ~ClassEing() = default;

    virtual void Refresh();

    virtual int32_t Brems(int32_t i) const;
    virtual void Brems(int32_t i, int32_t wert);
    virtual int32_t Ref(int32_t i) const;
    virtual void Ref(int32_t i, int32_t wert);
    virtual int32_t NotStop() const { return mNotStop; }
    virtual void NotStop(int32_t wert);
    virtual int32_t WkzKor() const { return mWkzKor; }
    virtual void WkzKor(int32_t wert);
    virtual int32_t TuerStop() const { return mTuerStop; }
    virtual void TuerStop(int32_t wert);
    virtual int32_t DrvAlarm() const { return mDrvAlarm; }
    virtual void DrvAlarm(int32_t wert);
    virtual int32_t CycleStart() const { return mCycleStart; }
    virtual void CycleStart(int32_t wert);
    virtual int32_t Input(int32_t i) const;
    virtual void Input(int32_t i, int32_t wert);
    virtual int32_t FeedHold() const { return mFeedHold; }
    virtual void FeedHold(int32_t wert);
    virtual int32_t DrehzOk() const { return mDrehzOk; }
    virtual void DrehzOk(int32_t wert);
    virtual int32_t FrsMotIstEin() const { return mFrsMotIstEin; }
    virtual void FrsMotIstEin(int32_t wert);
    virtual int32_t ExternStart() const { return mExternStart; }
    virtual void ExternStart(int32_t wert);

private:
    int32_t mTuerStop = 0;
    int32_t mNotStop = 0;
    int32_t mWkzKor = 0;
    int32_t mFrsMotIstEin = 0;
    int32_t mDrehzOk = 0;
    int32_t mDrvAlarm = 0;
    std::array<int32_t, 4> mInput{};
    int32_t mFeedHold = 0;
    int32_t mCycleStart = 0;
    std::array<int32_t, 3> mBrems{};
    std::array<int32_t, 3> mRef{};
    int32_t mExternStart = 0;
};

}

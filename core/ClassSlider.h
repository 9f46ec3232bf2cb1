#pragma once
// A slider painted on a canvas (vertical when the canvas is at least as high
// as wide). The page routes the canvas's mouse events to it: a press is taken
// only when the pointer was first moved onto the handle.
#include <QImage>
#include <cstdint>
#include <functional>

class Canvas;
class QWidget;

namespace ModClass {

class ClassSlider {
public:
    ClassSlider(Canvas* canvas, QWidget* container = nullptr);

    // True when the press is taken (the pointer is on the handle).
    bool MausDown(int32_t pos);
    // pos along the slider: x horizontal, y vertical. Drags the value while a
    // press is taken, else tracks whether the pointer is on the handle.
    void MausMove(int32_t pos);
    void MausUp();

    int32_t Value() const { return mValue; }
    void setValue(int32_t v);    // clamped to Min..Max; repaints
    void setMin(int32_t v) { mMinVal = v; }
    void setMax(int32_t v) { mMaxVal = v; }
    void setEnabled(bool v);     // repaints on a change; the canvas stays enabled
    bool Enabled() const { return mEnabled; }
    // Marked as the project checks mark a faulty field (a yellow ground): the
    // slider is what sets the value it shows.
    void setMarkiert(bool v);

    QImage Pic;
    int32_t HorVert = 0; // 1 vertical, 0 horizontal
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t MinPix = 5;
    int32_t MaxPix = 0;
    int32_t ValPix() const { return mValPix; }
    bool MausOver = false;
    bool MausIstDown() const { return mMausDown; }
    Canvas* canvas() const { return mCanvas; }

private:
    void Zeichnen();

    int32_t mMinVal = 0;
    int32_t mMaxVal = 0;
    int32_t mValue = 0;
    Canvas* mCanvas = nullptr;
    bool mEnabled = true;
    bool mMarkiert = false;
    int32_t mValPix = 0;
    bool mMausDown = false;
};

// The routing of a page slider: a press on the handle is taken, moves and
// drags follow the pointer along the slider; `beimZiehen` sees the value while
// dragging, `beimLoslassen` the value taken over at the release.
void SliderVerdrahten(ClassSlider& sl, std::function<void(int32_t)> beimZiehen,
                      std::function<void(int32_t)> beimLoslassen);

}

#pragma once
// The icon button of the pages: one icon cut from an icon sheet, a rounded
// frame that lights up under the mouse and an inner ring that marks the chosen
// icon of a group. The page routes the canvas's mouse events to it.
#include <QImage>
#include <cstdint>
#include <functional>

class Canvas;
class QWidget;

namespace ModClass {

class ClassStdIcon {
public:
    // icon number 2 of -1 shows icon number 1 in both values. Paints at once.
    ClassStdIcon(Canvas* canvas, QWidget* container, int32_t icoNr1, int32_t icoNr2 = -1);

    // Copies icon `nr` of `reihe` (0 normal, 1 greyed) from the sheet that the
    // canvas width selects into the picture.
    void IconWahl(int32_t nr, int32_t reihe);
    // Shows another icon number 1 on a fresh picture.
    void NeuesIcon(int32_t nr);

    bool Enabled() const { return mEnabled; }
    void setEnabled(bool v);      // also the canvas; repaints
    void setMouseOver(bool v);    // only an enabled icon lights up
    void setValue(bool v);        // repaints on a change
    bool Value() const { return mValue; }
    void setMark(int32_t v);      // 0 unmarked, 1 marked; repaints on a change
    int32_t Mark() const { return mMark; }

    QImage Pic;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t IcoNr1 = 0;
    int32_t IcoNr2 = 0;
    Canvas* canvas() const { return mCanvas; }

    // The large and small icon sheets: the program's pictures (read at their
    // first use and kept); a missing sheet is an empty picture and the icon
    // shows its frames only. Tests put their own sheets in place.
    static const QImage& SheetGross();
    static const QImage& SheetKlein();
    static void SheetsSetzen(const QImage& gross, const QImage& klein);
    // Back to the program's pictures.
    static void SheetsZuruecksetzen();

private:
    void NeuesBild();
    void Zeichnen();

    bool mEnabled = true;
    bool mMouseOver = false;
    Canvas* mCanvas = nullptr;
    bool mValue = false;
    int32_t mMark = 0;
};

// The routing of an ordinary icon button: enter and exit light it up, a
// press is taken, the action runs at the release wherever the pointer is.
void IconVerdrahten(ClassStdIcon& ico, std::function<void()> aktion);

}

#pragma once
// The push button of the pages, painted on a canvas: one or two caption lines,
// a rounded frame that lights up under the mouse, optional drop-down or
// sub-menu marker, grey when disabled. The page routes the canvas's mouse
// events to it and performs the action.
#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Canvas;
class QWidget;

namespace ModClass {

class ClassStdButton {
public:
    // Takes size and enabled state from the canvas; a container given becomes
    // the canvas's parent. Paints at the first repainting property write.
    ClassStdButton(Canvas* canvas, QWidget* container = nullptr);

    // "line 1;line 2" gives two lines; repaints.
    QString Caption() const { return mCaption[0]; }
    void setCaption(const QString& text);
    QString Caption2() const { return mCaption[1]; }

    bool Enabled() const { return mEnabled; }
    void setEnabled(bool v);           // also the canvas; repaints
    void setBackgroundColor(const QColor& c); // repaints
    void setTextColor(const QColor& c);       // repaints
    void setMouseOver(bool v);         // only an enabled button lights up
    void setMenuStyle(int32_t v);      // 0 plain, 1 drop-down, 2 sub-menu; at the next repaint
    int32_t MenuStyle() const { return mMenuStyle; }
    bool Visible() const { return mVisible; }
    void setVisible(bool v);           // also the canvas; no repaint
    bool Rotate() const { return mRotate; }
    void setRotate(bool v);            // only with font size 16; at the next repaint
    int32_t FontSize() const { return mFontSize; }
    void setFontSize(int32_t v);       // at the next repaint

    QImage Pic;
    int32_t Width = 0;
    int32_t Height = 0;
    Canvas* canvas() const { return mCanvas; }

private:
    void Zeichnen();

    QColor mBackColor{221, 221, 221};
    std::array<QString, 2> mCaption;
    bool mEnabled = true;
    int32_t mMenuStyle = 0;
    bool mMouseOver = false;
    QColor mTextColor{0, 0, 0};
    Canvas* mCanvas = nullptr;
    bool mVisible = true;
    bool mRotate = false;
    int32_t mFontSize = 12;
    int32_t CapWidth = 0;
};

// The routing of an ordinary page button: enter and exit light it up, a press
// is taken, the action runs at the release wherever the pointer is then.
void ButtonVerdrahten(ClassStdButton& but, std::function<void()> aktion);

}

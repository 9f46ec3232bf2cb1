#pragma once
// The canvas of the pages: a plain control that paints a backdrop picture and
// then its overlay. Canvas widgets (buttons, icons, sliders) paint into the
// backdrop; the page routes the mouse events to them through the handlers.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

// Shows a widget's new state at once where that is safe. Tools draw their
// feedback inside a canvas's paint, and every widget of a window paints into
// the window's one backing store: a synchronous repaint of any widget from
// inside that paint ends the painter the tool goes on drawing with. So while
// a canvas paints, the widget is only scheduled for the next pass. Pages use
// this instead of QWidget::repaint.
void JetztZeigen(QWidget* w);

// A colour whose alpha runs from 0 opaque to 255 transparent.
inline QColor FarbeAlpha(int r, int g, int b, int alpha)
{
    return QColor(r, g, b, 255 - qBound(0, alpha, 255));
}

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Makes the page the canvas's parent (nothing when it already is; a shown
    // canvas stays shown).
    void ContainerSetzen(QWidget* container);

    // The picture drawn first; setting it repaints the canvas.
    void setBackdrop(const QImage& bild);
    const QImage& backdrop() const { return mBackdrop; }

    // Drawn over the backdrop at every paint. It must not repaint a widget
    // synchronously (see JetztZeigen); checked where the rules are (core/Regeln.h).
    std::function<void(QPainter&)> Paint;

    // A canvas is painting now (user-interface thread only).
    static bool MaltGerade() { return sMalTiefe > 0; }
    // A press: returns true to receive the drag and the release. The press
    // first takes the keyboard focus from the focused control.
    std::function<bool(int x, int y)> MouseDown;
    // Pointer moves with the taken press held; the release of a taken press
    // arrives wherever the pointer is.
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    // Pointer moves without a button.
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    static inline int sMalTiefe = 0;
    QImage mBackdrop;
    bool mPressGenommen = false;
    Qt::MouseButton mPressKnopf = Qt::NoButton;
};

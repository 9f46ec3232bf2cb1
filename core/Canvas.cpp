#include "core/Canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "core/Regeln.h"

namespace {

// Any widget painted while a canvas paints was repainted synchronously from
// inside that paint, which ends the canvas's painter. Installed only where
// the rules are checked: it sees every event of the program.
class MalWaechter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        KAVEL_REGEL(!(e->type() == QEvent::Paint && Canvas::MaltGerade()),
                    "a widget repainted synchronously inside a canvas's paint (use JetztZeigen)");
        return false;
    }
};

}

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    static const bool waechter = [] {
        if (qApp && Regeln::An())
            qApp->installEventFilter(new MalWaechter(qApp));
        return true;
    }();
    (void)waechter;
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::ContainerSetzen(QWidget* container)
{
    if (!container || parentWidget() == container)
        return;
    const bool sichtbar = isVisible();
    setParent(container);
    if (sichtbar)
        show();
}

void Canvas::setBackdrop(const QImage& bild)
{
    mBackdrop = bild;
    update();
}

void JetztZeigen(QWidget* w)
{
    if (!w)
        return;
    if (Canvas::MaltGerade())
        w->update();
    else
        w->repaint();
}

void Canvas::paintEvent(QPaintEvent*)
{
    KAVEL_REGEL(QThread::currentThread() == thread(), "a canvas painted off its own thread");
    ++sMalTiefe;
    struct Ende {
        ~Ende() { --sMalTiefe; }
    } ende;
    QPainter p(this);
    if (!mBackdrop.isNull())
        p.drawImage(0, 0, mBackdrop);
    if (Paint)
        Paint(p);
    KAVEL_REGEL(p.isActive(), "the painter of a canvas ended inside its paint");
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    // A second button while the taken press is still held is ignored. A press
    // whose release never arrived (a popup or dialog took it) is forgotten.
    if (mPressGenommen && e->button() != mPressKnopf && (e->buttons() & mPressKnopf))
        return;
    if (QWidget* f = QApplication::focusWidget(); f && f != this)
        f->clearFocus();
    const QPoint p = e->position().toPoint();
    mPressGenommen = MouseDown && MouseDown(p.x(), p.y());
    mPressKnopf = e->button();
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (mPressGenommen) {
        if (MouseDrag)
            MouseDrag(p.x(), p.y());
    } else if (e->buttons() == Qt::NoButton) {
        if (MouseMove)
            MouseMove(p.x(), p.y());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (!mPressGenommen)
        return;
    if (e->button() != mPressKnopf)
        return; // only the button of the taken press ends it
    mPressGenommen = false;
    const QPoint p = e->position().toPoint();
    if (MouseUp)
        MouseUp(p.x(), p.y());
}

void Canvas::enterEvent(QEnterEvent*)
{
    if (MouseEnter)
        MouseEnter();
}

void Canvas::leaveEvent(QEvent*)
{
    if (MouseExit)
        MouseExit();
}

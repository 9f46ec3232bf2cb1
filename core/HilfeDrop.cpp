#include "core/HilfeDrop.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace ModDiverses {

namespace {

// Answers help drags on the registered controls; lets every other event pass.
class HilfeFilter : public QObject {
public:
    QHash<const QObject*, enHlp> Codes;

    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (!IstHilfeDrag(d->mimeData()) || !Codes.contains(ziel))
                return false;
            d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!IstHilfeDrag(d->mimeData()) || !Codes.contains(ziel))
                return false;
            d->acceptProposedAction();
            const enHlp code = Codes.value(ziel);
            if (Help)
                Help(code);
            return true;
        }
        default:
            return false;
        }
    }
};

HilfeFilter& Filter()
{
    static HilfeFilter f;
    return f;
}

void Eintragen(QWidget* w, enHlp code)
{
    HilfeFilter& f = Filter();
    if (!f.Codes.contains(w)) {
        w->installEventFilter(&f);
        QObject::connect(w, &QObject::destroyed, &f, [w] { Filter().Codes.remove(w); });
    }
    f.Codes.insert(w, code);
    w->setAcceptDrops(true);
}

// Drops on a list or other scrolled control arrive at its viewport.
QWidget* Sichtfeld(QWidget* control)
{
    auto* bereich = qobject_cast<QAbstractScrollArea*>(control);
    return bereich ? bereich->viewport() : nullptr;
}

}

void HilfeCodeSetzen(QWidget* control, enHlp code)
{
    if (!control)
        return;
    Eintragen(control, code);
    if (QWidget* v = Sichtfeld(control))
        Eintragen(v, code);
}

void HilfeCodeEntfernen(QWidget* control)
{
    if (!control)
        return;
    for (QWidget* w : {control, Sichtfeld(control)}) {
        if (w && Filter().Codes.remove(w) > 0)
            w->removeEventFilter(&Filter());
    }
}

std::optional<enHlp> HilfeCode(const QWidget* control)
{
    const auto& codes = Filter().Codes;
    const auto it = codes.constFind(control);
    if (it == codes.cend())
        return std::nullopt;
    return it.value();
}

QMimeData* HilfeDragDaten()
{
    auto* d = new QMimeData;
    d->setData(HilfeMimeTyp, QByteArray());
    return d;
}

bool IstHilfeDrag(const QMimeData* daten)
{
    return daten && daten->hasFormat(HilfeMimeTyp);
}

QPoint HilfeDragStarten(QWidget* quelle, const QPoint& druck)
{
    // Qt cleans a drag up through its parent; it goes when the drag is over.
    QPointer<QDrag> drag = new QDrag(quelle);
    drag->setMimeData(HilfeDragDaten());
    QPixmap bild(1, 1);
    bild.fill(Qt::transparent);
    drag->setPixmap(bild);
    drag->setHotSpot(druck);
    QPoint los;
    if (HilfeDragAusfuehren) {
        los = HilfeDragAusfuehren(*drag);
    } else {
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
        drag->exec(Qt::CopyAction);
        QGuiApplication::restoreOverrideCursor();
        los = QCursor::pos();
    }
    if (drag)
        drag->deleteLater();
    return los;
}

}

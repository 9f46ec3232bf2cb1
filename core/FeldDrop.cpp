#include "core/FeldDrop.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ModEingabe {

namespace {

// The fields under a lock, with the question whether it is open.
QHash<const QObject*, std::function<bool()>>& Sperren()
{
    static QHash<const QObject*, std::function<bool()>> s;
    return s;
}

// The text field that `ziel` belongs to: a line field, or a multi-line one
// (the field itself or its text area); nullptr for any other object.
QWidget* FeldZu(QObject* ziel)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(ziel))
        return zeile;
    if (qobject_cast<QTextEdit*>(ziel) || qobject_cast<QPlainTextEdit*>(ziel))
        return static_cast<QWidget*>(ziel);
    auto* w = qobject_cast<QWidget*>(ziel);
    QWidget* eltern = w ? w->parentWidget() : nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(eltern); t && t->viewport() == w)
        return t;
    if (auto* t = qobject_cast<QPlainTextEdit*>(eltern); t && t->viewport() == w)
        return t;
    return nullptr;
}

// The field that takes a drop on `ziel`: a line field, or the text area of
// a multi-line one; nullptr for any other target and for a field that
// cannot be edited.
QWidget* FeldVon(QObject* ziel)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(ziel))
        return zeile->isReadOnly() ? nullptr : zeile;
    // A multi-line field takes a drop on its text area.
    QWidget* feld = FeldZu(ziel);
    if (!feld || feld == ziel)
        return nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(feld))
        return t->isReadOnly() ? nullptr : t;
    if (auto* t = qobject_cast<QPlainTextEdit*>(feld))
        return t->isReadOnly() ? nullptr : t;
    return nullptr;
}

// Whether the field `ziel` belongs to is under a closed lock.
bool Gesperrt(QObject* ziel)
{
    const auto& s = Sperren();
    if (s.isEmpty())
        return false;
    QWidget* feld = FeldZu(ziel);
    const auto it = feld ? s.constFind(feld) : s.cend();
    return it != s.cend() && it.value() && !it.value()();
}

// Whether a key edits what the field holds; the keys that leave the field
// or move in it do not.
bool Bearbeitet(const QKeyEvent& k)
{
    switch (k.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        break;
    }
    if (!k.text().isEmpty())
        return true;
    for (QKeySequence::StandardKey s : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Delete,
                                        QKeySequence::Backspace, QKeySequence::Undo, QKeySequence::Redo,
                                        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
                                        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (k.matches(s))
            return true;
    return false;
}

// Whether the drag brings text; what brings none (the help pointer's drag)
// is the control's.
bool MitText(const QDropEvent& e)
{
    const QMimeData* daten = e.mimeData();
    return daten && (daten->hasText() || daten->hasHtml());
}

// Whether the drag began in the field itself (a move within its text).
bool AusDemFeld(const QDropEvent& e, const QWidget* feld)
{
    const QObject* quelle = e.source();
    return quelle
           && (quelle == feld
               || (quelle->isWidgetType() && feld->isAncestorOf(static_cast<const QWidget*>(quelle))));
}

// Refuses a drag or a drop before the field sees it: its source is told
// nothing was taken. True: the event is dealt with.
bool Abweisen(QDropEvent& e)
{
    e.setDropAction(Qt::IgnoreAction);
    e.ignore();
    return true;
}

class FeldDropFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return Ziehen(o, static_cast<QDragMoveEvent*>(e));
        case QEvent::Drop:
            return Fallen(o, static_cast<QDropEvent*>(e));
        case QEvent::KeyPress:
            return Bearbeitet(*static_cast<QKeyEvent*>(e)) && Gesperrt(o);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The middle button pastes the X selection.
            return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton && Gesperrt(o);
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            return Gesperrt(o);
        default:
            return false;
        }
    }

private:
    // A drag over a field: refused by a closed lock before the field sees
    // it; taken as the field takes it, answered as a copy.
    bool Ziehen(QObject* o, QDragMoveEvent* e)
    {
        if (mImDrop || !MitText(*e))
            return false;
        if (Gesperrt(o))
            return Abweisen(*e);
        QWidget* feld = FeldVon(o);
        if (!feld || AusDemFeld(*e, feld))
            return false;
        mImDrop = true;
        QApplication::sendEvent(o, e);
        mImDrop = false;
        if (e->isAccepted() && (e->possibleActions() & Qt::CopyAction))
            e->setDropAction(Qt::CopyAction);
        return true;
    }

    bool Fallen(QObject* o, QDropEvent* drop)
    {
        if (mImDrop || !MitText(*drop))
            return false;
        if (Gesperrt(o))
            return Abweisen(*drop);
        QPointer<QWidget> feld = FeldVon(o);
        if (!feld || AusDemFeld(*drop, feld))
            return false;
        const QMimeData* daten = drop->mimeData();
        // A field being edited takes a drop as part of that editing.
        const bool fokus = feld->hasFocus();
        mImDrop = true;
        if (!fokus) {
            if (QWidget* vorher = QApplication::focusWidget())
                vorher->clearFocus();
            QFocusEvent hinein(QEvent::FocusIn, Qt::OtherFocusReason);
            QApplication::sendEvent(feld, &hinein);
        }
        QDropEvent kopie(drop->position(), Qt::CopyAction, daten, drop->buttons(), drop->modifiers());
        if (feld)
            QApplication::sendEvent(o, &kopie);
        if (feld && !fokus) {
            QFocusEvent hinaus(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(feld, &hinaus);
        }
        mImDrop = false;
        drop->setDropAction(kopie.isAccepted() ? kopie.dropAction() : Qt::IgnoreAction);
        drop->setAccepted(kopie.isAccepted());
        return true;
    }

    bool mImDrop = false;
};

}

void FeldDropInstallieren()
{
    static FeldDropFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new FeldDropFilter(qApp);
    qApp->installEventFilter(filter);
}

void FeldSperren(QWidget* feld, std::function<bool()> offen)
{
    if (!feld)
        return;
    Sperren().insert(feld, std::move(offen));
    QObject::connect(feld, &QObject::destroyed, [feld] { Sperren().remove(feld); });
}

}

#include "core/FeldDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ModEingabe {

namespace {

// The field that takes a drop on `ziel`: a line field, or the text area of
// a multi-line one; nullptr for any other target and for a field that
// cannot be edited.
QWidget* FeldVon(QObject* ziel)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(ziel))
        return zeile->isReadOnly() ? nullptr : zeile;
    auto* w = qobject_cast<QWidget*>(ziel);
    QWidget* eltern = w ? w->parentWidget() : nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(eltern); t && t->viewport() == w)
        return t->isReadOnly() ? nullptr : t;
    if (auto* t = qobject_cast<QPlainTextEdit*>(eltern); t && t->viewport() == w)
        return t->isReadOnly() ? nullptr : t;
    return nullptr;
}

class FeldDropFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Drop || mImDrop)
            return false;
        QPointer<QWidget> feld = FeldVon(o);
        // A field being edited takes a drop as part of that editing.
        if (!feld || feld->hasFocus())
            return false;
        auto* drop = static_cast<QDropEvent*>(e);
        const QMimeData* daten = drop->mimeData();
        // What brings no text (the help pointer's drag) is the control's.
        if (!daten || !(daten->hasText() || daten->hasHtml()))
            return false;
        mImDrop = true;
        if (QWidget* vorher = QApplication::focusWidget())
            vorher->clearFocus();
        QFocusEvent hinein(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(feld, &hinein);
        QDropEvent kopie(drop->position(), Qt::CopyAction, daten, drop->buttons(), drop->modifiers());
        if (feld)
            QApplication::sendEvent(o, &kopie);
        if (feld) {
            QFocusEvent hinaus(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(feld, &hinaus);
        }
        mImDrop = false;
        drop->setDropAction(kopie.dropAction());
        drop->setAccepted(kopie.isAccepted());
        return true;
    }

private:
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

}

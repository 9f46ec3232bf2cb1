#include "core/MehrzeilenFeld.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

MehrzeilenFeld::MehrzeilenFeld(QWidget* eltern) : QTextEdit(eltern) {}

bool MehrzeilenFeld::Einfuegbar(const QMimeData* quelle) const
{
    // Data whose owner offers no format at all is what the toolkit cannot
    // take; asked for nothing else first.
    if (!quelle || quelle->formats().isEmpty())
        return false;
    if (quelle->hasText() && !quelle->text().isEmpty())
        return true;
    return acceptRichText() && quelle->hasHtml() && !quelle->html().isEmpty();
}

bool MehrzeilenFeld::canInsertFromMimeData(const QMimeData* quelle) const
{
    return Einfuegbar(quelle) && QTextEdit::canInsertFromMimeData(quelle);
}

QString MehrzeilenFeld::Angeboten(const QMimeData* quelle) const
{
    // As the toolkit takes it: HTML first where the field takes rich text
    // (read into a fragment, which lays nothing out), else the text.
    return acceptRichText() && quelle->hasHtml() ? QTextDocumentFragment::fromHtml(quelle->html()).toPlainText()
                                                 : quelle->text();
}

void MehrzeilenFeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!canInsertFromMimeData(quelle))
        return;
    if (Annahme && !mGeprueft) {
        // In place of the selection, as a paste goes in.
        const QTextCursor c = textCursor();
        if (!Annahme(toPlainText().replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(),
                                           Angeboten(quelle))))
            return;
    }
    QTextEdit::insertFromMimeData(quelle);
}

void MehrzeilenFeld::dropEvent(QDropEvent* e)
{
    // Asked before the toolkit takes the drop, so that a refused one is
    // ignored; the drop lands beside the selection, which stays.
    if (Annahme && e->mimeData() && canInsertFromMimeData(e->mimeData())) {
        if (!Annahme(toPlainText() + Angeboten(e->mimeData()))) {
            e->setDropAction(Qt::IgnoreAction);
            e->ignore();
            return;
        }
    }
    mGeprueft = true;
    QTextEdit::dropEvent(e);
    mGeprueft = false;
}

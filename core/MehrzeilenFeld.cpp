#include "core/MehrzeilenFeld.h"

#include <QMimeData>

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

void MehrzeilenFeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!canInsertFromMimeData(quelle))
        return;
    QTextEdit::insertFromMimeData(quelle);
}

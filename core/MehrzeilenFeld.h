#pragma once
// The program's multi-line text field. Every paste into a QTextEdit ends in
// its insertFromMimeData: Ctrl+V, Shift+Insert, the middle button's paste of
// the X selection, the context menu's paste and a drop. With nothing to
// paste (the clipboard or the selection owned by no program, or by one that
// offers no text) the toolkit's own insertFromMimeData of the Qt we build on
// reads beyond what it was handed and crashes the program; here a paste of
// nothing does nothing, and only data with text (or, where the field takes
// rich text, with HTML) is handed on.
#include <QTextEdit>

class QMimeData;

class MehrzeilenFeld : public QTextEdit {
public:
    explicit MehrzeilenFeld(QWidget* eltern = nullptr);

    // Whether `quelle` holds something this field takes: text that is not
    // empty, or HTML that is not empty where the field takes rich text.
    bool Einfuegbar(const QMimeData* quelle) const;

protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
};

#pragma once
// The program's multi-line text field. Every paste into a QTextEdit ends in
// its insertFromMimeData: Ctrl+V, Shift+Insert, the middle button's paste of
// the X selection, the context menu's paste and a drop. With nothing to
// paste (the clipboard or the selection owned by no program, or by one that
// offers no text) the toolkit's own insertFromMimeData of the Qt we build on
// reads beyond what it was handed and crashes the program; here a paste of
// nothing does nothing, and only data with text (or, where the field takes
// rich text, with HTML) is handed on.
//
// What a paste or a drop offers is put to the field's rule (Annahme) before
// it enters the field: a text the field would refuse once it holds it is
// never laid out, however long it is (a line of a megabyte without a blank
// takes the layout a minute), and a refused drop is ignored.
#include <QTextEdit>
#include <functional>

class QMimeData;

class MehrzeilenFeld : public QTextEdit {
public:
    explicit MehrzeilenFeld(QWidget* eltern = nullptr);

    // Whether `quelle` holds something this field takes: text that is not
    // empty, or HTML that is not empty where the field takes rich text.
    bool Einfuegbar(const QMimeData* quelle) const;

    // The field's rule, asked with the plain text the field would hold after
    // a paste or a drop, before it enters; false refuses it (the rule tells
    // the user why). The owner asks the same rule after typing. None: all
    // is taken.
    std::function<bool(const QString& neu)> Annahme;

protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The plain text that `quelle` offers the field.
    QString Angeboten(const QMimeData* quelle) const;

    bool mGeprueft = false;
};

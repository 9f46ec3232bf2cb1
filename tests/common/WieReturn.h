#pragma once
// Message boxes answered as Return answers them: with the default button,
// the key a user presses without reading, or a stray one.
#include "core/ModDiverses.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace TestHilfe {

// The answerer: each box's text goes to `texte` (when given), with the
// caption of the button Return presses after it as "→ caption".
inline ModDiverses::MsgAntwortFkt WieReturn(QStringList* texte = nullptr)
{
    return [texte](QMessageBox& box) -> QAbstractButton* {
        QPushButton* vorgabe = box.defaultButton();
        if (texte)
            *texte << box.text() + QStringLiteral(" → ") + (vorgabe ? vorgabe->text() : QString());
        return vorgabe;
    };
}

}

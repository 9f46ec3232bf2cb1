#pragma once
// Typing into a line field as the user does: the window active, the field
// clicked into, the text typed, then left, as a click elsewhere leaves it,
// so that the field commits what it holds.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace Eingabe {

inline void FeldTippen(QWidget& fenster, QLineEdit* f, const QString& text)
{
    fenster.activateWindow();
    QApplication::processEvents();
    f->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), f);
    f->setText(text);
    f->clearFocus();
    QApplication::processEvents();
}

}

#include "pages/milling/Container_FrsPosit_Form.h"

#include "core/Canvas.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace FrsPanelForm {

QLabel* Lab(QWidget* parent, QPoint ursprung, const QRect& lage, const QString& text, int pixel,
            Qt::Alignment ausrichtung)
{
    auto* l = new QLabel(parent);
    l->setGeometry(lage.translated(-ursprung));
    QFont f = l->font();
    f.setFamily(QStringLiteral("Consolas"));
    f.setPixelSize(pixel);
    l->setFont(f);
    l->setAlignment(ausrichtung);
    TextFarbe(l, QColor(0, 0, 0));
    ZeilenSetzen(l, text);
    return l;
}

QLabel* Titel(QWidget* parent, QPoint ursprung, const QRect& lage, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(lage.translated(-ursprung));
    QFont f = l->font();
    f.setPixelSize(16);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    TextFarbe(l, QColor(0, 0, 0));
    return l;
}

QGroupBox* Grp(QWidget* parent, const QRect& lage, const QString& caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setGeometry(lage);
    return g;
}

Canvas* Knopf(QWidget* parent, QPoint ursprung, const QRect& lage)
{
    auto* c = new Canvas(parent);
    c->setGeometry(lage.translated(-ursprung));
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

void ZeilenSetzen(QLabel* l, const QString& text)
{
    QString t = text;
    t.replace(QChar(13), QChar(10));
    l->setText(t);
}

void TextFarbe(QLabel* l, const QColor& farbe)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
}

}

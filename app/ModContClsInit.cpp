// The common set-up of a page's controls: fonts by kind, grey read-only text
// fields, and drop targets for the help pointer.
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ModEingabe.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace ModContCls {

namespace {

// Font sizes of the program are pixel sizes, as the canvas buttons draw them;
// a size given in points counts by its number. A control left at the
// toolkit's default size counts as small.
bool Klein(const QWidget* w)
{
    const QFont& f = w->font();
    const double groesse = f.pixelSize() > 0 ? double(f.pixelSize()) : f.pointSizeF();
    return groesse < 16.0;
}

void FontSetzen(QWidget* w, const QString& name, int32_t groesse)
{
    QFont f = w->font();
    f.setFamily(name);
    if (groesse > 0)
        f.setPixelSize(groesse);
    w->setFont(f);
}

// Large read-outs keep their size and get the monospaced font.
void GrossAnzeige(QWidget* w)
{
    QFont f = w->font();
    f.setFamily(QStringLiteral("Ubuntu Mono"));
    w->setFont(f);
}

}

void MonoSchriftEinrichten()
{
    if (!QFontDatabase::families().contains(QStringLiteral("Ubuntu Mono")))
        QFont::insertSubstitution(QStringLiteral("Ubuntu Mono"), QStringLiteral("DejaVu Sans Mono"));
}

void InitControl(QObject* control)
{
    if (auto* feld = qobject_cast<QLineEdit*>(control)) {
        if (Klein(feld))
            FontSetzen(feld, ModEingabe::FontNameText, ModEingabe::FontSizeText);
        else
            GrossAnzeige(feld);
        if (feld->isReadOnly()) {
            QPalette pal = feld->palette();
            pal.setColor(QPalette::Base, QColor(224, 224, 224));
            feld->setPalette(pal);
        }
        feld->setAcceptDrops(true);
    } else if (auto* lab = qobject_cast<QLabel*>(control)) {
        if (Klein(lab))
            FontSetzen(lab, ModEingabe::FontNameCaption, ModEingabe::FontSizeCaption);
        else
            GrossAnzeige(lab);
    } else if (auto* canv = qobject_cast<Canvas*>(control)) {
        canv->setAcceptDrops(true);
    } else if (auto* grp = qobject_cast<QGroupBox*>(control)) {
        FontSetzen(grp, ModEingabe::FontNameCaption, ModEingabe::FontSizeCaption);
    } else if (auto* liste = qobject_cast<QAbstractItemView*>(control)) {
        FontSetzen(liste, ModEingabe::FontNameText, ModEingabe::FontSizeText);
        liste->setAcceptDrops(true);
    } else if (auto* chk = qobject_cast<QCheckBox*>(control)) {
        if (Klein(chk))
            FontSetzen(chk, ModEingabe::FontNameCaption, ModEingabe::FontSizeCaption);
        chk->setAcceptDrops(true);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        slider->setAcceptDrops(true);
    }
}

void InitContainer(QWidget* container)
{
    if (!container)
        return;
    const auto controls = container->findChildren<QWidget*>();
    for (QWidget* w : controls)
        InitControl(w);
}

}

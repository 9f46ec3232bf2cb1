#pragma once
// Pieces the three run panels of the milling page (zero point, tool,
// position) build their forms from. Places are given in the panel's
// coordinates, as the forms list them, also for a control inside a group box:
// the group's own place in the panel is subtracted.
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class Canvas;
class QColor;
class QGroupBox;
class QLabel;
class QWidget;

namespace FrsPanelForm {

// A label of the read-outs: "Consolas" (the set-up makes it "Ubuntu Mono")
// at `pixel` pixels, black text.
QLabel* Lab(QWidget* parent, QPoint ursprung, const QRect& lage, const QString& text, int pixel = 16,
            Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop);
// A title in the system font at 16 pixels, centred.
QLabel* Titel(QWidget* parent, QPoint ursprung, const QRect& lage, const QString& text);
QGroupBox* Grp(QWidget* parent, const QRect& lage, const QString& caption);
// A button canvas that never takes the keyboard focus.
Canvas* Knopf(QWidget* parent, QPoint ursprung, const QRect& lage);
// Multi-line texts of the run break their lines at the carriage return.
void ZeilenSetzen(QLabel* l, const QString& text);
void TextFarbe(QLabel* l, const QColor& farbe);

}

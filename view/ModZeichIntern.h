#pragma once
// Small pixel-exact drawing steps shared by the view's own painting code.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace ModZeich::Intern {

// Solid pen of the colour and width, no brush, no anti-aliasing.
void Stift(QPainter& g, const QColor& c, int32_t breite);
// Changes only the pen's colour.
void Farbe(QPainter& g, const QColor& c);
// w x h pixels from (x, y); a negative size extends to the left or upwards.
QRect Normiert(int32_t x, int32_t y, int32_t w, int32_t h);
// 1-pixel outline covering exactly the w x h pixels, in the pen's colour.
void Rahmen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h);
// The w x h pixels filled in the pen's colour.
void Fuellen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h);
// Rounded outline within w x h pixels with corner arcs bogenB x bogenH.
void RundRahmen(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t bogenB, int32_t bogenH);
void Linie(QPainter& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t GrafikBreite(const QPainter& g);
int32_t GrafikHoehe(const QPainter& g);
// The frame white of buttons and views: white, nearly transparent.
QColor RahmenWeiss();

}

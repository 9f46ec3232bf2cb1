#pragma once
// Small polyline helpers of the font converter.
#include "Hershey.h"

#include <QPoint>
#include <QRectF>

// The box around all points of the strokes (an empty box when there are none).
QRectF Umriss(const QList<Strich>& striche);

// Douglas-Peucker reduction: drops the points that lie closer than `toleranz`
// to the polyline through the points that are kept. The first and the last
// point always stay, so a closed stroke stays closed.
Strich Vereinfachen(const Strich& s, double toleranz);

// Signed area of a closed polygon (positive when counter-clockwise with y up).
double Flaeche(const Strich& s);
double Flaeche(const QList<QPoint>& s);

// A copy of the polyline moved sideways by `abstand` (to the left of the
// direction of travel in a y-up frame), corners mitred along the bisector.
Strich Parallel(const Strich& s, double abstand);

// The points rounded to whole units, consecutive duplicates removed.
QList<QPoint> Gerundet(const Strich& s);

// Joins strokes until at most `maximal` are left: each time the two strokes
// whose ends lie closest together are joined into one (turning one of them
// round when that brings the ends closer), strokes that already touch first.
void StricheBegrenzen(QList<QList<QPoint>>& striche, int maximal);

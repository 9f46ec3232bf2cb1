#pragma once
// Reader of the Hershey vector fonts in the ".jhf" format of hershey-fonts-data.
#include <QList>
#include <QPointF>
#include <QString>

#include <map>

// A stroke: a polyline followed from its first to its last point.
using Strich = QList<QPointF>;

// One glyph in Hershey units: x to the right, y downwards, baseline at y = 9,
// capitals from y = -12 to 9, descenders down to y = 16.
struct HGlyph {
    double links = 0;   // left margin
    double rechts = 0;  // right margin
    QList<Strich> striche;
};

// Reads a .jhf file. Its records stand in character order from the blank
// (code 32) on; each becomes the glyph of its code. A record may continue on
// the following lines. Returns false, with a reason in `fehler`, when the file
// cannot be read or a record is malformed.
bool LeseJhf(const QString& pfad, std::map<int, HGlyph>& glyphen, QString& fehler);

#include "Hershey.h"

#include <QFile>

bool LeseJhf(const QString& pfad, std::map<int, HGlyph>& glyphen, QString& fehler)
{
    glyphen.clear();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("cannot open %1").arg(pfad);
        return false;
    }
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    int code = 32;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray z = zeilen[i];
        if (z.endsWith('\r'))
            z.chop(1);
        if (z.trimmed().isEmpty())
            continue;
        if (z.size() < 10) {
            fehler = QStringLiteral("%1: short record in line %2").arg(pfad).arg(i + 1);
            return false;
        }
        bool ok = false;
        const int anzahl = z.mid(5, 3).trimmed().toInt(&ok);
        if (!ok || anzahl < 1) {
            fehler = QStringLiteral("%1: bad vertex count in line %2").arg(pfad).arg(i + 1);
            return false;
        }
        QByteArray daten = z.mid(8);
        // Long records are wrapped onto the following lines.
        while (daten.size() < 2 * anzahl && i + 1 < zeilen.size()) {
            QByteArray weiter = zeilen[++i];
            if (weiter.endsWith('\r'))
                weiter.chop(1);
            daten += weiter;
        }
        if (daten.size() < 2 * anzahl) {
            fehler = QStringLiteral("%1: truncated record before line %2").arg(pfad).arg(i + 1);
            return false;
        }
        HGlyph g;
        g.links = daten[0] - 'R';
        g.rechts = daten[1] - 'R';
        Strich s;
        for (int k = 1; k < anzahl; ++k) {
            const char cx = daten[2 * k];
            const char cy = daten[2 * k + 1];
            if (cx == ' ' && cy == 'R') { // pen up
                if (!s.isEmpty())
                    g.striche.append(s);
                s.clear();
                continue;
            }
            s.append(QPointF(cx - 'R', cy - 'R'));
        }
        if (!s.isEmpty())
            g.striche.append(s);
        glyphen[code++] = g;
    }
    return true;
}

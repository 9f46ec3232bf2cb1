#include "KvfSchreiben.h"

#include <QDir>
#include <QSaveFile>

QByteArray KvfText(const KvfFont& font)
{
    QByteArray t;
    t += "Kavel_Font:" + font.name.toUtf8() + "\n";
    t += "SBr:" + QByteArray::number(font.stdBreite) + "\n";
    t += "SHo:" + QByteArray::number(font.stdHoehe) + "\n";
    t += "ULa:" + QByteArray::number(font.unterLaenge) + "\n";
    t += "Out:" + QByteArray::number(font.outline) + "\n";
    for (const auto& [code, g] : font.glyphen) {
        const QByteArray schluessel = "C_" + QByteArray::number(code);
        t += schluessel + ":" + QByteArray::number(g.breite) + "\n";
        for (qsizetype k = 0; k < g.striche.size(); ++k) {
            t += schluessel + "_" + QByteArray::number(k) + ":";
            const auto& s = g.striche[k];
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (i > 0)
                    t += ";";
                t += QByteArray::number(s[i].x()) + "," + QByteArray::number(s[i].y());
            }
            t += "\n";
        }
    }
    return t;
}

bool KvfSpeichern(const KvfFont& font, const QString& ordner, QString& fehler)
{
    QSaveFile f(QDir(ordner).filePath(font.name + QStringLiteral(".kvf")));
    if (!f.open(QIODevice::WriteOnly)) {
        fehler = f.errorString();
        return false;
    }
    const QByteArray t = KvfText(font);
    if (f.write(t) != t.size() || !f.commit()) {
        fehler = f.errorString();
        return false;
    }
    return true;
}

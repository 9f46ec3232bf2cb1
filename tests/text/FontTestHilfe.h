#pragma once
// Test helpers for the stroke fonts: a small reader of ".kvf" text into a
// dictionary (the marker line is checked and left out, as the program's
// font loader does), and the six font names in loading order.
#include "core/Dictionary.h"
#include "text/ClassFont.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace FontTest {

inline const QStringList FontNamen{QStringLiteral("Standard"), QStringLiteral("Bangkok"),
                                   QStringLiteral("Draft"),    QStringLiteral("Outline"),
                                   QStringLiteral("Outl_FT"),  QStringLiteral("Script")};

// Fills the dictionary from the lines of a font file's text; false when the
// first line lacks the marker.
inline bool DictAusText(const QString& text, ModDiverses::Dictionary& dict)
{
    dict.clear();
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (zeilen.isEmpty() || !zeilen.first().contains(QLatin1String("_Font:")))
        return false;
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        const qsizetype p = z.indexOf(QLatin1Char(':'));
        if (p < 0)
            dict.set(z, QString());
        else
            dict.set(z.left(p), z.mid(p + 1));
    }
    return true;
}

inline bool DictAusDatei(const QString& pfad, ModDiverses::Dictionary& dict)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return DictAusText(QString::fromUtf8(f.readAll()), dict);
}

inline QString FontOrdner()
{
    return QStringLiteral(KAVEL_SOURCE_DIR "/Font/");
}

// A font loaded from a committed file, or nullptr when it cannot be read.
inline std::shared_ptr<ModText::ClassFont> LadeFont(const QString& name)
{
    ModDiverses::Dictionary dict;
    if (!DictAusDatei(FontOrdner() + name + QStringLiteral(".kvf"), dict))
        return nullptr;
    auto font = std::make_shared<ModText::ClassFont>();
    font->FontName = name;
    font->FontDictLaden(dict);
    return font;
}

}

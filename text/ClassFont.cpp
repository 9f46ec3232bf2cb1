#include "text/ClassFont.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"

namespace ModText {

namespace {

// Reads the leading integer of a text; false when it holds none, so a
// value that is not a number can be told apart from a written 0.
bool LeseZahl(const QString& text, int32_t& wert)
{
    const int32_t a = ModDiverses::LeseInt(text, 0);
    if (a != ModDiverses::LeseInt(text, 1))
        return false;
    wert = a;
    return true;
}

int32_t LeseMetrik(const ModDiverses::Dictionary& dict, const QString& key, int32_t def)
{
    int32_t wert = def;
    if (dict.contains(key) && LeseZahl(dict.value(key), wert))
        return wert;
    return def;
}

} // namespace

bool ClassFont::FontDictLaden(const ModDiverses::Dictionary& dict)
{
    // The file's values are read leniently: a value that is not a number
    // takes the key's default, a point without x and y is left out.
    StdBreite = LeseMetrik(dict, QStringLiteral("SBr"), 1000);
    StdHoehe = LeseMetrik(dict, QStringLiteral("SHo"), 1000);
    // The layout divides a text's height by the nominal height.
    if (StdHoehe <= 0)
        StdHoehe = 1000;
    UnterLaenge = LeseMetrik(dict, QStringLiteral("ULa"), 250);
    Outline = LeseMetrik(dict, QStringLiteral("Out"), 0);

    for (int c = 32; c <= 255; ++c) {
        ClsChar[size_t(c)].reset();
        const QString key = QStringLiteral("C_") + QString::number(c);
        if (!dict.contains(key))
            continue;
        auto glyph = std::make_shared<ClassChar>();
        ClsChar[size_t(c)] = glyph;
        const QString wert = dict.value(key);
        glyph->Breite = ModDiverses::LeseInt(wert.section(QLatin1Char(','), 0, 0), 0);
        int32_t punkte = 0;

        for (int k = 0; k <= 10; ++k) {
            const QString strich = dict.value(key + QLatin1Char('_') + QString::number(k));
            if (strich.isEmpty())
                break;
            auto seg = std::make_shared<ClassSeg>();
            for (const QString& element : strich.split(QLatin1Char(';'))) {
                if (element.trimmed().isEmpty())
                    continue;
                const QStringList feld = element.split(QLatin1Char(','));
                ModDiverses::PosStruct p;
                if (feld.size() < 2 || !LeseZahl(feld[0], p.x) || !LeseZahl(feld[1], p.y))
                    continue;
                if (++punkte > FontMaxGlyphPunkte)
                    return false;
                seg->Pos.push_back(p);
            }
            // A stroke without any point would give the layout nothing to
            // end the stroke with, and the next stroke would run on from it.
            if (!seg->Pos.empty())
                glyph->ClsSeg.push_back(seg);
        }
    }
    return true;
}

bool ClassFont::CharVorhanden(const QString& zeichen) const
{
    if (zeichen.isEmpty())
        return false;
    // A surrogate (a code point beyond the 16-bit plane) is above 255 too.
    const char16_t code = zeichen.at(0).unicode();
    if (code > 255)
        return false;
    return ClsChar[code] != nullptr;
}

void FontAnhaengen(const QString& name, const ModDiverses::Dictionary& dict)
{
    auto font = std::make_shared<ClassFont>();
    font->FontName = name;
    if (!font->FontDictLaden(dict)) {
        const QString n = QString::number(FontMaxGlyphPunkte);
        ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Die Schrift \"%1\" wird nicht geladen: ein Zeichen hat "
                                                            "mehr als %2 Punkte.").arg(name, n),
                                             QStringLiteral("The font \"%1\" is not loaded: a character has more "
                                                            "than %2 points.").arg(name, n)),
                         QString(), ModDiverses::MsgOK);
        return;
    }
    ModContCls::ClsFont.push_back(font);
}

int32_t FontErmitteln(const QString& name)
{
    const auto& fonts = ModContCls::ClsFont;
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] && fonts[i]->FontName == name)
            return int32_t(i);
    return -1;
}

}

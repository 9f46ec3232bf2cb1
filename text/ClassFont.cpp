#include "text/ClassFont.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"

#include <charconv>

namespace ModText {

namespace {

// Reads the leading integer of a text; false when it holds none, so a
// value that is not a number can be told apart from a written 0.
bool LeseZahl(QStringView text, int32_t& wert)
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

// A glyph's key "C_<c>" or a stroke's "C_<c>_<k>", built as the UTF-8 the
// dictionary keeps, on the stack: a font is looked up for all 224 characters.
QByteArrayView GlyphSchluessel(char (&puffer)[32], int c, int k = -1)
{
    char* e = puffer;
    *e++ = 'C';
    *e++ = '_';
    e = std::to_chars(e, puffer + 12, c).ptr;
    if (k >= 0) {
        *e++ = '_';
        e = std::to_chars(e, puffer + 24, k).ptr;
    }
    return QByteArrayView(puffer, e - puffer);
}

// The value of a key as a text, empty when the key is missing.
QString WertVon(const ModDiverses::Dictionary& dict, QByteArrayView key)
{
    const qsizetype i = dict.indexOfUtf8(key);
    return i < 0 ? QString() : QString::fromUtf8(dict.valueUtf8(i));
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

    char puffer[32];
    for (int c = 32; c <= 255; ++c) {
        ClsChar[size_t(c)].reset();
        const qsizetype i = dict.indexOfUtf8(GlyphSchluessel(puffer, c));
        if (i < 0)
            continue;
        auto glyph = std::make_shared<ClassChar>();
        ClsChar[size_t(c)] = glyph;
        const QString wert = QString::fromUtf8(dict.valueUtf8(i));
        const QStringView breite(wert);
        glyph->Breite = ModDiverses::LeseInt(breite.left(breite.indexOf(u',')), 0);
        int32_t punkte = 0;

        for (int k = 0; k <= 10; ++k) {
            const QString strich = WertVon(dict, GlyphSchluessel(puffer, c, k));
            if (strich.isEmpty())
                break;
            auto seg = std::make_shared<ClassSeg>();
            // Points are "x,y" parted by semicolons; fields behind y are
            // ignored.
            for (const QStringView element : QStringView(strich).tokenize(u';')) {
                if (element.trimmed().isEmpty())
                    continue;
                const qsizetype k1 = element.indexOf(u',');
                if (k1 < 0)
                    continue;
                const qsizetype k2 = element.indexOf(u',', k1 + 1);
                const QStringView x = element.left(k1);
                const QStringView y = k2 < 0 ? element.mid(k1 + 1) : element.mid(k1 + 1, k2 - k1 - 1);
                ModDiverses::PosStruct p;
                if (!LeseZahl(x, p.x) || !LeseZahl(y, p.y))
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

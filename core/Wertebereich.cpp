#include "core/Wertebereich.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

namespace ModBereich {

std::optional<int64_t> GanzeZahl(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blank = [&](qsizetype k) { return text[k] == ' ' || text[k] == '\t' || text[k] == '\r'; };
    while (i < n && blank(i))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i >= n || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    // Held at a bound far beyond every range, so that twenty digits stay a
    // number above the range instead of wrapping round.
    constexpr int64_t Grenze = int64_t(1) << 40;
    int64_t v = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        v = std::min<int64_t>(v * 10 + (text[i] - '0'), Grenze);
    while (i < n && blank(i))
        ++i;
    if (i != n)
        return std::nullopt;
    return negativ ? -v : v;
}

void Notieren(const QString& key)
{
    if (!Ersetzt.contains(key))
        Ersetzt << key;
}

int32_t Pruefen(std::optional<QByteArrayView> wert, const Bereich& b, bool& ersetzt)
{
    ersetzt = false;
    if (!wert)
        return b.Def;
    const auto z = GanzeZahl(*wert);
    if (!z) {
        ersetzt = true;
        return b.Def;
    }
    if (!b.Enthaelt(*z)) {
        ersetzt = true;
        return b.Wahl ? b.Def : *z < b.Min ? b.Min : b.Max;
    }
    return int32_t(*z);
}

int32_t Pruefen(std::optional<QByteArrayView> wert, const QString& key, const Bereich& b)
{
    bool ersetzt = false;
    const int32_t v = Pruefen(wert, b, ersetzt);
    if (ersetzt)
        Notieren(key);
    return v;
}

int32_t Lesen(const ModDiverses::Dictionary& d, const QString& key, const Bereich& b)
{
    const qsizetype i = d.indexOf(key);
    return Pruefen(i < 0 ? std::nullopt : std::optional<QByteArrayView>(d.valueUtf8(i)), key, b);
}

int32_t Halten(int32_t v, const QString& key, int32_t min, int32_t max)
{
    max = std::max(min, max);
    if (v >= min && v <= max)
        return v;
    Notieren(key);
    return v < min ? min : max;
}

void ErsetztMelden(const QString& pfad)
{
    if (Ersetzt.isEmpty())
        return;
    const QString keys = Ersetzt.join(QStringLiteral(", "));
    Ersetzt.clear();
    using ModEingabe::Sprache;
    ModDiverses::DateiFehlerMelden(
        Sprache(QStringLiteral("Die Datei enthält Werte, die kein Feld annimmt:"),
                QStringLiteral("The file holds values that no field accepts:"))
        + ModDiverses::KeyStrCR + pfad + ModDiverses::KeyStrCR
        + Sprache(QStringLiteral("Ersetzt durch Vorgabe oder nächste Grenze: "),
                  QStringLiteral("Replaced by default or nearest limit: "))
        + keys);
}

}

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

namespace {

int32_t ImBereich(int64_t z, const Bereich& b, bool& ersetzt)
{
    ersetzt = !b.Enthaelt(z);
    if (!ersetzt)
        return int32_t(z);
    return b.Wahl ? b.Def : z < b.Min ? b.Min : b.Max;
}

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
    return ImBereich(*z, b, ersetzt);
}

int32_t Halten(int64_t v, const QString& key, const Bereich& b)
{
    bool ersetzt = false;
    const int32_t h = ImBereich(v, b, ersetzt);
    if (ersetzt)
        Notieren(key);
    return h;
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

namespace {

const QString EinleitungDe = QStringLiteral("Die Datei enthält Werte, die kein Feld annimmt:");
const QString EinleitungEn = QStringLiteral("The file holds values that no field accepts:");
const QString ErsetztDe = QStringLiteral("Ersetzt durch Vorgabe oder nächste Grenze: ");
const QString ErsetztEn = QStringLiteral("Replaced by default or nearest limit: ");

}

void ErsetztMelden(const QString& pfad)
{
    if (Ersetzt.isEmpty())
        return;
    const QString keys = Ersetzt.join(QStringLiteral(", "));
    Ersetzt.clear();
    using ModEingabe::Sprache;
    ModDiverses::DateiFehlerMelden(Sprache(EinleitungDe, EinleitungEn) + ModDiverses::KeyStrCR + pfad
                                   + ModDiverses::KeyStrCR + Sprache(ErsetztDe, ErsetztEn) + keys);
}

std::pair<QString, QString> ErsetztHinweis()
{
    if (Ersetzt.isEmpty())
        return {};
    const QString keys = Ersetzt.join(QStringLiteral(", "));
    Ersetzt.clear();
    const QString cr = ModDiverses::KeyStrCR;
    return {EinleitungDe + cr + ErsetztDe + keys, EinleitungEn + cr + ErsetztEn + keys};
}

}

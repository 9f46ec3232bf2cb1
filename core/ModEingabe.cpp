#include "core/ModEingabe.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModMaschineText.h"
#include "core/QtUebersetzung.h"
#include "core/Wertebereich.h"

#include <QApplication>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace ModEingabe {

QString Sprache(const QString& deutsch, const QString& english)
{
    return ModContCls::Cfg.Spr == 1 ? english : deutsch;
}

// ---------------------------------------------------------------- texts

namespace {

QStringList Liste(const QStringList& deutsch, const QStringList& english)
{
    return ModContCls::Cfg.Spr == 1 ? english : deutsch;
}

// Overwrites the entries of a list that keeps its size.
void Ueberschreiben(QStringList& ziel, const QStringList& quelle)
{
    for (qsizetype i = 0; i < quelle.size() && i < ziel.size(); ++i)
        ziel[i] = quelle[i];
}

}

void SpracheText()
{
    ModMaschine::KeyCtrlX = QString(QChar(24));
    ModDiverses::KeyStrLF = QString(QChar(10));
    ModDiverses::KeyStrCR = QString(QChar(13));
    ModDiverses::KeyStrESC = QString(QChar(27));
    ModDiverses::KeyStrDown = QString(QChar(31));
    ModDiverses::KeyStrUp = QString(QChar(30));

    TxtRefFahrtErr = Sprache(u"Referenzfahrt fehlgeschlagen !"_s, u"Problems during Homing !"_s);
    TxtAnfahren = Sprache(u"Anfahren"_s, u"Move to"_s);
    TxtUebernehmen = Sprache(u"Übernehmen"_s, u"Apply"_s);
    TxtAusgang = Sprache(u"Ausgang"_s, u"Output"_s);
    TxtEingang = Sprache(u"Eingang"_s, u"Input"_s);
    TxtWkzKor = Sprache(u"Werkzeug-Korrektur"_s, u"Tool compensation"_s);
    TxtEckAussenAbr = Sprache(u"Ecken Aussen abrunden"_s, u"Rounding outer corners"_s);
    TxtEckInnenEinst = Sprache(u"Ecken Innen Freistechen"_s, u"Clear inside corners"_s);
    TxtFrsPosit = Sprache(u"Fräs-Position"_s, u"Cutter position"_s);
    TxtTiefe = Sprache(u"Tiefe"_s, u"Depht"_s);
    TxtBreite = Sprache(u"Breite"_s, u"Width"_s);
    TxtAnsichtSeite = Sprache(u"Seitenansicht"_s, u"Side view"_s);
    TxtAnsichtOben = Sprache(u"Ansicht von Oben"_s, u"Top view"_s);
    TxtDurchm = Sprache(u"Durchmesser"_s, u"Diameter"_s);
    TxtPrjZentr = Sprache(u"Projekt auf Material zentrieren"_s, u"Centering on material"_s);
    TxtPrjRandAnp = Sprache(u"Ränder Rechts/Oben anpassen"_s, u"Adjust borders right/top"_s);
    TxtZentrieren = Sprache(u"Zentrieren"_s, u"Centering"_s);
    TxtDrehSpieg = Sprache(u"Drehen/Spiegeln"_s, u"Rotate/Mirroring"_s);
    TxtWirklichLoeschen = Sprache(u" wirklich LÖSCHEN"_s, u" really DELETE "_s) + u" ???"_s;
    TxtAbbruch = Sprache(u"Abbrechen"_s, u"Abort"_s);
    TxtVon = Sprache(u" von "_s, u" from "_s);
    TxtReihenfolge = Sprache(u"Reihenfolge"_s, u"Sequence"_s);
    ModMaschine::TxtFraesenStart = Sprache(u"Fräsen Start"_s, u"Milling start"_s);
    ModMaschine::TxtLaserStart = Sprache(u"Laser Start"_s, u"Laser start"_s);
    TxtKopierDaten = Sprache(u"Kopiere Daten"_s, u"Copie Data"_s);

    TxtRandTyp[0] = Sprache(u"Zur Fräsbahn"_s, u"To milling path"_s);
    TxtRandTyp[1] = Sprache(u"Zur Kontur"_s, u"To the contour"_s);

    TxtImpFarben = Sprache(Umlaute(u"Importierte Farben wurden noch nicht zu Werkzeugen übernommen !"_s)
                               + ModDiverses::KeyStrCR + Umlaute(u"Mach dies als Erstes !"_s),
                           u"Imported colors have not yet been applied to tools !"_s + ModDiverses::KeyStrCR
                               + u"Do this first !"_s);

    ModMaschine::TreiberListe[0] = Sprache(u"Aus"_s, u"Off"_s);
    TxtWkzBezKurz = Liste({u"Kontur "_s, u"Frs "_s, u"Sti "_s, u"Rad "_s, u"Boh "_s, u"Säg "_s, u"Las "_s},
                          {u"Contour "_s, u"Cut "_s, u"Grv "_s, u"Rad "_s, u"Drl "_s, u"Saw "_s, u"Las "_s});
    TxtWkzBezLang = Liste({u"Kontur"_s, u"Fräser"_s, u"Stichel"_s, u"Radiusfr."_s, u"Bohrer"_s, u"Säge"_s,
                           u"Laser"_s},
                          {u"Contour"_s, u"Cutter"_s, u"Gravers"_s, u"RadiusCut"_s, u"Drill"_s, u"Saw"_s,
                           u"Laser"_s});
    TxtTascheTyp = Liste({u"Aus"_s, u"Komplett"_s, u"Mit Inseln"_s, u"Erhaben"_s, u"Vertieft"_s, u"Spirale"_s},
                         {u"Off"_s, u"Completly"_s, u"With isles"_s, u"Raised"_s, u"Deepened"_s, u"Helix"_s});
    TxtNeinJa = Liste({u"Nein"_s, u"Ja"_s}, {u"No"_s, u"Yes"_s});
    TxtEinAus = Liste({u"Aus"_s, u"Ein"_s}, {u"Off"_s, u"On"_s});
    TxtSpezName = Liste({u"Aus"_s, u"Mensur"_s, u"Raster"_s, u"Git-Hals"_s},
                        {u"Off"_s, u"Mensur"_s, u"Grid"_s, u"Guit-Neck"_s});
    TxtDrehRicht = Liste({u"Normal"_s, u"Gedreht"_s}, {u"Standard"_s, u"Rotated"_s});
    TxtRefStatus = Liste({u"! Ohne Ref !"_s, u"Ref. OK"_s}, {u"! No Homing !"_s, u"Homing OK"_s});
    Ueberschreiben(TxtNachBearb,
                   Liste({u"Aus"_s, u"Fertig-Rückwärts"_s, u"Abstech-Rückwärts"_s, u"Fertig-Vorwärts"_s,
                          u"Abstech-Vorwärts"_s},
                         {u"Off"_s, u"Ready-Reverse"_s, u"CutOff-Reverse"_s, u"Ready-Forward"_s,
                          u"CutOff-Forward"_s}));
    Ueberschreiben(TxtNachBearbKurz,
                   Liste({u"Aus"_s, u"Fert-Rückw"_s, u"Abst-Rückw"_s, u"Fert-Vorw"_s, u"Abst-Vorw"_s},
                         {u"Off"_s, u"Ready-Rev"_s, u"CutOff-Rev"_s, u"Ready-Forwd"_s, u"CutOf-Forw"_s}));
    TxtGanzSchlichtXY = Liste({u"Wie Abstechen"_s, u"Ganze Tiefe"_s}, {u"Cutt. off"_s, u"Full depht"_s});
    TxtKopieren = Liste({u"Werkzeug"_s, u"Tiefe"_s, u"Abstechen"_s, u"Eilzustellung"_s, u"Schlichten XY"_s,
                         u"Schlichten Z"_s, u"Vorschub"_s, u"Tasche"_s, u"Fräsposition"_s, u"Abrunden"_s,
                         u"Freifräsen"_s, u"Nachbearbeit."_s, u"Beim Schlicht."_s},
                        {u"Tool"_s, u"Depht"_s, u"Cutting off"_s, u"Express depth"_s, u"Finish XY"_s,
                         u"Finish Z"_s, u"Feedrate"_s, u"Mill pocket"_s, u"Mill position"_s, u"Rounding"_s,
                         u"Free milling"_s, u"Postprocess."_s, u"When finish XY"_s});
    TxtMotName = Liste({u"Spindel"_s, u"Säge"_s, u"Laser"_s}, {u"Spindle"_s, u"Saw"_s, u"Laser"_s});
    TxtKorTyp = Liste({u"Immer Erforderlich"_s, u"Bleibt gespeichert"_s}, {u"Always required"_s, u"Remains saved"_s});
    TxtNullpMatNutz = Liste({u"Auf Gesamt-Mat."_s, u"Innerhalb Nutzen"_s}, {u"On all material"_s, u"Within part"_s});

    // Qt's own dialogs and buttons speak the same language.
    QtSpracheSetzen(ModContCls::Cfg.Spr);
}

// ---------------------------------------------------------------- formatting

namespace {

// Millimetres with `stellen` decimals (1 to 3), rounded half away from zero in
// exact integer arithmetic; `kurz` drops trailing zeros and a bare separator.
QString Formatieren(int32_t wert, int stellen, bool kurz)
{
    static constexpr int64_t Zehner[] = {1, 10, 100, 1000};
    const bool negativ = wert < 0;
    const int64_t betrag = negativ ? -int64_t(wert) : int64_t(wert);
    const int64_t einheit = Zehner[3 - stellen];
    const int64_t q = (betrag + einheit / 2) / einheit;
    const int64_t ganz = q / Zehner[stellen];
    QString bruch = QString::number(q % Zehner[stellen]).rightJustified(stellen, u'0');
    if (kurz) {
        while (!bruch.isEmpty() && bruch.endsWith(u'0'))
            bruch.chop(1);
    }
    QString s;
    if (negativ && q != 0)
        s += u'-';
    if (ganz != 0)
        s += QString::number(ganz);
    if (!bruch.isEmpty())
        s += u'.' + bruch;
    return s;
}

}

QString Fmt1(int32_t wert) { return Formatieren(wert, 1, false); }
QString Fmt2(int32_t wert) { return Formatieren(wert, 2, false); }
QString Fmt2Weit(int64_t wert)
{
    return Fmt2(int32_t(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max())));
}
QString Fmt3(int32_t wert) { return Formatieren(wert, 3, false); }
QString Fmt2Kurz(int32_t wert) { return Formatieren(wert, 2, true); }
QString Fmt3Kurz(int32_t wert) { return Formatieren(wert, 3, true); }
namespace {

// At least `stellen` decimals, as many as the micrometres need.
QString Genau(int32_t wert, int stellen)
{
    while (stellen < 3 && wert % (stellen == 1 ? 100 : 10) != 0)
        ++stellen;
    return Formatieren(wert, stellen, false);
}

}

QString Fmt2Genau(int32_t wert) { return Genau(wert, 2); }
QString Fmt1Genau(int32_t wert) { return Genau(wert, 1); }

// ---------------------------------------------------------------- parsing

namespace {

constexpr int32_t Ausserhalb = std::numeric_limits<int32_t>::min();

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a decimal number at the start of the text: blanks, a sign, digits with
// at most one separator ("." or ","); what follows is ignored. The double is
// the one nearest to the decimal text, whatever the locale.
bool LeseDezimal(const QString& text, double& x)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string s;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            s += '-';
        ++i;
    }
    bool ziffern = false;
    for (; i < n && IstZiffer(text[i]); ++i, ziffern = true)
        s += char(text[i].unicode());
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        s += '.';
        for (++i; i < n && IstZiffer(text[i]); ++i, ziffern = true)
            s += char(text[i].unicode());
    }
    if (!ziffern)
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed);
    return r.ec == std::errc();
}

// Reads a whole number at the start of the text (blanks, a sign, digits),
// saturated at the 32-bit range.
bool LeseGanz(const QString& text, int64_t& v)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    if (i >= n || !IstZiffer(text[i]))
        return false;
    v = 0;
    constexpr int64_t Grenze = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < n && IstZiffer(text[i]); ++i)
        v = std::min<int64_t>(v * 10 + (text[i].unicode() - '0'), Grenze);
    if (negativ)
        v = -v;
    v = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return true;
}

// Millimetres (double) to micrometres: truncated; beyond 32 bits the marker.
int32_t MmZuMikrometer(double r)
{
    const double t = std::trunc(r);
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        return Ausserhalb;
    return int32_t(t);
}

// The common conversion of a typed entry. `relativ` allows a leading sign to
// mean a change of the old value. In whole-number mode `zurueck` receives the
// result as text.
int32_t Umrechnen(int32_t alt, const QString& eingabe, int32_t einheit, bool relativ, QString* zurueck)
{
    QString text = eingabe.trimmed();
    const bool rel = relativ && !text.isEmpty() && (text[0] == u'+' || text[0] == u'-');
    if (einheit != 0) {
        double x = 0;
        if (!LeseDezimal(text, x))
            return alt;
        const double r = rel ? x * 1000.0 + double(alt) : x * 1000.0;
        return MmZuMikrometer(r);
    }
    int64_t n = 0;
    int32_t ergebnis = alt;
    if (LeseGanz(text, n)) {
        const int64_t r = rel ? int64_t(alt) + n : n;
        ergebnis = int32_t(
            std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    if (zurueck)
        *zurueck = QString::number(ergebnis);
    return ergebnis;
}

int32_t FeldUmrechnen(int32_t alt, QLineEdit* feld, int32_t einheit, bool relativ)
{
    if (!feld)
        return alt;
    QString neu;
    const int32_t r = Umrechnen(alt, feld->text(), einheit, relativ, &neu);
    if (einheit == 0)
        feld->setText(neu);
    return r;
}

}

int32_t TextToInt(int32_t alt, QLineEdit* feld, int32_t einheit)
{
    return FeldUmrechnen(alt, feld, einheit, true);
}

int32_t TextToIntAbs(int32_t alt, QLineEdit* feld, int32_t einheit)
{
    return FeldUmrechnen(alt, feld, einheit, false);
}

bool FeldTaste(QLineEdit* feld, const QString& taste, QWidget* weiter, QWidget* zurueck,
               const std::function<void()>& nachEscape)
{
    if (taste == QLatin1String("+") || taste == QLatin1String("-")) {
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown || taste == ModDiverses::KeyStrUp) {
        if (QWidget* n = taste == ModDiverses::KeyStrUp ? zurueck : weiter)
            n->setFocus();
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
        if (nachEscape)
            nachEscape();
        return true;
    }
    return false;
}

void TextToIntRel(int32_t& wert, QString& text, int32_t einheit)
{
    QString neu;
    wert = Umrechnen(wert, text, einheit, true, &neu);
    if (einheit == 0)
        text = neu;
}

int32_t StrToInt(const QString& text)
{
    double x = 0;
    if (!LeseDezimal(text, x))
        return 0;
    return MmZuMikrometer(x * 1000.0);
}

namespace {

// Whether the entry holds a number that TextToInt can take: a sign (for a
// relative entry) followed by digits, within 32 bits in whole-number mode.
bool IstZahl(const QString& eingabe, int32_t einheit)
{
    const QString text = eingabe.trimmed();
    double x = 0;
    bool zahl = LeseDezimal(text, x);
    // A whole number beyond 32 bits is refused as millimetres beyond them are
    // (the conversion would saturate it).
    if (zahl && einheit == 0 && std::abs(std::trunc(x)) > 2147483647.0)
        zahl = false;
    return zahl;
}

}

std::optional<int32_t> FeldZahl(int32_t alt, QLineEdit* feld, int32_t einheit, bool absolut)
{
    if (!feld)
        return std::nullopt;
    const bool zahl = IstZahl(feld->text(), einheit);
    const int32_t r = absolut ? TextToIntAbs(alt, feld, einheit) : TextToInt(alt, feld, einheit);
    if (!zahl || (einheit != 0 && r == Ausserhalb))
        return std::nullopt;
    return r;
}

std::optional<int32_t> TextZahl(int32_t alt, const QString& text, int32_t einheit)
{
    if (!IstZahl(text, einheit))
        return std::nullopt;
    QString t = text;
    int32_t r = alt;
    TextToIntRel(r, t, einheit);
    if (einheit != 0 && r == Ausserhalb)
        return std::nullopt;
    return r;
}

std::optional<int32_t> FeldWert(int32_t alt, QLineEdit* feld, const FeldRegel& regel)
{
    const auto z = FeldZahl(alt, feld, regel.Einheit, regel.Absolut);
    if (!z || *z < regel.UnterGrenze || *z > regel.OberGrenze)
        return std::nullopt;
    return std::clamp(*z, regel.Min, std::max(regel.Min, regel.Max));
}

FeldRegel BereichRegel(const ModBereich::Bereich& b, int32_t einheit)
{
    FeldRegel r;
    r.Einheit = einheit;
    r.Min = b.Min;
    r.Max = b.Max;
    return r;
}

void FeldZeigen(QLineEdit* feld, int32_t wert, const FeldRegel& regel)
{
    if (!feld)
        return;
    if (regel.Format)
        feld->setText(regel.Format(wert));
    else
        feld->setText(regel.Einheit == 0 ? QString::number(wert) : Fmt2Genau(wert));
}

bool FeldUebernehmen(QLineEdit* feld, int32_t& wert, const FeldRegel& regel)
{
    const auto neu = FeldWert(wert, feld, regel);
    const bool geaendert = neu && *neu != wert;
    if (neu)
        wert = *neu;
    FeldZeigen(feld, wert, regel);
    return geaendert;
}

bool CompareString(const QString& a, const QString& b)
{
    return a == b;
}

QString Einzeilig(QString text)
{
    text.replace(QChar(10), QChar(32));
    text.replace(QChar(13), QChar(32));
    return text;
}

namespace {

// Accepts every text and gives it back one-line: the field applies a
// validator's change to what it holds, whatever the edit was.
class EinzeiligPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        if (text.contains(QChar(10)) || text.contains(QChar(13)))
            text = Einzeilig(std::move(text));
        return Acceptable;
    }
};

}

void EinzeiligMachen(QLineEdit* feld)
{
    feld->setValidator(new EinzeiligPruefer(feld));
}

QString Umlaute(const QString& text)
{
    return text;
}

QByteArray Umlaute2(const QString& text)
{
    static constexpr char16_t Buchstaben[] = {u'ä', u'Ä', u'ö', u'Ö', u'ü', u'Ü'};
    QList<qsizetype> stellen;
    for (char16_t b : Buchstaben) {
        const qsizetype i = text.indexOf(QChar(b));
        if (i >= 0)
            stellen.append(i);
    }
    QByteArray r;
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!stellen.contains(i))
            continue;
        r += text.mid(von, i - von).toUtf8();
        r += char(text[i].unicode());
        von = i + 1;
    }
    r += text.mid(von).toUtf8();
    return r;
}

// ---------------------------------------------------------------- error list

void FehlerAdd(const QString& code, const QString& detail, const QString& text)
{
    const qsizetype n = Fehler.size();
    if (n <= 10) {
        Fehler.append(code + u',' + detail + u'\t' + text);
    } else if (n == 11) {
        Fehler.append(u",\t"_s);
        Fehler.append(u",\t"_s + Sprache(u"Sehr viele dieser Fehler !"_s, u"Very many of these errors !"_s));
    }
}

QStringList FehlerUndHinweise()
{
    if (Hinweise.isEmpty())
        return Fehler;
    // An empty entry parts the notes from findings above them.
    QStringList alle = Fehler;
    if (!alle.isEmpty())
        alle.append(u",\t"_s);
    alle += Hinweise;
    return alle;
}

}

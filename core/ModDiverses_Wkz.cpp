// The three files of a machine (machine file, tool table, tool corrections)
// and the stroke-font files.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

namespace ModDiverses {

namespace {

const QString Strich = QStringLiteral("---");
const QString EndKey = QStringLiteral("END----");

QString DateiName(const char* stamm, int32_t n)
{
    return AppDatPath + QString::fromLatin1(stamm) + QString::number(int64_t(n) + 1) + QStringLiteral(".dat");
}

// Writes a file whose flag the caller has just cleared; a failed write puts
// the flag back and tells the user, so the change is not lost.
void Schreiben(const Dictionary& d, const QString& pfad, GeaendertFlag& flag)
{
    if (Dict_Speichern(d, pfad))
        return;
    flag.Wiederherstellen();
    DateiFehlerMelden(ModEingabe::Sprache(QStringLiteral("Datei konnte nicht gespeichert werden:"),
                                          QStringLiteral("File could not be saved:"))
                      + KeyStrCR + pfad);
}

bool MaschDa()
{
    return bool(MaschModell.Nr);
}

bool WkzDa()
{
    return MaschDa() && bool(WkzModell.LastWkz);
}

}

QString MaschDateiName(int32_t n) { return DateiName("Maschine_", n); }
QString WkzDateiName(int32_t n) { return DateiName("Werkzeug_", n); }
QString WkzKorDateiName(int32_t n) { return DateiName("Wkz_Kor_", n); }

int32_t LastWkz()
{
    return WkzModell.LastWkz ? WkzModell.LastWkz() : -1;
}

// ---- tool table ----

void WkzSpeichern(bool force)
{
    if (!force && !WkzGeandert)
        return;
    if (!WkzDa())
        return;
    WkzGeandert = false;
    FileWkz.clear();
    FileWkz.set(QStringLiteral("Kavel_WKZ"), Strich);
    const int32_t last = LastWkz();
    for (int32_t i = 1; i <= last; ++i)
        if (WkzModell.DictErstellen)
            WkzModell.DictErstellen(i, FileWkz);
    FileWkz.set(EndKey, Strich);
    Schreiben(FileWkz, WkzDateiName(MaschModell.Nr()), WkzGeandert);
}

void WkzLaden()
{
    if (!WkzDa())
        return;
    const QString pfad = WkzDateiName(MaschModell.Nr());
    const enDateiStatus st = DictDateiLaden(FileWkz, pfad, QStringLiteral("WKZ"));
    if (st != enDateiStatus::Geladen)
        FileWkz.clear();
    const int32_t last = LastWkz();
    for (int32_t i = 1; i <= last; ++i)
        if (WkzModell.DictAuslesen)
            WkzModell.DictAuslesen(i, FileWkz);
    if (WkzModell.Wkz0Aktuell)
        WkzModell.Wkz0Aktuell();
    if (st == enDateiStatus::Geladen)
        return;
    if (st == enDateiStatus::Fremd)
        DateiBeiseitelegen(pfad);
    WkzSpeichern(true);
}

// ---- machine ----

void MaschSpeichern(bool force)
{
    if (!force && !MaschGeandert)
        return;
    if (!MaschDa())
        return;
    MaschGeandert = false;
    FileMas.clear();
    FileMas.set(QStringLiteral("Kavel_Maschine"), Strich);
    if (MaschModell.DictErstellen)
        MaschModell.DictErstellen();
    FileMas.set(EndKey, Strich);
    Schreiben(FileMas, MaschDateiName(MaschModell.Nr()), MaschGeandert);
}

void MaschLaden(int32_t n)
{
    if (MaschModell.Neu)
        MaschModell.Neu(n);
    ModContCls::Cfg.LMN = n;
    if (!MaschDa())
        return;
    const QString pfad = MaschDateiName(n);
    const enDateiStatus st = DictDateiLaden(FileMas, pfad, QStringLiteral("Maschine"));
    if (st != enDateiStatus::Geladen)
        FileMas.clear();
    if (MaschModell.DictAuslesen)
        MaschModell.DictAuslesen();
    if (Anzeige.MaschWahlIndex)
        Anzeige.MaschWahlIndex(n);
    if (st == enDateiStatus::Geladen) {
        if (Anzeige.MagazinInitListe)
            Anzeige.MagazinInitListe();
        if (Anzeige.WkzWechslerAnzeigen)
            Anzeige.WkzWechslerAnzeigen();
        return;
    }
    if (st == enDateiStatus::Fremd)
        DateiBeiseitelegen(pfad);
    MaschSpeichern(true);
}

// ---- tool corrections ----

void WkzKorDictErstellen(Dictionary& d, const std::vector<int32_t>& kor)
{
    const int32_t last = int32_t(kor.size()) - 1;
    d.clear();
    d.set(QStringLiteral("Kavel_WKZKOR"), Strich);
    d.set(QStringLiteral("Anz"), last);
    for (int32_t i = 1; i <= last; ++i)
        d.set(QStringLiteral("W") + QString::number(i) + QStringLiteral("_Kor"), kor[size_t(i)]);
    d.set(EndKey, Strich);
}

int32_t WkzKorAusDict(const Dictionary& d, int32_t i)
{
    return d.intValue(QStringLiteral("W") + QString::number(i) + QStringLiteral("_Kor"), 0);
}

void WkzKorSpeichern()
{
    if (!WkzKorGeandert)
        return;
    if (!WkzDa() || !WkzModell.Korrektur)
        return;
    WkzKorGeandert = false;
    const int32_t last = LastWkz();
    std::vector<int32_t> kor(size_t(std::max(last + 1, 1)), 0);
    for (int32_t i = 1; i <= last; ++i)
        kor[size_t(i)] = WkzModell.Korrektur(i);
    WkzKorDictErstellen(FileWkzKor, kor);
    Schreiben(FileWkzKor, WkzKorDateiName(MaschModell.Nr()), WkzKorGeandert);
}

void WkzKorLaden()
{
    if (!WkzDa())
        return;
    const QString pfad = WkzKorDateiName(MaschModell.Nr());
    const int32_t last = LastWkz();
    const enDateiStatus st = DictDateiLaden(FileWkzKor, pfad, QStringLiteral("WKZKOR"));
    if (st == enDateiStatus::Geladen) {
        // Only drives that keep their corrections take the stored values.
        for (int32_t i = 1; i <= last; ++i) {
            const bool behalten = WkzModell.KorTyp && WkzModell.KorTyp(i) != 0;
            if (WkzModell.mKorrekturSetzen)
                WkzModell.mKorrekturSetzen(i, behalten ? WkzKorAusDict(FileWkzKor, i) : 0);
        }
        return;
    }
    if (st == enDateiStatus::Fremd)
        DateiBeiseitelegen(pfad);
    for (int32_t i = 1; i <= last; ++i)
        if (WkzModell.KorrekturSetzen)
            WkzModell.KorrekturSetzen(i, 0);
    WkzKorGeandert = true;
    WkzKorSpeichern();
}

// ---- stroke fonts ----

void FontLaden(const QString& name)
{
    Dictionary d;
    if (DictDateiLaden(d, AppFontPath + name + QStringLiteral(".kvf"), QStringLiteral("Font"))
        != enDateiStatus::Geladen)
        return;
    if (FontAnhaengen)
        FontAnhaengen(name, d);
}

}

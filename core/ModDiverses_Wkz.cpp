// The three files of a machine (machine file, tool table, tool corrections)
// and the stroke-font files.
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace ModDiverses {

namespace {

const QString Strich = QStringLiteral("---");
const QString EndKey = QStringLiteral("END----");

QString DateiName(const char* stamm, int32_t n)
{
    return AppDatPath + QString::fromLatin1(stamm) + QString::number(int64_t(n) + 1) + QStringLiteral(".dat");
}


// What the tool table's and the corrections' files hold.
DateiStand WkzDatei;
DateiStand WkzKorDatei;

// The tool-table file's dictionary of tools 1 to LastWkz.
void WkzDictErstellen(Dictionary& d)
{
    d.clear();
    d.set(QStringLiteral("Kavel_WKZ"), Strich);
    for (int32_t i = 1; i <= LastWkz(); ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)])
            w->DictErstellen(d);
    d.set(EndKey, Strich);
}

}

bool Schreiben(const Dictionary& d, const QString& pfad, GeaendertFlag& flag, const QString& text)
{
    if (Dict_Speichern(d, pfad))
        return true;
    flag.Wiederherstellen();
    DateiFehlerMelden((text.isEmpty() ? ModEingabe::Sprache(QStringLiteral("Datei konnte nicht gespeichert werden:"),
                                                            QStringLiteral("File could not be saved:"))
                                      : text)
                      + KeyStrCR + pfad);
    // An end that may not wait keeps the change where it can: it is in a
    // file, though not in its own.
    if (EndeErzwungen && !AmEndeAblegen(d, pfad, QStringLiteral("Datei")).isEmpty())
        flag = false;
    return false;
}

QString MaschDateiName(int32_t n) { return DateiName("Maschine_", n); }

QString DateiDerAenderung(const GeaendertFlag& aenderung)
{
    if (&aenderung == &CfgGeandert)
        return CfgDateiName();
    const auto mas = ModContCls::CMas;
    if (!mas)
        return QString();
    if (&aenderung == &MaschGeandert)
        return MaschDateiName(mas->Nr);
    if (&aenderung == &WkzGeandert)
        return WkzDateiName(mas->Nr);
    if (&aenderung == &WkzKorGeandert)
        return WkzKorDateiName(mas->Nr);
    return QString();
}
QString WkzDateiName(int32_t n) { return DateiName("Werkzeug_", n); }
QString WkzKorDateiName(int32_t n) { return DateiName("Wkz_Kor_", n); }

int32_t LastWkz()
{
    return int32_t(ModContCls::ClsWkz.size()) - 1;
}

// ---- tool table ----

void WkzSpeichern(bool force)
{
    if (!force && !WkzGeandert)
        return;
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    WkzGeandert = false;
    WkzDictErstellen(FileWkz);
    const QString pfad = WkzDateiName(mas->Nr);
    if (WkzDatei.Haelt(pfad, FileWkz))
        return;
    // A kept file holds nothing of this table: it is not what was written.
    if (Schreiben(FileWkz, pfad, WkzGeandert) && !DateiGehalten(pfad))
        WkzDatei.Merken(pfad, FileWkz);
}

namespace {

// The tool table from FileWkz (its defaults when it is empty); tool 0 becomes
// the current tool. A tool the table does not name takes its defaults, as
// from an empty table, without a look-up of each of its fields.
void WkzAusDict()
{
    // A tool's fields are "W<n>_...": the records with a key of that kind.
    static const Dictionary leer;
    const std::vector<bool> genannt = FileWkz.SaetzeMitSchluessel("W", LastWkz());
    for (int32_t i = 1; i <= LastWkz(); ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)])
            w->DictAuslesen(genannt[size_t(i)] ? FileWkz : leer, -1, true);
    if (const auto& w0 = ModContCls::ClsWkz[0]) {
        w0->SetWkzTyp(0);
        ModContCls::CWkz = w0;
    }
}

}

enDateiStatus WkzLesen(QIODevice& stream)
{
    ModBereich::Ersetzt.clear();
    const enDateiStatus st = DatenDictLesen(FileWkz, stream, QStringLiteral("WKZ"));
    if (st != enDateiStatus::Geladen)
        FileWkz.clear();
    WkzAusDict();
    return st;
}

void WkzLaden()
{
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    const QString pfad = WkzDateiName(mas->Nr);
    bool gelesen = false;
    const enDateiStatus st = DateiLesen(pfad, [&](QIODevice& f) {
        gelesen = true;
        return WkzLesen(f);
    });
    // Values outside their fields' ranges were replaced as the file was
    // read: the user hears of them once, and the next save writes the table
    // with them. A table read as it stands is not written again unless it
    // changes.
    WkzDatei = {};
    if (st == enDateiStatus::Geladen) {
        if (ModBereich::Ersetzt.isEmpty()) {
            Dictionary gelesen;
            WkzDictErstellen(gelesen);
            WkzDatei.Merken(pfad, gelesen);
        } else {
            WkzGeandert = true;
        }
        ModBereich::ErsetztMelden(pfad);
        return;
    }
    ModBereich::Ersetzt.clear();
    // No file, or none that could be opened: the defaults.
    if (!gelesen) {
        FileWkz.clear();
        WkzAusDict();
    }
    if (st != enDateiStatus::Fehlt)
        DateiBeiseitelegen(pfad, st);
    WkzSpeichern(true);
}

// ---- machine ----

void MaschSpeichern(bool force)
{
    if (!force && !MaschGeandert)
        return;
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    MaschGeandert = false;
    FileMas.clear();
    FileMas.set(QStringLiteral("Kavel_Maschine"), Strich);
    mas->DictErstellen(FileMas);
    FileMas.set(EndKey, Strich);
    Schreiben(FileMas, MaschDateiName(mas->Nr), MaschGeandert);
}

enDateiStatus MaschLesen(QIODevice& stream)
{
    ModBereich::Ersetzt.clear();
    const enDateiStatus st = DatenDictLesen(FileMas, stream, QStringLiteral("Maschine"));
    if (st != enDateiStatus::Geladen)
        FileMas.clear();
    if (const auto mas = ModContCls::CMas)
        mas->DictAuslesen(FileMas);
    return st;
}

void MaschLaden(int32_t n)
{
    const auto mas = std::make_shared<ModClass::ClassMaschine>(n);
    ModContCls::CMas = mas;
    ModContCls::Cfg.LMN = n;
    const QString pfad = MaschDateiName(n);
    bool gelesen = false;
    const enDateiStatus st = DateiLesen(pfad, [&](QIODevice& f) {
        gelesen = true;
        return MaschLesen(f);
    });
    if (st == enDateiStatus::Geladen)
        ModBereich::ErsetztMelden(pfad);
    ModBereich::Ersetzt.clear();
    // No file, or none that could be opened: the defaults.
    if (!gelesen) {
        FileMas.clear();
        mas->DictAuslesen(FileMas);
    }
    if (Anzeige.MaschWahlIndex)
        Anzeige.MaschWahlIndex(n);
    if (st == enDateiStatus::Geladen) {
        if (Anzeige.MagazinInitListe)
            Anzeige.MagazinInitListe();
        if (const auto ww = ModContCls::CWW)
            ww->DatenAnzeigen();
        return;
    }
    if (st != enDateiStatus::Fehlt)
        DateiBeiseitelegen(pfad, st);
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
    return ModBereich::Lesen(d, QStringLiteral("W") + QString::number(i) + QStringLiteral("_Kor"),
                             ModBereich::WkzKorrektur);
}

void WkzKorSpeichern()
{
    if (!WkzKorGeandert)
        return;
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    WkzKorGeandert = false;
    const int32_t last = LastWkz();
    std::vector<int32_t> kor(size_t(last + 1), 0);
    for (int32_t i = 1; i <= last; ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)])
            kor[size_t(i)] = w->Korrektur();
    WkzKorDictErstellen(FileWkzKor, kor);
    const QString pfad = WkzKorDateiName(mas->Nr);
    if (WkzKorDatei.Haelt(pfad, FileWkzKor))
        return;
    if (Schreiben(FileWkzKor, pfad, WkzKorGeandert) && !DateiGehalten(pfad))
        WkzKorDatei.Merken(pfad, FileWkzKor);
}

enDateiStatus WkzKorLesen(QIODevice& stream)
{
    ModBereich::Ersetzt.clear();
    const enDateiStatus st = DatenDictLesen(FileWkzKor, stream, QStringLiteral("WKZKOR"));
    if (st != enDateiStatus::Geladen)
        return st;
    // Only drives that keep their corrections take the stored values; the
    // plain field is set, so nothing counts as changed.
    for (int32_t i = 1; i <= LastWkz(); ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)]) {
            const bool behalten = w->CMot && w->CMot->KorTyp != 0;
            w->mKorrektur = behalten ? WkzKorAusDict(FileWkzKor, i) : 0;
        }
    return st;
}

void WkzKorLaden()
{
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    const QString pfad = WkzKorDateiName(mas->Nr);
    const enDateiStatus st = DateiLesen(pfad, WkzKorLesen);
    WkzKorDatei = {};
    if (st == enDateiStatus::Geladen) {
        // Values replaced as the file was read, or a tool whose drive keeps
        // no correction while the file holds one, give other data: those
        // are written at the next save of a change.
        if (ModBereich::Ersetzt.isEmpty())
            WkzKorDatei.Gelesen(pfad, QStringLiteral("Kavel_WKZKOR"), FileWkzKor);
        ModBereich::ErsetztMelden(pfad);
        return;
    }
    ModBereich::Ersetzt.clear();
    if (st != enDateiStatus::Fehlt)
        DateiBeiseitelegen(pfad, st);
    for (int32_t i = 1; i <= LastWkz(); ++i)
        if (const auto& w = ModContCls::ClsWkz[size_t(i)])
            w->SetKorrektur(0);
    WkzKorGeandert = true;
    WkzKorSpeichern();
}

// ---- stroke fonts ----

enDateiStatus FontLesen(const QString& name, QIODevice& stream)
{
    Dictionary d;
    const enDateiStatus st = DictLesen(d, stream, QStringLiteral("Font"));
    if (st == enDateiStatus::Geladen && FontAnhaengen)
        FontAnhaengen(name, d);
    return st;
}

void FontLaden(const QString& name)
{
    const QString pfad = AppFontPath + name + QStringLiteral(".kvf");
    // A font that is not there or no font file is left out quietly; one too
    // large to be read is a damaged file the user should hear of.
    if (DateiLesen(pfad, [&](QIODevice& f) { return FontLesen(name, f); }) == enDateiStatus::ZuGross)
        DateiFehlerMelden(TxtDateiZuGross(pfad));
}

}

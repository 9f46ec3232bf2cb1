// The settings file "Einstellungen.dat": the settings record, the machine
// names, the backup folder and the four page sections.
#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/CfgSeiten.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Ende.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"

#include <QFileInfo>
#include <algorithm>

namespace ModDiverses {

namespace {

const QString Strich = QStringLiteral("---");

// What the settings file holds: the start marks the settings as changed on
// its way (the window placed, the recent list shown) with what they hold.
DateiStand CfgDatei;

}

QString CfgDateiName()
{
    return AppDatPath + QStringLiteral("Einstellungen.dat");
}

namespace {

int32_t Begrenzt(int32_t v, int32_t lo, int32_t hi)
{
    return std::clamp(v, lo, hi);
}

QString ErsteKv5Ersetzen(QString s)
{
    const qsizetype i = s.indexOf(QStringLiteral("/KV5/"));
    if (i >= 0)
        s.replace(i, 5, QStringLiteral("/Kavel/"));
    return s;
}

}

int32_t AnzBegrenzt(const Dictionary& d, const QString& key, int32_t def)
{
    const int32_t v = d.intValue(key, def);
    const int64_t hoechstens = int64_t(d.size()) - 1;
    return int32_t(std::min<int64_t>(v, hoechstens));
}

// ---- copy page ----

void KopieDictErstellen(Dictionary& d)
{
    auto& cfg = ModContCls::Cfg;
    QStringList teile;
    for (int32_t v : SekKopie.KopChk)
        teile << QString::number(v);
    d.set(QStringLiteral("Kopie_Anf"), Strich);
    d.set(QStringLiteral("Kop"), teile.join(u','));
    d.set(QStringLiteral("KpT"), cfg.KpT);
    d.set(QStringLiteral("KpG"), cfg.KpG);
    d.set(QStringLiteral("Kopie_End"), Strich);
}

void KopieDictAuslesen(const Dictionary& d)
{
    auto& cfg = ModContCls::Cfg;
    // The copy type picks one of two captions.
    cfg.KpT = Begrenzt(d.intValue(QStringLiteral("KpT"), 0), 0, 1);
    cfg.KpG = d.intValue(QStringLiteral("KpG"), 0) != 0;
    const QString kop = d.value(QStringLiteral("Kop"));
    if (kop.isEmpty())
        return;
    const QStringList teile = kop.split(u',');
    for (qsizetype i = 0; i < teile.size() && i < qsizetype(SekKopie.KopChk.size()); ++i)
        SekKopie.KopChk[size_t(i)] = LeseInt(teile[i], 0) != 0 ? 1 : 0; // a flag
}

// ---- import page ----

void ImportDictErstellen(Dictionary& d)
{
    const auto& tab = SekImport.Tabelle;
    d.set(QStringLiteral("Imp_Anf"), Strich);
    d.set(QStringLiteral("CI_Anz"), int32_t(tab.size()) - 1);
    for (size_t i = 0; i < tab.size(); ++i) {
        const QString c = QStringLiteral("C") + QString::number(i) + QStringLiteral("_");
        d.set(c + QStringLiteral("ITy"), tab[i].ITy);
        d.set(c + QStringLiteral("FNr"), tab[i].FNr);
        d.set(c + QStringLiteral("WNr"), tab[i].WNr);
    }
    d.set(QStringLiteral("Imp_End"), Strich);
}

void ImportDictAuslesen(const Dictionary& d)
{
    const int32_t last = AnzBegrenzt(d, QStringLiteral("CI_Anz"), -1);
    auto& tab = SekImport.Tabelle;
    tab.assign(size_t(std::max(last + 1, 0)), ImpFarbEintrag{});
    for (int32_t i = 0; i <= last; ++i) {
        const QString c = QStringLiteral("C") + QString::number(i) + QStringLiteral("_");
        tab[size_t(i)].ITy = d.intValue(c + QStringLiteral("ITy"), 0);
        tab[size_t(i)].FNr = d.intValue(c + QStringLiteral("FNr"), 0);
        tab[size_t(i)].WNr = d.intValue(c + QStringLiteral("WNr"), 0);
    }
}

// ---- milling page ----

void FraesenDictErstellen(Dictionary& d)
{
    d.set(QStringLiteral("Frs_Anf"), Strich);
    d.set(QStringLiteral("F_DME"), DrehzAnzPrzUpm);
    d.set(QStringLiteral("F_PMN"), SekFraesen.PosMaschNutz);
    d.set(QStringLiteral("F_Ans"), SekFraesen.FrsAnsicht);
    d.set(QStringLiteral("F_AAt"), SekFraesen.FrsAnsAuft);
    d.set(QStringLiteral("Frs_End"), Strich);
}

void FraesenDictAuslesen(const Dictionary& d)
{
    DrehzAnzPrzUpm = d.intValue(QStringLiteral("F_DME"), 0);
    SekFraesen.PosMaschNutz = d.intValue(QStringLiteral("F_PMN"), 0);
    SekFraesen.FrsAnsicht = d.intValue(QStringLiteral("F_Ans"), 0);
    SekFraesen.FrsAnsAuft = d.intValue(QStringLiteral("F_AAt"), 0);
}

// ---- file page ----

void DateiDictErstellen(Dictionary& d)
{
    auto& cfg = ModContCls::Cfg;
    SekDatei.Col1Width = Begrenzt(SekDatei.Col1Width, 25, 75);
    d.set(QStringLiteral("Dat_Anf"), Strich);
    d.set(QStringLiteral("D_CWi"), SekDatei.Col1Width);
    d.set(QStringLiteral("D_IPf"), OrdnerFuerEinstellungen(ImportPfad));
    d.set(QStringLiteral("D_PPf"), OrdnerFuerEinstellungen(ImpPrjPfad));
    d.set(QStringLiteral("D_MRa"), cfg.MRa);
    d.set(QStringLiteral("D_FRa"), cfg.FRa);
    d.set(QStringLiteral("D_SPo"), cfg.SPo);
    d.set(QStringLiteral("D_IAl"), cfg.IAl);
    d.set(QStringLiteral("D_ImS"), SekDatei.ImportSicherung);
    d.set(QStringLiteral("DL_Anz"), int32_t(LtzDatei.size()) - 1);
    for (size_t i = 0; i < LtzDatei.size(); ++i) {
        const QString z = QStringLiteral("D") + QString::number(i) + QStringLiteral("_");
        d.set(z + QStringLiteral("LPf"), LtzDatei[i].Pfad);
        d.set(z + QStringLiteral("LPj"), LtzDatei[i].Name);
    }
    if (AmEndeGemeldetBis > 0)
        d.set(QStringLiteral("D_BeZ"), QString::number(AmEndeGemeldetBis));
    d.set(QStringLiteral("Dat_End"), Strich);
}

void DateiDictAuslesen(const Dictionary& d)
{
    auto& cfg = ModContCls::Cfg;
    SekDatei.Col1Width = d.intValue(QStringLiteral("D_CWi"), 0);
    // A margin stored before its field had a range is held to it, or the
    // next import would make a project its file cannot hold.
    cfg.MRa = ModBereich::ImportRand.Begrenzt(d.intValue(QStringLiteral("D_MRa"), ModBereich::ImportRand.Def));
    cfg.FRa = d.intValue(QStringLiteral("D_FRa"), 100);
    cfg.SPo = d.intValue(QStringLiteral("D_SPo"), 0);
    cfg.IAl = d.intValue(QStringLiteral("D_IAl"), 50);
    SekDatei.ImportSicherung = d.intValue(QStringLiteral("D_ImS"), 0);
    AmEndeGemeldetBis = d.value(QStringLiteral("D_BeZ")).toLongLong();
    LtzDatei.clear();
    LtzDateiIdx = -1;
    if (OS_Wechsel)
        return;

    ImportPfad = OrdnerAusEinstellungen(ErsteKv5Ersetzen(d.value(QStringLiteral("D_IPf"), QString())));
    ImpPrjPfad = NameMitDrive(
        OrdnerAusEinstellungen(ErsteKv5Ersetzen(d.value(QStringLiteral("D_PPf"), AppPrjPath))));
    if (!QFileInfo(ImpPrjPfad).isDir()) {
        ImpPrjPfad = AppPrjPath;
        CfgGeandert = true;
    }

    const int32_t last = AnzBegrenzt(d, QStringLiteral("DL_Anz"), -1);
    for (int32_t i = 0; i <= last; ++i) {
        const QString z = QStringLiteral("D") + QString::number(i) + QStringLiteral("_");
        QString pfad = d.value(z + QStringLiteral("LPf"));
        const QString name = d.value(z + QStringLiteral("LPj"));
        pfad.replace(u'\\', u'/');
        pfad = ErsteKv5Ersetzen(pfad);
        if (pfad.isEmpty() || name.isEmpty())
            continue;
        // The row's file, as every reader of the list forms it: a dot in the
        // name is part of it ("Lampe.alt" is "Lampe.alt.Kavel").
        const QString datei = NameMitDrive(pfad) + name + QStringLiteral(".Kavel");
        if (QFileInfo::exists(datei)) {
            if (SekDatei.ImportSicherung != 0) {
                SekDatei.ImportSicherung = 0;
                CfgGeandert = true;
            } else {
                LtzDatei.push_back({pfad, name});
            }
        } else {
            CfgGeandert = true;
        }
    }
}

// ---- the settings file ----

void CfgDictLaden()
{
    const Dictionary& d = FileCfg;
    auto& cfg = ModContCls::Cfg;

    OS_Wechsel = d.value(QStringLiteral("OS_"), QStringLiteral("W")) == QStringLiteral("W");
    for (int32_t i = 0; i < 5; ++i)
        MaschName[size_t(i)] = d.value(QStringLiteral("Mas_") + QString::number(i + 1));

    auto zahl = [&](const char* key, int32_t def) { return d.intValue(QString::fromLatin1(key), def); };
    auto jaNein = [&](const char* key, bool def) { return zahl(key, def ? 1 : 0) != 0; };

    // Values that index tables or pick a machine are kept within their range.
    cfg.LMN = Begrenzt(zahl("LMN", 0), 0, 4);
    cfg.Win = zahl("Win", 0);
    cfg.WiL = zahl("WiL", 60);
    cfg.WiT = zahl("WiT", 60);
    cfg.WiW = zahl("WiW", HauptMinBreite);
    cfg.WiH = zahl("WiH", HauptMinHoehe);
    cfg.ZSN = zahl("ZSN", 0);
    cfg.FbA = zahl("FbA", 0);
    cfg.FPA = Begrenzt(zahl("FPA", 0), 0, 2);
    cfg.TaA = Begrenzt(zahl("TaA", 1), 0, 2);
    cfg.HoA = jaNein("HoA", true);
    cfg.EiA = jaNein("EiA", false);
    cfg.GSp = jaNein("GSp", true);
    cfg.PBr = zahl("PBr", 2);
    cfg.NFB = Begrenzt(zahl("NFB", 0), 0, 2);
    cfg.Spr = Begrenzt(zahl("Spr", 0), 0, 1);
    cfg.Key = Begrenzt(zahl("Key", 0), 0, 1);
    cfg.MRa = zahl("MRa", 0);
    cfg.ASv = zahl("ASv", 2);
    cfg.VRi = zahl("VRi", 0);
    cfg.MxL = Begrenzt(zahl("MxL", 10), 1, 1000);
    cfg.DrE = jaNein("DrE", true);
    cfg.NuA = true;
    // Files of older editions carry this value under "PeF".
    if (d.contains(QStringLiteral("PeF")))
        cfg.PeA = jaNein("PeF", true);
    else
        cfg.PeA = jaNein("PeA", true);
    BackupPath = d.value(QStringLiteral("BkP"), QStringLiteral("/media/cnc"));

    KopieDictAuslesen(d);
    ImportDictAuslesen(d);
    FraesenDictAuslesen(d);
    DateiDictAuslesen(d);
}

enDateiStatus CfgLesen(QIODevice& stream)
{
    const enDateiStatus st = DatenDictLesen(FileCfg, stream, QStringLiteral("Einstellungen"));
    if (st == enDateiStatus::Geladen)
        CfgDictLaden();
    return st;
}

void CfgLaden()
{
    const QString pfad = CfgDateiName();
    const enDateiStatus st = DateiLesen(pfad, CfgLesen);
    CfgDatei = {};
    if (st == enDateiStatus::Geladen) {
        CfgDatei.Gelesen(pfad, QStringLiteral("Kavel_Einstellungen"), FileCfg);
        return;
    }
    if (st != enDateiStatus::Fehlt)
        DateiBeiseitelegen(pfad, st);
    FileCfg.clear();
    CfgDictLaden();
    CfgSpeichern(true);
}

void CfgSpeichern(bool force)
{
    if (!force && !CfgGeandert)
        return;
    CfgGeandert = false;

    const auto& cfg = ModContCls::Cfg;
    Dictionary& d = FileCfg;
    d.clear();
    d.set(QStringLiteral("Kavel_Einstellungen"), Strich);
    d.set(QStringLiteral("OS_"), QStringLiteral("L"));
    d.set(QStringLiteral("Mas_Anf"), Strich);
    for (int32_t i = 0; i < 5; ++i)
        d.set(QStringLiteral("Mas_") + QString::number(i + 1), MaschName[size_t(i)]);
    d.set(QStringLiteral("LMN"), cfg.LMN);
    d.set(QStringLiteral("Mas_End"), Strich);
    d.set(QStringLiteral("Cfg_Anf"), Strich);
    d.set(QStringLiteral("Win"), cfg.Win);
    d.set(QStringLiteral("WiL"), cfg.WiL);
    d.set(QStringLiteral("WiT"), cfg.WiT);
    d.set(QStringLiteral("WiW"), std::max(cfg.WiW, HauptMinBreite));
    d.set(QStringLiteral("WiH"), std::max(cfg.WiH, HauptMinHoehe));
    d.set(QStringLiteral("ZSN"), cfg.ZSN);
    d.set(QStringLiteral("FbA"), cfg.FbA);
    d.set(QStringLiteral("FPA"), cfg.FPA);
    d.set(QStringLiteral("TaA"), cfg.TaA);
    d.set(QStringLiteral("HoA"), cfg.HoA);
    d.set(QStringLiteral("PeA"), cfg.PeA);
    d.set(QStringLiteral("EiA"), cfg.EiA);
    d.set(QStringLiteral("GSp"), cfg.GSp);
    d.set(QStringLiteral("PBr"), cfg.PBr);
    d.set(QStringLiteral("NuA"), cfg.NuA);
    d.set(QStringLiteral("NFB"), cfg.NFB);
    d.set(QStringLiteral("Spr"), cfg.Spr);
    d.set(QStringLiteral("Key"), cfg.Key);
    d.set(QStringLiteral("MRa"), cfg.MRa);
    d.set(QStringLiteral("ASv"), cfg.ASv);
    d.set(QStringLiteral("MxL"), cfg.MxL);
    d.set(QStringLiteral("VRi"), cfg.VRi);
    d.set(QStringLiteral("DrE"), cfg.DrE);
    d.set(QStringLiteral("BkP"), BackupPath);
    d.set(QStringLiteral("Cfg_End"), Strich);

    KopieDictErstellen(d);
    ImportDictErstellen(d);
    FraesenDictErstellen(d);
    DateiDictErstellen(d);
    d.set(QStringLiteral("END----"), Strich);

    const QString pfad = CfgDateiName();
    if (CfgDatei.Haelt(pfad, d))
        return;
    if (Schreiben(d, pfad, CfgGeandert,
                  ModEingabe::Sprache(QStringLiteral("Einstellungen konnten nicht gespeichert werden:"),
                                      QStringLiteral("Settings could not be saved:")))
        && !DateiGehalten(pfad))
        CfgDatei.Merken(pfad, d);
}


}

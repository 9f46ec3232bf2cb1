#pragma once
// The four page sections of the settings file (copy, import, milling and file
// page). Their values live here, outside the pages, so the settings file can be
// written and read before and without the pages; the pages keep their values
// in these records and call these routines from their DictErstellen and
// DictAuslesen.
#include "core/Dictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ModDiverses {

// ---- copy page: "Kopie_Anf" ... "Kopie_End" ----
struct SektionKopie {
    std::array<int32_t, 14> KopChk{}; // row copy flags
};
inline SektionKopie SekKopie;
void KopieDictErstellen(Dictionary& d);
void KopieDictAuslesen(const Dictionary& d);

// ---- import page: the colour-to-tool table, "Imp_Anf" ... "Imp_End" ----
struct ImpFarbEintrag {
    int32_t ITy = 0; // import format
    int32_t FNr = 0; // colour number
    int32_t WNr = 0; // tool number
};
struct SektionImport {
    std::vector<ImpFarbEintrag> Tabelle;
};
inline SektionImport SekImport;
void ImportDictErstellen(Dictionary& d);
void ImportDictAuslesen(const Dictionary& d);

// ---- milling page: "Frs_Anf" ... "Frs_End" ----
inline int32_t DrehzAnzPrzUpm = 0;
struct SektionFraesen {
    int32_t PosMaschNutz = 0;
    int32_t FrsAnsicht = 0; // 2 side by side, 3 one above the other
    int32_t FrsAnsAuft = 0; // split 1..3 quarters
};
inline SektionFraesen SekFraesen;
void FraesenDictErstellen(Dictionary& d);
void FraesenDictAuslesen(const Dictionary& d);

// ---- file page: "Dat_Anf" ... "Dat_End" ----
struct SektionDatei {
    int32_t Col1Width = 0;       // width of the list's first column, percent
    int32_t ImportSicherung = 0; // 1 while an import batch runs
};
inline SektionDatei SekDatei;
// Writes the section; the column width is first brought into 25..75.
void DateiDictErstellen(Dictionary& d);
// Reads the section; with OS_Wechsel set it stops after emptying the
// recent-projects list. Rows whose project file is gone are dropped.
void DateiDictAuslesen(const Dictionary& d);

// The highest count a "last index" key can honestly give: an index beyond the
// number of keys in the dictionary cannot have keys of its own.
int32_t AnzBegrenzt(const Dictionary& d, const QString& key, int32_t def);

}

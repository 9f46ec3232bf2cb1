#pragma once
// The tool magazine and automatic tool changer of the current machine: layout,
// taught positions, station entries and the spindle's tool.
#include "core/Dictionary.h"
#include "core/EmpfaengerListe.h"
#include "core/ModDiverses.h"
#include "machine/ModMaschine.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

// One station entry: a snapshot of the tool put into the station.
class ClassWwWkz {
public:
    explicit ClassWwWkz(int32_t wkzNr = 0) : WkzNr(wkzNr) {}

    int32_t WkzNr = 0;        // 0 = station empty
    int32_t WkzTyp = 0;
    int32_t Radius = 0;
    int32_t SpitzenWinkel = 0; // kept only for gravers

    // Whether the snapshot still describes tool `nr` of the tool table.
    bool WkzKompatibel(int32_t nr) const;
    void DictErstellen(ModDiverses::Dictionary& d, const QString& suffix) const;
    void DictAuslesen(const ModDiverses::Dictionary& d, const QString& suffix);
    // The text under which the station's tool is listed.
    QString Name() const;
};

// What the changer's display reaches: the magazine loading page's rows and
// the set-up page (`Anzeigen`), and, after each check of the magazine, the
// loading page's markers and selection and the tool list's station column
// (`Getestet`), and the set-up page's position labels after each position
// test (`Markiert`, from the marks). Each page adds its receiver when it is
// created.
struct WwSeitenHooks {
    ModDiverses::EmpfaengerListe<> Anzeigen;
    ModDiverses::EmpfaengerListe<> Getestet;
    ModDiverses::EmpfaengerListe<> Markiert;
};
inline WwSeitenHooks WwSeiten;

class ClassWkzWechsler {
public:
    int32_t Typ = 0;          // 0 none, 1 from above, 2 sideways
    int32_t AnzStationen = 0;
    std::vector<std::shared_ptr<ClassWwWkz>> Station; // element 0 holds no entry
    int32_t WkzImMotor = 0;
    int32_t Format = 0;       // layout 1..8, 0 not set
    ModDiverses::PosStruct PosStationEcke;
    int32_t StatAbstand = 0;
    int32_t Richtung = 0;
    int32_t Ecke = 0;
    int32_t AchseEinfahren = 0;
    int32_t PosAnfahrenXY = 0;
    int32_t PosAnfahrenZ = 0;
    int32_t PosAblageZ = 0;
    int32_t PosMaxWegXY = 0;
    QStringList TxtFehler;
    std::vector<ModMaschine::structWwStatus> Status;

    // Results of MagazinTesten for the tool list's status column (index =
    // tool number 0..50) and the station row selected on the loading page
    // (-1 none). The pages draw from them.
    std::array<QString, 51> StatText;
    std::array<int32_t, 51> StatTag{};
    int32_t StatAuswahl = -1;

    // Marks of the position tests (true = label red).
    std::array<bool, 3> MarkStatEcke{};
    std::array<bool, 2> MarkAnfahren{};
    bool MarkMaxWeg = false;

    void DictErstellen(ModDiverses::Dictionary& d) const;
    void DictErstellen() const;
    // `reichweite`: the travel of X and Y of the machine being read; a corner
    // station beyond it is held to it and named.
    void DictAuslesen(const ModDiverses::Dictionary& d, const std::array<int32_t, 2>& reichweite);
    void DictAuslesen(const ModDiverses::Dictionary& d);
    void DictAuslesen();
    // The station that holds tool n (matching), -1 (not matching) or 0.
    int32_t WkzImMagazin(int32_t n) const;
    void WkzEintragen(int32_t station, int32_t n);
    void WkzEntfernen(int32_t station);
    void SpracheEinstellen() {}
    void BerechnePositionen();
    void DatenAnzeigen();
    // Lists the project's tools missing from the magazine in TxtFehler (as
    // complete error-list entries) and the stations' states, then runs the
    // project checks.
    void MagazinTesten();
    // The checks of a position to be taught (the machine's position):
    // false marks each axis that breaks its rule, and adds the rule, as the
    // user is told it, to `gruende` when given.
    bool TestePosStatEcke(QStringList* gruende = nullptr);
    void TesteInit();
    bool TestePosAnfahren(QStringList* gruende = nullptr);
    bool MagLenOk() const;
    bool TestePosMaxWeg(QStringList* gruende = nullptr);
    // The coordinate of a station along its row.
    int32_t WW_PosStat(int32_t station);
    // The tool in the selected station, 0 when none.
    int32_t AktWkz() const;
    int32_t AktStation() const { return StatAuswahl; }
    bool Vorhanden() const { return Typ > 0; }

    // Empties the changer: every value 0, no stations.
    void Leeren();

private:
    // Corner and direction of the station row for the format; 0 for an
    // unknown format.
    void EckeUndRichtungSetzen();
};

// Creates the one tool changer of the registry when it does not exist yet.
void WkzWechslerErstellen();

}

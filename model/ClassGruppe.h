#pragma once
// A named part of the project: the paths and texts that carry its number.
// The group holds no members of its own; every operation walks the current
// project's path and text lists and compares group numbers.
#include "core/ModDiverses.h"
#include "model/ClassMinMax.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace ModClass {

class ClassPfad;

// What the group page and its neighbours show for a group; the pages copy it
// into their controls.
struct GrpAnzeige {
    QColor TextFarbe;                // name and position: black, red for a preview
    int32_t ListGruppeZeile = 0;     // selected row of the group list
    QString TextGrpPosX;
    QString TextGrpPosY;
    QString ButSpezWahlCap;          // after the project's special function
    bool LoeschenEna = false;        // delete button and name field
    QString ButGruppeWahlCap;        // group-choice buttons of the path pages
    QString TextGrpName;
    bool GeometrieEna = false;       // scaling button and field, position fields
    QString TextSkalieren;
    bool SortPfadeSetzen = false;    // the order page's path-order box is set
    bool SortPfadeEna = false;
    bool BearbMenuSetzen = false;    // edit sub-menu buttons "Path" and "Text" are set
    bool BearbMenuEna = false;
};

class ClassGruppe {
public:
    ClassGruppe();

    QString GrpName;
    ModDiverses::PosStruct GrpPos;
    std::shared_ptr<ClassMinMax> CDimFrsBahn;
    int32_t GrpNr = 0;
    int32_t IstSpezFkt = 0;   // 0 ordinary, 1/2 fret board, 3 guitar neck, 4 text group
    int32_t WkzNr = 0;
    std::shared_ptr<ClassMinMax> CDimKontur;
    std::shared_ptr<ClassMinMax> CDimFrsPfad;

    // The fret-board or guitar-neck section of this group as read, written
    // back unchanged while its page is not there to do it.
    std::vector<ModDiverses::Dictionary::Entry> SpezSektion;

    // ---- operations ----
    // Moves the group's paths and texts; the paths' tool paths are computed
    // again unless `fraesbahnen` is false, for a caller that computes them
    // all afterwards anyway (their boxes are then stale until it does).
    void Verschieben(int32_t dx, int32_t dy, bool fraesbahnen = true);
    // The import's move: the paths' vertices and boxes only
    // (ClassPfad::VerticesVerschieben), their contour lines not built and
    // their tool paths not computed, and the texts. For the import only,
    // which builds the lines once at its end.
    void VerticesVerschieben(int32_t dx, int32_t dy);
    void MinMaxErmitteln();
    // An ordinary group's boxes: emptied, then widened by each member path.
    void BoxenLeeren();
    void PfadDazu(const ClassPfad& p);
    void BerechneFraesbahnen();
    // Appends the paths whose tool paths BerechneFraesbahnen computes.
    void FraesbahnPfade(std::vector<ClassPfad*>& ziel) const;
    void SpiegelnDrehen(int32_t code, int32_t modus);
    // Appends path b's vertices (without its first) to path a and removes b.
    // Indices that name no path, or a == b, change nothing.
    void VerschmelzePfade(int32_t a, int32_t b);
    void Refresh();
    bool ImFenster() const;
    int32_t SucheErstenWkzPfad(int32_t wkz) const;
    int32_t SucheErstenPfad() const;
    int32_t PfadFrsEndeVecNr(const ClassPfad& pfad) const;

    // ---- project file ----
    void DictErstellen() const;
    void DictAuslesen();

    // ---- data panel ----
    GrpAnzeige AnzeigeErmitteln(bool aktuell) const;
    void DatenAnzeigen(bool aktuell);

    // ---- drawing ----
    void Anzeigen(int32_t wkzFilter, bool frsBahn, bool startPos) const;
    void AnzeigenSortPfad() const;
    void NachZeichnen(QPainter* g, int32_t dx, int32_t dy) const;
    // The dashed links between the texts of the current text's tool in the
    // text-order view.
    void AnzeigeSortText() const;

    bool IstMitglied(const ClassPfad& p) const;

private:
    // Moves the texts and the group's place, each member path by `pfad`.
    void VerschiebenMit(int32_t dx, int32_t dy, const std::function<void(ClassPfad&)>& pfad);
};

}

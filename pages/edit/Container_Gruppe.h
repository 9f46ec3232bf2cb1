#pragma once
// The group page: panel 2 of the edit page. It lists the project's groups,
// shows the current group with its name and position, imports other
// project files as new groups, moves, scales, turns, mirrors and deletes
// the current group, and turns the project into a fret board or a guitar
// neck. The page keeps no group data: the group display fills it, and the
// tool-range rebuild refills its list.
#include "core/ModDiverses.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;

namespace ModClass {
class ClassGruppe;
class ClassMinMax;
class ClassStdButton;
struct GrpAnzeige;
}

class Container_Gruppe : public QWidget {
    Q_OBJECT
public:
    explicit Container_Gruppe(QWidget* parent = nullptr);
    // Empties the registry slot, the receivers and the drag tool.
    ~Container_Gruppe() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 480;

    // ---- controls ----
    // 0 "Funktionen", 1 "Gruppen".
    std::array<QGroupBox*, 2> Grp{};
    Canvas* CButSpezWahl = nullptr;
    QLineEdit* TextGrpName = nullptr;
    // 0 "Name", 2 "Pos. X", 3 "Y"; 1 is not used.
    std::array<QLabel*, 4> LabCap{};
    QListWidget* ListGruppe = nullptr;
    QLineEdit* TextSkalieren = nullptr;
    Canvas* CButGrpNeu = nullptr;
    Canvas* CButGrpLoeschen = nullptr;
    Canvas* CButSkalieren = nullptr;
    Canvas* CButDrehen = nullptr;
    // 0 X, 1 Y.
    std::array<QLineEdit*, 2> TextGrpPos{};

    // ---- painters ----
    std::unique_ptr<ModClass::ClassStdButton> ButGrpLoeschen;
    std::unique_ptr<ModClass::ClassStdButton> ButGrpNeu;
    std::unique_ptr<ModClass::ClassStdButton> ButSkalieren;
    std::unique_ptr<ModClass::ClassStdButton> ButSpezWahl;
    std::unique_ptr<ModClass::ClassStdButton> ButDrehen;

    // The extents of all groups, filled by MinMaxErmitteln.
    std::shared_ptr<ModClass::ClassMinMax> CDimKontur;
    std::shared_ptr<ModClass::ClassMinMax> CDimFrsPfad;
    std::shared_ptr<ModClass::ClassMinMax> CDimFrsBahn;

    void Event_Opening();
    void SpracheEinstellen();
    // Group 1 current when the project has one, else none; nothing shown.
    void ErsteGruppe();
    // The group display's record copied into the page.
    void GruppeAnzeigen(const ModClass::GrpAnzeige& a);
    // One row per group, by group number; the current group's row selected.
    void ListeFuellen();

    // ---- group list and name ----
    // A pressed row makes its group and the group's first path current.
    bool ListGruppe_CellPressed(int32_t zeile);
    void TextGrpName_FocusReceived();
    void TextGrpName_FocusLost();
    bool TextGrpName_KeyDown(const QString& taste);

    // ---- import ----
    // Merges the chosen project files into the project, one group each.
    void CButGrpNeu_MouseUp();

    // ---- position ----
    void TextGrpPos_FocusReceived(int32_t index);
    // Moves the current group to the typed position (or by a signed amount).
    void TextGrpPos_FocusLost(int32_t index);
    bool TextGrpPos_KeyDown(int32_t index, const QString& taste);
    // The first group whose contour box holds (x, y) becomes the view's
    // caught group; false and no group when none does.
    bool GruppeFangen(int32_t x, int32_t y);
    // The page's boxes around all groups of the project.
    void MinMaxErmitteln();
    // Limits an offset so that the page's contour box stays within the
    // largest size of the project.
    void PosBegrenzen(int32_t& dx, int32_t& dy) const;
    // The drag tool of the drawing view (tool mode 27).
    void FktSchiebeGruppe(ModDiverses::enMaus code, QPainter* g);

    // ---- scaling, turning, deleting ----
    void TextSkalieren_FocusReceived();
    void TextSkalieren_FocusLost();
    bool TextSkalieren_KeyDown(const QString& taste);
    void TextSkalieren_TextChanged();
    void CButSkalieren_MouseUp();
    void CButDrehen_MouseUp();
    void CButGrpLoeschen_MouseUp();

    // ---- special functions ----
    void CButSpezWahl_MouseUp();
    // Applies the chosen special function: 0 none, 1 and 2 fret board,
    // 3 guitar neck.
    void SpezialFktWahl(int32_t fkt);

    // The percentage in the scale field as thousandths of a percent.
    int32_t SkalierWert() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    int32_t PosIndex(QObject* obj) const;
    // Escape ends the entry and shows the current group again; true when
    // the key was Escape.
    bool EscapeZeigtGruppe(const QString& taste);
    // The group caught by the last hover, and the number of the group the
    // hover last showed on the page.
    std::shared_ptr<ModClass::ClassGruppe> mGfang;
    int32_t mLetzteGrp = 0;
};

namespace GruppeSeite {

// The group name of an imported project file: the project's name, its file
// name without the extension ("Deckel.v2.Kavel" gives "Deckel.v2").
QString GruppenName(const QString& pfad);

// The message for a file chosen as a group that is no project (a drawing
// among them): it names the file and says how a drawing becomes a group.
QString TxtKeinGruppenProjekt(const QString& pfad);

// Scales the paths of group `grp` about (gx, gy) by `faktor`: every vertex
// becomes trunc((X - gx) * f + gx), worked in 64 bit. A result beyond 32
// bits anywhere refuses the whole scaling (false, nothing changed), and so
// does a scaling whose longer numbers the project file could not hold (the
// user told the reader's reason).
bool Skalieren(int32_t grp, int32_t gx, int32_t gy, float faktor);

}

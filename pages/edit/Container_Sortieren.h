#pragma once
// The milling-order page: page 3 of the edit page's path panel. Its order
// icons choose the drawing view's path-order tools; its list shows the
// project's tool ranges in milling order, and the two buttons move the
// selected range one place up or down.
#include "pages/edit/SortWerkzeuge.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QListWidget;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
struct GrpAnzeige;
}

class Container_Sortieren : public QWidget {
    Q_OBJECT
public:
    explicit Container_Sortieren(QWidget* parent = nullptr);
    // Empties the registry slot, the hooks, the receivers and the drawing
    // editor's tool slots.
    ~Container_Sortieren() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 445;
    static constexpr int ZeilenHoehe = 30;
    static constexpr int SpaltenBreite = 104;

    // ---- controls ----
    QGroupBox* GrpSortPfade = nullptr;   // "Pfade sortieren": the order icons
    std::array<QGroupBox*, 4> Grp{};     // the three pairs and "Beliebig"
    std::array<Canvas*, 7> CIcoSort{};
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 7> IcoSort;
    std::array<QLabel*, 3> LabBeliebig{}; // the click prompt, one line each
    QGroupBox* GrpWkzSort = nullptr;     // "Sortiere Werkzeug"
    QListWidget* ListWkzBereich = nullptr; // row r shows tool range r
    std::array<Canvas*, 2> CButAufAb{};  // up, down
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButAufAb;

    // The icon whose mode is on, -1 none.
    int32_t LetztButNr = -1;

    // The drawing editor's tools of this page.
    SortWerkzeuge Werkzeuge;

    void Event_Opening();
    void SpracheEinstellen();
    // Marks icon v (-1 none) and writes the click prompt.
    void setIndexButSort(int32_t v);
    // Chooses, switches or ends the mode of icon i.
    void CIcoSort_MouseUp(int32_t i);
    // Makes the selected tool range current with its group and its first
    // path or text, and confines the order tools to it.
    void BereichAuswaehlen();
    // Up from the second row on, down before the last row.
    void AufAbEnable();
    // Moves the selected tool range one place up (0) or down (1).
    void CButAufAb_MouseUp(int32_t b);
    // The rows again, one per tool range, the current range selected.
    void ListeFuellen();
    // What row r shows: the group's name or "TEXT", the tool's name, grey
    // for a contour-only tool; a row without a range shows a bare frame.
    struct Zeile {
        bool Leer = true;
        QString Oben;
        QString Unten;
        bool Grau = false;
    };
    Zeile ZeilenInhalt(int32_t r) const;
    // The picture of row r at the list's cell size.
    QImage ZeileMalen(int32_t r, int32_t breite, int32_t hoehe) const;
    // The selected row, -1 none.
    int32_t GewaehlteZeile() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void GruppeAnzeigen(const ModClass::GrpAnzeige& a);
    void ListWkzBereich_SelectionChanged();
    void WerkzeugeAnbinden();
};

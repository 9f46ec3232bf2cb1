#pragma once
// The graphic editor page: page 2 of the path panel of the edit page. Eight
// tool icons choose the drawing view's contour tools (draw line, connect
// lines, move point, move path, delete point, delete path) and help-line
// tools (horizontal, vertical); two lists show and edit the project's five
// horizontal and five vertical help lines; the group-choice button opens the
// choice of the current group. The tools themselves live in view/GrafikWkz.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QTableWidget;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
}

class Container_Grafik : public QWidget {
    Q_OBJECT
public:
    explicit Container_Grafik(QWidget* parent = nullptr);
    // Empties the registry slot, the hooks, the receiver and the tool slots.
    ~Container_Grafik() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 458;

    // Tool mode, picture number and help code (-1 none) of each icon.
    struct IconDaten {
        int64_t Modus;
        int32_t Bild;
        int32_t Hilfe;
    };
    static constexpr std::array<IconDaten, 8> Icons{{
        {2, 13, 8}, {3, 15, 9}, {4, 10, 10}, {5, 14, 11}, {6, 11, 12}, {7, 12, 13}, {10, 47, -1}, {11, 48, -1},
    }};

    // ---- controls ----
    QGroupBox* GrpGrafik = nullptr;
    std::array<QLabel*, 6> LabCap{};
    std::array<Canvas*, 8> CIcoGrafik{};
    QGroupBox* GrpHilfsLinie = nullptr;
    std::array<QTableWidget*, 2> ListHilfLin{};
    Canvas* CButGruppeWahl = nullptr;

    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 8> IcoGrafik;
    std::unique_ptr<ModClass::ClassStdButton> ButGruppeWahl;

    // The marked icon (-1 none).
    int32_t IdxGrafik() const { return mIdxGrafik; }
    // Marks icon v (0..7) and unmarks the others, or unmarks all for -1;
    // the tool mode stays as it is.
    void setIndexButGrafik(int32_t v);

    void SpracheEinstellen();
    // Both lists from the project's help lines.
    void DatenAnzeigen();
    void Event_Opening();

    // ---- handlers ----
    // Release on icon i: chooses its tool, or switches the marked tool off.
    void CIcoGrafik_MouseUp(int32_t i);
    // Press on a cell: opens its editor for rows 0 to 4.
    void ListHilfLin_CellPressed(int32_t k, int32_t r);
    // End of a cell edit in list k, row r.
    void ListHilfLin_CellAction(int32_t k, int32_t r);
    void CButGruppeWahl_MouseUp();

private:
    int32_t mIdxGrafik = 0;
};

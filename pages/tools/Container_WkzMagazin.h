#pragma once
// The magazine loading page (panel 1 of the tool page): which tool lies in
// which station of the tool changer, entering and clearing station tools,
// fetching a tool into the spindle and putting it back, and the two buttons of
// the magazine lid.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QPainter;
class QTableWidget;

namespace ModClass {
class ClassStdButton;
}

class Container_WkzMagazin : public QWidget {
    Q_OBJECT
public:
    explicit Container_WkzMagazin(QWidget* parent = nullptr);
    ~Container_WkzMagazin() override;

    static constexpr int Breite = 335;
    static constexpr int Hoehe = 495;
    static constexpr int ZeilenHoehe = 24;
    // The lid group stands this far below the station lists.
    static constexpr int DeckelAbstand = 15;

    // ---- controls ----
    QTableWidget* ListStatBut = nullptr;
    QTableWidget* ListStatDat = nullptr;
    QTableWidget* ListStatHeader = nullptr;
    QGroupBox* GrpDeckel = nullptr;
    // Index 0 closes the lid, index 1 opens it.
    std::array<Canvas*, 2> CButDeckel{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButDeckel;

    // ---- operations other pages and the changer call ----
    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    void InitListe();
    void DeckelBut();
    void ListenEnable(bool an);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void ListStatBut_CellPressed(int row, int column);
    void ListStatDat_SelectionChanged();
    void CButDeckel_MouseUp(int i);
    // Paint a cell's background in its own coordinates (w × h); the list
    // draws the cell's text afterwards.
    void ListStatBut_PaintCellBackground(QPainter& g, int row, int column, int w, int h);
    void ListStatDat_PaintCellBackground(QPainter& g, int row, int column, int w, int h);

    // Whether a put-back or fetch of the page is running.
    bool Laeuft() const { return mLaeuft; }

private:
    void ControlsErstellen();
    void HooksInstallieren();
    // After the changer's check: the selected station and the markers.
    void Getestet();
    int32_t AnzStationen() const;

    bool mLaeuft = false;
    bool mAuswahlSetzen = false;
};

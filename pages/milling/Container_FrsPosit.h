#pragma once
// The position panel of the milling page (side panel page 3), watched while
// a job runs: the tool position on the project, feed and speed with their
// overrides, the copy and path counters, and the pause (cancel while paused)
// and continue buttons with their hints. It keeps no run state: the link's
// status reports and the milling run fill it, its buttons ask the page.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class Container_Fraesen;
class QGroupBox;
class QLabel;

namespace ModClass {
class ClassStdButton;
}

class Container_FrsPosit : public QWidget {
public:
    // Installs the panel's entries in the page's and the link's hooks;
    // placed at 0, 0 of the parent given.
    Container_FrsPosit(Container_Fraesen& seite, QWidget* parent = nullptr);
    ~Container_FrsPosit() override;

    // ---- controls ----
    QLabel* LabCap = nullptr;                    // "Fräsen" or "Lasern"
    QGroupBox* GrpPos = nullptr;                 // "Position"
    std::array<QLabel*, 3> LabFrsPos{};          // X, Y, Z
    QGroupBox* GrpVorsch = nullptr;
    QLabel* LabVorsch = nullptr;                 // XY feed, Z feed, override
    QGroupBox* GrpDrehz = nullptr;
    QLabel* LabFrsDrehz = nullptr;               // speed, per cent
    // 0 caption and 1 counter of the copies, 2 and 3 of the paths.
    std::array<QLabel*, 4> LabNutzPfad{};
    Canvas* CButFrsPause = nullptr;
    Canvas* CInfoFrsWeiter = nullptr;
    Canvas* CInfoFrsPause = nullptr;
    Canvas* CButFrsWeiter = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButFrsPause;
    std::unique_ptr<ModClass::ClassStdButton> InfoFrsWeiter;
    std::unique_ptr<ModClass::ClassStdButton> InfoFrsPause;
    std::unique_ptr<ModClass::ClassStdButton> ButFrsWeiter;

    void Event_Opening();
    void SpracheEinstellen();
    // The tool position on the project in micrometres.
    void PosAnzeigen(int32_t x, int32_t y, int32_t z);
    // The run tool's feeds scaled by the reported feed override.
    void AnzeigenVorschOverride();
    // The speed of the reported percentage on the run tool's motor.
    void AnzeigenDrehzOverride();
    // The caption by the run tool's motor.
    void DatenAnzeigen();
    void CButFrsPause_MouseUp();
    void CButFrsWeiter_MouseUp();

private:
    Container_Fraesen& mSeite;
};

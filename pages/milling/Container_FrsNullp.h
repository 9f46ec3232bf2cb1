#pragma once
// The zero-point panel of the milling page (side panel page 2): the machine
// position and the material position a take-over would store while the
// operator jogs the tool over the project's zero point, and the buttons that
// move there, take the position over or cancel the teach-in. It keeps no data
// of its own: the milling page and the teach-in keys write its labels.
#include <QWidget>
#include <array>
#include <memory>

class Canvas;
class Container_Fraesen;
class QGroupBox;
class QLabel;

namespace ModClass {
class ClassStdButton;
}

class Container_FrsNullp : public QWidget {
public:
    // Installs the panel's entries in the page's and the link's hooks;
    // placed at 0, 0 of the parent given.
    Container_FrsNullp(Container_Fraesen& seite, QWidget* parent = nullptr);
    ~Container_FrsNullp() override;

    // ---- controls ----
    QLabel* LabTitel = nullptr;                    // "Teach-In"
    QGroupBox* GrpWkz = nullptr;                   // the run tool
    QLabel* LabTeachWkz = nullptr;
    QGroupBox* GrpWkzPos = nullptr;                // machine X, Y, Z
    std::array<QLabel*, 3> LabTeachPos{};
    QGroupBox* GrpMatPos = nullptr;                // material X, Y
    std::array<QLabel*, 2> LabTeachMatPos{};
    Canvas* CButZumNullp = nullptr;
    Canvas* CButNullpPosOk = nullptr;
    Canvas* CButTeachAbbruch = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButZumNullp;
    std::unique_ptr<ModClass::ClassStdButton> ButNullpPosOk;
    std::unique_ptr<ModClass::ClassStdButton> ButTeachAbbruch;

    void Event_Opening();
    void SpracheEinstellen();
    // Stores the taught material position in the project, saves it, raises
    // Z and, once Z is up, returns the page to its menu.
    void NullpUebernehmen();
    void CButZumNullp_MouseUp();
    void CButTeachAbbruch_MouseUp();

private:
    void MarkerVerstecken();

    Container_Fraesen& mSeite;
    // A teach-in has named its tool in LabTeachWkz.
    bool mTeachWkzGesetzt = false;
};

#pragma once
// The milling menu of the milling page (side panel page 0): homing, the
// zero-point teach-in, the four ways of choosing what to mill, the move-to
// popup for the machine's fixed positions, and the material and zero-point
// positions of the project on the machine. It never changes the side page
// itself: every button sets the milling page's mode.
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

class Canvas;
class Container_Fraesen;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModClass {
class ClassStdButton;
struct TestFelderStruct;
}
struct FrsMenuPositionen;

class Container_FrsMenu : public QWidget {
public:
    // Builds the form and installs the page's entries in the milling page's,
    // the link's and the checks' hooks; embedded at 0, 0 of the parent given.
    Container_FrsMenu(Container_Fraesen& seite, QWidget* parent = nullptr);
    ~Container_FrsMenu() override;

    // ---- controls ----
    std::array<QGroupBox*, 3> Grp{};
    std::array<QLineEdit*, 2> TextMatPos{};
    std::array<QLineEdit*, 2> TextTeachPos{};
    // The axis names: 35, 36 (material), 39, 40 (zero point).
    std::map<int32_t, QLabel*> Lab;
    QLabel* LabFraesen = nullptr;
    QLabel* LabSimulation = nullptr;
    std::array<Canvas*, 6> CButFrsMenu{};
    Canvas* CButZurPosition = nullptr;
    Canvas* CInfoMasch = nullptr;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 6> ButFrsMenu;
    std::unique_ptr<ModClass::ClassStdButton> ButZurPosition;
    std::unique_ptr<ModClass::ClassStdButton> InfoMasch;

    void Event_Opening();
    // The enabling rule: with the error button on nothing but an off homing
    // button; else homing on and the rest as simulation, reference and the
    // caller allow.
    void FrsMenuEnable(bool wert);
    void SpracheEinstellen();
    // The four position fields as the milling page worked them out.
    void PositionenAnzeigen(const FrsMenuPositionen& p);
    // The checks' marking of the material fields.
    void TestFelder(const ModClass::TestFelderStruct& f);
    // After a connection test: the notice without a machine, else move-to.
    void SimulationAnzeigen(bool ohneMaschine);

    // ---- handlers ----
    void CButFrsMenu_MouseUp(int32_t index);
    void CButZurPosition_MouseUp();
    // The four position fields (material and teach, X and Y) share their
    // handlers; the key arrives as its one-character text, true: taken.
    void Feld_FocusReceived(QLineEdit* feld);
    void Feld_FocusLost(QLineEdit* feld);
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void Referenzfahrt();
    // The axis of a position field (-1: none) and whether it is a teach field.
    int32_t FeldIndex(const QLineEdit* feld, bool& teach) const;
    // The upper bound of the material position on an axis: the usable
    // travel less the whole sheet (may be negative; none without a machine).
    static int32_t MatPosMax(int32_t achse);
    // Stores a material position, marks the project changed and shows and
    // checks it.
    void MatPosSetzen(int32_t achse, int64_t wert);

    Container_Fraesen& mSeite;
    // The field's text when it got the focus: leaving it untouched changes
    // nothing, whatever the rounding of the display.
    QString mTextBeimFokus;
};

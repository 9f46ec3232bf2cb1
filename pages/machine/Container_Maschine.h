#pragma once
// The machine page (main menu "Maschine" / "Machine"): the hub of the
// machine screen. It owns the serial connection's fault handling and the
// 100 ms machine ticker, shows the six set-up tabs (machine data, inputs and
// outputs, positions, drives, machine selection, tool magazine) guarded by
// the input lock, and holds hand operation with homing and the position
// read-out. The teach-in panel is embedded into CanvTeachPlatzHalter by the
// main menu.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QTimer;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
struct MaschAnzeige;
}

class Container_Maschine : public QWidget {
    Q_OBJECT
public:
    explicit Container_Maschine(QWidget* parent = nullptr);
    ~Container_Maschine() override;

    static constexpr int Breite = 760;
    static constexpr int Hoehe = 545;
    static constexpr int TickerMs = 100;
    static constexpr int BlinkMs = 150;
    // Icons of the lock: closed, open.
    static constexpr int32_t IcoZu = 46;
    static constexpr int32_t IcoOffen = 45;

    // ---- controls ----
    QStackedWidget* PageMasch = nullptr;
    Canvas* CanvTeachPlatzHalter = nullptr;
    QGroupBox* GrpHand = nullptr;
    std::array<QLabel*, 3> LabRefStatus{};
    // 0..2 the positions X, Y, Z; 3..5 the axis letters.
    std::array<QLabel*, 6> LabHandPos{};
    // Members 0, 1, 2 (X, Y, Z) and 4 (all axes); there is no member 3.
    std::array<Canvas*, 5> CButRefFahren{};
    std::array<Canvas*, 2> CButFreigabe{};
    std::array<Canvas*, 6> CButMaschMenu{};
    Canvas* CIcoRiegel = nullptr;
    Canvas* CInfoMasch = nullptr;
    QTimer* TimerMaschTicker = nullptr;
    // The lock blink: six steps of 150 ms, stepped by this timer.
    QTimer* TimerRiegel = nullptr;

    std::array<std::unique_ptr<ModClass::ClassStdButton>, 5> ButRefFahren;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButFreigabe;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 6> ButMaschMenu;
    std::unique_ptr<ModClass::ClassStdIcon> IcoRiegel;
    std::unique_ptr<ModClass::ClassStdButton> InfoMasch;

    // A set-up page's hover handler keeps a button's enabled state here while
    // the closed lock greys it out.
    bool RiegelButEna = false;

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();

    // The shown set-up tab (0..5).
    int32_t IndexButMaschMenu() const;
    void setIndexButMaschMenu(int32_t v);
    // True when the set-up pages may take input; asking the closed lock after
    // start-up makes its icon blink.
    bool RiegelEingabe();
    void setRiegelEingabe(bool v);
    bool RiegelOffen() const { return mRiegelEingabe; }
    // Hand operation: 0 off, any other value on.
    void setIndexButFreigabe(int32_t v);
    // Hand operation is on and the machine homed.
    bool Freigabe() const { return mFreigabe; }

    // The machine display: info caption and homing status.
    void MaschAnzeigen(const ModClass::MaschAnzeige& a);
    void RefStatusAnzeigen(int32_t achse, bool ok);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void SerialConn_Error(int32_t nr, const QString& text);
    void TimerMaschTicker_Action();
    void TimerRiegel_Action();
    bool BlinkLaeuft() const;
    void CButRefFahren_MouseUp(int32_t index);
    void CButFreigabe_MouseUp(int32_t index);
    void CButMaschMenu_MouseUp(int32_t index);
    void CIcoRiegel_MouseUp();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ControlsErstellen();
    void HooksInstallieren();

    bool mRiegelEingabe = false;
    bool mFreigabe = false;
    int32_t mBlinkSchritt = 0;
    bool mFehlerAktiv = false;
};

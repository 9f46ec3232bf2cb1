#pragma once
// The machine selection, set-up tab 4 of the machine page: the five machine
// slots, New, Copy and Delete, the name of the current machine and its
// driver, and the connection test that starts the link to the board.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ModClass {
class ClassStdButton;
}

class Container_MaschWahl : public QWidget {
    Q_OBJECT
public:
    explicit Container_MaschWahl(QWidget* parent = nullptr);
    ~Container_MaschWahl() override;

    static constexpr int Breite = 276;
    static constexpr int Hoehe = 334;

    // ---- controls ----
    QGroupBox* GrpMaschWahl = nullptr;
    // Members 3 "Name", 4 "Nr." and 5 "Treiber"; 0..2 are not used.
    std::array<QLabel*, 6> Lab{};
    QLineEdit* TextMaschName = nullptr;
    std::array<Canvas*, 5> CButMaschWahl{};
    Canvas* CButTreiberNeu = nullptr;
    Canvas* CButTreiberKopie = nullptr;
    Canvas* CButTreiberLoesch = nullptr;
    Canvas* CButTreiberWahl = nullptr;

    std::array<std::unique_ptr<ModClass::ClassStdButton>, 5> ButMaschWahl;
    std::unique_ptr<ModClass::ClassStdButton> ButTreiberNeu;
    std::unique_ptr<ModClass::ClassStdButton> ButTreiberKopie;
    std::unique_ptr<ModClass::ClassStdButton> ButTreiberLoesch;
    std::unique_ptr<ModClass::ClassStdButton> ButTreiberWahl;

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    // When a driver object exists: connection test, then the project checks.
    void TreiberInit();
    // Colours the slot buttons (v the current slot), then DatenAnzeigen.
    void setIndexButMaschWahl(int32_t v);
    // False locks the whole selection (hand operation on).
    void setGrpMaschWahlEna(bool b);
    void NeueMasch(int32_t n);
    void KopiereMasch(int32_t n);
    void LoescheMasch(int32_t n);

    // ---- handlers ----
    void CButMaschWahl_MouseUp(int32_t c);
    void CButMaschWahl_MouseEnter(int32_t c);
    void CButMaschWahl_MouseExit(int32_t c);
    void CButTreiberNeu_MouseUp();
    void CButTreiberKopie_MouseUp();
    void CButTreiberLoesch_MouseUp();
    void CButTreiberWahl_MouseUp();
    void TextMaschName_FocusReceived();
    void TextMaschName_FocusLost();
    // True when the key is consumed (never: every key reaches the field).
    bool TextMaschName_KeyDown(const QString& key);
    void TextMaschName_MouseEnter();
    void TextMaschName_MouseExit();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    // A menu button's hover under the lock.
    void MenuButVerdrahten(ModClass::ClassStdButton& but, void (Container_MaschWahl::*aktion)());
    bool RiegelOffen() const;
};

#pragma once
// The inputs/outputs page, set-up tab 1 of the machine page: the board's
// inputs with their live levels and the function of each (normal, inverted,
// not present), the coolant and outputs switched for a test during hand
// operation, and the polarity of the step pulses.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QTableWidget;

namespace ModClass {
class ClassStdButton;
struct MaschAnzeige;
}

class Container_MaschEA : public QWidget {
    Q_OBJECT
public:
    explicit Container_MaschEA(QWidget* parent = nullptr);
    ~Container_MaschEA() override;

    static constexpr int Breite = 460;
    static constexpr int Hoehe = 392;
    static constexpr int ZeilenEing = 16;
    static constexpr int ZeilenAusg = 5;
    static constexpr int ZeilenHoehe = 22;

    // ---- accessors ----
    // Members 0 (inputs) and 1 (outputs); any other index gives nullptr.
    QGroupBox* GrpEA(int64_t index) const;
    QTableWidget* ListEing() const { return mListEing; }
    QTableWidget* ListAusg() const { return mListAusg; }
    Canvas* CButInvPls() const { return mCButInvPls; }
    ModClass::ClassStdButton* ButInvPls() const { return mButInvPls.get(); }

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    // False locks the inputs and the pulse button (hand operation on).
    void setGrpEna(bool v);
    // The level of an input row as its pin shows it: 0, 1, or 2 for an
    // input that is not there (a grey cross).
    int32_t Pegel(int32_t row) const;
    // Menu of an input function: values 0 to `hoechst`, opened beside
    // `row`; `wert` changes only on a choice.
    void FktWahl(int32_t hoechst, int32_t& wert, int32_t row);
    // Menu of an output: its level, switched at the board while connected.
    void AusgWahl(int32_t row);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void ListEing_MouseUp(int x, int y);
    void ListEing_MouseEnter();
    void ListEing_MouseExit();
    void ListAusg_MouseUp(int x, int y);
    void CButInvPls_MouseEnter();
    void CButInvPls_MouseExit();
    void CButInvPls_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    bool RiegelOffen() const;
    // The field of the machine edited from an input row; nullptr for a
    // row without one.
    int32_t* Feld(int32_t row) const;
    void Hochladen();

    std::array<QGroupBox*, 2> mGrpEA{};
    QTableWidget* mListEing = nullptr;
    QTableWidget* mListAusg = nullptr;
    Canvas* mCButInvPls = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> mButInvPls;
    // The input list took the press (the lock was open then).
    bool mEingGenommen = false;
    bool mGrpEna = true;
};

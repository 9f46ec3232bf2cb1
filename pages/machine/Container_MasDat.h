#pragma once
// The machine data page, set-up tab 0 of the machine page: the button that
// chooses the board's serial port, the axis table of the current machine,
// the status line of the configuration upload and the accessories group.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;

namespace ModClass {
class ClassStdButton;
}

class Container_MasDat : public QWidget {
    Q_OBJECT
public:
    explicit Container_MasDat(QWidget* parent = nullptr);
    ~Container_MasDat() override;

    static constexpr int Breite = 430;
    static constexpr int Hoehe = 470;
    static constexpr int Zeilen = 13;

    // ---- accessors ----
    QTableWidget* ListDat() const { return mListDat; }
    QLineEdit* TextConfFehler() const { return mTextConfFehler; }
    // Members 0 (port) and 2 (accessories); any other index gives nullptr.
    QGroupBox* GrpMaschDat(int32_t index) const;
    Canvas* CButComWahl() const { return mCButComWahl; }
    QCheckBox* ChkLattePanda() const { return mChkLattePanda; }
    ModClass::ClassStdButton* ButComWahl() const { return mButComWahl.get(); }

    // ---- state of the cell being edited ----
    int32_t ListAchse = 0;
    int32_t ListRow = 0;
    QString TextOrig;

    // ---- operations ----
    void Event_Opening();
    void SpracheEinstellen();
    // Shows the current machine in the axis table.
    void DatenAnzeigen();
    // False locks the page's inputs (hand operation on).
    void setGrpMaschDatEna(bool v);

private:
    void ControlsErstellen();

    QTableWidget* mListDat = nullptr;
    QLineEdit* mTextConfFehler = nullptr;
    std::array<QGroupBox*, 3> mGrpMaschDat{};
    Canvas* mCButComWahl = nullptr;
    QCheckBox* mChkLattePanda = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> mButComWahl;
};

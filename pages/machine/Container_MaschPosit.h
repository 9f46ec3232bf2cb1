#pragma once
// The machine positions page, set-up tab 2 of the machine page: the
// tool-change, tool-length sensor and park positions of the current machine
// with their take-over and move-there buttons, the tool retract distance,
// the feed of the measuring move, the sensor's setting height and the
// correction mode.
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
struct MaschAnzeige;
}

class Container_MaschPosit : public QWidget {
    Q_OBJECT
public:
    explicit Container_MaschPosit(QWidget* parent = nullptr);
    ~Container_MaschPosit() override;

    static constexpr int Breite = 500;
    static constexpr int Hoehe = 450;
    // Below the sensor's setting height Z keeps this much room to the end of
    // its travel, micrometres.

    using Knoepfe = std::array<std::unique_ptr<ModClass::ClassStdButton>, 2>;

    // ---- accessors (nullptr for an index the page has no member of) ----
    QGroupBox* GrpDat(int64_t index) const;
    QGroupBox* GrpWkz(int64_t index) const;
    QLabel* Lab(int64_t index) const;
    // Members 1 to 14; there is no member 0.
    QLabel* LabCap(int64_t index) const;
    // The placeholders over the buttons; none is left after the opening.
    QLabel* LabTmp(int64_t index) const;
    QLineEdit* TextWkzWechsPos(int64_t index) const;
    QLineEdit* TextKorPos(int64_t index) const;
    QLineEdit* TextParkPos(int64_t index) const;
    Canvas* CButWkzWechPos(int64_t index) const;
    Canvas* CButWkzKorPosXY(int64_t index) const;
    Canvas* CButWkzKorPosZ(int64_t index) const;
    Canvas* CButParkPos(int64_t index) const;
    QLineEdit* TextWkzRueckzug() const { return mTextWkzRueckzug; }
    QLineEdit* TextKorVorsch() const { return mTextKorVorsch; }
    QLineEdit* LabWkzAutMan() const { return mLabWkzAutMan; }
    QLineEdit* TextWkzKorEinstHoehe() const { return mTextWkzKorEinstHoehe; }

    // Painters of the canvas buttons: 0 take over, 1 move there.
    Knoepfe ButWkzWechPos;
    Knoepfe ButWkzKorPosXY;
    Knoepfe ButWkzKorPosZ;
    Knoepfe ButParkPos;

    // ---- operations ----
    // Closes the placeholders and applies the program's fonts.
    void Event_Opening();
    void SpracheEinstellen();
    // The machine display: writes the eleven fields.
    void DatenAnzeigen(const ModClass::MaschAnzeige& a);
    // Hand operation switched (`freigabe`: on with the machine homed).
    void HandFreigabe(bool hand, bool freigabe);

    // ---- handlers (public so that the page can be driven as the user does) ----
    void CButWkzWechPos_MouseUp(int64_t index);
    void CButWkzKorPosXY_MouseUp(int64_t index);
    void CButWkzKorPosZ_MouseUp(int64_t index);
    void CButParkPos_MouseUp(int64_t index);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // What a field edits; see FeldLesen.
    enum class Art { WkzWechsPos, KorPos, ParkPos, WkzRueckzug, KorVorsch, WkzKorEinstHoehe, WkzAutMan };
    struct Feld {
        QLineEdit* edit = nullptr;
        Art art = Art::WkzWechsPos;
        int32_t index = 0;
        // The enabled state the hand switch gave it; a pointer leaving the
        // field restores this one.
        bool ena = true;
    };
    // One of the four positions with its buttons.
    enum class Position { WkzWechsPos, KorPosXY, KorPosZ, ParkPos };

    void ControlsErstellen();
    Feld* FeldVon(QObject* obj);
    Feld& FeldVon(QLineEdit* edit);
    QLineEdit* NeuesFeld(Art art, int32_t index, QWidget* eltern, QRect lage);

    void Feld_FocusReceived(Feld& f);
    void Feld_FocusLost(Feld& f);
    bool Feld_KeyDown(Feld& f, const QString& taste);
    void Feld_MouseEnter(Feld& f);
    void Feld_MouseExit(Feld& f);
    bool RiegelOffen() const;

    void PositionMouseUp(Position p, int64_t index);
    bool KnoepfeFrei() const;
    void Uebernehmen(Position p);
    void Anfahren(Position p);

    std::array<QGroupBox*, 3> mGrpDat{};
    std::array<QGroupBox*, 5> mGrpWkz{};
    std::array<QLabel*, 2> mLab{};
    std::array<QLabel*, 15> mLabCap{};
    std::array<QLabel*, 8> mLabTmp{};
    std::array<QLineEdit*, 2> mTextWkzWechsPos{};
    std::array<QLineEdit*, 3> mTextKorPos{};
    std::array<QLineEdit*, 2> mTextParkPos{};
    std::array<Canvas*, 2> mCButWkzWechPos{};
    std::array<Canvas*, 2> mCButWkzKorPosXY{};
    std::array<Canvas*, 2> mCButWkzKorPosZ{};
    std::array<Canvas*, 2> mCButParkPos{};
    QLineEdit* mTextWkzRueckzug = nullptr;
    QLineEdit* mTextKorVorsch = nullptr;
    QLineEdit* mLabWkzAutMan = nullptr;
    QLineEdit* mTextWkzKorEinstHoehe = nullptr;
    std::array<Feld, 11> mFelder{};
    int mFeldAnzahl = 0;
};

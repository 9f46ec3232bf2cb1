#pragma once
// The project page: panel 0 of the edit page. The user sets the size of the
// project's material and its height here, reads the margins between the
// drawing and the material's edges, turns or mirrors the drawing and places
// the project's zero point. The page keeps nothing of its own: every
// value it shows is read from the current project at each refresh, which the
// project's display and the drawing tools bring about through the receivers
// the page installs while it exists.
#include <QString>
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
struct TestFelderStruct;
}

class Container_Projekt : public QWidget {
    Q_OBJECT
public:
    explicit Container_Projekt(QWidget* parent = nullptr);
    // Empties the registry slot and the displays the page serves.
    ~Container_Projekt() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 500;

    // ---- controls ----
    // Frames 0 (size), 1 (margins) and 2 (zero point).
    std::array<QGroupBox*, 3> GrpPrj{};
    // 0 size X, 1 size Y, 2 material height.
    std::array<QLineEdit*, 3> TextPrjGroesse{};
    // Captions by their index: 3 height, 4 left, 5 bottom, 6 right, 7 top,
    // 8 "Y", 9 "X"; 0 to 2 are not used.
    std::array<QLabel*, 10> Lab{};
    Canvas* CButDrehen = nullptr;
    QLineEdit* TextRandOben = nullptr;    // shown only
    QLineEdit* TextRandRechts = nullptr;  // shown only
    QLineEdit* TextRandUnten = nullptr;
    QLineEdit* TextRandLinks = nullptr;
    Canvas* CButZentrieren = nullptr;
    Canvas* CButRandTyp = nullptr;
    // The zero-point selector; the two position fields (0 X, 1 Y) and the
    // snap hint lie on it.
    Canvas* CanvNullpunkt = nullptr;
    std::array<QLineEdit*, 2> TextNullpPos{};
    QLabel* LabFang = nullptr;
    Canvas* CButNullpMatNutz = nullptr;

    // ---- painters ----
    std::unique_ptr<ModClass::ClassStdButton> ButDrehen;
    std::unique_ptr<ModClass::ClassStdButton> ButZentrieren;
    std::unique_ptr<ModClass::ClassStdButton> ButRandTyp;
    std::unique_ptr<ModClass::ClassStdButton> ButNullpMatNutz;

    void Event_Opening();
    void SpracheEinstellen();
    // Size, height and margins from the current project, which size controls
    // are usable, the margin-type caption and the zero point.
    void DatenAnzeigen();
    // The zero point: usable while it refers to the project (one copy),
    // its effective position, and the reference's caption.
    void NullpDatenAnzeigen();

    // ---- handlers of the size and height fields ----
    void TextPrjGroesse_FocusReceived(int32_t index);
    void TextPrjGroesse_FocusLost(int32_t index);
    // A key as its one-character text; true: the key is taken.
    bool TextPrjGroesse_KeyDown(int32_t index, const QString& taste);

    // ---- handlers of the left and bottom margin fields ----
    void TextRand_FocusReceived(QLineEdit* feld);
    // Shifts the drawing so that the margin takes the entered value.
    void TextRand_FocusLost(QLineEdit* feld);
    bool TextRand_KeyDown(QLineEdit* feld, const QString& taste);

    // ---- centring and margin type ----
    // The centring popup: centre the drawing on the material, or adjust the
    // right and top margins to the left and bottom ones.
    void CButZentrieren_MouseUp();
    // The margin-type popup: margins measured to the milling path or to the
    // contour.
    void CButRandTyp_MouseUp();

    // ---- rotate and mirror ----
    // The popup of the five turns and mirrorings of the whole project.
    void CButDrehen_MouseUp();

    // ---- zero point ----
    // A release on the selector: a grid point, the free-position tool, or
    // nothing; both zero-point displays follow.
    void CanvNullpunkt_MouseUp(int32_t x, int32_t y);
    void TextNullpPos_FocusReceived(int32_t index);
    // Writes the typed coordinate as the free zero point.
    void TextNullpPos_FocusLost(int32_t index);
    bool TextNullpPos_KeyDown(int32_t index, const QString& taste);
    // The reference popup: the whole sheet or the project within its copy.
    void CButNullpMatNutz_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void TestFelder(const ModClass::TestFelderStruct& f);
    int32_t FeldIndex(QObject* obj) const;
    int32_t NullpIndex(QObject* obj) const;
    bool Eingabefeld(QObject* obj) const;
    // "+" or "-" replaces the text so that a relative entry follows; true
    // when the key was one of them.
    static bool Vorzeichen(QLineEdit* feld, const QString& taste);
    // True when the project file can hold a size of `neu` in place of `alt`;
    // otherwise the user is told the reader's reason.
    static bool GroesseErlaubt(int32_t alt, int32_t neu);
    // The keys the size and margin fields share: "+" and "-" start a relative entry,
    // Escape shows the stored values again. True: the key is taken.
    static bool VorzeichenOderEscape(QLineEdit* feld, const QString& taste);
    QString RandTypText() const;
};

#pragma once
// The text data page: panel 0 of the text menu. It shows the current text
// (string, font, height, width, spacing, angle, styles, position, hot spot),
// edits it and makes, deletes and turns texts into groups. Every edit ends
// with the text menu's recomputation. The text's display reaches the page
// through the receiver it adds to the text display list.
#include "core/ModDiverses.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QEvent;
class QLineEdit;

namespace ModClass {
class ClassStdButton;
class ClassStdIcon;
}
namespace ModText {
class ClassText;
struct TextAnzeige;
}

class Container_TextDaten : public QWidget {
    Q_OBJECT
public:
    explicit Container_TextDaten(QWidget* parent = nullptr);
    // Empties the registry slot and the displays the page serves.
    ~Container_TextDaten() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 445;

    // ---- controls ----
    std::array<QGroupBox*, 3> Grp{};
    std::array<QLabel*, 9> LabCap{};      // member 5 does not exist
    QLineEdit* TextTxt = nullptr;
    QLineEdit* TextHoehe = nullptr;
    QLineEdit* TextPosX = nullptr;
    QLineEdit* TextPosY = nullptr;
    Canvas* CButNeu = nullptr;
    Canvas* CButLoeschen = nullptr;
    Canvas* CButTextUmwandeln = nullptr;
    Canvas* CButFont = nullptr;
    Canvas* CButBreite = nullptr;
    Canvas* CButAbstand = nullptr;
    Canvas* CButWinkel = nullptr;
    std::array<Canvas*, 2> CIcoKursiv{};
    std::array<Canvas*, 2> CIcoFett{};
    std::array<Canvas*, 2> CIcoGespiegelt{};
    std::array<Canvas*, 2> CIcoGefuellt{};
    Canvas* CanvHotSpot = nullptr;

    std::unique_ptr<ModClass::ClassStdButton> ButNeu;
    std::unique_ptr<ModClass::ClassStdButton> ButLoeschen;
    std::unique_ptr<ModClass::ClassStdButton> ButTextUmwandeln;
    std::unique_ptr<ModClass::ClassStdButton> ButFont;
    std::unique_ptr<ModClass::ClassStdButton> ButBreite;
    std::unique_ptr<ModClass::ClassStdButton> ButAbstand;
    std::unique_ptr<ModClass::ClassStdButton> ButWinkel;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoKursiv;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoFett;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoGespiegelt;
    std::array<std::unique_ptr<ModClass::ClassStdIcon>, 2> IcoGefuellt;

    // The hot-spot cell under the pointer; each axis -1, 0, 1, or KeinPunkt
    // while the pointer is between cells.
    static constexpr int32_t KeinPunkt = INT32_MIN;
    ModDiverses::PosStruct HotspotMaus{KeinPunkt, KeinPunkt};

    // Marks member v of a style pair (any other value marks none).
    void setIndexButKursiv(int32_t v);
    void setIndexButFett(int32_t v);
    void setIndexButGespiegelt(int32_t v);
    void setIndexButGefuellt(int32_t v);

    // Enables the groups and controls that need a text; New stays enabled,
    // the bold icons stay disabled.
    void GrpEnable(bool b);
    void SpracheEinstellen();
    void Event_Opening();
    // Copies a text's display record into the controls.
    void Anzeigen(const ModText::TextAnzeige& a);

    // ---- handlers ----
    void CButNeu_MouseUp();
    void CButLoeschen_MouseUp();
    void CButTextUmwandeln_MouseUp();
    void CButFont_MouseUp();
    void CButBreite_MouseUp();
    void CButAbstand_MouseUp();
    void CButWinkel_MouseUp();
    void CIcoKursiv_MouseUp(int32_t i);
    void CIcoGespiegelt_MouseUp(int32_t i);
    void CIcoGefuellt_MouseUp(int32_t i);
    void CanvHotSpot_Paint(QPainter& g);
    void CanvHotSpot_MouseMove(int32_t x, int32_t y);
    bool CanvHotSpot_MouseDown(int32_t x, int32_t y);
    void Feld_FocusReceived(QLineEdit* feld);
    void Feld_FocusLost(QLineEdit* feld);
    // A key in a field as its one-character text; true: the key is taken.
    bool Feld_KeyDown(QLineEdit* feld, const QString& taste);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // The current text when it is one of the project's texts.
    std::shared_ptr<ModText::ClassText> AktText() const;
    void NeuBerechnen();
    // A menu of values lo..hi with captions; the chosen value, or nothing.
    bool WertMenu(int32_t lo, int32_t hi, int32_t aktuell, const std::function<QString(int32_t)>& text,
                  int32_t& wahl);
    void TextTxt_FocusLost();
    // The project's limits for the text `t` given the string `neu`: false,
    // the user told, when the project could not hold it.
    bool TextErlaubt(const ModText::ClassText& t, const QString& neu);
    // A paste, middle click or drop into the text field that would bring
    // the project beyond its limits: refused (true, the event is taken).
    bool TextTxt_Einfuegen(QEvent* e);
    // What a paste or a drop brought into the text field: the characters
    // the text's font cannot draw are taken out again, and told.
    void TextTxt_Bearbeitet();
    // Tells which characters the text's font lacks (each once), after the
    // event that brought them has ended.
    void FehlendeZeichenMelden(const QString& fehlt);
    bool TextTxt_KeyDown(const QString& taste);
};

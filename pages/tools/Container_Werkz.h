#pragma once
// The tool table page (main menu "Werkzeug" / "Tool"): the list of the 51
// tools of the current machine with their colours, use marks and locks, the
// choice of the tool to edit, applying the chosen tool to the page that asked
// for one, and the tool-length correction (typed, or measured on the machine,
// also through the magazine). Its panel holds the tool data page (0) and the
// magazine page (1).
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QTimer;
class QPainter;

namespace ModClass {
class ClassStdButton;
class ClassWkz;
struct WkzAnzeige;
}

class Container_Werkz : public QWidget {
    Q_OBJECT
public:
    explicit Container_Werkz(QWidget* parent = nullptr);
    ~Container_Werkz() override;

    static constexpr int Breite = 710;
    static constexpr int Hoehe = 540;
    static constexpr int ZeilenHoehe = 22;

    // ---- page state ----
    // What the apply button does: 0 nothing, 1 current path, 2 import colour,
    // 3 fret board, 4 guitar neck, 5 current text.
    int32_t Uebernehmen = 0;
    static constexpr std::array<int32_t, 13> FarbNrTab1 = {0, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 24, 23};
    static constexpr std::array<int32_t, 13> FarbNrTab2 = {1, 2, 3, 4, 20, 21, 22, 5, 6, 7, 8, 9, 25};

    // ---- controls ----
    QTableWidget* ListFarbe = nullptr;
    QTableWidget* ListMenu = nullptr;
    QTableWidget* ListWkz = nullptr;
    QTimer* TimerListWkz = nullptr;
    QGroupBox* GrpKor = nullptr;
    QLabel* Lab27 = nullptr;
    QLineEdit* TextWkzKor = nullptr;
    Canvas* CButWkzKorEingabe = nullptr;
    Canvas* CButWkzKorMachen = nullptr;
    Canvas* CButReferenz = nullptr;
    Canvas* CButWkzWechselPos = nullptr;
    Canvas* CanvFarbTab = nullptr;
    Canvas* CButUebernehmen = nullptr;
    QStackedWidget* PageWkz = nullptr;
    std::array<Canvas*, 2> CButWkzMenu{};

    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButWkzMenu;
    std::unique_ptr<ModClass::ClassStdButton> ButUebernehmen;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzKorEingabe;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzKorMachen;
    std::unique_ptr<ModClass::ClassStdButton> ButReferenz;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzWechselPos;

    // ---- public operations ----
    void Geaendert();
    void SpracheEinstellen();
    void WkzAuswahl(int32_t n);
    void WkzListeZeile(int32_t n);
    void WkzListeAnzeigen();
    // Selects tab 0 (tool data) or 1 (magazine).
    void setIndexButWkzMenu(int32_t n);
    // Opens the page in apply mode: main menu 4, code, the target's present
    // tool chosen, apply button enabled.
    void WkzSeiteOeffnen(int32_t code, int32_t wkzNr);
    void Event_Opening();

    // ---- handlers (public so that the page can be driven as the user does) ----
    void ListWkz_CellPressed(int row);
    void ListWkz_DoublePressed();
    void ListWkz_KeyDown(const QString& key);
    void ListFarbe_PaintCell(QPainter& g, int row, int column, const QRect& r);
    bool ListFarbe_MouseDown(int x, int y);
    void ListFarbe_MouseUp(int x, int y);
    void CanvFarbTab_Paint(QPainter& g);
    void CanvFarbTab_MouseUp(int x, int y);
    void CanvFarbTab_KeyDown(const QString& key);
    void TimerListWkz_Action();
    void CButWkzMenu_MouseUp(int i);
    void CButUebernehmen_MouseUp();
    void CButWkzKorEingabe_MouseUp();
    void CButWkzKorMachen_MouseUp();
    void CButReferenz_MouseUp();
    void CButWkzWechselPos_MouseUp();
    void TextWkzKor_FocusReceived();
    void TextWkzKor_FocusLost();
    // True when the key is consumed.
    bool TextWkzKor_KeyDown(const QString& key);

    // Whether a homing, move or measurement of the page is running.
    bool Laeuft() const { return mLaeuft; }
    // Whether the correction field was opened by "Eingabe" and not yet committed.
    bool KorEingabeOffen() const { return mKorOffen; }

    static void CanvFarbWahl(QPainter& g, int x, int y);

    // The measuring through the magazine; false when a step failed.
    bool WW_WkzKor();
    bool WW_AutoKor(int32_t n);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlsErstellen();
    void Anzeigen(const ModClass::WkzAnzeige& a, const ModClass::ClassWkz& wkz);
    void StatusSpalteAnzeigen();
    void FarbTabVerstecken();
    void WkzUebernehmen();
    void KorSpeichern(int32_t wkzNr, int32_t wert);
    void ListenEnable(bool an);

    int32_t mLetztPos = -1;
    bool mKorOffen = false;
    bool mLaeuft = false;
    bool mFarbePressGenommen = false;
};

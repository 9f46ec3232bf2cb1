#pragma once
// The fret-board page (main page 8): the scale and grid panels with their
// entry fields, options and tool buttons, the border fields, the slot list and
// the picture of the board. The fret board itself is the model's record
// (ModMensur::Mens); every change here ends in DatenAnzeigen, which lays the
// board out again and writes the record back into the controls.
#include "model/ClassMensur.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

class Canvas;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

namespace ModClass {
class ClassStdButton;
class DateiVorher;
}

class Container_Mensur : public QWidget {
    Q_OBJECT
public:
    explicit Container_Mensur(QWidget* parent = nullptr);
    ~Container_Mensur() override;

    static constexpr int Breite = 554;
    static constexpr int Hoehe = 508;

    // ---- controls ----
    QStackedWidget* PageMensurTyp = nullptr; // panel 0 scale, 1 grid
    std::map<int32_t, QGroupBox*> Grp;
    std::map<int32_t, QLabel*> Lab;
    std::map<int32_t, QLabel*> LabCap;
    std::array<Canvas*, 2> CButWkzAuswahl{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButWkzAuswahl;
    QLineEdit* TextVersatz = nullptr;
    QLineEdit* TextMensur = nullptr;
    QLineEdit* TextAnzBuende = nullptr;
    QLineEdit* TextZusatzPos = nullptr;
    QLineEdit* TextAufLaenge = nullptr;
    QLineEdit* TextTrennTiefe = nullptr;
    QLineEdit* TextRaster = nullptr;
    QLineEdit* TextRasterLaenge = nullptr;
    QLineEdit* LabAnzSchlitze = nullptr;
    QLineEdit* TextRandLinks = nullptr;
    QLineEdit* TextRandUntOb = nullptr;
    QCheckBox* ChkOffset = nullptr;
    QCheckBox* ChkAusraeumen = nullptr;
    QCheckBox* ChkAnfGanzDurch = nullptr;
    QGroupBox* GrpRand = nullptr;
    QTableWidget* ListMensur = nullptr;
    Canvas* CanvBrett = nullptr;

    // ---- the fret board ----
    ModClass::ClassMensur& M() const { return ModMensur::Mens(); }
    int32_t WkzNr() const { return M().WkzNr(); }
    void SetWkzNr(int32_t n) { M().SetWkzNr(n); }
    void Init(int32_t mode) { M().Init(mode); }

    void Event_Opening();
    void Event_MouseEnter();
    void Event_FocusLost();
    void SpracheEinstellen();
    // Lays the board out again and shows it; draws the board picture only
    // while the main menu shows this page.
    void DatenAnzeigen();

    // ---- drawing ----
    void AnzeigenImCont();
    void AnzeigenFraesbahnen(int32_t dx, int32_t dy, bool wkzFarbe) const;
    void NachZeichnen(int32_t dx, int32_t dy, bool wkzFarbe) const;
    void CanvBrett_MouseMove(int32_t x, int32_t y);

    // ---- handlers ----
    void Feld_FocusReceived(QLineEdit* f);
    void Feld_FocusLost(QLineEdit* f);
    // A key as its one-character text; true: taken.
    bool Feld_KeyDown(QLineEdit* f, const QString& taste);
    void Chk_ValueChanged(QCheckBox* c);
    void CButWkzAuswahl_MouseUp(int32_t i);
    // The background of a row of the slot list; invalid for a row without a
    // slot.
    QColor ZeileFarbe(int32_t zeile) const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct FeldArt {
        int32_t ModClass::MensurWerte::*Wert;
        int32_t Art; // 0 millimetres, 1 whole number, 2 border bounded by a third of the height
        const char* Key; // its key in the project file, whose range it holds
    };
    std::map<QLineEdit*, FeldArt> mFelder;
    std::map<QCheckBox*, int32_t ModClass::MensurWerte::*> mOptionen;
    QLineEdit* Naechstes(QLineEdit* f, bool vor) const;
    void ListeFuellen();
    // The rows' backgrounds as ZeileFarbe gives them.
    void ZeilenFaerben();
    // The project file measured before a change of the board's values (a
    // longer number, a board laid out longer): a change the file cannot take
    // gives the values back and lays the board out again.
    ModClass::DateiVorher WerteVorher();
    // A value changed on the page: marked, laid out, kept only where the
    // file can hold it, and checked.
    void Uebernehmen(ModClass::DateiVorher& vorher);
    void HooksEinrichten();
};

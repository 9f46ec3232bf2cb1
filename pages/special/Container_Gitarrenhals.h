#pragma once
// The guitar-neck page (main page 9): the dimension diagram with its entry
// fields, the machining panel, the two view switches, the plan view and the
// cross-section view. The neck itself is the model's object (ModClass::CGH);
// every change here ends in DatenAnzeigen, which recomputes the neck and
// writes its values back into the controls.
#include "model/ClassGitarrenHals.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

class Canvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QRadioButton;

namespace ModClass {
class ClassStdButton;
}

class Container_Gitarrenhals : public QWidget {
    Q_OBJECT
public:
    explicit Container_Gitarrenhals(QWidget* parent = nullptr);
    ~Container_Gitarrenhals() override;

    static constexpr int Breite = 775;
    static constexpr int Hoehe = 530;

    // ---- controls (positions in page pixels) ----
    Canvas* CanvGH = nullptr;                  // the dimension diagram
    QLineEdit* TextGesLaenge = nullptr;
    QLineEdit* TextRandLinks = nullptr;
    QLineEdit* TextHalsLaenge = nullptr;
    QLineEdit* TextHalsHoehe = nullptr;
    QLineEdit* TextHalsBreite = nullptr;
    QLineEdit* TextUnterlageHoehe = nullptr;
    QLineEdit* TextRandRechts = nullptr;
    std::array<QLineEdit*, 2> TextAbstand{};
    std::array<QLineEdit*, 2> LabAbstand{};    // read-only: the free width beyond each profile
    std::array<QRadioButton*, 2> OptParallel{};
    std::map<int32_t, QLabel*> LabCap;
    std::array<QLabel*, 2> LabKonturHoehe{};
    std::array<QLabel*, 2> LabKonturBreite{};
    Canvas* CanvMatAnpassen = nullptr;         // hidden, never shown
    Canvas* CButTauschen = nullptr;
    std::array<Canvas*, 2> CButZentrieren{};
    Canvas* CanvNormal = nullptr;              // plan view
    Canvas* CanvQuerschnitt = nullptr;         // cross-section view
    std::map<int32_t, QGroupBox*> Grp;
    std::map<int32_t, QLabel*> Label1;         // the "mm" units
    QLineEdit* TextSchlichtenYZ = nullptr;
    QLineEdit* TextAbstechen = nullptr;
    QLineEdit* TextAufloesung = nullptr;
    Canvas* CButWkzAuswahl = nullptr;
    Canvas* CButVorschub = nullptr;
    Canvas* CButSchlichtSchrupp = nullptr;
    Canvas* CButLinksRechts = nullptr;

    // ---- painters of the canvas buttons ----
    std::unique_ptr<ModClass::ClassStdButton> ButTauschen;
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButZentrieren;
    std::unique_ptr<ModClass::ClassStdButton> ButWkzAuswahl;
    std::unique_ptr<ModClass::ClassStdButton> ButVorschub;
    std::unique_ptr<ModClass::ClassStdButton> ButSchlichtSchrupp;
    std::unique_ptr<ModClass::ClassStdButton> ButLinksRechts;

    // The view switches' choices in the current language.
    std::array<QString, 2> TxtSchliSchr;
    std::array<QString, 2> TxtLinksRechts;

    // ---- the neck ----
    ModClass::ClassGitarrenHals& H() const { return *mHals; }

    void Event_Opening();
    void Event_MouseEnter();
    void SpracheEinstellen();
    void EinstellungAnzeigen();
    // Recomputes the neck and shows its values; with zeichnen also redraws
    // the cross-section and the plan view.
    void DatenAnzeigen(bool zeichnen);

    // ---- drawing ----
    void CanvGH_Paint(QPainter& g) const;
    void AnzeigenNormal() const;
    void CanvNormal_MouseMove(int32_t x, int32_t y);
    void CanvQuerschnitt_MouseMove(int32_t x, int32_t y);

    // ---- field handlers ----
    void Feld_FocusReceived(QLineEdit* f);
    void Feld_FocusLost(QLineEdit* f);
    // A key as its one-character text; true: taken.
    bool Feld_KeyDown(QLineEdit* f, const QString& taste);
    void OptParallel_ValueChanged(int32_t index);

    // ---- button actions (at the release) ----
    void CButTauschen_MouseUp();
    void CButZentrieren_MouseUp(int32_t index);
    void CButWkzAuswahl_MouseUp();
    void CButVorschub_MouseUp();
    void CButSchlichtSchrupp_MouseUp();
    void CButLinksRechts_MouseUp();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void ButtonsEinrichten();
    void HooksEinrichten();
    // The field of the focus ring that Down/Return (vor) or Up leads to.
    QLineEdit* Naechstes(QLineEdit* f, bool vor) const;

    std::shared_ptr<ModClass::ClassGitarrenHals> mHals;
    std::map<QLineEdit*, ModClass::GHFeld> mFelder;
};

#pragma once
// The job selection panel of the milling page (side panel page 4): shows what
// the chosen mode is about to mill (copy, path or text, start section) and
// starts the run or goes back to the milling menu. It keeps no selection of
// its own: it writes and shows element 0 of the milling page's selection.
#include "core/ModDiverses.h"
#include "pages/milling/FraesenLauf.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class Container_Fraesen;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;

namespace ModClass {
class ClassStdButton;
}

class Container_FrsAuswahl : public QWidget {
public:
    // Installs the panel's entries in the page's hooks; embedded at 0, 0 of
    // the parent given.
    Container_FrsAuswahl(Container_Fraesen& seite, QWidget* parent = nullptr);
    ~Container_FrsAuswahl() override;

    // ---- controls ----
    QLabel* LabAuswahl = nullptr;
    QGroupBox* GrpWahlNutzen = nullptr;
    QLabel* LabNutzenWahl = nullptr;
    QStackedWidget* PagePfadNutzWahl = nullptr;
    QGroupBox* GrpWahlPfad = nullptr;
    QLabel* LabPfadWahl = nullptr;
    std::array<QRadioButton*, 3> OptAbFrsAbschnitt{};
    Canvas* CanvWahlText = nullptr;
    QLabel* LabWahlText = nullptr;
    QLabel* LabTextWahl = nullptr;
    std::array<QLabel*, 3> LabCap{};
    Canvas* CButFraesenStart = nullptr;
    Canvas* CButAuswahlAbbruch = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButFraesenStart;
    std::unique_ptr<ModClass::ClassStdButton> ButAuswahlAbbruch;

    void Event_Opening();
    // The selection mode (1, 4, 5, 6): title, enabling, a fresh selection.
    void FrsBereich(ModMaschine::enFrsMod modus);
    void AuswahlAnzeigen(const ModDiverses::AuswahlStruct& a);
    void SpracheEinstellen();
    void OptAbFrsAbschnitt_ValueChanged(int32_t index);
    void CButFraesenStart_MouseUp();
    void CButAuswahlAbbruch_MouseUp();
    // The selection names something the mode can mill.
    bool AuswahlGueltig() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void CanvWahlText_Paint(QPainter& g);
    void AnsichtenZeichnen();

    Container_Fraesen& mSeite;
};

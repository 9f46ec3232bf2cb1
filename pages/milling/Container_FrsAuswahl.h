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
class QListWidget;
class QPainter;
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
    // The tool sections, one row each; enabled in mode 6 only. Its rows are
    // painted by the page, its own selection is never used.
    QGroupBox* GrpWahlBereich = nullptr;
    QListWidget* ListWkzBereich = nullptr;

    // The run of sections being picked: the pressed row (-1: the press was
    // on no row, so the drag picks nothing), the other end, and the row of
    // the last drag step.
    int32_t AuswVon = -1;
    int32_t AuswBis = -1;
    int32_t AuswLetzt = -1;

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

    // ---- tool-section list ----
    // One row per milled tool section of the page.
    void ListeFuellen(int32_t zeilen);
    // Press, drag and release at a point of the list's viewport; the press
    // answers whether it takes the drag and release.
    bool ListWkzBereich_MouseDown(int32_t x, int32_t y);
    void ListWkzBereich_MouseDrag(int32_t x, int32_t y);
    void ListWkzBereich_MouseUp();
    // Paints row `zeile` into a cell of the painter's device size.
    void ListWkzBereich_PaintCellText(QPainter& g, int32_t zeile);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void CanvWahlText_Paint(QPainter& g);
    // The title of a selection mode (1, 4, 5, 6), set smaller when long;
    // another mode leaves it alone.
    void TitelSetzen(ModMaschine::enFrsMod modus);
    void AnsichtenZeichnen();
    // The list row at a point; a drag beyond the rows takes the first or
    // last row, a press there none (-1).
    int32_t ZeileBei(int32_t x, int32_t y, bool ziehen) const;
    // The run from anchor to end into the selection, reported to the page
    // and the views.
    void BereichMelden();
    bool mListeGedrueckt = false;

    Container_Fraesen& mSeite;
};

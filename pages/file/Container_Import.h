#pragma once
// The colour table page, panel 4 of the edit page: the colours of an imported
// drawing whose paths still wait for tools, each with the tool the colour
// table gives it; a colour is picked in the list or in the drawing, its tool
// chosen on the tool page, and Apply fixes the tools on the paths.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Canvas;
class QLabel;
class QTableWidget;

namespace ModClass {
class ClassStdButton;
class ClassPfad;
}

class Container_Import : public QWidget {
    Q_OBJECT
public:
    explicit Container_Import(QWidget* parent = nullptr);
    ~Container_Import() override;

    static constexpr int Breite = 125;
    static constexpr int Hoehe = 440;

    QLabel* LabImpCap = nullptr;
    QTableWidget* ListImpFarbe = nullptr;
    Canvas* CButUebernehmen = nullptr;
    Canvas* CButOK = nullptr;
    std::unique_ptr<ModClass::ClassStdButton> ButUebernehmen;
    std::unique_ptr<ModClass::ClassStdButton> ButOk;

    // The colour whose paths are drawn bold and whose row is marked.
    int32_t AktFarbNr = 0;
    // The colour of the row last pressed.
    int32_t LetztFarbNr = 0;

    // The project's colours with their tools; with none left the import is
    // done and the menus are free again.
    void ImpFarbListeErstellen();
    // The tool chosen on the tool page for the current colour.
    // The current colour's paths take tool `wkzNr`; false (told, nothing
    // changed) when the project cannot take the tool's record.
    bool WkzUebernehmen(int32_t wkzNr);
    // Marks the row of the colour and makes it current.
    void ZeigeAktFarbNr(int32_t farbNr);
    int32_t FarbeSuchen(int32_t farbNr) const;
    int32_t GetFarbWkz(int32_t farbNr) const;
    void SetFarbWkz(int32_t farbNr, int32_t wkzNr);
    void SpracheEinstellen();
    // Draws the project's paths by their import state into the edit view.
    void ImpAnzeigen();
    void Event_Opening();

    // ---- handlers ----
    void CButUebernehmen_MouseUp();
    void CButOK_MouseUp();
    void ListImpFarbe_CellPressed(int zeile, int spalte);
    void ListImpFarbe_MouseMove(int x, int y);
    void ListImpFarbe_MouseExit();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int32_t ZeilenFarbe(int zeile) const;
    // The project's paths of the import colours `farben`.
    std::vector<std::shared_ptr<ModClass::ClassPfad>> FarbPfade(const std::vector<int32_t>& farben) const;
    void Unterstreichen(int zeile);
    void Sortieren();
    void MenusFreigeben(bool frei);
};

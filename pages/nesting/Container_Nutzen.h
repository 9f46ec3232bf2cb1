#pragma once
// The nesting page: main page 2. On the right the whole-material view with
// the sheet and every placed copy, picked and dragged with the mouse; on the
// left a menu of three buttons over a page panel with the layout, milling-order
// and zero-point panels. The copies, the layout and the order are computed by
// ModNutzen; the page shows them and turns the user's input into changes.
#include "core/ModDiverses.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class QPainter;
class QStackedWidget;
class QWheelEvent;

namespace ModClass {
class ClassStdButton;
class ClassZeich;
}

class Container_Nutzen : public QWidget {
    Q_OBJECT
public:
    explicit Container_Nutzen(QWidget* parent = nullptr);
    // Empties the registry slots and the hooks the page serves.
    ~Container_Nutzen() override;

    Canvas* CanvGesMat = nullptr;
    QStackedWidget* PageNutzen = nullptr;
    std::array<Canvas*, 3> CButNutzenMenu{};
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 3> ButNutzenMenu;
    ModDiverses::PosStruct NeueNullpPos;

    // Shows sub-panel n (0 layout, 1 order, 2 zero point).
    void setIndexButNutzenMenu(int32_t n);
    int32_t IndexNutzenMenu() const;

    void Event_Opening();
    void SpracheEinstellen();
    void Init();
    void DatenAnzeigen();
    void Loeschen();
    bool EinfacherNutzen() const;
    void TesteNutzen(int32_t achse);
    void AbstaendeAnzeigen();
    void ReihenfolgeErmitteln();

    // ---- the material view ----
    void GesMatAnzeigen();
    void ZoomVoll();
    // The position read-out; the most negative value keeps a coordinate's text.
    void MausPosAnzeigen(int32_t x, int32_t y);
    void ZeigeReihenfolge(int32_t letzte, QPainter* g);
    void ZeichnePfeilHoriz(int32_t x, int32_t y, QPainter* g);
    void ZeichnePfeilVert(int32_t x, int32_t y, QPainter* g);

    // ---- handlers (public so the page can be driven as the user does) ----
    void CButNutzenMenu_MouseUp(int32_t index);
    bool CanvGesMat_MouseDown(int32_t x, int32_t y, bool rechts = false);
    void CanvGesMat_MouseMove(int32_t x, int32_t y);
    void CanvGesMat_MouseDrag(int32_t x, int32_t y);
    void CanvGesMat_MouseUp(int32_t x, int32_t y);
    void CanvGesMat_MouseEnter();
    void CanvGesMat_MouseExit();
    // delta: +1 a wheel step towards the user (zoom out), -1 away (zoom in).
    void CanvGesMat_MouseWheel(int32_t x, int32_t y, int32_t delta);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void HooksEinrichten();
    void MaterialFenster();
    // The material size the view's window was last fitted to: a new size
    // (more columns or rows, a new sheet) fits it again.
    std::array<int32_t, 2> mFensterGesMat{};
    // Whether a field was being edited when the press came: the canvas takes
    // the focus (and so commits the field) before its press handler runs.
    bool mFokusVorDruck = false;
    bool mRechtsDruck = false;
    void Overlay(QPainter& g);
    std::shared_ptr<ModClass::ClassZeich> Ansicht() const;
};

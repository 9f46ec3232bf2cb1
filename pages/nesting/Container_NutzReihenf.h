#pragma once
// The nesting milling-order panel: four pictograms, one per order of the
// copies; the highlighted one is the layout's order. Panel 1 of the nesting
// page.
#include <QWidget>
#include <array>
#include <cstdint>

class Canvas;
class QGroupBox;
class QPainter;

class Container_NutzReihenf : public QWidget {
    Q_OBJECT
public:
    explicit Container_NutzReihenf(QWidget* parent = nullptr);
    ~Container_NutzReihenf() override;

    QGroupBox* Grp0 = nullptr;
    std::array<Canvas*, 4> CanvReihenfolge{};

    // Repaints the four pictograms (the value itself is not kept).
    void setIndexButReihenfolge(int32_t n);
    void SpracheEinstellen();
    void Event_Opening();
    void CanvReihenfolge_MouseUp(int32_t k);
    void CanvReihenfolge_Paint(int32_t k, QPainter& g, int32_t breite);
    // An arrowhead with its tip at (x, y): "L", "R", "O" (up) or "U" (down).
    static void ZeichnePfeil(QPainter& g, int32_t x, int32_t y, const QString& richtung);
};

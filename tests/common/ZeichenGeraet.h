#pragma once
// A paint device that records what is drawn on it: every line, rectangle and
// ellipse with the pen colour, width and style (or fill colour) in force, so
// drawing code can be checked to the pixel.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <vector>

namespace TestZeichnen {

struct Strich {
    enum Art { Linie, Rechteck, Fuellung, Oval } art;
    QRect r;      // a line runs from r.topLeft() to (r.right(), r.bottom()) as given
    QColor farbe; // pen colour, or the fill colour of a filled rectangle
    int breite;   // pen width
    bool gestrichelt = false; // a pen other than a solid one
};

class AufzeichnungsEngine : public QPaintEngine {
public:
    std::vector<Strich> striche;
    AufzeichnungsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyPen)
            mPen = s.pen();
        if (s.state() & QPaintEngine::DirtyBrush)
            mBrush = s.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            striche.push_back({Strich::Linie, QRect(QPoint(qRound(l[i].x1()), qRound(l[i].y1())),
                                                     QPoint(qRound(l[i].x2()), qRound(l[i].y2()))),
                               mPen.color(), mPen.width(), mPen.style() != Qt::SolidLine});
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i) {
            if (mBrush.style() != Qt::NoBrush)
                striche.push_back({Strich::Fuellung, r[i].toRect(), mBrush.color(), 0});
            if (mPen.style() != Qt::NoPen)
                striche.push_back({Strich::Rechteck, r[i].toRect(), mPen.color(), mPen.width()});
        }
    }
    void drawEllipse(const QRectF& r) override
    {
        striche.push_back({Strich::Oval, r.toRect(), mPen.color(), mPen.width()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
    QPen mPen;
    QBrush mBrush;
};

class AufzeichnungsGeraet : public QPaintDevice {
public:
    AufzeichnungsEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<AufzeichnungsEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

}

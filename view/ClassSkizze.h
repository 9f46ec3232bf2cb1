#pragma once
// The painter of small explanatory sketches (help and set-up drawings): runs
// a sketch script of one-letter commands into an off-screen picture and
// shows that picture as the backdrop of a canvas.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace ModClass {

class ClassSkizze {
public:
    ClassSkizze();

    QPointer<QWidget> CanvSkizze;   // the canvas bound by the last Init
    QImage PicSkizze;               // the picture every command draws into
    int32_t OriginX = 0;            // origin: pixels from the left edge
    int32_t OriginY = 0;            // ... and from the bottom edge
    QString ParCol;                 // the palette letters
    int32_t PenSize = 1;            // pen width chosen with P
    int32_t PfeilX = 0;             // signs of the last L line's extents
    int32_t PfeilY = 0;
    int32_t PushStartX = 0;         // position saved with U
    int32_t PushStartY = 0;
    int32_t StartX = 0;             // current position, relative to the origin
    int32_t StartY = 0;
    int32_t AbsY = 0;               // target of the last position parse
    int32_t AbsX = 0;
    int32_t ColNr = 0;              // palette colour chosen last with C
    std::array<QColor, 9> ColTab;
    int32_t Breite = 0;             // size of the bound canvas
    int32_t Hoehe = 0;

    // The current drawing colour; setting it draws the following items in it.
    void SetDrawingColor(const QColor& farbe);
    QColor DrawingColor() const { return mFarbe; }

    // Runs one sketch script. A faulty item ends the run there.
    void Zeichne(const QString& script);
    // The hot-spot mark of a nesting copy at the sketch point (x, y).
    void Z_NutzenHotspot(int32_t x, int32_t y);
    // The characters of both texts in a 24-point font, 20 pixels apart.
    void Z_SortText(const QString& erster, const QString& zweiter);
    // Binds the painter to the canvas and starts an empty sketch of the
    // canvas's present size (the two sizes passed are not consulted).
    void Init(int32_t breite, int32_t hoehe, QWidget* canvas);
    // New origin; the current position returns to it.
    void OriginPos(int32_t x, int32_t y);
    // Shows the picture on the bound canvas.
    void Anzeigen();

    // The font the texts of the sketch are written in.
    const QFont& Schrift() const { return mFont; }

    // The item the last faulty run stopped at (empty after a good run).
    QString FehlerItem;

    // Told of every operation a sketch asks for, as one line: "Init:w,h",
    // "OriginPos:x,y", "Zeichne:<script>", "SortText:<a>|<b>",
    // "NutzenHotspot:x,y", "Anzeigen". Empty: nobody listens.
    std::function<void(const QString&)> Aufzeichnung;

    // Picture column and row of a point relative to the current position.
    int32_t PixX(int32_t dx) const;
    int32_t PixY(int32_t dy) const;

private:
    // One item; false when it is faulty.
    bool Befehl(QPainter& g, QChar buchstabe, const QString& par);
    int32_t ParsValue(const QString& text, std::vector<int32_t>& werte, bool& ok) const;
    bool ParsPos(const QString& text);
    bool Z_Linie(QPainter& g, const QString& text);
    bool Z_Rechteck(QPainter& g, const QString& text);
    bool Z_Bogen(QPainter& g, const QString& text);
    bool Z_Text(QPainter& g, const QString& text);
    bool Z_MassPfeil(QPainter& g, const QString& text);
    bool Z_Icon(QPainter& g, const QString& text, QChar buchstabe);
    void Z_Pfeil(QPainter& g);
    void Z_TrennLinie(QPainter& g);
    void Z_Wkz(QPainter& g, int32_t radius, int32_t hoehe);
    // The pen of the present width, colour and dashing on g.
    void StiftSetzen(QPainter& g) const;
    void Linie(QPainter& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    QColor mFarbe{0, 0, 0};
    bool mGestrichelt = false;
    QFont mFont;
};

}

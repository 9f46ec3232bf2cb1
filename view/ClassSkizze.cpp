#include "view/ClassSkizze.h"

#include "app/ModBilder.h"
#include "core/Canvas.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "view/ModZeichIntern.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace ModClass {

namespace {

const QColor DunkelGrau(128, 128, 128);

int32_t Vorzeichen(int64_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// A 32-bit sum that saturates, so no script can push a position out of range.
int32_t Summe(int64_t a, int64_t b)
{
    return int32_t(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

}

ClassSkizze::ClassSkizze()
{
    ColTab = {QColor(0, 0, 0),       QColor(248, 24, 24),   QColor(128, 255, 128),
              QColor(0, 128, 255),   QColor(128, 255, 255), QColor(255, 255, 0),
              QColor(192, 192, 192), QColor(255, 255, 255), QColor(128, 128, 128)};
    ParCol = QStringLiteral("SRGBCYUWD");
}

void ClassSkizze::SetDrawingColor(const QColor& farbe)
{
    mFarbe = farbe;
}

int32_t ClassSkizze::PixX(int32_t dx) const
{
    return Summe(int64_t(OriginX) + StartX, dx);
}

int32_t ClassSkizze::PixY(int32_t dy) const
{
    return Summe(Hoehe, -(int64_t(OriginY) + StartY + dy));
}

void ClassSkizze::Init(int32_t, int32_t, QWidget* canvas)
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("Init:%1,%2").arg(canvas ? canvas->width() : 0).arg(canvas ? canvas->height() : 0));
    CanvSkizze = canvas;
    Breite = canvas ? canvas->width() : 0;
    Hoehe = canvas ? canvas->height() : 0;
    PicSkizze = QImage(std::max(Breite, 0), std::max(Hoehe, 0), QImage::Format_ARGB32_Premultiplied);
    PicSkizze.fill(Qt::transparent);
    // Black again, also the colour an icon restores: a sketch after a red
    // one starts with black captions.
    mFarbe = QColor(0, 0, 0);
    ColNr = 0;
    PenSize = 1;
    mGestrichelt = false;
    mFont = QFont();
    if (PicSkizze.isNull())
        return;
    QPainter g(&PicSkizze);
    g.setRenderHint(QPainter::Antialiasing, false);
    mFont = g.font();
    // The sketches were laid out for a narrower face than this system's
    // default: one size smaller keeps their longest lines inside the window.
    if (mFont.pointSizeF() > 0)
        mFont.setPointSizeF(mFont.pointSizeF() - 1.0);
    const QRect r(0, 0, Breite - 1, Hoehe - 1);
    if (r.width() > 0 && r.height() > 0) {
        g.fillRect(r, QColor(255, 255, 255));
        g.setPen(QColor(0, 0, 0));
        g.setBrush(Qt::NoBrush);
        g.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ClassSkizze::OriginPos(int32_t x, int32_t y)
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("OriginPos:%1,%2").arg(x).arg(y));
    OriginX = x;
    OriginY = y;
    StartX = 0;
    StartY = 0;
}

void ClassSkizze::Anzeigen()
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("Anzeigen"));
    QWidget* c = CanvSkizze;
    if (!c)
        return;
    if (auto* canvas = qobject_cast<::Canvas*>(c))
        canvas->setBackdrop(PicSkizze);
    else
        c->update();
}

void ClassSkizze::StiftSetzen(QPainter& g) const
{
    QPen pen(mFarbe);
    pen.setWidth(std::max<int32_t>(PenSize, 1));
    if (mGestrichelt) {
        // Dashes of 3 pixels drawn, 3 pixels gap, whatever the pen width.
        const qreal w = std::max<int32_t>(PenSize, 1);
        pen.setDashPattern({3.0 / w, 3.0 / w});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(PenSize <= 1 ? Qt::SquareCap : Qt::FlatCap);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.setFont(mFont);
    g.setRenderHint(QPainter::Antialiasing, false);
}

void ClassSkizze::Linie(QPainter& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    g.drawLine(x1, y1, x2, y2);
}

void ClassSkizze::Zeichne(const QString& script)
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("Zeichne:") + script);
    mGestrichelt = false;
    FehlerItem.clear();
    if (PicSkizze.isNull())
        return;
    QPainter g(&PicSkizze);
    StiftSetzen(g);
    const QStringList items = script.split(QLatin1Char(';'));
    bool irgendeins = false;
    for (const QString& item : items) {
        if (item.isEmpty())
            continue;
        irgendeins = true;
        if (!Befehl(g, item.at(0), item.mid(1))) {
            FehlerItem = item;
            ModDiverses::DebSys(QStringLiteral("Script-Fehler"), item);
            return;
        }
    }
    if (!irgendeins) {
        FehlerItem = items.isEmpty() ? QString() : items.last();
        ModDiverses::DebSys(QStringLiteral("Script-Fehler"), FehlerItem);
    }
}

bool ClassSkizze::Befehl(QPainter& g, QChar buchstabe, const QString& par)
{
    std::vector<int32_t> werte;
    bool ok = true;
    switch (buchstabe.toUpper().unicode()) {
    case 'C': {
        if (par.size() != 1)
            return false;
        const int32_t idx = int32_t(ParCol.indexOf(par.at(0).toUpper()));
        if (idx < 0)
            return false;
        ColNr = idx;
        mFarbe = ColTab[size_t(idx)];
        StiftSetzen(g);
        return true;
    }
    case 'P': {
        bool zahl = false;
        const int32_t n = par.trimmed().toInt(&zahl);
        if (!zahl || n < 0 || n > 9)
            return false;
        PenSize = n == 0 ? 1 : n;
        StiftSetzen(g);
        return true;
    }
    case 'D':
        mGestrichelt = true;
        StiftSetzen(g);
        return true;
    case 'S':
        if (!ParsPos(par))
            return false;
        StartX = AbsX;
        StartY = AbsY;
        return true;
    case 'L':
        return Z_Linie(g, par);
    case 'R':
        return Z_Rechteck(g, par);
    case 'B':
        return Z_Bogen(g, par);
    case 'T':
        return Z_Text(g, par);
    case 'W':
        if (ParsValue(par, werte, ok) != 2 || !ok || werte[0] < 1)
            return false; // a radius below 1 could never finish the hatching
        Z_Wkz(g, werte[0], werte[1]);
        return true;
    case 'U':
        PushStartX = StartX;
        PushStartY = StartY;
        return true;
    case 'O':
        StartX = PushStartX;
        StartY = PushStartY;
        return true;
    case 'A':
        return Z_MassPfeil(g, par);
    case 'I':
        return Z_Icon(g, par, buchstabe);
    case 'G':
        Z_TrennLinie(g);
        return true;
    case 'Z':
        if (ParsValue(par, werte, ok) != 2 || !ok)
            return false;
        OriginPos(werte[0], werte[1]);
        return true;
    case '>':
        Z_Pfeil(g);
        return true;
    default:
        return false;
    }
}

int32_t ClassSkizze::ParsValue(const QString& text, std::vector<int32_t>& werte, bool& ok) const
{
    werte.clear();
    ok = true;
    if (text.isEmpty())
        return -1;
    const QStringList felder = text.split(QLatin1Char(','));
    for (const QString& f : felder) {
        const QString t = f.trimmed();
        bool zahl = true;
        const int32_t v = t.isEmpty() ? 0 : t.toInt(&zahl);
        if (!zahl)
            ok = false; // a field that is no number makes the item faulty
        werte.push_back(zahl ? v : 0);
    }
    return int32_t(felder.size());
}

bool ClassSkizze::ParsPos(const QString& text)
{
    const QStringList felder = text.split(QLatin1Char(','));
    if (felder.size() != 2)
        return false;
    int32_t ziel[2] = {StartX, StartY};
    for (int i = 0; i < 2; ++i) {
        const QString f = felder[i].trimmed();
        if (f.isEmpty())
            continue;
        bool zahl = false;
        const int32_t v = f.toInt(&zahl);
        if (!zahl)
            return false;
        if (f.startsWith(QLatin1Char('+')) || f.startsWith(QLatin1Char('-')))
            ziel[i] = Summe(ziel[i], v);
        else
            ziel[i] = v;
    }
    AbsX = ziel[0];
    AbsY = ziel[1];
    return true;
}

bool ClassSkizze::Z_Linie(QPainter& g, const QString& text)
{
    if (!ParsPos(text))
        return false;
    const int32_t x1 = PixX(0);
    const int32_t y1 = PixY(0);
    PfeilX = Vorzeichen(int64_t(AbsX) - StartX);
    PfeilY = Vorzeichen(int64_t(AbsY) - StartY);
    StartX = AbsX;
    StartY = AbsY;
    Linie(g, x1, y1, PixX(0), PixY(0));
    mGestrichelt = false;
    StiftSetzen(g);
    return true;
}

bool ClassSkizze::Z_Rechteck(QPainter& g, const QString& text)
{
    QString t = text;
    QChar art;
    if (!t.isEmpty() && (t.at(0).toUpper() == QLatin1Char('F') || t.at(0).toUpper() == QLatin1Char('R'))) {
        art = t.at(0).toUpper();
        t = t.mid(1);
    }
    std::vector<int32_t> w;
    bool ok = true;
    if (ParsValue(t, w, ok) != 2 || !ok)
        return false;
    const QRect r = ModZeich::Intern::Normiert(PixX(0), PixY(0), w[0], -w[1]);
    if (art.isNull()) {
        if (r.width() > 0 && r.height() > 0)
            g.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        g.fillRect(r, mFarbe);
        if (art == QLatin1Char('R') && r.width() > 0 && r.height() > 0) {
            g.save();
            QPen pen(DunkelGrau);
            pen.setWidth(1);
            g.setPen(pen);
            g.drawRect(r.adjusted(0, 0, -1, -1));
            g.restore();
        }
    }
    mGestrichelt = false;
    StiftSetzen(g);
    return true;
}

bool ClassSkizze::Z_Bogen(QPainter& g, const QString& text)
{
    QString t = text;
    bool fuellen = false;
    if (!t.isEmpty() && t.at(0).toUpper() == QLatin1Char('F')) {
        fuellen = true;
        t = t.mid(1);
    }
    std::vector<int32_t> w;
    bool ok = true;
    const int32_t n = ParsValue(t, w, ok);
    if (n < 1 || n > 2 || !ok)
        return false;
    if (n == 2 && (w[1] < 0 || w[1] > 3))
        return false;
    const int32_t r = std::abs(w[0]);
    const int32_t px = PixX(0);
    const int32_t py = PixY(0);
    g.save();
    if (n == 2) {
        // Quarters: 0 upper right, 1 lower right, 2 lower left, 3 upper left.
        const int32_t q = w[1];
        const int32_t links = (q == 0 || q == 1) ? px : px - r;
        const int32_t oben = (q == 0 || q == 3) ? py - r : py;
        g.setClipRect(QRect(links, oben, r + 1, r + 1));
    }
    const QRect box(px - r, py - r, 2 * r, 2 * r);
    if (fuellen) {
        g.setBrush(mFarbe);
        g.setPen(Qt::NoPen);
        g.drawEllipse(box);
    } else {
        g.drawEllipse(box);
    }
    g.restore();
    mGestrichelt = false;
    StiftSetzen(g);
    return true;
}

bool ClassSkizze::Z_Text(QPainter& g, const QString& text)
{
    const int komma = int(text.indexOf(QLatin1Char(',')));
    if (komma < 0)
        return false;
    const bool zentriert = text.left(komma).trimmed().toUpper() == QLatin1String("Z");
    const QString inhalt = text.mid(komma + 1);
    const QString cr = ModDiverses::KeyStrCR.isEmpty() ? QStringLiteral("\r") : ModDiverses::KeyStrCR;
    const QStringList zeilen = inhalt.split(cr);
    const QFontMetrics fm(g.font());
    const int32_t th = fm.height();
    const int32_t dy = th / 2 - 3;
    bool erste = true;
    for (const QString& z : zeilen) {
        if (!erste)
            StartY = Summe(StartY, -(th - 2));
        erste = false;
        const QString zeile = ModEingabe::Umlaute(z);
        int32_t x = PixX(0);
        if (zentriert)
            x -= fm.horizontalAdvance(zeile) / 2;
        g.drawText(x, PixY(0) + dy, zeile);
    }
    return true;
}

bool ClassSkizze::Z_MassPfeil(QPainter& g, const QString& text)
{
    const QStringList felder = text.split(QLatin1Char(','));
    if (felder.size() != 2 || felder[0].isEmpty())
        return false;
    const QChar art = felder[0].at(0).toUpper();
    if (art != QLatin1Char('H') && art != QLatin1Char('V'))
        return false;
    bool okL = false, okS = false;
    const int32_t laenge = felder[0].mid(1).trimmed().toInt(&okL);
    const int32_t s = felder[1].trimmed().toInt(&okS);
    if (!okL || !okS)
        return false;
    const bool horiz = art == QLatin1Char('H');
    // Ends in sketch coordinates relative to the current position.
    const int32_t ex = horiz ? laenge : 0;
    const int32_t ey = horiz ? 0 : laenge;
    Linie(g, PixX(0), PixY(0), PixX(ex), PixY(ey));
    auto spitze = [&](int32_t x, int32_t y, int32_t richtung) {
        // Open head at (x, y) pointing in `richtung` along the arrow.
        if (horiz) {
            Linie(g, PixX(x), PixY(y), PixX(x - richtung * s), PixY(y + s));
            Linie(g, PixX(x), PixY(y), PixX(x - richtung * s), PixY(y - s));
        } else {
            Linie(g, PixX(x), PixY(y), PixX(x + s), PixY(y - richtung * s));
            Linie(g, PixX(x), PixY(y), PixX(x - s), PixY(y - richtung * s));
        }
    };
    const int32_t r = laenge >= 0 ? 1 : -1;
    spitze(ex, ey, r);
    spitze(0, 0, -r);
    if (horiz)
        StartX = ModMathe::TruncInt(double(StartX) + double(laenge) / 2.0);
    else
        StartY = ModMathe::TruncInt(double(StartY) + double(laenge) / 2.0);
    return true;
}

bool ClassSkizze::Z_Icon(QPainter& g, const QString& text, QChar buchstabe)
{
    std::vector<int32_t> w;
    bool ok = true;
    if (ParsValue(text, w, ok) != 2 || !ok)
        return false;
    const int32_t x = PixX(0);
    const int32_t y = PixY(0);
    if (buchstabe == QLatin1Char('I')) {
        const QImage& bogen = ModBilder::IconsGross();
        if (!bogen.isNull())
            g.drawImage(QPoint(x, y - 25), bogen, ModBilder::ZelleGross(w[0], w[1]));
        g.save();
        g.setPen(DunkelGrau);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(x - 1, y - 25, 27, 23), 1.5, 1.5);
        g.restore();
    } else {
        const QImage& bogen = ModBilder::IconsKlein();
        if (!bogen.isNull())
            g.drawImage(QPoint(x, y - 17), bogen, ModBilder::ZelleKlein(w[0], 0));
        g.save();
        g.setPen(DunkelGrau);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(x - 1, y - 17, 17, 17), 1.5, 1.5);
        g.restore();
    }
    mFarbe = ColTab[size_t(ColNr)];
    StiftSetzen(g);
    return true;
}

void ClassSkizze::Z_Pfeil(QPainter& g)
{
    const int32_t x = PixX(0);
    const int32_t y = PixY(0);
    g.save();
    QPen pen = g.pen();
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    g.setPen(pen);
    if (PfeilX == 0 && PfeilY == 0) {
        g.drawPoint(x, y);
    } else if (PfeilX == 0) {
        // Rows behind the tip: below it for an upward line.
        for (int32_t i = 0; i <= 4; ++i)
            Linie(g, x - i, y + PfeilY * i, x + i, y + PfeilY * i);
    } else if (PfeilY == 0) {
        for (int32_t i = 0; i <= 4; ++i)
            Linie(g, x - PfeilX * i, y - i, x - PfeilX * i, y + i);
    } else {
        for (int32_t i = 0; i <= 5; ++i)
            Linie(g, x - PfeilX * i, y, x, y + PfeilY * i);
    }
    g.restore();
}

void ClassSkizze::Z_TrennLinie(QPainter& g)
{
    g.save();
    QPen pen(DunkelGrau);
    pen.setWidth(2);
    pen.setCapStyle(Qt::FlatCap);
    g.setPen(pen);
    Linie(g, 0, PixY(0), Breite, PixY(0));
    g.restore();
}

void ClassSkizze::Z_Wkz(QPainter& g, int32_t radius, int32_t hoehe)
{
    const int32_t x1 = PixX(-radius);
    const int32_t x2 = Summe(x1, 2 * int64_t(radius));
    const int32_t yb = PixY(0);
    const int32_t yt = Summe(yb, -int64_t(hoehe));
    Linie(g, x1, yb, x1, yt);
    Linie(g, x2, yb, x2, yt);
    Linie(g, x1, yb, x2, yb);
    Linie(g, Summe(x1, radius), yb, x2, Summe(yb, -int64_t(radius)));
    // Each step moves up by the radius (at least 1), so the hatching ends.
    int64_t yy = yb;
    while (yy >= int64_t(yt) + 2 * int64_t(radius)) {
        Linie(g, x1, int32_t(yy), x2, int32_t(yy - 2 * int64_t(radius)));
        yy -= radius;
    }
    if (yy >= int64_t(yt) + radius)
        Linie(g, x1, int32_t(yy), Summe(x1, radius), int32_t(yy - radius));
}

void ClassSkizze::Z_NutzenHotspot(int32_t x, int32_t y)
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("NutzenHotspot:%1,%2").arg(x).arg(y));
    Zeichne(QStringLiteral("S%1,%2;U").arg(x).arg(y));
    SetDrawingColor(QColor(0, 153, 0));
    Zeichne(QStringLiteral("O;S-3,-3;RF7,7;CW;O;S-4,-4;R9,7;CS;O;S-5,-5;R11,9"));
    Zeichne(QStringLiteral("O;S-13,-8;P2;AV+17,4"));
    Zeichne(QStringLiteral("O;S-9,-12;AH+17,4;P0"));
}

void ClassSkizze::Z_SortText(const QString& erster, const QString& zweiter)
{
    if (Aufzeichnung)
        Aufzeichnung(QStringLiteral("SortText:") + erster + u'|' + zweiter);
    const QFont alt = mFont;
    mFont.setPointSize(24);
    Zeichne(zweiter.isEmpty() ? QStringLiteral("CB") : QStringLiteral("CU"));
    for (const QChar c : erster)
        Zeichne(QStringLiteral("S+20,;TZ,") + c);
    if (!zweiter.isEmpty()) {
        Zeichne(QStringLiteral("CB"));
        for (const QChar c : zweiter)
            Zeichne(QStringLiteral("S+20,;TZ,") + c);
    }
    mFont = alt;
}

}

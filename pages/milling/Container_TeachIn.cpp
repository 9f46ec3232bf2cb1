// The teach-in panel's form: controls, painting of the jog pad, step and feed
// fields, clicks, opening, captions, display, and where the panel is shown.
#include "pages/milling/Container_TeachIn.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ModEingabe.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "pages/machine/Container_Maschine.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "pages/milling/Container_Fraesen.h"
#include "view/ModZeich.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

namespace {

using ModEingabe::Sprache;

const QColor FarbeGrau(0xE0, 0xE0, 0xE0);
const QColor FarbeOrange(0xFF, 0x80, 0x00);
// Feed levels 0 to 3.
const QColor FarbeStufe[4] = {QColor(0x80, 0xFF, 0x80), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x80, 0x00),
                              QColor(0xF8, 0x18, 0x18)};

struct PadFeld {
    const char* text;
    bool minus;
    int32_t pfeil;
    const char* befehl;
};
// The jog pad: the lower Z field (arrow down) lowers the numbers of the
// board's Z, which lifts the tool: its command is "M00+".
const PadFeld Pad[6] = {
    {"X", true, -1, "M-00"},   {"X  +", false, 1, "M+00"}, {"Y", true, -2, "M0-0"},
    {"Y  +", false, 2, "M0+0"}, {"Z", true, -2, "M00+"},   {"Z  +", false, 2, "M00-"},
};

QLabel* Beschriftung(QWidget* parent, const QRect& r, bool wert)
{
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    if (wert) {
        QFont f = l->font();
        f.setPixelSize(16);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    return l;
}

Canvas* Feld(QWidget* parent, const QRect& r)
{
    auto* c = new Canvas(parent);
    c->setGeometry(r);
    c->setFocusPolicy(Qt::NoFocus);
    c->MouseDown = [](int, int) { return true; };
    return c;
}

void TimerSchalten(QTimer* t, bool an)
{
    if (an)
        t->start();
    else
        t->stop();
}

} // namespace

Container_TeachIn::Container_TeachIn(QWidget* parent) : QWidget(parent)
{
    resize(130, 240);
    GrpTeach = new QGroupBox(QStringLiteral("Fahren"), this);
    GrpTeach->setGeometry(0, 0, 125, 236);
    // The controls lie in the group box; their places are given in panel
    // coordinates, which are the group box's own.
    QWidget* g = GrpTeach;

    Lab[0] = Beschriftung(g, QRect(8, 15, 73, 30), false);
    Lab[0]->setWordWrap(true);
    Lab[1] = Beschriftung(g, QRect(8, 117, 73, 20), false);
    Lab[2] = Beschriftung(g, QRect(6, 171, 105, 20), false);
    LabTeachSchrittw = Beschriftung(g, QRect(57, 134, 66, 20), true);
    Lab[3] = Beschriftung(g, QRect(68, 149, 50, 20), true);
    Lab[3]->setText(QStringLiteral("mm"));
    LabTeachGeschw = Beschriftung(g, QRect(3, 214, 119, 20), true);

    const QRect pos[6] = {QRect(7, 83, 30, 30),  QRect(73, 83, 30, 30), QRect(40, 83, 30, 30),
                          QRect(40, 50, 30, 30), QRect(90, 45, 30, 30), QRect(90, 12, 30, 30)};
    for (int32_t i = 0; i < 6; ++i) {
        auto* c = Feld(g, pos[i]);
        c->Paint = [this, i](QPainter& p) { CanvTeachPos_Paint(i, p); };
        c->MouseUp = [this, i](int, int) { CanvTeachPos_MouseUp(i); };
        CanvTeachPos[size_t(i)] = c;
    }
    for (int32_t i = 0; i < 2; ++i) {
        auto* c = Feld(g, QRect(8 + 26 * i, 137, 22, 22));
        c->Paint = [this, i](QPainter& p) { CanvTeachSchritt_Paint(i, p); };
        c->MouseUp = [this, i](int, int) { CanvTeachSchritt_MouseUp(i); };
        CanvTeachSchritt[size_t(i)] = c;
    }
    const QRect geschw[4] = {QRect(8, 191, 25, 22), QRect(37, 191, 22, 22), QRect(63, 191, 22, 22),
                             QRect(89, 191, 22, 22)};
    for (int32_t i = 0; i < 4; ++i) {
        auto* c = Feld(g, geschw[i]);
        c->Paint = [this, i](QPainter& p) { CanvTeachGeschw_Paint(i, p); };
        c->MouseUp = [this, i](int, int) { CanvTeachGeschw_MouseUp(i); };
        CanvTeachGeschw[size_t(i)] = c;
    }

    TimerKeyTeach = new QTimer(this);
    TimerKeyTeach->setInterval(30);
    QObject::connect(TimerKeyTeach, &QTimer::timeout, this, [this] { TimerKeyTeach_Action(); });
    TimerKeyFrs = new QTimer(this);
    TimerKeyFrs->setInterval(30);
    QObject::connect(TimerKeyFrs, &QTimer::timeout, this, [this] { TimerKeyFrs_Action(); });
}

Container_TeachIn::~Container_TeachIn()
{
    TimerKeyTeach->stop();
    TimerKeyFrs->stop();
    if (ModContCls::ContTeachIn == this) {
        ModContCls::ContTeachIn = nullptr;
        HooksEntfernen();
    }
}

void Container_TeachIn::HooksEntfernen()
{
    Kavel::Seiten::Hooks.TeachIn = {};
    auto& s = ModMaschine::Seite;
    s.TeachInZuruecksetzen = nullptr;
    s.TeachPosTesten = nullptr;
    s.NullpPosOk = nullptr;
    s.TeachMatPos = nullptr;
    s.TeachMatOfs = nullptr;
    s.TeachPosRahmen = nullptr;
    MaschSeiten::UnterSeiten.TeachInDatenAnzeigen = nullptr;
    if (auto* f = ModContCls::ContFraesen) {
        f->Seiten.TimerKeyFrs = nullptr;
        f->Seiten.TimerKeyTeach = nullptr;
        f->Seiten.TeachMatPosSetzen = nullptr;
        f->Seiten.TeachBereichPruefen = nullptr;
    }
}

Container_TeachIn* Container_TeachIn::PanelNeu(int32_t menu)
{
    QWidget* ziel = nullptr;
    QPoint ort(0, 0);
    if (menu == 3) {
        if (auto* f = ModContCls::ContFraesen; f && f->PageFrsMenu && f->PageFrsMenu->count() > 2) {
            ziel = f->PageFrsMenu->widget(2);
            ort = QPoint(0, 200);
        }
    } else if (menu == 5) {
        if (auto* m = ModContCls::ContMasch)
            ziel = m->CanvTeachPlatzHalter;
    }
    auto* alt = ModContCls::ContTeachIn;
    auto* neu = new Container_TeachIn(ziel);
    ModContCls::ContTeachIn = neu;
    neu->move(ort);
    neu->Event_Opening();
    if (ziel)
        neu->show();
    if (alt) {
        // The replaced panel stops polling at once and goes after the event
        // that is running now (it may be its own tick).
        alt->TimerKeyTeach->stop();
        alt->TimerKeyFrs->stop();
        alt->hide();
        alt->Entfernen();
    }
    return neu;
}

Container_TeachIn::Beschaeftigt::Beschaeftigt(Container_TeachIn& p) : mPanel(p)
{
    ++mPanel.mBeschaeftigt;
}

Container_TeachIn::Beschaeftigt::~Beschaeftigt()
{
    if (--mPanel.mBeschaeftigt == 0 && mPanel.mEntfernen)
        mPanel.deleteLater();
}

void Container_TeachIn::Entfernen()
{
    if (mBeschaeftigt > 0)
        mEntfernen = true;
    else
        deleteLater();
}

void Container_TeachIn::HooksInstallieren()
{
    using ModContCls::ContTeachIn;
    auto& h = Kavel::Seiten::Hooks.TeachIn;
    h.PanelNeu = [](int32_t menu) { PanelNeu(menu); };
    h.TeachBereichBerechnen = [](bool test) {
        if (auto* t = ContTeachIn)
            t->TeachBereichBerechnen(test);
    };
    // A key timer of the current panel switched on or off.
    auto timer = [](QTimer* Container_TeachIn::*feld) {
        return [feld](bool an) {
            if (auto* t = ContTeachIn)
                TimerSchalten(t->*feld, an);
        };
    };
    h.TimerKeyTeach = timer(&Container_TeachIn::TimerKeyTeach);
    h.KeyInit = [] {
        if (auto* t = ContTeachIn)
            t->KeyInit();
    };
    h.SpracheEinstellen = [] {
        if (auto* t = ContTeachIn)
            t->SpracheEinstellen();
    };

    auto& s = ModMaschine::Seite;
    s.TeachInZuruecksetzen = [] {
        if (auto* t = ContTeachIn) {
            t->H_HandSchrittwWahl = 0;
            t->H_HandVorschWahl = 0;
            t->DatenAnzeigen();
        }
    };
    s.TeachPosTesten = [] {
        if (auto* t = ContTeachIn)
            t->TeachPosTesten();
    };
    s.NullpPosOk = [] { return ContTeachIn && ContTeachIn->NullpPosOk; };
    // A point of the current panel, false without one.
    auto punkt = [](ModDiverses::PosStruct Container_TeachIn::*feld) {
        return [feld](int32_t& x, int32_t& y) {
            if (!ContTeachIn)
                return false;
            x = (ContTeachIn->*feld).x;
            y = (ContTeachIn->*feld).y;
            return true;
        };
    };
    s.TeachMatPos = punkt(&Container_TeachIn::TeachMatPos);
    s.TeachMatOfs = punkt(&Container_TeachIn::TeachMatOfs);
    s.TeachPosRahmen = [](std::array<int32_t, 6>& r) {
        if (!ContTeachIn)
            return false;
        r = ContTeachIn->TeachPosRahmen;
        return true;
    };

    MaschSeiten::UnterSeiten.TeachInDatenAnzeigen = [] {
        if (auto* t = ContTeachIn)
            t->DatenAnzeigen();
    };

    if (auto* f = ModContCls::ContFraesen) {
        auto& fs = f->Seiten;
        fs.TimerKeyFrs = timer(&Container_TeachIn::TimerKeyFrs);
        fs.TimerKeyTeach = timer(&Container_TeachIn::TimerKeyTeach);
        fs.TeachMatPosSetzen = [](const ModDiverses::PosStruct& p) {
            if (auto* t = ContTeachIn)
                t->TeachMatPos = p;
        };
        fs.TeachBereichPruefen = [] {
            if (auto* t = ContTeachIn) {
                t->TeachBereichBerechnen(true);
                t->TeachPosTesten();
            }
        };
    }
}

void Container_TeachIn::Event_Opening()
{
    resize(GrpTeach->size());
    ModContCls::InitContainer(this);
    H_HandSchrittw = {10, 100, 1000, 10000, 50000, 100000};
    VorschFaktor = {0.5, 1.0, 3.0};
    MoveModus = MovSchritt;
    SpracheEinstellen();
    DatenAnzeigen();
    TimerKeyTeach->stop();
    TimerKeyFrs->stop();
    KeyInit();
}

void Container_TeachIn::SpracheEinstellen()
{
    GrpTeach->setTitle(Sprache(QStringLiteral("Fahren"), QStringLiteral("Moving")));
    Lab[0]->setText(Sprache(QStringLiteral("Cursor und Bild Tasten"), QStringLiteral("Cursor and page keys")));
    Lab[1]->setText(Sprache(QStringLiteral("Schrittweite"), QStringLiteral("Step size")));
    Lab[2]->setText(Sprache(QStringLiteral("Geschwindigkeit"), QStringLiteral("Feed rate")));
}

void Container_TeachIn::DatenAnzeigen()
{
    const QStringList& schritte = ModMaschine::TxtHandSchrittw;
    LabTeachSchrittw->setText(H_HandSchrittwWahl >= 0 && H_HandSchrittwWahl < schritte.size()
                                  ? schritte[H_HandSchrittwWahl]
                                  : QString());
    const QStringList stufen = ModMaschine::TxtHandVorsch();
    LabTeachGeschw->setText(H_HandVorschWahl >= 0 && H_HandVorschWahl < stufen.size() ? stufen[H_HandVorschWahl]
                                                                                      : QString());
    update();
    for (auto* c : CanvTeachGeschw)
        c->update();
}

void Container_TeachIn::CanvTeachPosRefresh()
{
    for (auto* c : CanvTeachPos)
        c->update();
}

void Container_TeachIn::FeldRahmen(QPainter& g, const QColor& farbe, int w, int h) const
{
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(farbe, 1));
    g.setBrush(farbe);
    g.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 2.5, 2.5);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), 2.5, 2.5);
}

void Container_TeachIn::CanvTeachGeschw_Paint(int32_t i, QPainter& g)
{
    const QWidget* c = CanvTeachGeschw[size_t(i)];
    const QColor farbe = i == H_HandVorschWahl && i >= 0 && i < 4 ? FarbeStufe[i] : FarbeGrau;
    FeldRahmen(g, farbe, c->width(), c->height());
    QFont f = g.font();
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(4, 16, QStringLiteral("F") + QString::number(i + 1));
}

void Container_TeachIn::CanvTeachSchritt_Paint(int32_t i, QPainter& g)
{
    const int w = CanvTeachSchritt[size_t(i)]->width();
    FeldRahmen(g, FarbeGrau, w, w);
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(5, 10, 15, 10);
    if (i == 1)
        g.drawLine(10, 5, 10, 15);
}

void Container_TeachIn::CanvTeachPos_Paint(int32_t i, QPainter& g)
{
    if (i < 0 || i > 5)
        return;
    const int w = CanvTeachPos[size_t(i)]->width();
    bool orange = false;
    if (i == 0 || i == 1)
        orange = TeachPosXok == (i == 0 ? -1 : 1);
    else if (i == 2 || i == 3)
        orange = TeachPosYok == (i == 2 ? -1 : 1);
    FeldRahmen(g, orange ? FarbeOrange : FarbeGrau, w, w);
    g.setPen(Qt::black);
    g.setBrush(Qt::black);
    ModZeich::CanvPfeil(14, 19, Pad[i].pfeil, 14, g);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawText(5, 13, QString::fromLatin1(Pad[i].text));
    if (Pad[i].minus)
        g.drawText(19, 7, QStringLiteral("_"));
}

void Container_TeachIn::CanvTeachGeschw_MouseUp(int32_t i)
{
    const Beschaeftigt b(*this);
    H_TeachParameter(QStringLiteral("V") + QString::number(i + 1));
}

void Container_TeachIn::CanvTeachSchritt_MouseUp(int32_t i)
{
    const Beschaeftigt b(*this);
    if (i == 0)
        H_TeachParameter(QStringLiteral("S-"));
    else if (i == 1)
        H_TeachParameter(QStringLiteral("S+"));
}

void Container_TeachIn::CanvTeachPos_MouseUp(int32_t i)
{
    const Beschaeftigt b(*this);
    if (i < 0 || i > 5)
        return;
    if (ModMaschine::MaschStatus() == ModMaschine::MasIdle && ModMaschine::H_HandFreigabe)
        H_TeachPosTippen(QString::fromLatin1(Pad[i].befehl));
}

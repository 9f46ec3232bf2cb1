// The nesting layout panel: controls, captions and input handling.
#include "pages/nesting/Container_NutzEinteil.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjTestFelder.h"
#include "pages/nesting/Container_Nutzen.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

using ModEingabe::Sprache;

namespace {

const QColor Grau(0xE0, 0xE0, 0xE0);

QLabel* Label(QWidget* eltern, const QString& text, int x, int y, int b, int h, bool rechts = true)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(x, y - eltern->y(), b, h);
    l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QLineEdit* Feld(QWidget* eltern, int x, int y, bool nurLesen = false)
{
    auto* f = new QLineEdit(eltern);
    f->setGeometry(x, y - eltern->y(), 55, 22);
    f->setReadOnly(nurLesen);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, nurLesen ? Grau : QColor(Qt::white));
    pal.setColor(QPalette::Text, Qt::black);
    f->setPalette(pal);
    return f;
}

Canvas* Leinwand(QWidget* eltern, int x, int y, int b, int h)
{
    auto* c = new Canvas(eltern);
    c->setGeometry(x, y - eltern->y(), b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

void FokusWeg()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}

bool In32(int64_t v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

}

Container_NutzEinteil::Container_NutzEinteil(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    auto gruppe = [this](int32_t i, const QString& t, int y, int h) {
        auto* g = new QGroupBox(t, this);
        g->setGeometry(0, y, 125, h);
        Grp[i] = g;
        return g;
    };
    QGroupBox* g2 = gruppe(2, QStringLiteral("Material"), 0, 61);
    LabCap[30] = Label(g2, QStringLiteral("X"), 1, 10 + 5, 55, 20);
    LabCap[31] = Label(g2, QStringLiteral("Y"), 1, 34 + 5, 55, 20);
    TextGesMat[0] = Feld(g2, 62, 10 + 5);
    TextGesMat[1] = Feld(g2, 62, 34 + 5);

    QGroupBox* g3 = gruppe(3, QStringLiteral("Rand"), 65, 132);
    LabCap[10] = Label(g3, QStringLiteral("Links"), 1, 75 + 5, 55, 20);
    LabCap[11] = Label(g3, QStringLiteral("Unten"), 1, 99 + 5, 55, 20);
    LabCap[12] = Label(g3, QStringLiteral("Rechts"), 1, 123 + 5, 55, 20);
    LabCap[13] = Label(g3, QStringLiteral("Oben"), 1, 147 + 5, 55, 20);
    TextRand[0] = Feld(g3, 62, 75 + 5);
    TextRand[1] = Feld(g3, 62, 99 + 5);
    TextRestRand[0] = Feld(g3, 62, 123 + 5, true);
    TextRestRand[1] = Feld(g3, 62, 147 + 5, true);
    CButZentrieren = Leinwand(g3, 22, 172 + 2, 95, 20);

    QGroupBox* g6 = gruppe(6, QStringLiteral("Abstand"), 201, 61);
    LabCap[1] = Label(g6, QStringLiteral("Spalte"), 1, 211 + 5, 55, 20);
    LabCap[0] = Label(g6, QStringLiteral("Reihe"), 1, 235 + 5, 55, 20);
    TextAbstand[0] = Feld(g6, 62, 211 + 5);
    TextAbstand[1] = Feld(g6, 62, 235 + 5);

    QGroupBox* g4 = gruppe(4, QStringLiteral("Nutz"), 266, 85);
    LabCap[6] = Label(g4, QStringLiteral("Spalten"), 1, 276 + 5, 55, 20);
    LabCap[7] = Label(g4, QStringLiteral("Reihen"), 1, 300 + 5, 55, 20);
    LabCap[9] = Label(g4, QStringLiteral("Produz."), 1, 324 + 5, 55, 20);
    TextAnzColRow[0] = Feld(g4, 62, 276 + 5);
    TextAnzColRow[1] = Feld(g4, 62, 300 + 5);
    TextAnzProduz = Feld(g4, 62, 324 + 5, true);

    QGroupBox* g1 = gruppe(1, QStringLiteral("Mat"), 355, 73);
    LabCap[32] = Label(g1, QStringLiteral("Winkel"), 1, 366 + 5, 55, 20);
    CButEckeDrehen = Leinwand(g1, 67, 366 + 5, 53, 20);
    CanvPaarGedreht[0] = Leinwand(g1, 7, 390 + 5, 53, 30);
    CanvPaarGedreht[1] = Leinwand(g1, 67, 390 + 5, 53, 30);

    QGroupBox* g5 = gruppe(5, QStringLiteral("Messen"), 432, 48);
    LabCap[4] = Label(g5, QStringLiteral("Shift-"), 5, 446 + 2, 45, 16, false);
    LabCap[5] = Label(g5, QStringLiteral("Links"), 5, 463 - 1, 45, 16, false);
    TextMessen = Feld(g5, 66, 449 + 2, true);
    TextMessen->setText(QStringLiteral("0"));
    TextMessen->setAlignment(Qt::AlignCenter);
    TextMessen->setFocusPolicy(Qt::ClickFocus);

    for (int i = 0; i < 2; ++i) {
        CanvPaarGedreht[size_t(i)]->Paint = [this, i](QPainter& g) { PaarPaint(i, g); };
        CanvPaarGedreht[size_t(i)]->MouseDown = [](int, int) {
            FokusWeg();
            return true;
        };
        CanvPaarGedreht[size_t(i)]->MouseUp = [this, i](int, int) { CanvPaarGedreht_MouseUp(i); };
    }
    ButEckeDrehen = std::make_unique<ModClass::ClassStdButton>(CButEckeDrehen);
    ButEckeDrehen->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButEckeDrehen, [this] { CButEckeDrehen_MouseUp(); });
    ButZentrieren = std::make_unique<ModClass::ClassStdButton>(CButZentrieren);
    ButZentrieren->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButZentrieren, [this] { CButZentrieren_MouseUp(); });

    for (auto* f : {TextAnzColRow[0], TextAnzColRow[1], TextGesMat[0], TextGesMat[1], TextRand[0], TextRand[1],
                    TextAbstand[0], TextAbstand[1]})
        f->installEventFilter(this);

    // Help by drop: material and borders, rotation and pairs, measuring.
    for (QWidget* w : {static_cast<QWidget*>(TextGesMat[0]), static_cast<QWidget*>(TextGesMat[1]),
                       static_cast<QWidget*>(TextRand[0]), static_cast<QWidget*>(TextRand[1])})
        ModDiverses::HilfeCodeSetzen(w, 48);
    for (QWidget* w : {static_cast<QWidget*>(CanvPaarGedreht[0]), static_cast<QWidget*>(CanvPaarGedreht[1]),
                       static_cast<QWidget*>(CButEckeDrehen)})
        ModDiverses::HilfeCodeSetzen(w, 49);
    ModDiverses::HilfeCodeSetzen(TextMessen, 50);
    // These controls answer any drop with their help, dropped text too: it
    // never lands in the field as an entry nobody applies.
    for (QWidget* w : {static_cast<QWidget*>(TextMessen), static_cast<QWidget*>(CanvPaarGedreht[0]),
                       static_cast<QWidget*>(CanvPaarGedreht[1]), static_cast<QWidget*>(CButEckeDrehen)})
        w->installEventFilter(this);

    // The checks colour the material fields and ask for the layout fields.
    ModClass::TestFelderSeiten.NutzEinteil = [this](const ModClass::TestFelderStruct& t) {
        for (int32_t i = 0; i < 2; ++i) {
            if (const QColor c = ModClass::TestFeldFarbe(t.GesMat[size_t(i)]); c.isValid())
                FeldFarbe(TextGesMat[size_t(i)], c);
            if (const QColor c = ModClass::TestFeldFarbe(t.NutzFelder[size_t(i)]); c.isValid())
                for (QLineEdit* f : {TextRand[size_t(i)], TextAnzColRow[size_t(i)], TextRestRand[size_t(i)]})
                    FeldFarbe(f, c);
            if (t.TesteNutzen[size_t(i)])
                TesteNutzen(i);
        }
    };
}

Container_NutzEinteil::~Container_NutzEinteil()
{
    if (ModContCls::ContNutzEinteil == this)
        ModContCls::ContNutzEinteil = nullptr;
    ModClass::TestFelderSeiten.NutzEinteil = nullptr;
    for (auto* f : {TextAnzColRow[0], TextAnzColRow[1], TextGesMat[0], TextGesMat[1], TextRand[0], TextRand[1],
                    TextAbstand[0], TextAbstand[1]})
        f->removeEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(TextMessen), static_cast<QWidget*>(CanvPaarGedreht[0]),
                       static_cast<QWidget*>(CanvPaarGedreht[1]), static_cast<QWidget*>(CButEckeDrehen)})
        w->removeEventFilter(this);
}

void Container_NutzEinteil::Event_Opening()
{
    ModContCls::InitContainer(this);
    GesMatFelderEinpassen();
}

void Container_NutzEinteil::GesMatFelderEinpassen()
{
    // The material fields show every width and height they take whole, the
    // most negative micrometres there are included: a sheet of 100 m and
    // more must not lose its leading digit. They grow to the left, beside
    // their one-letter captions, up to the fields' right edge below.
    const QString breitester = ModEingabe::Fmt2(std::numeric_limits<int32_t>::min());
    for (size_t i = 0; i < 2; ++i) {
        QLineEdit* f = TextGesMat[i];
        QStyleOptionFrame opt;
        opt.initFrom(f);
        opt.lineWidth = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, f);
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        // The line edit's own margin of 2 pixels on each side and the cursor
        // after the last character.
        const QMargins m = f->textMargins();
        const int text = f->fontMetrics().horizontalAdvance(breitester) + m.left() + m.right() + 2 * 2 + 2;
        const int breite = f->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, f->height()), f).width();
        const int rechts = 62 + 55;
        const int links = std::max(rechts - breite, 16);
        f->setGeometry(links, f->y(), rechts - links, f->height());
        QLabel* l = LabCap[i == 0 ? 30 : 31];
        l->setGeometry(1, l->y(), std::max(links - 4, 1), l->height());
    }
}

void Container_NutzEinteil::SpracheEinstellen()
{
    ButZentrieren->setCaption(Sprache(QStringLiteral("Zentrieren"), QStringLiteral("Centering")));
    Grp[1]->setTitle(Sprache(QStringLiteral("Drehen"), QStringLiteral("Rotate")));
    Grp[3]->setTitle(Sprache(QStringLiteral("Ränder"), QStringLiteral("Borders")));
    Grp[4]->setTitle(Sprache(QStringLiteral("Nutzen"), QStringLiteral("Part")));
    Grp[5]->setTitle(Sprache(QStringLiteral("Messen"), QStringLiteral("Measure")));
    Grp[6]->setTitle(Sprache(QStringLiteral("Abstände"), QStringLiteral("Distances")));
    LabCap[0]->setText(Sprache(QStringLiteral("Reihe"), QStringLiteral("Row")));
    LabCap[1]->setText(Sprache(QStringLiteral("Spalte"), QStringLiteral("Column")));
    LabCap[5]->setText(Sprache(QStringLiteral("Links"), QStringLiteral("Left")));
    LabCap[6]->setText(Sprache(QStringLiteral("Spalten"), QStringLiteral("Columns")));
    LabCap[7]->setText(Sprache(QStringLiteral("Reihen"), QStringLiteral("Rows")));
    LabCap[9]->setText(Sprache(QStringLiteral("Produz."), QStringLiteral("Produced")));
    LabCap[10]->setText(Sprache(QStringLiteral("Links"), QStringLiteral("Left")));
    LabCap[11]->setText(Sprache(QStringLiteral("Unten"), QStringLiteral("Bottom")));
    LabCap[12]->setText(Sprache(QStringLiteral("Rechts"), QStringLiteral("Right")));
    LabCap[13]->setText(Sprache(QStringLiteral("Oben"), QStringLiteral("Top")));
    LabCap[32]->setText(Sprache(QStringLiteral("Winkel"), QStringLiteral("Angle")));
}

void Container_NutzEinteil::FeldFarbe(QLineEdit* f, const QColor& c)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, c);
    f->setPalette(pal);
}

void Container_NutzEinteil::Anzeigen(const ModNutzen::NutzAnzeige& a)
{
    const bool hals = a.Gitarrenhals;
    for (size_t i = 0; i < 2; ++i) {
        TextAnzColRow[i]->setEnabled(!hals);
        TextGesMat[i]->setReadOnly(hals);
        TextRand[i]->setReadOnly(hals);
        TextAnzColRow[i]->setText(a.TextAnzColRow[i]);
        TextGesMat[i]->setText(a.TextGesMat[i]);
        TextRand[i]->setText(a.TextRand[i]);
        TextRestRand[i]->setText(a.TextRestRand[i]);
        TextAbstand[i]->setText(a.TextAbstand[i]);
        TextAbstand[i]->setEnabled(a.AbstandEnabled[i]);
    }
    Grp[1]->setEnabled(!hals);
    TextAnzProduz->setText(a.TextAnzProduz);
    ButEckeDrehen->setCaption(a.ButEckeDrehenCap);
    for (auto* c : CanvPaarGedreht)
        c->update();
}

void Container_NutzEinteil::TesteNutzen(int32_t achse)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || achse < 0 || achse > 1)
        return;
    const auto gelb = ModNutzen::NutzFelderGelb(*prj, ModContCls::Nutz, achse);
    const std::array<QLineEdit*, 3> felder = {TextRand[size_t(achse)], TextAnzColRow[size_t(achse)],
                                              TextRestRand[size_t(achse)]};
    for (size_t i = 0; i < 3; ++i)
        FeldFarbe(felder[i], gelb[i] ? QColor(0xFF, 0xFF, 0x00) : ModDiverses::ColWhite);
}

void Container_NutzEinteil::SpezFktEnable(bool an)
{
    ButEckeDrehen->setEnabled(an);
    CanvPaarGedreht[1]->setEnabled(an);
}

void Container_NutzEinteil::MessenStarten()
{
    TextMessen->setText(QStringLiteral("0.00"));
    TextMessen->setReadOnly(false);
}

void Container_NutzEinteil::MessenZeigen(int32_t abstand)
{
    TextMessen->setText(ModEingabe::Fmt2Genau(abstand));
    TextMessen->deselect();
    JetztZeigen(TextMessen);
}

void Container_NutzEinteil::MessenBeenden() { TextMessen->setReadOnly(true); }

void Container_NutzEinteil::GesMatZeigen(int32_t achse, int32_t wert)
{
    if (achse < 0 || achse > 1)
        return;
    TextGesMat[size_t(achse)]->setText(ModEingabe::Fmt2Genau(wert));
    JetztZeigen(TextGesMat[size_t(achse)]);
}

void Container_NutzEinteil::Geaendert(ModClass::DateiVorher& vorher)
{
    ModDiverses::PrjGeandert = true;
    if (auto* p = ModContCls::ContNutzen)
        p->DatenAnzeigen();
    else
        ModNutzen::DatenAnzeigen();
    vorher.Erlaubt();
}

// ---- fields ----

void Container_NutzEinteil::Feld_FocusReceived(QLineEdit* f)
{
    ModDiverses::KeyFokus = true;
    FeldFarbe(f, ModDiverses::ColWhite);
}

void Container_NutzEinteil::TextAnzColRow_FocusLost(int32_t i)
{
    const auto prj = ModContCls::CPrj;
    QLineEdit* f = TextAnzColRow[size_t(i)];
    f->deselect();
    ModDiverses::KeyFokus = false;
    if (!prj)
        return;
    auto& n = ModContCls::Nutz;
    // A sign belongs to the number: the count is typed absolutely.
    const int32_t neu = ModEingabe::FeldZahl(n.AnzColRow[size_t(i)], f, 0, true).value_or(n.AnzColRow[size_t(i)]);
    if (neu == n.AnzColRow[size_t(i)]) {
        f->setText(QString::number(neu));
        return;
    }
    auto vorher = ModNutzen::AenderungVorher();
    const int32_t alt = n.AnzColRow[size_t(i)];
    n.AnzColRow[size_t(i)] = neu;
    // A count whose material would leave 32 bits is refused.
    if (!ModNutzen::AnpassenAnzColRow(*prj, n, i)) {
        n.AnzColRow[size_t(i)] = alt;
        Geaendert(vorher);
        return;
    }
    Geaendert(vorher);
    ModZeich::ZoomVoll();
}

void Container_NutzEinteil::TextAbstand_FocusLost(int32_t i)
{
    const auto prj = ModContCls::CPrj;
    QLineEdit* f = TextAbstand[size_t(i)];
    f->deselect();
    ModDiverses::KeyFokus = false;
    if (!prj)
        return;
    auto& n = ModContCls::Nutz;
    const size_t a = i == 1 ? 1 : 0;
    const bool paare = a == 0 && n.PaarOfs[0] != n.ColRowOfs[0];
    const int32_t alt = a == 1 ? n.ColRowOfs[1] : paare ? ModMathe::Wrap32(int64_t(n.ColRowOfs[0]) + n.PaarOfs[0])
                                                         : n.ColRowOfs[0];
    int64_t neu = ModEingabe::FeldZahl(alt, f, 2).value_or(alt);
    neu = std::max<int64_t>(neu, paare ? int64_t(n.PaarOfs[0]) + 1000 : 1000);
    // A field left without a change stores and marks nothing.
    if (neu == alt) {
        f->setText(ModEingabe::Fmt2Genau(alt));
        return;
    }
    auto vorher = ModNutzen::AenderungVorher();
    const int64_t gm = int64_t(prj->GesMat[a]) + (int64_t(n.AnzColRow[a]) - 1) * (neu - alt);
    const int64_t ofs = paare ? neu - n.PaarOfs[0] : neu;
    if (In32(gm) && In32(ofs) && In32(neu)) {
        n.ColRowOfs[a] = int32_t(ofs);
        if (a == 0 && !paare)
            n.PaarOfs[0] = int32_t(neu);
        prj->GesMat[a] = int32_t(gm);
    }
    Geaendert(vorher);
    ModZeich::ZoomVoll();
}

void Container_NutzEinteil::TextGesMat_FocusLost(int32_t i)
{
    const auto prj = ModContCls::CPrj;
    QLineEdit* f = TextGesMat[size_t(i)];
    f->deselect();
    ModDiverses::KeyFokus = false;
    if (!prj)
        return;
    const int32_t alt = prj->GesMat[size_t(i)];
    const int32_t neu = ModEingabe::FeldZahl(alt, f, 2).value_or(alt);
    if (neu == alt) {
        f->setText(ModEingabe::Fmt2Genau(alt));
        return;
    }
    auto vorher = ModNutzen::AenderungVorher();
    prj->GesMat[size_t(i)] = neu;
    Geaendert(vorher);
}

void Container_NutzEinteil::TextRand_FocusLost(int32_t i)
{
    const auto prj = ModContCls::CPrj;
    QLineEdit* f = TextRand[size_t(i)];
    f->deselect();
    ModDiverses::KeyFokus = false;
    if (!prj)
        return;
    const int32_t alt = prj->EckePos[size_t(i)];
    const int32_t neu = ModEingabe::FeldZahl(alt, f, 2).value_or(alt);
    if (neu == alt) {
        f->setText(ModEingabe::Fmt2Genau(alt));
        return;
    }
    auto vorher = ModNutzen::AenderungVorher();
    prj->EckePos[size_t(i)] = neu;
    Geaendert(vorher);
}

QLineEdit* Container_NutzEinteil::Naechstes(QLineEdit* f, bool vor) const
{
    const std::array<QLineEdit*, 8> ring = {TextAnzColRow[0], TextAnzColRow[1], TextGesMat[0], TextGesMat[1],
                                            TextRand[0],      TextRand[1],      TextAbstand[0], TextAbstand[1]};
    int32_t i = 0;
    while (i < 8 && ring[size_t(i)] != f)
        ++i;
    if (i == 8)
        return nullptr;
    for (int32_t s = 1; s < 8; ++s) {
        QLineEdit* k = ring[size_t(((vor ? i + s : i - s) % 8 + 8) % 8)];
        if (k->isEnabled())
            return k;
    }
    return nullptr;
}

bool Container_NutzEinteil::Feld_KeyDown(QLineEdit* f, const QString& taste)
{
    // Escape: leaving the field applies its entry; the redisplay then shows
    // the stored values, also where the entry changed nothing. Escape itself
    // changes nothing in the project.
    return ModEingabe::FeldTaste(f, taste, Naechstes(f, true), Naechstes(f, false), [] {
        if (auto* p = ModContCls::ContNutzen)
            p->DatenAnzeigen();
        else
            ModNutzen::DatenAnzeigen();
    });
}

bool Container_NutzEinteil::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop) {
        // The help drag itself is answered by the help-drop registry.
        auto* d = static_cast<QDropEvent*>(e);
        const auto code = ModDiverses::HilfeCode(qobject_cast<QWidget*>(obj));
        if (code && !ModDiverses::IstHilfeDrag(d->mimeData())) {
            d->acceptProposedAction();
            if (e->type() == QEvent::Drop && ModDiverses::Help)
                ModDiverses::Help(*code);
            return true;
        }
    }
    auto* f = qobject_cast<QLineEdit*>(obj);
    // The measuring field never keeps the focus.
    if (f && f == TextMessen && e->type() == QEvent::FocusIn)
        f->clearFocus();
    if (!f || f == TextMessen)
        return QWidget::eventFilter(obj, e);
    auto index = [](const std::array<QLineEdit*, 2>& a, QLineEdit* x) {
        return a[0] == x ? 0 : a[1] == x ? 1 : -1;
    };
    if (e->type() == QEvent::FocusIn) {
        Feld_FocusReceived(f);
    } else if (e->type() == QEvent::FocusOut) {
        if (int i = index(TextAnzColRow, f); i >= 0)
            TextAnzColRow_FocusLost(i);
        else if (int j = index(TextAbstand, f); j >= 0)
            TextAbstand_FocusLost(j);
        else if (int k = index(TextGesMat, f); k >= 0)
            TextGesMat_FocusLost(k);
        else if (int l = index(TextRand, f); l >= 0)
            TextRand_FocusLost(l);
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab leaves the field as in every other number field: the focus
        // loss stores the entry and the field shows the stored value.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(obj, e);
        return Feld_KeyDown(f, KeyState::TastenText(*k));
    }
    return QWidget::eventFilter(obj, e);
}

// ---- pair choice, rotation and centring ----

void Container_NutzEinteil::PaarPaint(int32_t i, QPainter& g)
{
    ModZeich::CanvButRahmen(g, i == ModContCls::Nutz.PaarGedreht ? QColor(0x40, 0xE0, 0xD0) : Grau);
    QPen pen(Qt::black);
    pen.setWidth(3);
    auto mark = [&](int x, int y) {
        g.drawLine(x, y + 8, x + 14, y + 8);
        g.drawLine(x, y, x, y + 8);
    };
    if (i == 0) {
        g.setPen(pen);
        for (int x = 4; x <= 23; x += 19)
            for (int y = 4; y <= 18; y += 14)
                mark(x, y);
    } else {
        for (int x = 4; x <= 28; x += 24)
            for (int y = 4; y <= 18; y += 14) {
                pen.setColor(Qt::black);
                g.setPen(pen);
                mark(x, y);
                pen.setColor(QColor(0xF8, 0x18, 0x18));
                g.setPen(pen);
                g.drawLine(x + 5, y, x + 19, y);
                g.drawLine(x + 19, y, x + 19, y + 8);
            }
    }
}

void Container_NutzEinteil::CanvPaarGedreht_MouseUp(int32_t i)
{
    auto vorher = ModNutzen::AenderungVorher();
    auto& n = ModContCls::Nutz;
    n.PaarGedreht = i;
    if (i == 0) {
        n.PaarOfs = {n.PrjGroesse[0], 0};
        n.ColRowOfs = n.PrjGroesse;
    }
    for (auto* c : CanvPaarGedreht)
        c->update();
    Geaendert(vorher);
}

void Container_NutzEinteil::CButEckeDrehen_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    auto& n = ModContCls::Nutz;
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < 4; ++i)
        m.Add(QString::number(i * 90) + QStringLiteral(" °"), i, i == n.EckeDrehen);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag)
        return;
    auto vorher = ModNutzen::AenderungVorher();
    const auto anzahl = n.AnzColRow;
    n.EckeDrehen = *e->Tag;
    const bool quer = n.EckeDrehen == 1 || n.EckeDrehen == 3;
    const int32_t x = quer ? prj->GroesseY() : prj->GroesseX();
    const int32_t y = quer ? prj->GroesseX() : prj->GroesseY();
    n.PaarOfs[0] = x;
    n.ColRowOfs = {x, y};
    // The columns and rows the user set stay: the sheet follows the copies
    // as turned, as it does when a count is typed. A count whose sheet would
    // leave 32 bits is counted anew on the sheet as it is.
    ModNutzen::ProjektFolgen(*prj, n);
    for (int32_t a = 0; a < 2; ++a) {
        if (anzahl[size_t(a)] < 2)
            continue;
        n.AnzColRow[size_t(a)] = anzahl[size_t(a)];
        ModNutzen::AnpassenAnzColRow(*prj, n, a);
    }
    Geaendert(vorher);
    if (auto* p = ModContCls::ContNutzen)
        p->GesMatAnzeigen();
}

void Container_NutzEinteil::CButZentrieren_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    ModDiverses::PopupMenu m;
    m.Add(Sprache(QStringLiteral("Nutzen auf Material zentrieren"), QStringLiteral("Center parts on material")),
          std::nullopt, false, false);
    m.Add(Sprache(QStringLiteral("Nur X"), QStringLiteral("Only X")), 10);
    m.Add(Sprache(QStringLiteral("Nur Y"), QStringLiteral("Only Y")), 11);
    m.Add(Sprache(QStringLiteral("X und Y"), QStringLiteral("X and Y")), 12);
    m.Trenner();
    m.Add(Sprache(QStringLiteral("Ränder anpassen"), QStringLiteral("Adjust borders")), std::nullopt, false, false);
    m.Add(Sprache(QStringLiteral("Nur Rechts"), QStringLiteral("Only right")), 20);
    m.Add(Sprache(QStringLiteral("Nur Oben"), QStringLiteral("Only top")), 21);
    m.Add(Sprache(QStringLiteral("Rechts und Oben"), QStringLiteral("Right and top")), 22);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag)
        return;
    auto vorher = ModNutzen::AenderungVorher();
    ModNutzen::Zentrieren(*prj, ModContCls::Nutz, *e->Tag);
    Geaendert(vorher);
}

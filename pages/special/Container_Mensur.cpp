// The fret-board page: controls, captions, entry handling, slot list and the
// drawing of the board.
#include "pages/special/Container_Mensur.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "core/ModMathe.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "machine/ClassMotor.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "model/PrjTestFelder.h"
#include "pages/edit/PfadSeite.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>

using ModEingabe::Fmt2;
using ModEingabe::Fmt2Genau;
using ModEingabe::Sprache;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

const QColor Gelb(0xFF, 0xFF, 0x00);

QLabel* Label(QWidget* eltern, const QString& text, int x, int y, int b, int h, bool rechts = true)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(x, y, b, h);
    l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    l->setWordWrap(h > 22);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QLineEdit* Feld(QWidget* eltern, int x, int y)
{
    auto* f = new QLineEdit(eltern);
    f->setGeometry(x, y, 55, 22);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    f->setPalette(pal);
    return f;
}

void FokusWeg()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}

}

Container_Mensur::Container_Mensur(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setFocusPolicy(Qt::ClickFocus);
    using W = ModClass::MensurWerte;

    PageMensurTyp = new QStackedWidget(this);
    PageMensurTyp->setGeometry(0, 0, 230, 350);
    auto* seite0 = new QWidget(PageMensurTyp);
    auto* seite1 = new QWidget(PageMensurTyp);
    PageMensurTyp->addWidget(seite0);
    PageMensurTyp->addWidget(seite1);

    const int xCap = 2, bCap = 100, xWert = 106, xMm = 165;
    auto werkzeugKnopf = [&](QWidget* g, int i, int y) {
        auto* c = new Canvas(g);
        c->setGeometry(xWert, y + 1, 118, 20);
        c->setFocusPolicy(Qt::NoFocus);
        CButWkzAuswahl[size_t(i)] = c;
    };
    // One row of a group: the caption (two lines when zweizeilig), the field
    // and, unless mm is -1, the unit label of that index.
    auto zeile = [&](QWidget* g, int32_t cap, const QString& text, int y, int32_t mm, bool zweizeilig = false) {
        LabCap[cap] = Label(g, text, xCap, zweizeilig ? y - 4 : y, bCap, zweizeilig ? 30 : 22);
        if (mm >= 0)
            Lab[mm] = Label(g, QStringLiteral("mm"), xMm, y, 25, 22, false);
        return Feld(g, xWert, y);
    };
    auto ueberschrift = [&](QWidget* g, const QString& text) {
        QLabel* l = Label(g, text, 8, 6, 200, 28, false);
        QFont f = l->font();
        f.setPointSize(18);
        l->setFont(f);
        return l;
    };

    // Scale panel.
    auto* g1 = new QGroupBox(seite0);
    g1->setGeometry(0, 0, 230, 350);
    Grp[1] = g1;
    Lab[26] = ueberschrift(g1, QStringLiteral("Mensur"));
    LabCap[0] = Label(g1, QStringLiteral("Werkzeug"), xCap, 42, bCap, 22);
    werkzeugKnopf(g1, 0, 42);
    TextVersatz = zeile(g1, 1, QStringLiteral("Versatz"), 72, 2);
    TextMensur = zeile(g1, 2, QStringLiteral("Mensur"), 102, 5);
    TextAnzBuende = zeile(g1, 3, QStringLiteral("Anzahl Bünde"), 132, -1);
    TextZusatzPos = zeile(g1, 4, QStringLiteral("Zusätzliche Position"), 162, 6, true);
    TextAufLaenge = zeile(g1, 5, QStringLiteral("Auf Länge sägen"), 192, 10);
    TextTrennTiefe = zeile(g1, 6, QStringLiteral("Sägetiefe beim durchtrennen"), 222, 11, true);
    auto option = [&](const QString& t, int y) {
        auto* c = new QCheckBox(t, g1);
        c->setGeometry(10, y, 215, 22);
        return c;
    };
    ChkOffset = option(QStringLiteral("+ 0.3 mm"), 260);
    ChkAusraeumen = option(QStringLiteral("Ersten Zwischenraum ausräumen"), 285);
    ChkAnfGanzDurch = option(QStringLiteral("Erster Schlitz ganz durchsägen"), 310);

    // Grid panel.
    auto* g0 = new QGroupBox(seite1);
    g0->setGeometry(0, 0, 230, 350);
    Grp[0] = g0;
    LabCap[14] = ueberschrift(g0, QStringLiteral("Raster"));
    LabCap[10] = Label(g0, QStringLiteral("Werkzeug"), xCap, 42, bCap, 22);
    werkzeugKnopf(g0, 1, 42);
    TextRaster = zeile(g0, 11, QStringLiteral("Raster"), 72, 12);
    TextRasterLaenge = zeile(g0, 12, QStringLiteral("Rasterlänge"), 102, 15);
    LabAnzSchlitze = zeile(g0, 13, QStringLiteral("Anzahl Schlitze"), 132, -1);
    LabAnzSchlitze->setEnabled(false);
    LabAnzSchlitze->setFocusPolicy(Qt::NoFocus);

    // Borders of the material.
    GrpRand = new QGroupBox(QStringLiteral("Material"), this);
    GrpRand->setGeometry(5, 360, 220, 90);
    TextRandLinks = zeile(GrpRand, 9, QStringLiteral("Linker Rand"), 22, 17);
    TextRandUntOb = zeile(GrpRand, 15, QStringLiteral("Rand Unten/Oben"), 52, 29);

    // Slot list and board.
    ListMensur = new QTableWidget(0, 4, this);
    ListMensur->setGeometry(250, 5, 293, 320);
    ListMensur->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Position"),
                                           QStringLiteral("Mensur"), QStringLiteral(" ")});
    ListMensur->verticalHeader()->hide();
    ListMensur->verticalHeader()->setDefaultSectionSize(20);
    ListMensur->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListMensur->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListMensur->horizontalHeader()->setStretchLastSection(true);
    ListMensur->horizontalHeader()->setSectionsClickable(false);
    ListMensur->horizontalHeader()->setSectionsMovable(false);
    ListMensur->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(224, 224, 224); border: 0px; }"));
    ListMensur->setColumnWidth(0, 50);
    ListMensur->setColumnWidth(1, 80);
    ListMensur->setColumnWidth(2, 80);
    ListMensur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListMensur->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListMensur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListMensur->setSelectionMode(QAbstractItemView::SingleSelection);
    ListMensur->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListMensur->setSortingEnabled(false);
    ListMensur->setDragEnabled(false);
    ListMensur->setShowGrid(false);

    CanvBrett = new Canvas(this);
    CanvBrett->setGeometry(250, 330, 293, 125);
    CanvBrett->setFocusPolicy(Qt::NoFocus);
    CanvBrett->MouseMove = [this](int x, int y) { CanvBrett_MouseMove(x, y); };

    // Fields and options with the values they edit.
    mFelder = {{TextVersatz, {&W::Versatz, 0, "R_Ver"}},
               {TextMensur, {&W::Mensur, 0, "R_Men"}},
               {TextAnzBuende, {&W::AnzBuende, 1, "R_ABu"}},
               {TextZusatzPos, {&W::ZusatzPos, 0, "R_ZuP"}},
               {TextAufLaenge, {&W::AufLaenge, 0, "R_AuL"}},
               {TextTrennTiefe, {&W::TrennTiefe, 0, "R_TTi"}},
               {TextRaster, {&W::Raster, 0, "R_Ras"}},
               {TextRasterLaenge, {&W::RasterLaenge, 0, "R_RaL"}},
               {TextRandLinks, {&W::RandLinks, 0, "R_RLi"}},
               {TextRandUntOb, {&W::RandUntenOben, 2, "R_RUO"}}};
    mOptionen = {{ChkOffset, &W::Offset}, {ChkAusraeumen, &W::Ausraeumen}, {ChkAnfGanzDurch, &W::AnfGanzDurch}};
    for (const auto& [f, art] : mFelder)
        f->installEventFilter(this);
    for (const auto& [c, wert] : mOptionen) {
        c->installEventFilter(this);
        connect(c, &QCheckBox::toggled, this, [this, c = c](bool) { Chk_ValueChanged(c); });
    }

    // Tab order: the scale fields from the bottom up, the options, the grid
    // fields, the list, the borders.
    QWidget* folge[] = {TextTrennTiefe, TextAufLaenge, TextZusatzPos, TextAnzBuende, TextMensur, TextVersatz,
                        ChkOffset,      ChkAusraeumen, ChkAnfGanzDurch, TextRaster, TextRasterLaenge, ListMensur,
                        TextRandLinks,  TextRandUntOb};
    for (size_t i = 0; i + 1 < std::size(folge); ++i)
        setTabOrder(folge[i], folge[i + 1]);

    for (int32_t i = 0; i < 2; ++i) {
        ButWkzAuswahl[size_t(i)] = std::make_unique<ModClass::ClassStdButton>(CButWkzAuswahl[size_t(i)]);
        ButWkzAuswahl[size_t(i)]->setMenuStyle(2);
        ModClass::ButtonVerdrahten(*ButWkzAuswahl[size_t(i)], [this, i] { CButWkzAuswahl_MouseUp(i); });
        // Every tool-choice button of the program shows the same help.
        ModDiverses::HilfeCodeSetzen(CButWkzAuswahl[size_t(i)], 30);
    }
    HooksEinrichten();
}

Container_Mensur::~Container_Mensur()
{
    for (const auto& [f, art] : mFelder)
        f->removeEventFilter(this);
    for (const auto& [c, wert] : mOptionen)
        c->removeEventFilter(this);
    if (ModContCls::ContMens == this)
        ModContCls::ContMens = nullptr;
    ModMensur::Entfernen();
    auto& h = ModClass::PrjSeiten;
    h.MensAnzeigenFraesbahnen = nullptr;
    h.MensNachZeichnen = nullptr;
    ModZeich::Seiten.MensurPfade = nullptr;
    ModClass::TestFelderSeiten.Mensur = nullptr;
    Kavel::Seiten::Hooks.Spezial.MensurSprache = nullptr;
    Kavel::Seiten::Hooks.Spezial.MensurInit = nullptr;
    if (auto z = ModContCls::CZMR; z && z->Canvas == CanvBrett)
        z->Canvas = nullptr;
}

void Container_Mensur::HooksEinrichten()
{
    ModMensur::Einrichten([this] { DatenAnzeigen(); });
    auto& h = ModClass::PrjSeiten;
    h.MensAnzeigenFraesbahnen = [this](int32_t dx, int32_t dy, bool f) { AnzeigenFraesbahnen(dx, dy, f); };
    h.MensNachZeichnen = [this](int32_t dx, int32_t dy, bool f) { NachZeichnen(dx, dy, f); };
    ModZeich::Seiten.MensurPfade = [this] { return &M().ClsPfad; };
    // The project check marks the depth of sawing through, the length cut
    // to, and the rows it judges beyond the travel, which a material position moves too.
    ModClass::TestFelderSeiten.Mensur = [this](const ModClass::TestFelderStruct& f) {
        for (const auto& [feld, farbe] : {std::pair{TextTrennTiefe, f.TrennTiefe}, std::pair{TextAufLaenge, f.AufLaenge}})
            if (const QColor c = ModClass::TestFeldFarbe(farbe); c.isValid())
                PfadSeite::FeldHinten(feld, c);
        ZeilenFaerben();
    };
    Kavel::Seiten::Hooks.Spezial.MensurSprache = [this] { SpracheEinstellen(); };
    Kavel::Seiten::Hooks.Spezial.MensurInit = [this](int32_t mode) { Init(mode); };
}

void Container_Mensur::Event_Opening()
{
    M().CWkz = ModContCls::ClsWkz[0];
    ModContCls::InitContainer(this);
}

void Container_Mensur::Event_MouseEnter()
{
    if (const auto prj = ModContCls::CPrj)
        prj->WkzVerwendet();
}

void Container_Mensur::Event_FocusLost()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    prj->WkzBereichErmitteln();
    prj->MinMaxErmitteln();
    prj->DatenAnzeigen();
    ModZeich::ZoomVoll();
}

void Container_Mensur::enterEvent(QEnterEvent* e)
{
    Event_MouseEnter();
    QWidget::enterEvent(e);
}

void Container_Mensur::focusOutEvent(QFocusEvent* e)
{
    // The page itself had the focus (a click on its free area) and gave it
    // to another control: the project takes the board's ranges and boxes.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        Event_FocusLost();
    QWidget::focusOutEvent(e);
}

void Container_Mensur::SpracheEinstellen()
{
    LabCap[0]->setText(Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool")));
    LabCap[10]->setText(LabCap[0]->text());
    LabCap[1]->setText(Sprache(QStringLiteral("Versatz"), QStringLiteral("Offset")));
    LabCap[3]->setText(Sprache(QStringLiteral("Anzahl Bünde"), QStringLiteral("Number of slots")));
    LabCap[4]->setText(Sprache(QStringLiteral("Zusätzliche Position"), QStringLiteral("Additional position")));
    LabCap[5]->setText(Sprache(QStringLiteral("Auf Länge sägen"), QStringLiteral("Saw to length")));
    LabCap[6]->setText(Sprache(QStringLiteral("Sägetiefe beim durchtrennen"), QStringLiteral("Depth on Saw trough")));
    LabCap[9]->setText(Sprache(QStringLiteral("Linker Rand"), QStringLiteral("Left Border")));
    LabCap[11]->setText(Sprache(QStringLiteral("Raster"), QStringLiteral("Grid")));
    LabCap[14]->setText(LabCap[11]->text());
    LabCap[12]->setText(Sprache(QStringLiteral("Raster Länge"), QStringLiteral("Grid length")));
    LabCap[13]->setText(Sprache(QStringLiteral("Anzahl Schlitze"), QStringLiteral("Number of slots")));
    LabCap[15]->setText(Sprache(QStringLiteral("Rand Unten/Oben"), QStringLiteral("Border top/bottom")));
    ChkAusraeumen->setText(Sprache(QStringLiteral("Ersten Zwischenraum ausräumen"), QStringLiteral("Clear out first gap")));
    ChkAnfGanzDurch->setText(
        Sprache(QStringLiteral("Erster Schlitz ganz durchsägen"), QStringLiteral("Saw first slot through")));
    // The saw's name on the buttons and the slot list's texts are made in
    // the language of their making: a board on show is laid out again.
    if (const auto prj = ModContCls::CPrj; prj && (prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2))
        DatenAnzeigen();
}

// ---- refresh ----

void Container_Mensur::DatenAnzeigen()
{
    auto& m = M();
    const auto prj = ModContCls::CPrj;
    m.Berechnen();
    // A board that made the project larger would lie outside the edit view:
    // it is fitted to the new size, drawn when the edit page opens.
    ModZeich::ZoomVollNeueGroesse();
    const QString name = m.CWkz ? m.CWkz->Name() + QStringLiteral(" ") : QStringLiteral(" ");
    for (const auto& b : ButWkzAuswahl)
        b->setCaption(name);
    const int32_t spez = prj ? prj->HatSpezFkt : 0;
    if (spez == 1) {
        TextVersatz->setText(Fmt2Genau(m.Versatz));
        TextMensur->setText(Fmt2Genau(m.Mensur));
        TextAufLaenge->setText(Fmt2Genau(m.AufLaenge));
        TextTrennTiefe->setText(Fmt2Genau(m.TrennTiefe));
        TextAnzBuende->setText(QString::number(m.AnzBuende));
        TextZusatzPos->setText(m.ZusatzPos >= 1 ? Fmt2Genau(m.ZusatzPos) : QString());
        ChkOffset->setChecked(m.Offset != 0);
        ChkAusraeumen->setChecked(m.Ausraeumen != 0);
        ChkAnfGanzDurch->setChecked(m.AnfGanzDurch != 0);
        PageMensurTyp->setCurrentIndex(0);
    } else if (spez == 2) {
        TextRaster->setText(Fmt2Genau(m.Raster));
        TextRasterLaenge->setText(Fmt2Genau(m.RasterLaenge));
        LabAnzSchlitze->setText(QString::number(m.MensPos.size()));
        PageMensurTyp->setCurrentIndex(1);
    }
    if (spez == 1 || spez == 2)
        ListeFuellen();
    TextRandLinks->setText(Fmt2Genau(m.RandLinks));
    TextRandUntOb->setText(Fmt2Genau(m.RandUntenOben));
    if (auto* menu = ModContCls::ContMenu; menu && menu->IndexButMenu() == 8)
        AnzeigenImCont();
}

void Container_Mensur::ListeFuellen()
{
    const auto& m = M();
    const auto prj = ModContCls::CPrj;
    const bool skala = prj && prj->HatSpezFkt == 1;
    ListMensur->setRowCount(0);
    ListMensur->setHorizontalHeaderItem(2, new QTableWidgetItem(skala ? QStringLiteral("Mensur") : QStringLiteral(" ")));
    ListMensur->setRowCount(int(m.MensPos.size()));
    for (int r = 0; r < int(m.MensPos.size()); ++r) {
        const auto& z = m.MensPos[size_t(r)];
        const QString texte[4] = {skala ? z.Bund : QString::number(r + 1), Fmt2(z.Pos), z.TxtMens, z.Text};
        for (int k = 0; k < 4; ++k) {
            auto* it = new QTableWidgetItem(texte[k]);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (k < 3)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ListMensur->setItem(r, k, it);
        }
    }
    ZeilenFaerben();
}

void Container_Mensur::ZeilenFaerben()
{
    for (int r = 0; r < ListMensur->rowCount(); ++r) {
        const QColor farbe = ZeileFarbe(r);
        for (int k = 0; k < ListMensur->columnCount(); ++k)
            if (auto* it = ListMensur->item(r, k))
                it->setBackground(farbe);
    }
}

QColor Container_Mensur::ZeileFarbe(int32_t zeile) const
{
    const auto& m = M();
    const int32_t last = int32_t(m.MensPos.size()) - 1;
    if (zeile < 0 || zeile > last)
        return {};
    const auto& z = m.MensPos[size_t(zeile)];
    QColor c = ModDiverses::ColWhite;
    // A row sawn through inside the board, not at one of its ends.
    if (z.Tiefe == m.TrennTiefe && zeile != 0 && zeile != last)
        c = Gelb;
    // A slot the run would saw beyond the machine's travel, where the
    // travel check finds it: either end, in any copy, at the material
    // position.
    const ModClass::ClassMotor* mot = m.CWkz ? m.CWkz->CMot.get() : nullptr;
    if (const auto prj = ModContCls::CPrj;
        prj && (!prj->ImVerfahrweg(z.Pos, m.YA, mot) || !prj->ImVerfahrweg(z.Pos, m.YE, mot)))
        c = Gelb;
    return c;
}

// ---- drawing ----

void Container_Mensur::AnzeigenImCont()
{
    const auto z = ModContCls::CZMR;
    const auto prj = ModContCls::CPrj;
    if (!z || !prj)
        return;
    ModContCls::CZ = z;
    const auto& m = M();
    const int w = CanvBrett->width(), h = CanvBrett->height();
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter g(&bild);
    QPainter* vorher = ModDiverses::Graph;
    ModDiverses::Graph = &g;
    g.fillRect(0, 0, w, h, ModDiverses::ColWhite);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(0, 0, w - 1, h - 1);

    const ModClass::BrettMassstab s = ModClass::BrettEinpassen(w, h, prj->GroesseX(), prj->GroesseY());
    if (s.mmProPix > 0.0f) {
        z->mmProPix = s.mmProPix;
        z->ZoomOfsLinks = s.ZoomOfsLinks;
        z->ZoomOfsOben = s.ZoomOfsOben;
        const double mpp = double(z->mmProPix);
        const double bw = double(prj->GroesseX()) / mpp + 2.0;
        const double bh = double(prj->GroesseY()) / mpp;
        const double links = double(z->mm2PixX(0) - 1);
        const double unten = double(z->mm2PixY(0));
        g.setPen(QPen(QColor(128, 128, 128), 1));
        g.drawRect(QRectF(links, unten - bh, bw, bh));

        const int32_t r = m.Radius();
        const int32_t rand = m.RandUntenOben;
        const int32_t gy = prj->GroesseY();
        const int32_t hk = TruncInt(double(r) / mpp);
        const int32_t yB = z->mm2PixY(rand);
        const int32_t yT = z->mm2PixY(Wrap32(int64_t(gy) - rand));
        const int32_t y1 = z->mm2PixY(Wrap32(int64_t(rand) - r));
        const int32_t y2 = z->mm2PixY(Wrap32(int64_t(gy) - rand + r));
        const QColor farbe = ModZeich::WkzFarbe(m.WkzNr());
        for (const auto& zeile : m.MensPos) {
            const int32_t x = z->mm2PixX(zeile.Pos);
            g.setPen(QPen(QColor(192, 192, 192), 1));
            g.drawLine(x - hk, y1, x - hk, y2);
            g.drawLine(x + hk, y1, x + hk, y2);
            g.drawLine(x - hk, y1, x + hk, y1);
            g.drawLine(x - hk, y2, x + hk, y2);
            g.setPen(QPen(farbe, 1));
            g.drawLine(x, yB, x, yT);
        }
    }
    g.end();
    ModDiverses::Graph = vorher;
    ModZeich::PicGB = bild;
    CanvBrett->setBackdrop(ModZeich::PicGB);
}

void Container_Mensur::AnzeigenFraesbahnen(int32_t dx, int32_t dy, bool wkzFarbe) const
{
    QPainter* g = ModDiverses::Graph;
    const auto z = ModContCls::CZ;
    const auto prj = ModContCls::CPrj;
    if (!g || !z || !prj || z->mmProPix <= 0.0f)
        return;
    const auto& m = M();
    QPen pen = g->pen();
    pen.setWidth(1);
    g->setPen(pen);
    const int32_t r = m.Radius();
    const int32_t rand = m.RandUntenOben;
    const int64_t gy = prj->GroesseY();
    const int32_t hk = TruncInt(double(r) / double(z->mmProPix));
    const int32_t yB = z->mm2PixY(Wrap32(int64_t(rand) + dy));
    const int32_t yT = z->mm2PixY(Wrap32(gy - rand + dy));
    const int32_t y1 = z->mm2PixY(Wrap32(int64_t(rand) + dy - r));
    const int32_t y2 = z->mm2PixY(Wrap32(gy - rand + r + dy));
    for (const auto& zeile : m.MensPos) {
        const int32_t x = z->mm2PixX(Wrap32(int64_t(zeile.Pos) + dx));
        if (ModZeich::ZeichPar.ZeigeFrsBahn) {
            pen.setColor(QColor(192, 192, 192));
            g->setPen(pen);
            g->drawLine(x - hk, y1, x - hk, y2);
            g->drawLine(x + hk, y1, x + hk, y2);
            g->drawLine(x - hk, y1, x + hk, y1);
            g->drawLine(x - hk, y2, x + hk, y2);
        }
        if (wkzFarbe) {
            pen.setColor(ModZeich::WkzFarbe(m.WkzNr()));
            g->setPen(pen);
        }
        g->drawLine(x, yB, x, yT);
    }
}

void Container_Mensur::NachZeichnen(int32_t dx, int32_t dy, bool wkzFarbe) const
{
    QPainter* g = ModDiverses::Graph;
    const auto z = ModContCls::CZ;
    const auto prj = ModContCls::CPrj;
    if (!g || !z || !prj)
        return;
    const auto& m = M();
    if (wkzFarbe) {
        QPen pen = g->pen();
        pen.setColor(ModZeich::WkzFarbe(m.WkzNr()));
        g->setPen(pen);
    }
    const int32_t oben = Wrap32(int64_t(prj->GroesseY()) - m.RandUntenOben + dy);
    const int32_t unten = Wrap32(int64_t(m.RandUntenOben) + dy);
    for (const auto& zeile : m.MensPos) {
        const int32_t x = Wrap32(int64_t(zeile.Pos) + dx);
        z->Z_LiniePosToPos(g, {x, oben}, {x, unten});
    }
}

void Container_Mensur::CanvBrett_MouseMove(int32_t x, int32_t y)
{
    const auto z = ModContCls::CZMR;
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    ModZeich::MausPosAnzeigen(*z);
}

// ---- fields ----

void Container_Mensur::Feld_FocusReceived(QLineEdit* f)
{
    ModDiverses::KeyFokus = true;
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, ModDiverses::ColWhite);
    f->setPalette(pal);
}

void Container_Mensur::Feld_FocusLost(QLineEdit* f)
{
    const auto it = mFelder.find(f);
    if (it == mFelder.end())
        return;
    f->deselect();
    ModDiverses::KeyFokus = false;
    auto& m = M();
    int32_t& wert = static_cast<ModClass::MensurWerte&>(m).*(it->second.Wert);
    // The fret count is a whole number whose sign is its own; text without
    // a number, or beyond 32 bits, keeps the stored value and shows it again.
    // So does a count below 0, or one of more frets than the saw can saw
    // apart on the scale (their slots would run into one).
    const bool ganz = it->second.Art == 1;
    int32_t neu = ModEingabe::FeldZahl(wert, f, ganz ? 0 : 2, ganz).value_or(wert);
    if (ganz && neu > m.HoechsteBundZahl()) {
        // Told, with the limit and its reason: nothing else shows why the
        // count stays.
        const QString saege = ModEingabe::Fmt2Genau(ModMathe::Wrap32(2 * int64_t(m.Radius())));
        ModDiverses::Msg(Sprache(QStringLiteral("Höchstens %1 Bünde: der letzte Abstand zwischen zwei Bünden muss "
                                                "mindestens so breit sein wie die Säge (%2 mm) !"),
                                 QStringLiteral("At most %1 frets: the last gap between two frets must be at least "
                                                "as wide as the saw (%2 mm) !"))
                             .arg(m.HoechsteBundZahl())
                             .arg(saege),
                         QString(), ModDiverses::MsgOK);
        neu = wert;
    }
    if (ganz && neu < 0)
        neu = wert;
    if (neu == wert) {
        DatenAnzeigen();
        return;
    }
    if (it->second.Art == 2) {
        const int32_t hoehe = ModContCls::CPrj ? ModContCls::CPrj->GroesseY() : 0;
        neu = ModMathe::Begrenzung(neu, 0, TruncInt(double(hoehe) / 3.0));
    }
    // A length is brought within the range the project file holds it in
    // (the reader and a drawing's import hold it there too); the count's
    // range is the rows a board has, within which the saw bounds it above.
    if (!ganz)
        neu = ModBereich::PrjBereich(it->second.Key).Begrenzt(neu);
    auto vorher = WerteVorher();
    wert = neu;
    Uebernehmen(vorher);
}

QLineEdit* Container_Mensur::Naechstes(QLineEdit* f, bool vor) const
{
    const std::vector<std::vector<QLineEdit*>> ringe = {
        {TextVersatz, TextMensur, TextAnzBuende, TextZusatzPos, TextAufLaenge, TextTrennTiefe},
        {TextRaster, TextRasterLaenge},
        {TextRandLinks, TextRandUntOb}};
    for (const auto& ring : ringe) {
        const auto pos = std::find(ring.begin(), ring.end(), f);
        if (pos == ring.end())
            continue;
        const int n = int(ring.size());
        const int i = int(pos - ring.begin());
        return ring[size_t(((vor ? i + 1 : i - 1) % n + n) % n)];
    }
    return nullptr;
}

bool Container_Mensur::Feld_KeyDown(QLineEdit* f, const QString& taste)
{
    return ModEingabe::FeldTaste(f, taste, Naechstes(f, true), Naechstes(f, false), [this] { DatenAnzeigen(); });
}

void Container_Mensur::Chk_ValueChanged(QCheckBox* c)
{
    const auto it = mOptionen.find(c);
    if (it == mOptionen.end() || !ModDiverses::KeyFokus)
        return;
    auto vorher = WerteVorher();
    static_cast<ModClass::MensurWerte&>(M()).*(it->second) = ModMathe::BoolToInt(c->isChecked());
    FokusWeg();
    ModDiverses::KeyFokus = false;
    Uebernehmen(vorher);
}

void Container_Mensur::Uebernehmen(ModClass::DateiVorher& vorher)
{
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen();
    vorher.Erlaubt();
    // The checks judge the board as it is now laid out (a row sawn through
    // deeper than the material), not only when the page is left.
    ModClass::PrjTesten();
}

ModClass::DateiVorher Container_Mensur::WerteVorher()
{
    return ModClass::DateiVorher([this, w = static_cast<const ModClass::MensurWerte&>(M())] {
        static_cast<ModClass::MensurWerte&>(M()) = w;
        DatenAnzeigen();
    });
}

void Container_Mensur::CButWkzAuswahl_MouseUp(int32_t)
{
    // The tool page takes the saw over in its mode 3 and comes back here.
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen, 3, WkzNr());
}

bool Container_Mensur::eventFilter(QObject* obj, QEvent* e)
{
    if (auto* c = qobject_cast<QCheckBox*>(obj); c && mOptionen.count(c)) {
        if (e->type() == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (e->type() == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
        return QWidget::eventFilter(obj, e);
    }
    auto* f = qobject_cast<QLineEdit*>(obj);
    if (!f || !mFelder.count(f))
        return QWidget::eventFilter(obj, e);
    if (e->type() == QEvent::FocusIn) {
        Feld_FocusReceived(f);
    } else if (e->type() == QEvent::FocusOut) {
        Feld_FocusLost(f);
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(obj, e);
        return Feld_KeyDown(f, KeyState::TastenText(*k));
    }
    return QWidget::eventFilter(obj, e);
}

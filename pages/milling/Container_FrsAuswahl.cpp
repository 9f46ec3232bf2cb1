// The job selection panel: the mode's title and enabling, a fresh selection
// at each mode change, its display, the start section, start and cancel.
#include "pages/milling/Container_FrsAuswahl.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/FrsAnsichten.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

using ModEingabe::Sprache;

// A number of a total: "3 von 7".
QString NummerVon(int32_t index, int32_t letzter)
{
    return QString::number(int64_t(index) + 1) + ModEingabe::TxtVon + QString::number(int64_t(letzter) + 1);
}

// The label keeps the two numbers, so a language switch can write them anew.
void NummerZeigen(QLabel* l, int32_t index, int32_t letzter)
{
    l->setProperty("nummerIndex", index);
    l->setProperty("nummerLetzter", letzter);
    l->setText(NummerVon(index, letzter));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    l->setPalette(p);
}

// A caption too long for its button ("From mill pocket") is set smaller
// rather than cut off; one that fits keeps the font of its group.
void SchriftEinpassen(QAbstractButton* b)
{
    b->setFont(QFont());
    QFont f = b->font();
    int px = QFontInfo(f).pixelSize();
    while (px > 9 && b->sizeHint().width() > b->width()) {
        f.setPixelSize(--px);
        b->setFont(f);
    }
}

// A centred number label on its framed display box; both placed in page
// coordinates, the parent's position subtracted.
QLabel* Anzeige(QWidget* parent, QPoint ursprung, int x, int y)
{
    auto* box = new QLabel(parent);
    box->setGeometry(x - ursprung.x(), y - ursprung.y(), 85, 23);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    box->setPalette(p);
    auto* lab = new QLabel(box);
    lab->setGeometry(1, 1, 83, 20);
    lab->setAlignment(Qt::AlignCenter);
    return lab;
}

// Hands the painting of each row of the tool-section list to the page, on a
// picture of the cell's size.
class BereichZeilen : public QStyledItemDelegate {
public:
    BereichZeilen(Container_FrsAuswahl& seite, QObject* parent) : QStyledItemDelegate(parent), mSeite(seite) {}

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        if (r.width() <= 0 || r.height() <= 0)
            return;
        QImage zelle(r.size(), QImage::Format_ARGB32_Premultiplied);
        zelle.fill(Qt::transparent);
        {
            QPainter z(&zelle);
            z.setFont(option.font);
            mSeite.ListWkzBereich_PaintCellText(z, index.row());
        }
        g->drawImage(r.topLeft(), zelle);
    }

private:
    Container_FrsAuswahl& mSeite;
};

} // namespace

Container_FrsAuswahl::Container_FrsAuswahl(Container_Fraesen& seite, QWidget* parent)
    : QWidget(parent), mSeite(seite)
{
    setGeometry(0, 0, 125, 540);

    LabAuswahl = new QLabel(QStringLiteral("Auswahl"), this);
    LabAuswahl->setGeometry(10, 0, 115, 25);
    LabAuswahl->setAlignment(Qt::AlignCenter);
    QFont titel = LabAuswahl->font();
    titel.setPixelSize(16);
    LabAuswahl->setFont(titel);

    GrpWahlBereich = new QGroupBox(QStringLiteral("Bereich"), this);
    GrpWahlBereich->setGeometry(0, 85, 125, 232);
    // The list lies on the page over its group box, so the box's enabled
    // state does not reach it.
    ListWkzBereich = new QListWidget(this);
    ListWkzBereich->setGeometry(2, 101, 121, 211);
    ListWkzBereich->setSelectionMode(QAbstractItemView::NoSelection);
    ListWkzBereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListWkzBereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListWkzBereich->setUniformItemSizes(true);
    ListWkzBereich->setItemDelegate(new BereichZeilen(*this, ListWkzBereich));
    ListWkzBereich->installEventFilter(this);
    ListWkzBereich->viewport()->installEventFilter(this);
    ListWkzBereich->setEnabled(false);

    GrpWahlNutzen = new QGroupBox(QStringLiteral("Nutzen"), this);
    GrpWahlNutzen->setGeometry(0, 30, 125, 45);
    LabCap[1] = new QLabel(QStringLiteral("Nr."), GrpWahlNutzen);
    LabCap[1]->setGeometry(5, 16, 25, 20);
    LabNutzenWahl = Anzeige(GrpWahlNutzen, {0, 30}, 32, 46);

    PagePfadNutzWahl = new QStackedWidget(this);
    PagePfadNutzWahl->setGeometry(0, 325, 125, 141);
    auto* panel0 = new QWidget(PagePfadNutzWahl);
    auto* panel1 = new QWidget(PagePfadNutzWahl);
    PagePfadNutzWahl->addWidget(panel0);
    PagePfadNutzWahl->addWidget(panel1);

    GrpWahlPfad = new QGroupBox(QStringLiteral("Pfad"), panel0);
    GrpWahlPfad->setGeometry(0, 0, 125, 110);
    LabCap[0] = new QLabel(QStringLiteral("Nr."), GrpWahlPfad);
    LabCap[0]->setGeometry(5, 16, 25, 20);
    LabPfadWahl = Anzeige(GrpWahlPfad, {0, 325}, 33, 341);
    const char* optionen[] = {"Ab Tasche", "Ab Vorfräsen", "Ab Fertigfräsen"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(optionen[i]), GrpWahlPfad);
        o->setGeometry(10, 45 + 20 * i, 113, 20);
        o->installEventFilter(this);
        QObject::connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                OptAbFrsAbschnitt_ValueChanged(i);
        });
        OptAbFrsAbschnitt[size_t(i)] = o;
    }
    OptAbFrsAbschnitt[2]->setChecked(true);

    CanvWahlText = new Canvas(panel1);
    CanvWahlText->setGeometry(0, 0, 125, 45);
    CanvWahlText->setFocusPolicy(Qt::NoFocus);
    CanvWahlText->Paint = [this](QPainter& g) { CanvWahlText_Paint(g); };
    LabWahlText = new QLabel(QStringLiteral("Text"), panel1);
    LabWahlText->setGeometry(1, 1, 100, 20);
    // Its caption is painted into the frame of the text panel.
    LabWahlText->hide();
    LabCap[2] = new QLabel(QStringLiteral("Nr."), panel1);
    LabCap[2]->setGeometry(5, 15, 25, 20);
    LabTextWahl = Anzeige(panel1, {0, 325}, 35, 340);

    CButFraesenStart = new Canvas(this);
    CButFraesenStart->setGeometry(9, 475, 105, 22);
    CButFraesenStart->setFocusPolicy(Qt::NoFocus);
    CButAuswahlAbbruch = new Canvas(this);
    CButAuswahlAbbruch->setGeometry(9, 505, 105, 22);
    CButAuswahlAbbruch->setFocusPolicy(Qt::NoFocus);
    ButFraesenStart = std::make_unique<ModClass::ClassStdButton>(CButFraesenStart);
    ModClass::ButtonVerdrahten(*ButFraesenStart, [this] { CButFraesenStart_MouseUp(); });
    ButAuswahlAbbruch = std::make_unique<ModClass::ClassStdButton>(CButAuswahlAbbruch);
    ModClass::ButtonVerdrahten(*ButAuswahlAbbruch, [this] { CButAuswahlAbbruch_MouseUp(); });

    auto& h = mSeite.Seiten;
    h.FrsBereich = [this](ModMaschine::enFrsMod m) { FrsBereich(m); };
    h.AuswahlAnzeigen = [this](const ModDiverses::AuswahlStruct& a) { AuswahlAnzeigen(a); };
    h.AuswahlStartEnable = [this](bool an) { ButFraesenStart->setEnabled(an); };
    h.AuswahlSprache = [this] { SpracheEinstellen(); };
    h.AuswahlListeFuellen = [this](int32_t n) { ListeFuellen(n); };
    SpracheEinstellen();
}

Container_FrsAuswahl::~Container_FrsAuswahl()
{
    auto& h = mSeite.Seiten;
    h.FrsBereich = nullptr;
    h.AuswahlAnzeigen = nullptr;
    h.AuswahlStartEnable = nullptr;
    h.AuswahlSprache = nullptr;
    h.AuswahlListeFuellen = nullptr;
    ListWkzBereich->removeEventFilter(this);
    ListWkzBereich->viewport()->removeEventFilter(this);
    if (ModContCls::ContFrsAuswahl == this)
        ModContCls::ContFrsAuswahl = nullptr;
}

void Container_FrsAuswahl::Event_Opening()
{
    // The captions are painted by the buttons; the page's fonts come with it.
    SpracheEinstellen();
}

void Container_FrsAuswahl::FrsBereich(ModMaschine::enFrsMod modus)
{
    ButFraesenStart->setEnabled(ModMaschine::DrvOk);
    const auto prj = ModContCls::CPrj;
    GrpWahlNutzen->setEnabled(prj && prj->LastNutz() != 0);
    TitelSetzen(modus);
    GrpWahlPfad->setEnabled(modus == 4 || modus == 5);
    ListWkzBereich->setEnabled(modus == 6);

    auto& a = mSeite.Auswahl[0];
    a.CwbVon = 0;
    a.CwbBis = mSeite.LastBereich();
    // The hidden path of the text group stands first when the project has
    // texts: the mode starts at the first text. A project without paths
    // starts at its first text, or with nothing chosen.
    const bool hatPfad = prj && prj->LastPfad() >= 0;
    const bool textGruppe = hatPfad && prj->ClsPfad[0] && prj->ClsPfad[0]->IstSpezFkt == 4;
    if (hatPfad && !textGruppe) {
        a.PfadNr = 0;
        a.TextNr = -1;
    } else {
        a.PfadNr = -1;
        a.TextNr = prj && prj->LastText() >= 0 ? 0 : -1;
    }
    a.NutzNr = 0;
    a.FrsAbschnitt = 0;
    AuswahlAnzeigen(a);
    AnsichtenZeichnen();
}

void Container_FrsAuswahl::TitelSetzen(ModMaschine::enFrsMod modus)
{
    switch (modus) {
    case 1:
        LabAuswahl->setText(Sprache(QStringLiteral("Alles"), QStringLiteral("Complete")));
        break;
    case 4:
        LabAuswahl->setText(Sprache(QStringLiteral("Ab Pfad"), QStringLiteral("Starting path")));
        break;
    case 5:
        LabAuswahl->setText(Sprache(QStringLiteral("Nur dieser Pfad"), QStringLiteral("Only this Path")));
        break;
    case 6:
        LabAuswahl->setText(Sprache(QStringLiteral("Bereich"), QStringLiteral("Section")));
        break;
    default:
        break;
    }
    // A long title is set smaller rather than cut off.
    QFont titel = LabAuswahl->font();
    titel.setPixelSize(16);
    while (titel.pixelSize() > 10 && QFontMetrics(titel).horizontalAdvance(LabAuswahl->text()) > LabAuswahl->width())
        titel.setPixelSize(titel.pixelSize() - 1);
    LabAuswahl->setFont(titel);
}

void Container_FrsAuswahl::AuswahlAnzeigen(const ModDiverses::AuswahlStruct& a)
{
    ListWkzBereich->viewport()->update();
    const auto prj = ModContCls::CPrj;
    NummerZeigen(LabNutzenWahl, a.NutzNr, prj ? prj->LastNutz() : 0);
    if (a.PfadNr >= 0) {
        PagePfadNutzWahl->setCurrentIndex(0);
        NummerZeigen(LabPfadWahl, a.PfadNr, prj ? prj->LastPfad() : -1);
        for (QRadioButton* o : OptAbFrsAbschnitt)
            o->setEnabled(false);
        const auto pfad = prj && a.PfadNr <= prj->LastPfad() ? prj->ClsPfad[size_t(a.PfadNr)] : nullptr;
        if (pfad) {
            bool gewaehlt = false;
            if (pfad->ClsFrsBahnTasche && pfad->ClsFrsBahnTasche->LastFrsDat() >= 0) {
                OptAbFrsAbschnitt[0]->setEnabled(true);
                if (a.FrsAbschnitt == 0) {
                    OptAbFrsAbschnitt[0]->setChecked(true);
                    gewaehlt = true;
                }
            }
            if (pfad->ClsFrsBahnSchrupp && pfad->ClsFrsBahnSchrupp->LastFrsDat() >= 0) {
                OptAbFrsAbschnitt[1]->setEnabled(true);
                if (!gewaehlt && a.FrsAbschnitt <= 1) {
                    OptAbFrsAbschnitt[1]->setChecked(true);
                    gewaehlt = true;
                }
            }
            OptAbFrsAbschnitt[2]->setEnabled(true);
            if (!gewaehlt && a.FrsAbschnitt == 2)
                OptAbFrsAbschnitt[2]->setChecked(true);
        }
    } else if (a.TextNr >= 0) {
        PagePfadNutzWahl->setCurrentIndex(1);
        NummerZeigen(LabTextWahl, a.TextNr, prj ? prj->LastText() : -1);
    }
    const auto modus = mSeite.FrsModus();
    if (modus == 1 || modus == 6)
        OptAbFrsAbschnitt[0]->setChecked(true);
}

void Container_FrsAuswahl::OptAbFrsAbschnitt_ValueChanged(int32_t index)
{
    // Only the user's choice counts: the display sets the buttons while none
    // of them holds the focus.
    if (!ModDiverses::KeyFokus)
        return;
    mSeite.Auswahl[0].FrsAbschnitt = index;
    AnsichtenZeichnen();
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

bool Container_FrsAuswahl::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == ListWkzBereich) {
        if (e->type() == QEvent::FocusIn) {
            ModDiverses::KeyFokus = true;
            ListWkzBereich->clearSelection();
        } else if (e->type() == QEvent::FocusOut) {
            ModDiverses::KeyFokus = false;
        }
        return QWidget::eventFilter(obj, e);
    }
    if (obj == ListWkzBereich->viewport()) {
        const auto* m = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m->button() != Qt::LeftButton)
                return true;
            mListeGedrueckt = ListWkzBereich_MouseDown(m->position().toPoint().x(), m->position().toPoint().y());
            return mListeGedrueckt;
        case QEvent::MouseMove:
            if (!mListeGedrueckt)
                return false;
            ListWkzBereich_MouseDrag(m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        case QEvent::MouseButtonRelease:
            if (!mListeGedrueckt || m->button() != Qt::LeftButton)
                return mListeGedrueckt;
            mListeGedrueckt = false;
            ListWkzBereich_MouseUp();
            return true;
        default:
            return QWidget::eventFilter(obj, e);
        }
    }
    for (QRadioButton* o : OptAbFrsAbschnitt) {
        if (obj != o)
            continue;
        if (e->type() == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (e->type() == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
    }
    return QWidget::eventFilter(obj, e);
}

bool Container_FrsAuswahl::AuswahlGueltig() const
{
    const auto& a = mSeite.Auswahl[0];
    const int32_t last = mSeite.LastBereich();
    if (last < 0 || a.CwbVon < 0 || a.CwbBis > last || a.CwbVon > a.CwbBis)
        return false;
    const auto modus = mSeite.FrsModus();
    if (modus == 4 || modus == 5) {
        const auto prj = ModContCls::CPrj;
        if (!prj)
            return false;
        const bool pfad = a.PfadNr >= 0 && a.PfadNr <= prj->LastPfad();
        const bool text = a.TextNr >= 0 && a.TextNr <= prj->LastText();
        if (!pfad && !text)
            return false;
    }
    return true;
}

void Container_FrsAuswahl::CButFraesenStart_MouseUp()
{
    // Nothing starts while a board wait runs, nor twice.
    if (ModMaschine::BefehlGesperrt())
        return;
    const auto modus = mSeite.FrsModus();
    if (modus != 1 && modus != 4 && modus != 5 && modus != 6)
        return;
    if (!AuswahlGueltig()) {
        ModDiverses::Msg(Sprache(QStringLiteral("Nichts zu fräsen !"), QStringLiteral("Nothing to mill !")));
        return;
    }
    if (modus == 4)
        mSeite.FraesenAbHier();
    else if (modus == 5)
        mSeite.FraesenNurDieserPfad();
    else
        mSeite.FraesenWkzBereich();
    // A start the run refused (machine not ready, nothing to mill) leaves the
    // selection on screen instead of a tool-change panel without a run.
    if (mSeite.LaufAktiv())
        mSeite.FrsModus(9);
}

void Container_FrsAuswahl::CButAuswahlAbbruch_MouseUp()
{
    if (ModMaschine::BefehlGesperrt())
        return;
    mSeite.FrsModus(0);
    auto& a = mSeite.Auswahl[0];
    a.PfadNr = -1;
    a.TextNr = -1;
    a.NutzNr = 0;
    a.CwbVon = 0;
    a.CwbBis = mSeite.LastBereich();
    a.FrsAbschnitt = 0;
    AnsichtenZeichnen();
}

void Container_FrsAuswahl::SpracheEinstellen()
{
    GrpWahlPfad->setTitle(Sprache(QStringLiteral("Pfad/Text"), QStringLiteral("Path/Text")));
    GrpWahlNutzen->setTitle(Sprache(QStringLiteral("Nutzen"), QStringLiteral("Part")));
    OptAbFrsAbschnitt[0]->setText(Sprache(QStringLiteral("Ab Tasche"), QStringLiteral("From mill pocket")));
    OptAbFrsAbschnitt[1]->setText(Sprache(QStringLiteral("Ab Schruppen"), QStringLiteral("From roughing")));
    OptAbFrsAbschnitt[2]->setText(Sprache(QStringLiteral("Ab Schlichten"), QStringLiteral("From finish")));
    for (QRadioButton* o : OptAbFrsAbschnitt)
        SchriftEinpassen(o);
    ButFraesenStart->setCaption(Sprache(QStringLiteral("Fräsen"), QStringLiteral("Milling")));
    ButAuswahlAbbruch->setCaption(ModEingabe::TxtAbbruch);
    for (QLabel* l : LabCap)
        l->setText(Sprache(QStringLiteral("Nr."), QStringLiteral("No.")));
    GrpWahlBereich->setTitle(Sprache(QStringLiteral("Werkzeug-Bereich"), QStringLiteral("Tools section")));
    // What the panel shows follows the switch at once: the title of the
    // current mode and the numbers with the new joining word.
    TitelSetzen(mSeite.FrsModus());
    for (QLabel* l : {LabNutzenWahl, LabPfadWahl, LabTextWahl}) {
        const QVariant index = l->property("nummerIndex");
        if (index.isValid())
            l->setText(NummerVon(index.toInt(), l->property("nummerLetzter").toInt()));
    }
}

void Container_FrsAuswahl::CanvWahlText_Paint(QPainter& g)
{
    ModZeich::CanvRahmen(CanvWahlText, g, LabWahlText);
}

void Container_FrsAuswahl::AnsichtenZeichnen()
{
    mSeite.AnzeigenTeil(mSeite.Auswahl[0]);
    mSeite.AnzeigenNutzen(mSeite.Auswahl[0]);
}

// ---- tool-section list ----

void Container_FrsAuswahl::ListeFuellen(int32_t zeilen)
{
    ListWkzBereich->clear();
    for (int32_t i = 0; i < zeilen; ++i) {
        auto* zeile = new QListWidgetItem(ListWkzBereich);
        zeile->setSizeHint(QSize(104, 30));
    }
    AuswVon = AuswBis = AuswLetzt = -1;
    mListeGedrueckt = false;
}

int32_t Container_FrsAuswahl::ZeileBei(int32_t x, int32_t y, bool ziehen) const
{
    (void)x;
    const int32_t n = ListWkzBereich->count();
    if (n == 0)
        return -1;
    // Only the height decides: the rows fill the list's width.
    const QModelIndex i = ListWkzBereich->indexAt(QPoint(1, y));
    if (i.isValid())
        return i.row();
    if (!ziehen)
        return -1;
    const QRect erste = ListWkzBereich->visualRect(ListWkzBereich->model()->index(0, 0));
    return y < erste.top() ? 0 : n - 1;
}

void Container_FrsAuswahl::BereichMelden()
{
    auto& a = mSeite.Auswahl[0];
    a.CwbVon = std::min(AuswVon, AuswBis);
    a.CwbBis = std::max(AuswVon, AuswBis);
    const ModDiverses::AuswahlStruct kopie = a;
    AuswahlAnzeigen(kopie);
    mSeite.AnzeigenTeil(kopie);
    mSeite.AnzeigenNutzen(kopie);
}

bool Container_FrsAuswahl::ListWkzBereich_MouseDown(int32_t x, int32_t y)
{
    if (!GrpWahlBereich->isEnabled())
        return false;
    if (!ListWkzBereich->isEnabled())
        return true;
    ListWkzBereich->clearSelection();
    const int32_t r = ZeileBei(x, y, false);
    AuswVon = AuswBis = AuswLetzt = r;
    // A press on no row starts no run and leaves the selection alone.
    if (r < 0)
        return true;
    BereichMelden();
    return true;
}

void Container_FrsAuswahl::ListWkzBereich_MouseDrag(int32_t x, int32_t y)
{
    if (!ListWkzBereich->isEnabled() || AuswVon < 0)
        return;
    const int32_t r = ZeileBei(x, y, true);
    if (r == AuswLetzt)
        return;
    AuswLetzt = r;
    AuswBis = r;
    BereichMelden();
}

void Container_FrsAuswahl::ListWkzBereich_MouseUp()
{
    if (!ListWkzBereich->isEnabled() || AuswVon < 0)
        return;
    BereichMelden();
}

void Container_FrsAuswahl::ListWkzBereich_PaintCellText(QPainter& g, int32_t zeile)
{
    const QPaintDevice* d = g.device();
    if (!d)
        return;
    const int w = d->width();
    const int h = d->height();
    const bool vorschau = mSeite.Ansicht && mSeite.Ansicht->MausAufCanv != 0;
    const auto& s = mSeite.Auswahl[vorschau ? 1 : 0];
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    const QRectF rahmen(0.5, 1.5, w - 1.0, h - 3.0);
    g.setPen(QPen(QColor(0, 0, 0), 1));
    g.setBrush(s.CwbVon <= zeile && zeile <= s.CwbBis ? QBrush(QColor(224, 224, 224)) : QBrush(Qt::NoBrush));
    g.drawRoundedRect(rahmen, 2, 2);
    g.restore();

    if (zeile < 0 || zeile >= int32_t(mSeite.ClsWkzBerFrs.size()) || !mSeite.ClsWkzBerFrs[size_t(zeile)])
        return;
    const auto& b = *mSeite.ClsWkzBerFrs[size_t(zeile)];
    const QString oben = b.ZeileOben(ModContCls::CPrj.get());
    const auto wkz = b.Werkzeug();
    const QString unten = wkz ? wkz->Name() : QString();
    g.setPen(QColor(0, 0, 0));
    ModZeich::CanvTextZentriert(g, oben, 13);
    ModZeich::CanvTextZentriert(g, unten, 26);
}

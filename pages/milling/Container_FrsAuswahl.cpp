// The job selection panel: the mode's title and enabling, a fresh selection
// at each mode change, its display, the start section, start and cancel.
#include "pages/milling/Container_FrsAuswahl.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "pages/milling/Container_Fraesen.h"
#include "view/ModZeich.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

using ModEingabe::Sprache;

// A number of a total: "3 von 7".
QString NummerVon(int32_t index, int32_t letzter)
{
    return QString::number(int64_t(index) + 1) + ModEingabe::TxtVon + QString::number(int64_t(letzter) + 1);
}

void NummerZeigen(QLabel* l, int32_t index, int32_t letzter)
{
    l->setText(NummerVon(index, letzter));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    l->setPalette(p);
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
    h.AuswahlSprache = [this] { SpracheEinstellen(); };
    SpracheEinstellen();
}

Container_FrsAuswahl::~Container_FrsAuswahl()
{
    auto& h = mSeite.Seiten;
    h.FrsBereich = nullptr;
    h.AuswahlAnzeigen = nullptr;
    h.AuswahlSprache = nullptr;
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
    GrpWahlPfad->setEnabled(modus == 4 || modus == 5);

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

void Container_FrsAuswahl::AuswahlAnzeigen(const ModDiverses::AuswahlStruct& a)
{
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
    ButFraesenStart->setCaption(Sprache(QStringLiteral("Fräsen"), QStringLiteral("Milling")));
    ButAuswahlAbbruch->setCaption(ModEingabe::TxtAbbruch);
    for (QLabel* l : LabCap)
        l->setText(Sprache(QStringLiteral("Nr."), QStringLiteral("No.")));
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

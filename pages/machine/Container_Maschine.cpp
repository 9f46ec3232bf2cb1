// The machine page: controls, opening, set-up tabs, input lock, captions and
// the seams through which the controller link reaches the page.
#include "pages/machine/Container_Maschine.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "pages/machine/Container_MasDat.h"
#include "pages/machine/Container_MaschEA.h"
#include "pages/machine/Container_MaschPosit.h"
#include "pages/machine/Container_MaschWahl.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "pages/tools/Container_MaschMagazin.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

const QColor FarbeGewaehlt(64, 224, 208);
const QColor FarbeNormal(224, 224, 224);

Canvas* Knopf(QWidget* parent, QWidget* seite, QRect lage)
{
    auto* c = new Canvas(parent);
    // Positions are the page's; a control inside the group box is placed
    // relative to it.
    c->setGeometry(lage.translated(-parent->mapTo(seite, QPoint(0, 0))));
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QLabel* Beschriftung(QWidget* parent, QWidget* seite, QRect lage, const QString& text, Qt::Alignment ausr,
                     const QColor& farbe)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(lage.translated(-parent->mapTo(seite, QPoint(0, 0))));
    l->setAlignment(ausr | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
    return l;
}

}

Container_Maschine::Container_Maschine(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    HooksInstallieren();
}

Container_Maschine::~Container_Maschine()
{
    if (ModContCls::ContMasch == this)
        ModContCls::ContMasch = nullptr;
    auto& h = Hooks.Maschine;
    h.IndexButFreigabe = nullptr;
    h.RiegelEingabe = nullptr;
    h.TimerMaschTicker = nullptr;
    h.IndexButMaschMenu = nullptr;
    h.SpracheEinstellen = nullptr;
    auto& s = ModMaschine::Seite;
    s.HandFreigabeAus = nullptr;
    s.FreigabeButEnable = nullptr;
    s.LabHandPos = nullptr;
    s.LabRefStatus = nullptr;
    s.TickerNeuStarten = nullptr;
    s.MaschMenuIndex = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    // The port's faults go back to the controller link's own handling.
    ModMaschine::RS232().FehlerEreignis = [](int32_t nr, const QString& text) { ModMaschine::PortFehler(nr, text); };
}

void Container_Maschine::ControlsErstellen()
{
    using ModClass::ClassStdButton;
    PageMasch = new QStackedWidget(this);
    PageMasch->setGeometry(0, 40, 500, 500);
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QWidget(PageMasch);
        PageMasch->addWidget(panel);
    }
    PageMasch->setCurrentIndex(0);

    TimerMaschTicker = new QTimer(this);
    TimerMaschTicker->setInterval(TickerMs);
    connect(TimerMaschTicker, &QTimer::timeout, this, [this] { TimerMaschTicker_Action(); });

    CanvTeachPlatzHalter = Knopf(this, this, QRect(505, 235, 125, 295));

    GrpHand = new QGroupBox(QStringLiteral("Hand"), this);
    GrpHand->setGeometry(505, 40, 250, 175);

    const QColor rot(0xFF, 0, 0);
    const QColor schwarz(0, 0, 0);
    for (int a : {2, 1, 0})
        LabRefStatus[size_t(a)] = Beschriftung(GrpHand, this, QRect(602, 101 + 25 * a, 80, 20),
                                               QStringLiteral("R") + QChar(u'X' + a), Qt::AlignHCenter, rot);
    for (int a = 0; a < 3; ++a) {
        auto* l = Beschriftung(GrpHand, this, QRect(530, 101 + 25 * a, 70, 20), QStringLiteral("0.00"),
                               Qt::AlignRight, schwarz);
        QFont f = l->font();
        f.setFamily(QStringLiteral("Ubuntu Mono"));
        f.setPixelSize(16);
        l->setFont(f);
        LabHandPos[size_t(a)] = l;
    }
    for (int a : {2, 1, 0})
        LabHandPos[size_t(3 + a)] = Beschriftung(GrpHand, this, QRect(510, 101 + 25 * a, 15, 20),
                                                 QString(QChar(u'X' + a)), Qt::AlignHCenter, schwarz);
    for (int i : {0, 1, 2, 4}) {
        const int top = i == 4 ? 185 : 101 + 25 * i;
        CButRefFahren[size_t(i)] = Knopf(GrpHand, this, QRect(685, top, 64, 20));
    }
    CButFreigabe[0] = Knopf(GrpHand, this, QRect(645, 58, 90, 20));
    CButFreigabe[1] = Knopf(GrpHand, this, QRect(535, 58, 90, 20));

    // The tab row: selection first, then the tabs 0 to 3 and 5.
    const int links[6] = {80, 150, 220, 290, 10, 360};
    for (int i : {0, 1, 2, 3, 4}) {
        CButMaschMenu[size_t(i)] = Knopf(this, this, QRect(links[i], 10, 65, 20));
    }
    CIcoRiegel = Knopf(this, this, QRect(450, 5, 32, 28));
    TimerRiegel = new QTimer(this);
    TimerRiegel->setInterval(BlinkMs);
    connect(TimerRiegel, &QTimer::timeout, this, [this] { TimerRiegel_Action(); });
    CButMaschMenu[5] = Knopf(this, this, QRect(links[5], 10, 65, 20));
    CInfoMasch = Knopf(this, this, QRect(505, 10, 250, 22));

    // ---- drawing objects of the canvases ----
    // Each is bound to the control that holds its canvas.
    for (int i : {0, 1, 2, 4}) {
        auto& b = ButRefFahren[size_t(i)];
        b = std::make_unique<ClassStdButton>(CButRefFahren[size_t(i)], GrpHand);
        ModClass::ButtonVerdrahten(*b, [this, i] { CButRefFahren_MouseUp(i); });
    }
    for (int i = 0; i < 2; ++i) {
        auto& b = ButFreigabe[size_t(i)];
        b = std::make_unique<ClassStdButton>(CButFreigabe[size_t(i)], GrpHand);
        ModClass::ButtonVerdrahten(*b, [this, i] { CButFreigabe_MouseUp(i); });
    }
    for (int i = 0; i < 6; ++i) {
        auto& b = ButMaschMenu[size_t(i)];
        b = std::make_unique<ClassStdButton>(CButMaschMenu[size_t(i)], this);
        ModClass::ButtonVerdrahten(*b, [this, i] { CButMaschMenu_MouseUp(i); });
    }
    IcoRiegel = std::make_unique<ModClass::ClassStdIcon>(CIcoRiegel, this, IcoZu, IcoOffen);
    IcoRiegel->setValue(false);
    ModClass::IconVerdrahten(*IcoRiegel, [this] { CIcoRiegel_MouseUp(); });
    InfoMasch = std::make_unique<ClassStdButton>(CInfoMasch, this);
    InfoMasch->setBackgroundColor(QColor(255, 255, 0));
}

void Container_Maschine::HooksInstallieren()
{
    auto& h = Hooks.Maschine;
    h.IndexButFreigabe = [this](int32_t v) { setIndexButFreigabe(v); };
    h.RiegelEingabe = [this](bool v) { setRiegelEingabe(v); };
    h.TimerMaschTicker = [this](bool an) {
        if (an)
            TimerMaschTicker->start();
        else
            TimerMaschTicker->stop();
    };
    h.IndexButMaschMenu = [this](int32_t v) { setIndexButMaschMenu(v); };
    h.SpracheEinstellen = [this] { SpracheEinstellen(); };

    auto& s = ModMaschine::Seite;
    s.HandFreigabeAus = [this] { setIndexButFreigabe(0); };
    s.FreigabeButEnable = [this](bool an) { ButFreigabe[1]->setEnabled(an); };
    s.LabHandPos = [this](int32_t achse, const QString& text) {
        if (achse >= 0 && achse < 3)
            LabHandPos[size_t(achse)]->setText(text);
    };
    s.LabRefStatus = [this](int32_t achse, bool ok) { RefStatusAnzeigen(achse, ok); };
    s.TickerNeuStarten = [this] {
        if (TimerMaschTicker->isActive())
            TimerMaschTicker->start();
    };
    s.MaschMenuIndex = [this] { return IndexButMaschMenu(); };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this, [this](const ModClass::MaschAnzeige& a) { MaschAnzeigen(a); });
    // The release button follows the link.
    ButFreigabe[1]->setEnabled(ModMaschine::DrvOk);
}

void Container_Maschine::Event_Opening()
{
    // 1.-2. The program's fonts and colours.
    ModContCls::InitContainer(this);
    // 3. Ticker off; 4. lock closed.
    TimerMaschTicker->stop();
    setRiegelEingabe(false);
    // 5. The jog step widths, millimetres, the same in both languages.
    ModMaschine::TxtHandSchrittw = {QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1"),
                                    QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")};
    // 6. Nothing sent yet.
    ModMaschine::M_LetztPos = {0, 0, 0};
    // 7. The set-up pages into their panels. Tabs 0 to 3 and 5 embed
    // themselves into PageMasch->widget(n) when they are built.
    auto* masDat = new Container_MasDat(PageMasch->widget(0));
    ModContCls::ContMasDat = masDat;
    masDat->move(0, 10);
    masDat->Event_Opening();
    masDat->show();
    auto* ea = new Container_MaschEA(PageMasch->widget(1));
    ModContCls::ContMasEA = ea;
    ea->move(0, 10);
    ea->Event_Opening();
    ea->show();
    auto* posit = new Container_MaschPosit(PageMasch->widget(2));
    ModContCls::ContMasPos = posit;
    posit->move(0, 0);
    posit->Event_Opening();
    posit->show();
    auto* wahl = new Container_MaschWahl(PageMasch->widget(4));
    ModContCls::ContMasWahl = wahl;
    wahl->move(0, 10);
    wahl->Event_Opening();
    wahl->show();
    auto* magazin = new Container_MaschMagazin(PageMasch->widget(5));
    ModContCls::ContMasMag = magazin;
    magazin->move(0, 10);
    magazin->Event_Opening();
    magazin->show();
    // 8. Faults of the serial connection come to this page.
    ModMaschine::RS232().FehlerEreignis = [this](int32_t nr, const QString& text) { SerialConn_Error(nr, text); };
    // 9. Hand operation off; 10. tab 0; 11. no milling run.
    setIndexButFreigabe(0);
    setIndexButMaschMenu(0);
    ModMaschine::MaschineLaeuft(false);
}

// ---- set-up tabs ----

int32_t Container_Maschine::IndexButMaschMenu() const
{
    return PageMasch->currentIndex();
}

void Container_Maschine::setIndexButMaschMenu(int32_t v)
{
    if (v < 0 || v > 5)
        return;
    for (int i = 0; i < 6; ++i)
        ButMaschMenu[size_t(i)]->setBackgroundColor(i == v ? FarbeGewaehlt : FarbeNormal);
    PageMasch->setCurrentIndex(v);
}

void Container_Maschine::CButMaschMenu_MouseUp(int32_t index)
{
    setIndexButMaschMenu(index);
    Rufen(MaschSeiten::UnterSeiten.FrsMotTabZurueck);
    ModDiverses::MaschSpeichern(false);
}

// ---- input lock ----

bool Container_Maschine::RiegelEingabe()
{
    if (!ModDiverses::KavelOpen || mRiegelEingabe)
        return true;
    // A blink already running is not made longer.
    if (!BlinkLaeuft()) {
        mBlinkSchritt = 0;
        TimerRiegel_Action();
        TimerRiegel->start();
    }
    return false;
}

void Container_Maschine::setRiegelEingabe(bool v)
{
    mRiegelEingabe = v;
    IcoRiegel->setValue(v);
}

bool Container_Maschine::BlinkLaeuft() const
{
    return TimerRiegel->isActive();
}

void Container_Maschine::TimerRiegel_Action()
{
    // Open, closed, three times; the last step shows the closed lock. The
    // blink never changes the lock itself.
    IcoRiegel->setValue(mBlinkSchritt % 2 == 0);
    if (++mBlinkSchritt >= 6)
        TimerRiegel->stop();
}

void Container_Maschine::CIcoRiegel_MouseUp()
{
    if (ModMaschine::H_HandFreigabe)
        setRiegelEingabe(false);
    else
        setRiegelEingabe(!mRiegelEingabe);
    ModDiverses::AllesSpeichern(false);
}

void Container_Maschine::keyPressEvent(QKeyEvent* e)
{
    // Every key that reaches the page is taken and does nothing.
    e->accept();
}

// ---- machine display ----

void Container_Maschine::MaschAnzeigen(const ModClass::MaschAnzeige& a)
{
    InfoMasch->setCaption(a.InfoMaschMasch);
    for (size_t i = 0; i < 3; ++i) {
        LabRefStatus[i]->setText(a.LabRefStatus[i]);
        QPalette pal = LabRefStatus[i]->palette();
        pal.setColor(QPalette::WindowText, a.LabRefStatusFarbe[i]);
        LabRefStatus[i]->setPalette(pal);
    }
}

void Container_Maschine::RefStatusAnzeigen(int32_t achse, bool ok)
{
    if (achse < 0 || achse > 2)
        return;
    QLabel* l = LabRefStatus[size_t(achse)];
    l->setText(ModEingabe::TxtRefStatus.value(ok ? 1 : 0));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ok ? QColor(0, 153, 0) : QColor(248, 24, 24));
    l->setPalette(pal);
}

// ---- captions ----

void Container_Maschine::SpracheEinstellen()
{
    const std::pair<const char*, const char*> tabs[6] = {{"Daten", "Data"},         {"Eing/Ausg", "Inp./Outp."},
                                                         {"Positionen", "Positions"}, {"Antriebe", "Motors"},
                                                         {"Auswahl", "Selection"},    {"Magazin", "Magazine"}};
    for (size_t i = 0; i < 6; ++i)
        ButMaschMenu[i]->setCaption(Sprache(QString::fromUtf8(tabs[i].first), QString::fromUtf8(tabs[i].second)));
    ButFreigabe[0]->setCaption(Sprache(QStringLiteral("Sperren [ESC]"), QStringLiteral("Disable [ESC]")));
    ButFreigabe[1]->setCaption(Sprache(QStringLiteral("Freigabe"), QStringLiteral("Enable")));
    for (int i : {0, 1, 2}) {
        const QString achse(QChar(u'X' + i));
        ButRefFahren[size_t(i)]->setCaption(Sprache(QStringLiteral("Ref ") + achse, QStringLiteral("Home ") + achse));
    }
    ButRefFahren[4]->setCaption(Sprache(QStringLiteral("Ref XYZ"), QStringLiteral("Home XYZ")));
    GrpHand->setTitle(Sprache(QStringLiteral("Handbetrieb"), QStringLiteral("Manual operation")));
    // The option lists of ModMaschine follow the language by themselves; the
    // pages that show them refresh their own texts.
    Rufen(MaschSeiten::UnterSeiten.TeachInDatenAnzeigen);
    if (auto* w = ModContCls::ContMasWahl)
        w->SpracheEinstellen();
    Rufen(MaschSeiten::UnterSeiten.MagazinSprache);
}

// ---- serial connection and ticker ----

void Container_Maschine::SerialConn_Error(int32_t nr, const QString& text)
{
    // A device that has gone raises further errors while this one is
    // handled (the reset byte of the link's shut-down); the first tells all.
    if (mFehlerAktiv)
        return;
    mFehlerAktiv = true;
    ModMaschine::Protokoll(QStringLiteral("RS232-Error ") + QString::number(nr) + QLatin1Char(' ') + text);
    ModMaschine::ProtokollSpeichern();
    ModMaschine::RS232().Schliessen();
    // No line can come any more: the link is taken down now, without the
    // watchdog's own message for the same fault.
    ModMaschine::WatchdogStop();
    ModMaschine::SetDrvOk(false);
    const QString cr = ModDiverses::KeyStrCR;
    ModDiverses::Msg(Sprache(QStringLiteral("Probleme mit der RS232/USB !"), QStringLiteral("Problems with the RS232/USB  !"))
                         + cr + cr + ModMaschine::AlarmText,
                     QStringLiteral("Alarm !"), ModDiverses::MsgOK);
    mFehlerAktiv = false;
}

void Container_Maschine::TimerMaschTicker_Action()
{
    auto d = ModMaschine::CDrv;
    if (!d)
        return;
    d->MaschTicker();
    // Escape held while homing aborts it. The board would home on by itself:
    // it is stopped as well.
    if (ModMaschine::MaschStatus() == ModMaschine::MasReferenz && KeyState::TasteUnten(53)) {
        ModMaschine::MaschStatus(ModMaschine::MasAbgebrochen);
        ModMaschine::MaschineNotAus();
    }
}

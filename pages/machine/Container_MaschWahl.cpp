// The machine selection: controls, captions, slot display, the name field
// and the driver choice.
#include "pages/machine/Container_MaschWahl.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/FeldDrop.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassPrj.h"
#include "pages/machine/Container_Maschine.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

Canvas* Knopf(QGroupBox* grp, QRect lage)
{
    // Positions are the page's; the group box stands at (5, 5).
    auto* c = new Canvas(grp);
    c->setGeometry(lage.translated(-5, -5));
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QLabel* Beschriftung(QGroupBox* grp, QRect lage, const QString& text, Qt::Alignment ausr)
{
    auto* l = new QLabel(text, grp);
    l->setGeometry(lage.translated(-5, -5));
    l->setAlignment(ausr | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

// Control characters never reach the board's name command or a file.
QString OhneSteuerzeichen(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c.category() != QChar::Other_Control)
            r.append(c);
    return r;
}

}

Container_MaschWahl::Container_MaschWahl(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();
    Hooks.Maschine.MaschWahlAnzeigen = [this] { DatenAnzeigen(); };
    Hooks.Maschine.TreiberInit = [this] { TreiberInit(); };
    ModDiverses::Anzeige.MaschWahlIndex = [this](int32_t n) { setIndexButMaschWahl(n); };
}

Container_MaschWahl::~Container_MaschWahl()
{
    if (ModContCls::ContMasWahl == this)
        ModContCls::ContMasWahl = nullptr;
    Hooks.Maschine.MaschWahlAnzeigen = nullptr;
    Hooks.Maschine.TreiberInit = nullptr;
    ModDiverses::Anzeige.MaschWahlIndex = nullptr;
}

void Container_MaschWahl::ControlsErstellen()
{
    using ModClass::ClassStdButton;
    GrpMaschWahl = new QGroupBox(QStringLiteral("Masch"), this);
    GrpMaschWahl->setGeometry(5, 5, 263, 319);
    Lab[5] = Beschriftung(GrpMaschWahl, QRect(19, 283, 45, 20), QStringLiteral("Treiber"), Qt::AlignLeft);
    Lab[3] = Beschriftung(GrpMaschWahl, QRect(19, 253, 45, 20), QStringLiteral("Name"), Qt::AlignLeft);
    TextMaschName = new QLineEdit(GrpMaschWahl);
    TextMaschName->setGeometry(QRect(69, 253, 90, 22).translated(-5, -5));
    TextMaschName->setContextMenuPolicy(Qt::PreventContextMenu);
    TextMaschName->installEventFilter(this);
    ModEingabe::FeldSperren(TextMaschName, [this] { return RiegelOffen(); });
    Lab[4] = Beschriftung(GrpMaschWahl, QRect(17, 21, 30, 20), QStringLiteral("Nr."), Qt::AlignHCenter);
    for (int n = 4; n >= 0; --n)
        CButMaschWahl[size_t(n)] = Knopf(GrpMaschWahl, QRect(20, 45 + 30 * n, 100, 20));
    CButTreiberNeu = Knopf(GrpMaschWahl, QRect(19, 208, 70, 20));
    CButTreiberKopie = Knopf(GrpMaschWahl, QRect(94, 208, 70, 20));
    CButTreiberLoesch = Knopf(GrpMaschWahl, QRect(169, 208, 70, 20));
    CButTreiberWahl = Knopf(GrpMaschWahl, QRect(69, 283, 160, 20));

    for (int n = 0; n < 5; ++n) {
        auto& b = ButMaschWahl[size_t(n)];
        b = std::make_unique<ClassStdButton>(CButMaschWahl[size_t(n)], GrpMaschWahl);
        Canvas* c = CButMaschWahl[size_t(n)];
        c->MouseEnter = [this, n] { CButMaschWahl_MouseEnter(n); };
        c->MouseExit = [this, n] { CButMaschWahl_MouseExit(n); };
        c->MouseDown = [](int, int) { return true; };
        c->MouseUp = [this, n](int, int) { CButMaschWahl_MouseUp(n); };
    }
    ButTreiberNeu = std::make_unique<ClassStdButton>(CButTreiberNeu, GrpMaschWahl);
    ButTreiberKopie = std::make_unique<ClassStdButton>(CButTreiberKopie, GrpMaschWahl);
    ButTreiberLoesch = std::make_unique<ClassStdButton>(CButTreiberLoesch, GrpMaschWahl);
    ButTreiberWahl = std::make_unique<ClassStdButton>(CButTreiberWahl, GrpMaschWahl);
    MenuButVerdrahten(*ButTreiberNeu, &Container_MaschWahl::CButTreiberNeu_MouseUp);
    MenuButVerdrahten(*ButTreiberKopie, &Container_MaschWahl::CButTreiberKopie_MouseUp);
    MenuButVerdrahten(*ButTreiberLoesch, &Container_MaschWahl::CButTreiberLoesch_MouseUp);
    MenuButVerdrahten(*ButTreiberWahl, &Container_MaschWahl::CButTreiberWahl_MouseUp);
}

void Container_MaschWahl::MenuButVerdrahten(ModClass::ClassStdButton& but, void (Container_MaschWahl::*aktion)())
{
    but.setMenuStyle(1);
    Canvas* c = but.canvas();
    c->MouseEnter = [this, &but] {
        if (RiegelOffen())
            but.setMouseOver(true);
        else
            but.setEnabled(false);
    };
    c->MouseExit = [&but] {
        but.setEnabled(true);
        but.setMouseOver(false);
    };
    c->MouseDown = [](int, int) { return true; };
    c->MouseUp = [this, aktion](int, int) { (this->*aktion)(); };
}

void Container_MaschWahl::Event_Opening()
{
    ModContCls::InitContainer(this);
}

bool Container_MaschWahl::RiegelOffen() const
{
    // Without the machine page nothing guards the selection.
    auto* m = ModContCls::ContMasch;
    return !m || m->RiegelEingabe();
}

// ---- captions and display ----

void Container_MaschWahl::SpracheEinstellen()
{
    GrpMaschWahl->setTitle(Sprache(QStringLiteral("Maschine auswählen"), QStringLiteral("Select machine")));
    Lab[5]->setText(Sprache(QStringLiteral("Treiber"), QStringLiteral("Driver")));
    ButTreiberNeu->setCaption(Sprache(QStringLiteral("Neu"), QStringLiteral("New")));
    ButTreiberKopie->setCaption(Sprache(QStringLiteral("Kopieren"), QStringLiteral("Copy")));
    ButTreiberLoesch->setCaption(Sprache(QStringLiteral("Löschen"), QStringLiteral("Delete")));
    // The driver choice "Aus" / "Off" follows the switch at once.
    DatenAnzeigen();
}

void Container_MaschWahl::DatenAnzeigen()
{
    int32_t anzahl = 0;
    for (int32_t n = 0; n < 5; ++n) {
        const bool vorh = ModDiverses::MaschVorh[size_t(n)];
        QString cap = QString::number(n + 1) + QStringLiteral(") ");
        if (vorh) {
            cap += ModDiverses::MaschName[size_t(n)];
            ++anzahl;
        }
        ButMaschWahl[size_t(n)]->setCaption(cap);
        ButMaschWahl[size_t(n)]->setEnabled(vorh);
    }
    const auto mas = ModContCls::CMas;
    TextMaschName->setText(mas ? mas->Name() : QString());
    // A driver number that no entry of the list names shows an empty caption.
    ButTreiberWahl->setCaption(mas ? ModMaschine::TreiberListe.value(mas->DrvNr) : QString());
    ButTreiberNeu->setEnabled(anzahl < 5);
    ButTreiberKopie->setEnabled(anzahl < 5);
    ButTreiberLoesch->setEnabled(anzahl > 1);
}

void Container_MaschWahl::setIndexButMaschWahl(int32_t v)
{
    for (int32_t n = 0; n < 5; ++n)
        ButMaschWahl[size_t(n)]->setBackgroundColor(n == v ? QColor(64, 224, 208) : QColor(224, 224, 224));
    DatenAnzeigen();
}

void Container_MaschWahl::setGrpMaschWahlEna(bool b)
{
    GrpMaschWahl->setEnabled(b);
    if (!b) {
        for (auto& but : ButMaschWahl)
            but->setEnabled(false);
        for (auto* but : {ButTreiberNeu.get(), ButTreiberKopie.get(), ButTreiberLoesch.get(), ButTreiberWahl.get()})
            but->setEnabled(false);
        return;
    }
    ButTreiberWahl->setEnabled(true);
    if (ModContCls::CMas)
        DatenAnzeigen();
}

void Container_MaschWahl::TreiberInit()
{
    if (!ModMaschine::CDrv)
        return;
    ModMaschine::VerbindungTesten();
    ModClass::PrjTesten();
}

// ---- slot buttons ----

void Container_MaschWahl::CButMaschWahl_MouseEnter(int32_t c)
{
    auto& but = *ButMaschWahl[size_t(c)];
    auto* m = ModContCls::ContMasch;
    if (m)
        m->RiegelButEna = but.Enabled();
    if (RiegelOffen())
        but.setMouseOver(true);
    else
        but.setEnabled(false);
}

void Container_MaschWahl::CButMaschWahl_MouseExit(int32_t c)
{
    auto& but = *ButMaschWahl[size_t(c)];
    if (auto* m = ModContCls::ContMasch)
        but.setEnabled(m->RiegelButEna);
    but.setMouseOver(false);
}

// ---- name ----

bool Container_MaschWahl::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == TextMaschName) {
        switch (e->type()) {
        case QEvent::FocusIn:
            TextMaschName_FocusReceived();
            break;
        case QEvent::FocusOut:
            TextMaschName_FocusLost();
            break;
        case QEvent::KeyPress:
            return TextMaschName_KeyDown(KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
        case QEvent::Enter:
            TextMaschName_MouseEnter();
            break;
        case QEvent::Leave:
            TextMaschName_MouseExit();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(obj, e);
}

void Container_MaschWahl::TextMaschName_FocusReceived()
{
    if (!RiegelOffen())
        return;
    ModDiverses::KeyFokus = true;
    QPalette pal = TextMaschName->palette();
    pal.setColor(QPalette::Base, ModDiverses::ColWhite);
    TextMaschName->setPalette(pal);
}

bool Container_MaschWahl::TextMaschName_KeyDown(const QString& key)
{
    // Return and Escape end the edit; the field takes every key all the same.
    if (key == ModDiverses::KeyStrCR || key == ModDiverses::KeyStrESC)
        TextMaschName->clearFocus();
    return false;
}

void Container_MaschWahl::TextMaschName_MouseEnter()
{
    TextMaschName->setEnabled(RiegelOffen());
}

void Container_MaschWahl::TextMaschName_MouseExit()
{
    TextMaschName->setEnabled(true);
}

void Container_MaschWahl::TextMaschName_FocusLost()
{
    TextMaschName->deselect();
    ModDiverses::KeyFokus = false;
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    const QString neu = OhneSteuerzeichen(TextMaschName->text()).trimmed();
    if (neu.compare(mas->Name(), Qt::CaseInsensitive) == 0)
        return;
    mas->SetName(neu);
    if ((mas->DrvNr == 2 || mas->DrvNr == 3) && ModMaschine::CDrv) {
        auto d = ModMaschine::CDrv;
        d->SendenWarte(QStringLiteral("$I=") + neu, 50, false);
        d->SendenWarte(QStringLiteral("$I"), 100, false);
    }
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    DatenAnzeigen();
}

// ---- driver ----

void Container_MaschWahl::CButTreiberWahl_MouseUp()
{
    if (!RiegelOffen())
        return;
    const auto mas = ModContCls::CMas;
    if (!mas)
        return;
    ModDiverses::PopupMenu menu;
    for (int32_t i = 0; i < ModMaschine::TreiberListe.size(); ++i)
        menu.Add(ModMaschine::TreiberListe[i], i, i == mas->DrvNr);
    const auto* wahl = ModDiverses::PopupZeigen(menu);
    if (!wahl || !wahl->Tag || *wahl->Tag == mas->DrvNr)
        return;
    // The link of the old driver goes down; the driver object follows the
    // choice at once, so the connection test below talks to the new one.
    if (ModMaschine::DrvOk)
        ModMaschine::SetDrvOk(false);
    ModMaschine::RS232().Schliessen();
    mas->TreiberWaehlen(*wahl->Tag);
    ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
    ModDiverses::MaschSpeichern(true);
    DatenAnzeigen();
    TreiberInit();
}

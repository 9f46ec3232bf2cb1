// The machine positions page: controls, opening, captions, the machine
// display and the enabling by hand operation.
#include "pages/machine/Container_MaschPosit.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/FeldDrop.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "pages/machine/MaschUnterSeiten.h"
#include "pages/tools/Container_Werkz.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using ModEingabe::Sprache;
using namespace Kavel::Seiten;

namespace {

// Positions are the page's, also for a control inside a group box.
void Platzieren(QWidget* w, QWidget* seite, QRect lage)
{
    QWidget* eltern = w->parentWidget();
    w->setGeometry(lage.translated(eltern == seite ? QPoint(0, 0) : -eltern->mapTo(seite, QPoint(0, 0))));
}

QGroupBox* Gruppe(QWidget* eltern, QWidget* seite, QRect lage, const QString& titel)
{
    auto* g = new QGroupBox(titel, eltern);
    Platzieren(g, seite, lage);
    return g;
}

QLabel* Beschriftung(QWidget* eltern, QWidget* seite, QRect lage, const QString& text,
                     Qt::Alignment ausr = Qt::AlignLeft, bool mehrzeilig = false)
{
    auto* l = new QLabel(eltern);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setText(text);
    Platzieren(l, seite, lage);
    l->setAlignment(ausr | Qt::AlignVCenter);
    l->setWordWrap(mehrzeilig);
    return l;
}

Canvas* Knopf(QWidget* eltern, QWidget* seite, QRect lage)
{
    auto* c = new Canvas(eltern);
    Platzieren(c, seite, lage);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

template <size_t N, class T>
T* Glied(const std::array<T*, N>& a, int64_t index)
{
    return index >= 0 && index < int64_t(N) ? a[size_t(index)] : nullptr;
}

}

Container_MaschPosit::Container_MaschPosit(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, Breite, Hoehe);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    ControlsErstellen();

    MaschSeiten::UnterSeiten.PositHand = [this](bool hand, bool freigabe) { HandFreigabe(hand, freigabe); };
    ModClass::MaschSeiten.MaschAnzeigen.Hinzufuegen(this,
                                                    [this](const ModClass::MaschAnzeige& a) { DatenAnzeigen(a); });
    Hooks.Maschine.MasPosSprache = [this] { SpracheEinstellen(); };
}

Container_MaschPosit::~Container_MaschPosit()
{
    if (ModContCls::ContMasPos == this)
        ModContCls::ContMasPos = nullptr;
    MaschSeiten::UnterSeiten.PositHand = nullptr;
    ModClass::MaschSeiten.MaschAnzeigen.Entfernen(this);
    Hooks.Maschine.MasPosSprache = nullptr;
}

QLineEdit* Container_MaschPosit::NeuesFeld(Art art, int32_t index, QWidget* eltern, QRect lage)
{
    auto* f = new QLineEdit(eltern);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    f->setPalette(pal);
    Platzieren(f, this, lage);
    f->setContextMenuPolicy(Qt::PreventContextMenu);
    f->installEventFilter(this);
    // The mode field is no entry; the others take nothing while the lock is
    // closed, typed, pasted or dropped.
    if (art != Art::WkzAutMan)
        ModEingabe::FeldSperren(f, [this] { return RiegelOffen(); });
    mFelder[size_t(mFeldAnzahl++)] = Feld{f, art, index, true};
    return f;
}

void Container_MaschPosit::ControlsErstellen()
{
    using ModClass::ClassStdButton;
    const Qt::Alignment rechts = Qt::AlignRight;
    const QString uebern = QStringLiteral("Übern");
    const QString anfahr = QStringLiteral("Anfahr");
    // A canvas button with its placeholder, which the opening closes.
    auto knopf = [this](QWidget* eltern, QRect lage, int tmp, const QString& text) {
        Canvas* c = Knopf(eltern, this, lage);
        auto* l = new QLabel(text, c);
        l->setGeometry(0, 0, 49, 20);
        mLabTmp[size_t(tmp)] = l;
        return c;
    };

    // Retract distance, bottom of the right column.
    mGrpDat[0] = Gruppe(this, this, QRect(260, 195, 230, 55), QStringLiteral("WkzRückzug"));
    mLab[0] = Beschriftung(mGrpDat[0], this, QRect(393, 219, 35, 20), QStringLiteral("mm"));
    mTextWkzRueckzug = NeuesFeld(Art::WkzRueckzug, 0, mGrpDat[0], QRect(321, 219, 60, 22));

    // Tool-change position, top of the right column.
    QGroupBox* g = mGrpWkz[0] = Gruppe(this, this, QRect(260, 5, 230, 85), QStringLiteral("WkzWechPos"));
    mTextWkzWechsPos[1] = NeuesFeld(Art::WkzWechsPos, 1, g, QRect(420, 56, 60, 22));
    mTextWkzWechsPos[0] = NeuesFeld(Art::WkzWechsPos, 0, g, QRect(420, 31, 60, 22));
    mLabCap[10] = Beschriftung(g, this, QRect(390, 31, 18, 25), QStringLiteral("X"), rechts);
    mLabCap[11] = Beschriftung(g, this, QRect(390, 56, 18, 25), QStringLiteral("Y"), rechts);
    mCButWkzWechPos[0] = knopf(g, QRect(270, 31, 90, 20), 2, uebern);
    mCButWkzWechPos[1] = knopf(g, QRect(270, 56, 90, 20), 3, anfahr);

    // The left column: everything of the tool-length measurement.
    QGroupBox* kor = mGrpWkz[4] = Gruppe(this, this, QRect(5, 5, 240, 440), QStringLiteral("Wkz-Kor"));
    g = mGrpWkz[3] = Gruppe(kor, this, QRect(10, 388, 230, 50), QStringLiteral("Vorsch Z"));
    mLabCap[12] = Beschriftung(g, this, QRect(126, 404, 60, 25), QStringLiteral("mm/Sek."));
    mTextKorVorsch = NeuesFeld(Art::KorVorsch, 0, g, QRect(64, 406, 50, 22));

    g = mGrpWkz[2] = Gruppe(kor, this, QRect(10, 248, 230, 130), QStringLiteral("Pos-Z"));
    mTextKorPos[2] = NeuesFeld(Art::KorPos, 2, g, QRect(170, 324, 60, 22));
    mLabCap[9] = Beschriftung(g, this, QRect(140, 324, 18, 25), QStringLiteral("Z"), rechts);
    mLabCap[5] = Beschriftung(g, this, QRect(20, 302, 209, 20), QStringLiteral("..."), Qt::AlignLeft, true);
    mLabCap[4] = Beschriftung(g, this, QRect(21, 284, 209, 20), QStringLiteral("..."), Qt::AlignLeft, true);
    mLabCap[3] = Beschriftung(g, this, QRect(20, 266, 209, 20), QStringLiteral("Fährt Z-Achse..."), Qt::AlignLeft,
                              true);
    mCButWkzKorPosZ[0] = knopf(g, QRect(20, 324, 90, 20), 4, uebern);
    mCButWkzKorPosZ[1] = knopf(g, QRect(20, 349, 90, 20), 5, anfahr);

    g = mGrpWkz[1] = Gruppe(kor, this, QRect(10, 158, 230, 80), QStringLiteral("Pos-XY"));
    mTextKorPos[1] = NeuesFeld(Art::KorPos, 1, g, QRect(170, 206, 60, 22));
    mTextKorPos[0] = NeuesFeld(Art::KorPos, 0, g, QRect(170, 181, 60, 22));
    mLabCap[7] = Beschriftung(g, this, QRect(140, 181, 18, 25), QStringLiteral("X"), rechts);
    mLabCap[8] = Beschriftung(g, this, QRect(140, 206, 18, 25), QStringLiteral("Y"), rechts);
    mCButWkzKorPosXY[0] = knopf(g, QRect(20, 181, 90, 20), 1, uebern);
    mCButWkzKorPosXY[1] = knopf(g, QRect(20, 206, 90, 20), 0, anfahr);

    g = mGrpDat[1] = Gruppe(kor, this, QRect(10, 28, 230, 120), QStringLiteral("WkzKorEinst"));
    mLabCap[2] = Beschriftung(g, this, QRect(48, 122, 180, 20), QStringLiteral("Einstellungen bei [Eing./Ausg.]"),
                              Qt::AlignHCenter, true);
    mLabWkzAutMan = NeuesFeld(Art::WkzAutMan, 0, g, QRect(88, 94, 100, 22));
    mLabWkzAutMan->setText(QStringLiteral("AUTOMATISCH"));
    mLabWkzAutMan->setAlignment(Qt::AlignCenter);
    mLabWkzAutMan->setReadOnly(true);
    mLabCap[1] = Beschriftung(g, this, QRect(58, 72, 160, 20), QStringLiteral("Die Wkz.-Korrektur erfolgt :"),
                              Qt::AlignHCenter);
    mLab[1] = Beschriftung(g, this, QRect(193, 44, 35, 20), QStringLiteral("mm"));
    mTextWkzKorEinstHoehe = NeuesFeld(Art::WkzKorEinstHoehe, 0, g, QRect(123, 44, 60, 22));
    mLabCap[6] = Beschriftung(g, this, QRect(23, 44, 95, 20), QStringLiteral("Einstell-Höhe"));

    // Park position, middle of the right column.
    g = mGrpDat[2] = Gruppe(this, this, QRect(260, 100, 230, 85), QStringLiteral("Park-Position"));
    mCButParkPos[0] = knopf(g, QRect(270, 126, 90, 20), 6, uebern);
    mCButParkPos[1] = knopf(g, QRect(270, 151, 90, 20), 7, anfahr);
    mTextParkPos[0] = NeuesFeld(Art::ParkPos, 0, g, QRect(420, 126, 60, 22));
    mTextParkPos[1] = NeuesFeld(Art::ParkPos, 1, g, QRect(420, 151, 60, 22));
    mLabCap[13] = Beschriftung(g, this, QRect(390, 126, 18, 25), QStringLiteral("X"), rechts);
    mLabCap[14] = Beschriftung(g, this, QRect(390, 151, 18, 25), QStringLiteral("Y"), rechts);

    // Tab order within each group as designed.
    setTabOrder(mTextWkzWechsPos[0], mTextWkzWechsPos[1]);
    setTabOrder(mTextKorPos[0], mTextKorPos[1]);
    setTabOrder(mTextParkPos[0], mTextParkPos[1]);

    // The painters of the canvas buttons; each acts at the release.
    struct Reihe {
        Knoepfe* but;
        std::array<Canvas*, 2>* canv;
        void (Container_MaschPosit::*mouseUp)(int64_t);
    };
    for (const Reihe& r : {Reihe{&ButWkzWechPos, &mCButWkzWechPos, &Container_MaschPosit::CButWkzWechPos_MouseUp},
                           Reihe{&ButWkzKorPosXY, &mCButWkzKorPosXY, &Container_MaschPosit::CButWkzKorPosXY_MouseUp},
                           Reihe{&ButWkzKorPosZ, &mCButWkzKorPosZ, &Container_MaschPosit::CButWkzKorPosZ_MouseUp},
                           Reihe{&ButParkPos, &mCButParkPos, &Container_MaschPosit::CButParkPos_MouseUp}})
        for (int64_t i = 0; i < 2; ++i) {
            Canvas* c = (*r.canv)[size_t(i)];
            auto& b = (*r.but)[size_t(i)];
            b = std::make_unique<ClassStdButton>(c, c->parentWidget());
            ModClass::ButtonVerdrahten(*b, [this, f = r.mouseUp, i] { (this->*f)(i); });
        }
}

// ---- accessors ----

QGroupBox* Container_MaschPosit::GrpDat(int64_t index) const { return Glied(mGrpDat, index); }
QGroupBox* Container_MaschPosit::GrpWkz(int64_t index) const { return Glied(mGrpWkz, index); }
QLabel* Container_MaschPosit::Lab(int64_t index) const { return Glied(mLab, index); }
QLabel* Container_MaschPosit::LabCap(int64_t index) const { return Glied(mLabCap, index); }
QLabel* Container_MaschPosit::LabTmp(int64_t index) const { return Glied(mLabTmp, index); }
QLineEdit* Container_MaschPosit::TextWkzWechsPos(int64_t index) const { return Glied(mTextWkzWechsPos, index); }
QLineEdit* Container_MaschPosit::TextKorPos(int64_t index) const { return Glied(mTextKorPos, index); }
QLineEdit* Container_MaschPosit::TextParkPos(int64_t index) const { return Glied(mTextParkPos, index); }
Canvas* Container_MaschPosit::CButWkzWechPos(int64_t index) const { return Glied(mCButWkzWechPos, index); }
Canvas* Container_MaschPosit::CButWkzKorPosXY(int64_t index) const { return Glied(mCButWkzKorPosXY, index); }
Canvas* Container_MaschPosit::CButWkzKorPosZ(int64_t index) const { return Glied(mCButWkzKorPosZ, index); }
Canvas* Container_MaschPosit::CButParkPos(int64_t index) const { return Glied(mCButParkPos, index); }

// ---- opening, captions, display ----

void Container_MaschPosit::Event_Opening()
{
    // The placeholders go; the buttons draw their own captions.
    for (int n = 7; n >= 0; --n) {
        delete mLabTmp[size_t(n)];
        mLabTmp[size_t(n)] = nullptr;
    }
    ModContCls::InitContainer(this);
}

void Container_MaschPosit::SpracheEinstellen()
{
    const QString& ueb = ModEingabe::TxtUebernehmen;
    const QString& anf = ModEingabe::TxtAnfahren;
    ButWkzKorPosXY[0]->setCaption(ueb);
    ButWkzKorPosXY[1]->setCaption(anf);
    ButWkzKorPosZ[0]->setCaption(ueb);
    ButWkzKorPosZ[1]->setCaption(anf);
    ButWkzWechPos[0]->setCaption(ueb);
    ButWkzWechPos[1]->setCaption(anf);
    ButParkPos[0]->setCaption(ueb);
    ButParkPos[1]->setCaption(anf);
    mGrpWkz[0]->setTitle(Sprache(QStringLiteral("Werkzeug-Wechsel-Position X/Y"),
                                 QStringLiteral("Tool change position X/Y")));
    mGrpWkz[3]->setTitle(Sprache(QStringLiteral("Vorschub bei Korrektur-Fahrt"),
                                 QStringLiteral("Feed rate for length measurement")));
    mGrpWkz[4]->setTitle(ModEingabe::TxtWkzKor);
    mGrpDat[0]->setTitle(Sprache(QStringLiteral("Werkzeug Rückzug"), QStringLiteral("Tool safety distance")));
    mLabCap[1]->setText(Sprache(QStringLiteral("Die Wkz.-Korrektur erfolgt :"), QStringLiteral("Measuring Tool length :")));
    mLabCap[2]->setText(
        Sprache(QStringLiteral("Einstellungen bei [Eing./Ausg.]"), QStringLiteral("Values are in [Inp./Outp.]")));
    mLabCap[3]->setText(
        Sprache(QStringLiteral("Fährt Z-Achse im Eilgang über den"), QStringLiteral("Move the Axis Z quickly to the")));
    mLabCap[4]->setText(
        Sprache(QStringLiteral("Wkz.-Längen-Sensor. Auf ausreichend"), QStringLiteral("Measuring Device.")));
    mLabCap[5]->setText(
        Sprache(QStringLiteral("Sicherheitsabstand achten !"), QStringLiteral("Ensure sufficient safety distance !")));
    mLabCap[6]->setText(Sprache(QStringLiteral("Einstell-Höhe"), QStringLiteral("Meas.Dev. Height")));
    mLabCap[12]->setText(Sprache(QStringLiteral("mm/Sek."), QStringLiteral("mm/Sec.")));
    mGrpDat[1]->setTitle(Sprache(QStringLiteral("Wkz-Korr. Einstellen"), QStringLiteral("Tool setting type")));
    mGrpWkz[1]->setTitle(Sprache(QStringLiteral("Wkz-Korr.-Position X/Y"), QStringLiteral("Tool setting position X/Y")));
    mGrpWkz[2]->setTitle(Sprache(QStringLiteral("Wkz-Korr. Eilgang Z"), QStringLiteral("Tool setting quickly Z")));
}

void Container_MaschPosit::DatenAnzeigen(const ModClass::MaschAnzeige& a)
{
    mTextWkzKorEinstHoehe->setText(a.TextWkzKorEinstHoehe);
    mTextKorVorsch->setText(a.TextKorVorsch);
    mLabWkzAutMan->setText(a.LabWkzAutMan);
    mTextWkzRueckzug->setText(a.TextWkzRueckzug);
    for (size_t i = 0; i < 3; ++i)
        mTextKorPos[i]->setText(a.TextKorPos[i]);
    for (size_t i = 0; i < 2; ++i) {
        mTextWkzWechsPos[i]->setText(a.TextWkzWechsPos[i]);
        mTextParkPos[i]->setText(a.TextParkPos[i]);
    }
    // The tool page's measuring button follows the sensor setting at once,
    // not only when the next tool is shown there.
    if (auto* wkz = ModContCls::ContWkz; wkz && wkz->ButWkzKorMachen)
        wkz->ButWkzKorMachen->setEnabled(a.ButWkzKorMachenEna);
}

void Container_MaschPosit::HandFreigabe(bool hand, bool freigabe)
{
    for (size_t i = 0; i < 2; ++i)
        for (Knoepfe* k : {&ButWkzKorPosXY, &ButWkzKorPosZ, &ButWkzWechPos, &ButParkPos})
            (*k)[i]->setEnabled(freigabe);
    for (QLineEdit* f : mTextKorPos) {
        FeldVon(f).ena = !hand;
        f->setEnabled(!hand);
    }
    mGrpDat[0]->setEnabled(!hand);
}

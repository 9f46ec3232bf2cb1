// The nesting zero-point panel.
#include "pages/nesting/Container_NutzNullp.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModEingabe.h"
#include "core/PopupMenu.h"
#include "model/ClassPrj.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "pages/nesting/Container_Nutzen.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using ModEingabe::Sprache;

namespace {
void FokusWeg()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}
// The zero point lies in a copy for every value but 0.
bool KopieModus(const ModClass::ClassPrj& prj) { return prj.NullpMatNutz != 0; }
}

Container_NutzNullp::Container_NutzNullp(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 125, 485);
    setAutoFillBackground(false);
    Grp7 = new QGroupBox(QStringLiteral("Position"), this);
    Grp7->setGeometry(0, 0, 125, 216);
    CButNullpMatNutz = new Canvas(Grp7);
    CButNullpMatNutz->setGeometry(8, 20, 110, 20);
    CanvNullpunkt = new Canvas(Grp7);
    CanvNullpunkt->setGeometry(8, 50, 110, 120);
    CanvNullpunkt->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* f = new QLineEdit(CanvNullpunkt);
        f->setGeometry(57, 70 + 25 * i, 50, 22);
        f->setContextMenuPolicy(Qt::NoContextMenu);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        f->setPalette(pal);
        f->installEventFilter(this);
        TextNullpPos[size_t(i)] = f;
    }
    LabFang = new QLabel(QStringLiteral("Fang [Strg]"), CanvNullpunkt);
    LabFang->setGeometry(4, 78, 48, 35);
    LabFang->setWordWrap(true);
    CButNullpNutzNr = new Canvas(Grp7);
    CButNullpNutzNr->setGeometry(8, 180, 110, 20);

    CanvNullpunkt->Paint = [this](QPainter& g) {
        const auto prj = ModContCls::CPrj;
        ModZeich::CanvNullpPaintTyp(g, CanvNullpunkt->isEnabled(), prj ? prj->NullpunktTyp : 0,
                                    ModDiverses::ZeichFkt == 17);
    };
    CanvNullpunkt->MouseDown = [](int, int) {
        FokusWeg();
        return true;
    };
    CanvNullpunkt->MouseUp = [](int x, int y) {
        ModZeich::CanvNullpMausUp(x, y);
        if (auto* p = ModContCls::ContNutzen)
            p->GesMatAnzeigen();
    };
    ButNullpMatNutz = std::make_unique<ModClass::ClassStdButton>(CButNullpMatNutz);
    ButNullpMatNutz->setMenuStyle(1);
    ModClass::ButtonVerdrahten(*ButNullpMatNutz, [this] { CButNullpMatNutz_MouseUp(); });
    ButNullpNutzNr = std::make_unique<ModClass::ClassStdButton>(CButNullpNutzNr);
    ButNullpNutzNr->setBackgroundColor(QColor(224, 224, 224));
    ModClass::ButtonVerdrahten(*ButNullpNutzNr, [this] { setIndexButNullpNutzNr(-1); });
}

Container_NutzNullp::~Container_NutzNullp()
{
    for (auto* f : TextNullpPos)
        f->removeEventFilter(this);
    if (ModContCls::ContNutzNullp == this)
        ModContCls::ContNutzNullp = nullptr;
}

void Container_NutzNullp::Event_Opening() { ModContCls::InitContainer(this); }

void Container_NutzNullp::SpracheEinstellen()
{
    NullpDatenAnzeigen();
    ButNullpNutzNr->setCaption(Sprache(QStringLiteral("Nutzen wählen"), QStringLiteral("Select part")));
    Grp7->setTitle(QStringLiteral("Position"));
    LabFang->setText(Sprache(QStringLiteral("Fang [Strg]"), QStringLiteral("Catch [Ctrl]")));
}

void Container_NutzNullp::NullpDatenAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const bool kopie = KopieModus(*prj);
    if (kopie) {
        CanvNullpunkt->setEnabled(false);
        for (auto* f : TextNullpPos)
            f->setText(QString());
        LabFang->setEnabled(false);
        ButNullpNutzNr->setEnabled(true);
    } else {
        CanvNullpunkt->setEnabled(true);
        const auto p = prj->NullpunktPos();
        TextNullpPos[0]->setText(ModEingabe::Fmt2Genau(p.x));
        TextNullpPos[1]->setText(ModEingabe::Fmt2Genau(p.y));
        LabFang->setEnabled(prj->NullpunktTyp == 9);
        ButNullpNutzNr->setEnabled(false);
    }
    CanvNullpunkt->update();
    const auto& t = ModEingabe::TxtNullpMatNutz;
    const int32_t i = kopie ? 1 : 0;
    if (i < t.size())
        ButNullpMatNutz->setCaption(t[i]);
}

void Container_NutzNullp::setIndexButNullpNutzNr(int32_t v)
{
    if (ModDiverses::ZeichFkt == 40 || v == 0) {
        ModDiverses::ZeichFkt = 0;
        ButNullpNutzNr->setBackgroundColor(QColor(224, 224, 224));
    } else {
        ModDiverses::ZeichFkt = 40;
        ButNullpNutzNr->setBackgroundColor(QColor(64, 224, 208));
    }
}

void Container_NutzNullp::PositionZeigen(const ModDiverses::PosStruct& p)
{
    TextNullpPos[0]->setText(ModEingabe::Fmt2Genau(p.x));
    TextNullpPos[1]->setText(ModEingabe::Fmt2Genau(p.y));
}

void Container_NutzNullp::CButNullpMatNutz_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    const int32_t jetzt = KopieModus(*prj) ? 1 : 0;
    ModDiverses::PopupMenu m;
    const auto& t = ModEingabe::TxtNullpMatNutz;
    for (int32_t i = 0; i < 2; ++i)
        m.Add(i < t.size() ? t[i] : QString::number(i), i, i == jetzt);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag || *e->Tag == jetzt)
        return;
    prj->NullpMatNutz = *e->Tag;
    prj->NullpNutzNr = 0;
    prj->NullpunktTyp = 0;
    prj->mNullpunktPos = {0, 0};
    ModDiverses::PrjGeandert = true;
    // The project page's zero-point controls are the mirror of this panel's:
    // they follow the reference too.
    if (ModZeich::Seiten.ProjektDatenAnzeigen)
        ModZeich::Seiten.ProjektDatenAnzeigen();
    if (auto* p = ModContCls::ContNutzen) {
        p->DatenAnzeigen();
        p->GesMatAnzeigen();
    }
}

void Container_NutzNullp::TextNullpPos_FocusLost(int32_t i)
{
    QLineEdit* f = TextNullpPos[size_t(i)];
    f->deselect();
    ModDiverses::KeyFokus = false;
    const auto prj = ModContCls::CPrj;
    if (!prj || KopieModus(*prj))
        return;
    auto p = prj->NullpunktPos();
    int32_t& wert = i == 0 ? p.x : p.y;
    const int32_t neu = ModEingabe::FeldZahl(wert, f, 2).value_or(wert);
    if (neu == wert) {
        NullpDatenAnzeigen();
        return;
    }
    ModClass::DateiVorher vorher;
    wert = neu;
    prj->SetNullpunktPos(p);
    ModDiverses::PrjGeandert = true;
    if (!vorher.Erlaubt()) {
        NullpDatenAnzeigen();
        return;
    }
    if (auto* c = ModContCls::ContNutzen) {
        c->DatenAnzeigen();
        c->GesMatAnzeigen();
    }
    // The point as stored, held within the sheet.
    NullpDatenAnzeigen();
}

bool Container_NutzNullp::TextNullpPos_KeyDown(int32_t i, const QString& taste)
{
    QLineEdit* f = TextNullpPos[size_t(i)];
    if (taste == QLatin1String("+") || taste == QLatin1String("-")) {
        f->setText(taste);
        f->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrUp || taste == ModDiverses::KeyStrDown) {
        QLineEdit* andere = TextNullpPos[size_t(1 - i)];
        andere->setFocus();
        andere->setCursorPosition(0);
        return false;
    }
    if (taste == ModDiverses::KeyStrESC) {
        FokusWeg();
        return true;
    }
    return false;
}

bool Container_NutzNullp::eventFilter(QObject* obj, QEvent* e)
{
    for (int32_t i = 0; i < 2; ++i) {
        if (obj != TextNullpPos[size_t(i)])
            continue;
        if (e->type() == QEvent::FocusIn) {
            ModDiverses::KeyFokus = true;
            ModDiverses::ZeichFkt = 0;
            CanvNullpunkt->update();
            QPalette pal = TextNullpPos[size_t(i)]->palette();
            pal.setColor(QPalette::Base, ModDiverses::ColWhite);
            TextNullpPos[size_t(i)]->setPalette(pal);
        } else if (e->type() == QEvent::FocusOut) {
            TextNullpPos_FocusLost(i);
        } else if (e->type() == QEvent::KeyPress) {
            return TextNullpPos_KeyDown(i, KeyState::TastenText(*static_cast<QKeyEvent*>(e)));
        }
    }
    return QWidget::eventFilter(obj, e);
}

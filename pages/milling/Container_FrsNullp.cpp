// The zero-point panel: its form, the move to the zero point, the take-over
// of the taught position, the cancel and the captions.
#include "pages/milling/Container_FrsNullp.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsPosit_Form.h"

#include <QGroupBox>
#include <QLabel>

using ModEingabe::Sprache;
using namespace FrsPanelForm;

namespace {

// The panel whose entries the link's hook record holds.
Container_FrsNullp* gInstalliert = nullptr;

const QColor ZRot(248, 24, 24);

}

Container_FrsNullp::Container_FrsNullp(Container_Fraesen& seite, QWidget* parent) : QWidget(parent), mSeite(seite)
{
    setGeometry(0, 0, 125, 540);
    setFocusPolicy(Qt::NoFocus);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop;

    LabTitel = Titel(this, {}, QRect(10, 0, 105, 25), QStringLiteral("Teach-In"));
    GrpWkz = Grp(this, QRect(0, 153, 125, 40), QStringLiteral("Wkz"));
    LabTeachWkz = Lab(GrpWkz, {0, 153}, QRect(5, 169, 112, 18), QStringLiteral("Wkz"), 16, rechts);

    GrpWkzPos = Grp(this, QRect(0, 30, 125, 66), QStringLiteral("WkzPos"));
    const char* achsen[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        LabTeachPos[size_t(i)] = Lab(GrpWkzPos, {0, 30}, QRect(39, 41 + 17 * i, 77, 20), QStringLiteral("0.00"), 16, rechts);
        Lab(GrpWkzPos, {0, 30}, QRect(9, 41 + 17 * i, 20, 20), QString::fromLatin1(achsen[i]));
    }
    GrpMatPos = Grp(this, QRect(0, 100, 125, 49), QStringLiteral("MatPos"));
    for (int i = 0; i < 2; ++i) {
        LabTeachMatPos[size_t(i)] = Lab(GrpMatPos, {0, 100}, QRect(39, 111 + 17 * i, 77, 20), QStringLiteral("0.00"), 16, rechts);
        Lab(GrpMatPos, {0, 100}, QRect(9, 111 + 17 * i, 20, 20), QString::fromLatin1(achsen[i]));
    }

    CButZumNullp = Knopf(this, {}, QRect(10, 445, 105, 24));
    CButNullpPosOk = Knopf(this, {}, QRect(10, 475, 105, 24));
    CButTeachAbbruch = Knopf(this, {}, QRect(10, 505, 105, 24));
    ButZumNullp = std::make_unique<ModClass::ClassStdButton>(CButZumNullp, this);
    ButNullpPosOk = std::make_unique<ModClass::ClassStdButton>(CButNullpPosOk, this);
    ButTeachAbbruch = std::make_unique<ModClass::ClassStdButton>(CButTeachAbbruch, this);
    ModClass::ButtonVerdrahten(*ButZumNullp, [this] { CButZumNullp_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButNullpPosOk, [this] {
        if (!ModMaschine::BefehlGesperrt())
            NullpUebernehmen();
    });
    ModClass::ButtonVerdrahten(*ButTeachAbbruch, [this] { CButTeachAbbruch_MouseUp(); });

    auto& h = mSeite.Seiten;
    h.NullpTeachWkz = [this](const QString& name) {
        mTeachWkzGesetzt = true;
        LabTeachWkz->setText(name);
    };
    h.NullpTeachZRot = [this](bool rot) { TextFarbe(LabTeachPos[2], rot ? ZRot : QColor(0, 0, 0)); };
    h.NullpSprache = [this] { SpracheEinstellen(); };
    h.NullpUebernehmen = [this] { NullpUebernehmen(); };
    h.NullpPosOkEnable = [this](bool an) { ButNullpPosOk->setEnabled(an); };
    auto& s = ModMaschine::Seite;
    s.LabTeachPos = [this](int32_t i, const QString& t) {
        if (i >= 0 && i < 3)
            LabTeachPos[size_t(i)]->setText(t);
    };
    s.LabTeachMatPos = [this](int32_t i, const QString& t) {
        if (i >= 0 && i < 2)
            LabTeachMatPos[size_t(i)]->setText(t);
    };
    // Where the zero point of the current project lies on the machine.
    s.NullpunktTeachPos = [](int32_t& x, int32_t& y) {
        const auto prj = ModContCls::CPrj;
        if (!prj)
            return false;
        const ModDiverses::PosStruct p = prj->NullpunktTeachPos();
        x = p.x;
        y = p.y;
        return true;
    };
    gInstalliert = this;
    SpracheEinstellen();
}

Container_FrsNullp::~Container_FrsNullp()
{
    auto& h = mSeite.Seiten;
    h.NullpTeachWkz = nullptr;
    h.NullpTeachZRot = nullptr;
    h.NullpSprache = nullptr;
    h.NullpUebernehmen = nullptr;
    h.NullpPosOkEnable = nullptr;
    if (gInstalliert == this) {
        auto& s = ModMaschine::Seite;
        s.LabTeachPos = nullptr;
        s.LabTeachMatPos = nullptr;
        s.NullpunktTeachPos = nullptr;
        gInstalliert = nullptr;
    }
    if (ModContCls::ContFrsNullp == this)
        ModContCls::ContFrsNullp = nullptr;
}

void Container_FrsNullp::Event_Opening()
{
    ModContCls::InitContainer(this);
}

void Container_FrsNullp::SpracheEinstellen()
{
    GrpWkz->setTitle(Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool")));
    // Until a teach-in names its tool, the label holds a placeholder.
    if (!mTeachWkzGesetzt)
        LabTeachWkz->setText(Sprache(QStringLiteral("Wkz"), QStringLiteral("Tool")));
    GrpWkzPos->setTitle(Sprache(QStringLiteral("Werkzeug-Pos"), QStringLiteral("Tool posit")));
    GrpMatPos->setTitle(Sprache(QStringLiteral("Material-Pos"), QStringLiteral("Material posit")));
    ButZumNullp->setCaption(Sprache(QStringLiteral("Zur Nullpunkt-Pos"), QStringLiteral("To Origin posit")));
    ButNullpPosOk->setCaption(Sprache(QStringLiteral("Pos. "), QStringLiteral("Position ")) + ModEingabe::TxtUebernehmen);
    ButTeachAbbruch->setCaption(ModEingabe::TxtAbbruch);
}

void Container_FrsNullp::MarkerVerstecken()
{
    for (FrsOval* o : {mSeite.OvalNutz, mSeite.OvalTeil, mSeite.OvalTeach})
        o->hide();
}

void Container_FrsNullp::CButZumNullp_MouseUp()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || ModMaschine::BefehlGesperrt())
        return;
    const ModDiverses::PosStruct p = prj->NullpunktTeachPos();
    const QString& cr = ModDiverses::KeyStrCR;
    const QString frage = Sprache(QStringLiteral("Zur TeachIn-Position fahren ?"), QStringLiteral("Move to TeachIn position ?"))
                          + cr + cr + QStringLiteral("X ") + ModEingabe::Fmt2(p.x) + QStringLiteral("   Y ")
                          + ModEingabe::Fmt2(p.y);
    if (!ModDiverses::Msg(frage, QString(), ModDiverses::MsgJaNein))
        return;
    mSeite.PosSollOderMasch = 0;
    // Outside the travel the move refuses without motion; nothing to report.
    ModMaschine::M_ZurNullpPos();
}

void Container_FrsNullp::NullpUebernehmen()
{
    const auto prj = ModContCls::CPrj;
    int32_t x = 0, y = 0;
    // Without the teach-in keys there is no taught position to take over.
    if (!prj || !ModMaschine::Seite.TeachMatPos(x, y))
        return;
    prj->MatPos = {x, y};
    ModDiverses::PrjSpeichern(true);
    mSeite.DatenAnzeigen();
    mSeite.PosSollOderMasch = 0;
    // The page leaves the teach-in only with Z up: the operator jogged the
    // tool down to the material.
    if (!ModMaschine::M_NachOben())
        return;
    MarkerVerstecken();
    mSeite.FrsModus(0);
}

void Container_FrsNullp::CButTeachAbbruch_MouseUp()
{
    if (ModMaschine::BefehlGesperrt())
        return;
    if (!ModMaschine::DrvOk) {
        mSeite.FrsModus(0);
        return;
    }
    // Return keeps the position being taught.
    if (!ModDiverses::Msg(Sprache(QStringLiteral("TeachIn Abbrechen ?"), QStringLiteral("Teachin abort ?")), QString(),
                          ModDiverses::MsgJaNein, QString(), QString(), true))
        return;
    mSeite.PosSollOderMasch = 0;
    ModMaschine::M_ZurWkzWechselPos();
    MarkerVerstecken();
    mSeite.FrsModus(0);
}

// The tool-change panel: its form, the tool display, the typed and the
// measured length correction, the tool-change position, start, cancel and
// the captions.
#include "pages/milling/Container_FrsWkz.h"
#include "core/BenutzerAenderung.h"
#include "pages/tools/WkzKorEingabe.h"

#include "app/MenuKnoepfe.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/HilfeDrop.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMaschineText.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "pages/milling/Container_Fraesen.h"
#include "pages/milling/Container_FrsPosit_Form.h"
#include "pages/milling/FraesenTakt.h"
#include "pages/milling/FrsKnopf.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using ModEingabe::Sprache;
using namespace FrsPanelForm;

namespace {

int32_t MaterialHoehe()
{
    const auto p = ModContCls::CPrj;
    return p ? p->GroesseZ : 0;
}

}

Container_FrsWkz::Container_FrsWkz(Container_Fraesen& seite, QWidget* parent) : QWidget(parent), mSeite(seite)
{
    setGeometry(0, 0, 125, 540);
    setFocusPolicy(Qt::NoFocus);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop;

    LabTitel = Titel(this, {}, QRect(10, 0, 105, 25), QStringLiteral("Werkzeug"));
    Grp = FrsPanelForm::Grp(this, QRect(0, 275, 125, 130), QStringLiteral("WkzKor"));
    const QPoint grp(0, 275);
    // The unit reaches to the group's frame: "mm" must read whole also in a
    // proportional font standing in for the monospaced one.
    Lab(Grp, grp, QRect(89, 333, 34, 20), QStringLiteral("mm"));
    TextWkzKor = new QLineEdit(Grp);
    TextWkzKor->setGeometry(QRect(11, 333, 75, 22).translated(-grp));
    QFont f = TextWkzKor->font();
    f.setFamily(QStringLiteral("Consolas"));
    f.setPixelSize(16);
    TextWkzKor->setFont(f);
    TextWkzKor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextWkzKor->setReadOnly(true);
    TextWkzKor->setContextMenuPolicy(Qt::NoContextMenu);
    TextWkzKor->installEventFilter(this);
    CButWkzKorEingabe = Knopf(Grp, grp, QRect(19, 305, 65, 22));
    CButWkzKorMachen = Knopf(Grp, grp, QRect(10, 368, 107, 22));

    GrpWkz = FrsPanelForm::Grp(this, QRect(0, 30, 125, 230), QString());
    const QPoint wkz(0, 30);
    // Wide enough for the unit in the stand-in of the monospaced font.
    Lab(GrpWkz, wkz, QRect(68, 182, 55, 40), QStringLiteral("1/min\r%"));
    LabWkzDrehz = Lab(GrpWkz, wkz, QRect(0, 182, 58, 40), QStringLiteral("0"), 16, rechts);
    LabCapDrehz = Titel(GrpWkz, wkz, QRect(0, 158, 114, 20), QStringLiteral("Drehzahl"));
    Lab(GrpWkz, wkz, QRect(75, 125, 35, 20), QStringLiteral("mm"));
    LabWkzDurchm = Lab(GrpWkz, wkz, QRect(8, 125, 55, 20), QStringLiteral("0.00"), 16, rechts);
    LabCapDurchm = Titel(GrpWkz, wkz, QRect(0, 100, 114, 20), QStringLiteral("Durchmesser"));
    LabWkzName[1] = Titel(GrpWkz, wkz, QRect(8, 64, 105, 25), QStringLiteral("Name"));
    LabWkzName[0] = Titel(GrpWkz, wkz, QRect(8, 39, 105, 25), QStringLiteral("Name"));
    CButWkzWechselPos = Knopf(GrpWkz, wkz, QRect(3, 230, 115, 22));

    CButWkzStart = Knopf(this, {}, QRect(10, 475, 107, 22));
    CButWkzAbbruch = Knopf(this, {}, QRect(10, 505, 107, 22));
    // The hint of a start by input lies over the start button's place.
    CInfoWkzStart = Knopf(this, {}, QRect(6, 462, 113, 38));

    ButWkzKorEingabe = std::make_unique<ModClass::ClassStdButton>(CButWkzKorEingabe);
    ButWkzKorMachen = std::make_unique<ModClass::ClassStdButton>(CButWkzKorMachen);
    ButWkzWechselPos = std::make_unique<ModClass::ClassStdButton>(CButWkzWechselPos);
    ButWkzStart = std::make_unique<ModClass::ClassStdButton>(CButWkzStart, this);
    ButWkzAbbruch = std::make_unique<ModClass::ClassStdButton>(CButWkzAbbruch, this);
    InfoWkzStart = std::make_unique<ModClass::ClassStdButton>(CInfoWkzStart, this);
    InfoWkzStart->setBackgroundColor(QColor(248, 248, 248));
    ModClass::ButtonVerdrahten(*ButWkzKorEingabe, [this] { CButWkzKorEingabe_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzKorMachen, [this] { CButWkzKorMachen_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzWechselPos, [this] { CButWkzWechselPos_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzStart, [this] { CButWkzStart_MouseUp(); });
    ModClass::ButtonVerdrahten(*ButWkzAbbruch, [this] { CButWkzAbbruch_MouseUp(); });

    // Help on the tool length correction from the field and its two buttons.
    for (QWidget* w : {static_cast<QWidget*>(TextWkzKor), static_cast<QWidget*>(CButWkzKorEingabe),
                       static_cast<QWidget*>(CButWkzKorMachen)})
        ModDiverses::HilfeCodeSetzen(w, 32);

    auto& h = mSeite.Seiten;
    h.FrsWkzDatenAnzeigen = [this] { DatenAnzeigen(); };
    h.FrsWkzStartAnzeigen = [this](const StartPauseWeiterAnzeige& a) {
        ButWkzStart->setVisible(a.PerKnopf);
        InfoWkzStart->setVisible(!a.PerKnopf);
        if (!a.PerKnopf) {
            FrsKnopf::Caption(*InfoWkzStart, a.InfoWkzStartCap);
            FrsKnopf::Enabled(*InfoWkzStart, a.InfoWkzStartEna);
        }
    };
    h.FrsWkzDrehz = [this](const QString& text) { ZeilenSetzen(LabWkzDrehz, text); };
    h.FrsWkzSprache = [this] { SpracheEinstellen(); };
    SpracheEinstellen();
}

Container_FrsWkz::~Container_FrsWkz()
{
    auto& h = mSeite.Seiten;
    h.FrsWkzDatenAnzeigen = nullptr;
    h.FrsWkzStartAnzeigen = nullptr;
    h.FrsWkzDrehz = nullptr;
    h.FrsWkzSprache = nullptr;
    if (ModContCls::ContFrsWkz == this)
        ModContCls::ContFrsWkz = nullptr;
}

void Container_FrsWkz::Event_Opening()
{
    ModContCls::InitContainer(this);
}

void Container_FrsWkz::SpracheEinstellen()
{
    ButWkzKorMachen->setCaption(Sprache(QStringLiteral("Automatisch"), QStringLiteral("Automaticly")));
    ButWkzKorEingabe->setCaption(Sprache(QStringLiteral("Eingabe"), QStringLiteral("Edit")));
    ButWkzAbbruch->setCaption(ModEingabe::TxtAbbruch);
    ButWkzStart->setCaption(ModMaschine::TxtFraesenStart);
    ButWkzWechselPos->setCaption(Sprache(QStringLiteral("Wkz-Wechsel-Pos"), QStringLiteral("Tool change pos.")));
    Grp->setTitle(Sprache(QStringLiteral("Werkz.-Korrektur"), QStringLiteral("Tool Length")));
    LabCapDurchm->setText(ModEingabe::TxtDurchm);
    LabTitel->setText(Sprache(QStringLiteral("Werkzeug"), QStringLiteral("Tool")));
    LabCapDrehz->setText(Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed RPM")));
    // The run tool's type and short name are language texts too.
    if (const auto t = ModMaschine::CFrsWkz)
        NameZeigen(*t);
}

void Container_FrsWkz::NameZeigen(const ModClass::ClassWkz& t)
{
    LabWkzName[0]->setText(ModEingabe::TxtWkzBezLang.value(t.WkzTyp()));
    LabWkzName[1]->setText(t.Name().trimmed());
    LabCapDurchm->setText(t.WkzTyp() == 5 ? Sprache(QStringLiteral("Breite"), QStringLiteral("Width"))
                                          : ModEingabe::TxtDurchm);
}

void Container_FrsWkz::DatenAnzeigen()
{
    const auto t = ModMaschine::CFrsWkz;
    if (!t)
        return;
    NameZeigen(*t);
    LabWkzDurchm->setText(ModEingabe::Fmt2(int32_t(std::clamp<int64_t>(2 * int64_t(t->Radius), INT32_MIN, INT32_MAX))));
    TextWkzKor->setText(ModEingabe::Fmt2Genau(t->Korrektur()));
    ButWkzKorMachen->setEnabled(ModMaschine::WkzKorMoeglich());
    mSeite.CapStartPauseWeiter();
}

// ---- typed correction ----

void Container_FrsWkz::CButWkzKorEingabe_MouseUp()
{
    mKorOffen = true;
    TextWkzKor->setReadOnly(false);
    TextWkzKor->setFocus(Qt::OtherFocusReason);
}

void Container_FrsWkz::TextWkzKor_FocusReceived()
{
    ModDiverses::KeyFokus = true;
    QPalette pal = TextWkzKor->palette();
    pal.setColor(QPalette::Base, FarbeAlpha(255, 255, 255, 254));
    TextWkzKor->setPalette(pal);
}

bool Container_FrsWkz::TextWkzKor_KeyDown(const QString& key)
{
    if (key == QStringLiteral("+") || key == QStringLiteral("-")) {
        TextWkzKor->setText(key);
        TextWkzKor->setCursorPosition(1);
        return true;
    }
    if (key == ModDiverses::KeyStrCR) {
        TextWkzKor->clearFocus();
        return false;
    }
    if (key == ModDiverses::KeyStrESC) {
        TextWkzKor->clearFocus();
        if (const auto w = ModContCls::CWkz)
            w->DatenAnzeigen();
        return true;
    }
    return false;
}

void Container_FrsWkz::TextWkzKor_FocusLost()
{
    TextWkzKor->deselect();
    ModDiverses::KeyFokus = false;
    const bool offen = mKorOffen;
    mKorOffen = false;
    const auto t = ModMaschine::CFrsWkz;
    // Only an entry opened by "Eingabe" is taken: the machine Z is added to
    // what the field shows, so a stray focus loss must store nothing.
    if (offen && t) {
        const int32_t alt = t->Korrektur();
        const auto neu = WkzKorAusEingabe(alt, TextWkzKor, ModMaschine::M_Pos[2]);
        if (neu && *neu != alt) {
            t->SetKorrektur(ModBereich::WkzKorrektur.Begrenzt(*neu));
            KorrekturGeaendert();
            // Reports a missing or unfit length; the entry stands either way.
            mSeite.WkzKorTesten(t->WkzNr);
        }
    }
    // A refused entry shows the stored correction again.
    if (t)
        TextWkzKor->setText(ModEingabe::Fmt2Genau(t->Korrektur()));
    Kavel::Seiten::FokusWeg();
    TextWkzKor->setReadOnly(true);
}

void Container_FrsWkz::KorrekturGeaendert()
{
    const auto t = ModMaschine::CFrsWkz;
    t->WkzAktivieren(MaterialHoehe());
    mSeite.PosAnzeigen();
    t->DatenAnzeigen();
    DatenAnzeigen();
    ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzKorGeandert);
    ModDiverses::WkzKorSpeichern();
    mSeite.CapStartPauseWeiter();
}

// ---- measured correction ----

void Container_FrsWkz::CButWkzKorMachen_MouseUp()
{
    const auto t = ModMaschine::CFrsWkz;
    if (!t || ModMaschine::BefehlGesperrt())
        return;
    if (!ModDiverses::Msg(ModEingabe::TxtWkzKor + Sprache(QStringLiteral(" ausführen ?"), QStringLiteral(" apply ?")),
                          QString(), ModDiverses::MsgJaNein))
        return;
    const auto drv = ModMaschine::CDrv;
    const bool ok = drv && drv->WkzKorrektur();
    // A length below 0 is no length: the probe's report did not come or is
    // garbled. It is reported as a failed measurement and nothing is stored.
    if (!ok || ModMaschine::KorPos < 0) {
        ModDiverses::Msg(Sprache(QStringLiteral("Probleme bei "), QStringLiteral("Problems with ")) + ModEingabe::TxtWkzKor
                             + QStringLiteral(" !"),
                         QString(), ModDiverses::MsgOK);
        return;
    }
    t->SetKorrektur(ModMaschine::KorPos);
    KorrekturGeaendert();
    const auto m = ModContCls::CMas;
    const bool ok2 = mSeite.WkzKorTesten(t->WkzNr);
    if (m && m->StartMit() == 2 && ok2)
        mSeite.DrehzKuehlEinAus(true);
}

// ---- moves, start, cancel ----

void Container_FrsWkz::CButWkzWechselPos_MouseUp()
{
    if (ModMaschine::BefehlGesperrt())
        return;
    ModMaschine::M_ZurWkzWechselPos();
}

void Container_FrsWkz::CButWkzStart_MouseUp()
{
    if (mSeite.FrsModus() == 9 && !ModMaschine::BefehlGesperrt()) {
        mSeite.PerMausStarten = true;
        mSeite.ThreadFraesen->Wecken();
    }
}

void Container_FrsWkz::CButWkzAbbruch_MouseUp()
{
    if (ModMaschine::BefehlGesperrt())
        return;
    // Without a run the panel is only left; a run (one stopped by an error
    // too, which still holds its drives) is ended after the question.
    if (!mSeite.LaufAktiv()) {
        mSeite.FrsModus(0);
        mSeite.ThreadFraesen->Stop();
        return;
    }
    // Return keeps the run, as at the close.
    if (!ModDiverses::Msg(Sprache(QStringLiteral("Bearbeitung Abbrechen ?"), QStringLiteral("Processing abort ?")),
                          QString(), ModDiverses::MsgJaNein, QString(), QString(), true))
        return;
    mSeite.F_Beenden(0);
    mSeite.FrsModus(0);
}

// ---- events of the correction field ----

bool Container_FrsWkz::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == TextWkzKor) {
        switch (e->type()) {
        case QEvent::FocusIn:
            TextWkzKor_FocusReceived();
            return false;
        case QEvent::FocusOut:
            TextWkzKor_FocusLost();
            return false;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Tab does not leave the field.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return true;
            return TextWkzKor_KeyDown(KeyState::TastenText(*k));
        }
        default:
            return false;
        }
    }
    return QWidget::eventFilter(obj, e);
}

// The milling page's frame: controls, opening, arrangement of the views by
// the view choice and the page mode, preparation for a project, display,
// captions and settings.
#include "pages/milling/Container_Fraesen.h"

#include "app/Kavel.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzBereich.h"
#include "model/PrjSeiten.h"
#include "pages/milling/FraesenTakt.h"
#include "pages/milling/FrsAnsichten.h"

#include <QPainter>
#include <QStackedWidget>
#include <algorithm>

using ModEingabe::Sprache;

namespace {

// The page whose entries the link's page record holds.
Container_Fraesen* gInstalliert = nullptr;

template <class F, class... A>
void Rufen(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// A marker put out of sight.
constexpr int MarkerAus = -20000;

}

// ---- marker ----

FrsOval::FrsOval(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrsOval::setFuellFarbe(const QColor& farbe)
{
    // Set with every report of the board; mostly the colour it has.
    if (farbe == mFarbe)
        return;
    mFarbe = farbe;
    update();
}

void FrsOval::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(QColor(0, 0, 0), 1));
    g.setBrush(mFarbe);
    g.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

// ---- page ----

Container_Fraesen::Container_Fraesen(QWidget* parent) : QWidget(parent)
{
    resize(438, 560);
    setAutoFillBackground(false);

    PageFrsMenu = new QStackedWidget(this);
    PageFrsMenu->setGeometry(0, 0, 125, 577);
    for (int i = 0; i < 5; ++i)
        PageFrsMenu->addWidget(new QWidget(PageFrsMenu));
    PageFrsMenu->setCurrentIndex(0);

    CanvTeil = new CanvasZeich(this);
    CanvTeil->setGeometry(132, 0, 100, 560);
    CanvNutz = new CanvasZeich(this);
    CanvNutz->setGeometry(338, 0, 100, 560);
    CanvTeach = new CanvasZeich(this);
    CanvTeach->setGeometry(244, 89, 77, 88);
    CanvTeach->hide();
    CanvTrenner = new Canvas(this);
    CanvTrenner->setGeometry(247, 189, 17, 21);
    CanvTrenner->Paint = [this](QPainter& g) { CanvTrenner_Paint(g); };

    // The markers lie over the views in the page's coordinates.
    OvalTeil = new FrsOval(this);
    OvalTeil->setGeometry(173, 106, 20, 20);
    OvalNutz = new FrsOval(this);
    OvalNutz->setGeometry(364, 104, 20, 20);
    OvalTeach = new FrsOval(this);
    OvalTeach->setGeometry(264, 102, 20, 20);
    for (FrsOval* o : {OvalTeil, OvalNutz, OvalTeach})
        o->raise();
    Ansicht = std::make_unique<FrsAnsichten>(*this);
    Fortschritt.Weiter = [this](const FrsFortschritt::Stand& alt, const FrsFortschritt::Stand& neu) {
        LaufStandAnzeigen(alt, neu);
    };

    ThreadFraesen = new FraesenTakt(this);
    ThreadFraesen->Schritt = [this] {
        const QString key = ThreadFraesen_Run();
        if (key.isEmpty())
            return false;
        return ThreadFraesen_UserInterfaceUpdate(key);
    };
    // Sending positions, waiting for the machine to stand and stopping it
    // after a refused line ask the operator nothing: they go on while a
    // message box (the close question) is open.
    ThreadFraesen->OhneFrage = [] {
        const auto st = ModMaschine::F_Status;
        return st == 2 || st == 6 || st == 5;
    };
    // The next entry follows at once, and so does the next pair while no
    // line is unacknowledged. Everything else waits for the board: an
    // acknowledgement, a report of the inputs or the state (its data starts
    // the next step), or for the operator; a held machine, a paused run and
    // the wait for the start cost nothing while nothing happens.
    ThreadFraesen->Intervall = [] {
        const auto st = ModMaschine::F_Status;
        if (st == 1 || (st == 2 && ModMaschine::BefImPuffer == 0))
            return FraesenTakt::SofortMs;
        return FraesenTakt::FristMs;
    };

    // What the controller link asks of the milling page.
    auto& seite = ModMaschine::Seite;
    seite.FraesenStoppen = [this] { FraesenStoppen(); };
    seite.CapStartPauseWeiter = [this] { CapStartPauseWeiter(); };
    seite.FraesenPosAnzeigen = [this] { PosAnzeigen(); };
    // What the menus and the main window ask of the milling page.
    auto& f = Kavel::Seiten::Hooks.Fraesen;
    f.ThreadStoppen = [this] { ThreadFraesen->Stop(); };
    f.ParkenStarten = [this] { ParkenStarten(); };
    f.FrsModus = [this](int32_t m) { FrsModus(m); };
    f.Init = [this] { Init(); };
    f.AlleFrsBahnenBerechnen = [this] { AlleFrsBahnenBerechnen(); };
    f.FrsAnsichtLesen = [this] { return FrsAnsicht(); };
    f.FrsAnsichtSetzen = [this](int32_t v) { FrsAnsicht(v); };
    f.FrsAnsAuftLesen = [this] { return FrsAnsAuft(); };
    f.FrsAnsAuftSetzen = [this](int32_t v) { FrsAnsAuft(v); };
    f.FensterAnordnen = [this] { FensterAnordnen(FrsAnsicht(), FrsAnsAuft()); };
    f.SpracheEinstellen = [this] { SpracheEinstellen(); };
    gInstalliert = this;
}

Container_Fraesen::~Container_Fraesen()
{
    ThreadFraesen->Stop();
    // A run dies with its page: nothing is left to own the machine.
    if (LaufAktiv()) {
        ModDiverses::LaufAktiv(false);
        ModMaschine::CFrsPrj.reset();
    }
    // The side panels clear their entries in Seiten while it still exists.
    delete PageFrsMenu;
    PageFrsMenu = nullptr;
    if (gInstalliert == this) {
        auto& seite = ModMaschine::Seite;
        seite.FraesenStoppen = nullptr;
        seite.CapStartPauseWeiter = nullptr;
        seite.FraesenPosAnzeigen = nullptr;
        Kavel::Seiten::Hooks.Fraesen = {};
        gInstalliert = nullptr;
    }
    if (ModContCls::ContFraesen == this)
        ModContCls::ContFraesen = nullptr;
}

void Container_Fraesen::Event_Opening()
{
    ModContCls::InitContainer(this);
    ThreadFraesen->Stop();
    Rufen(Seiten.TimerKeyFrs, false);
    // The position panel shows both overrides from here on: no override
    // until the board reports one.
    ModMaschine::OverrideVorschProz = ModMaschine::OverrideOhne;
    ModMaschine::OverrideDrehzProz = ModMaschine::OverrideOhne;
    FrsAnsAuft(2);
    for (FrsOval* o : {OvalTeil, OvalNutz, OvalTeach})
        o->resize(7, 7);
    // The page reaches to 5 pixels before the window's right edge.
    if (QWidget* fenster = window(); fenster && fenster != this) {
        const int links = mapTo(fenster, QPoint(0, 0)).x();
        resize(std::max(fenster->width() - links - 5, 0), height());
    }
}

void Container_Fraesen::Resized()
{
    FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
}

void Container_Fraesen::FensterAnordnen(int32_t, int32_t)
{
    // The view choice: one unturned copy shows the part view alone.
    int32_t v = 2, k = 2;
    const auto prj = ModContCls::CPrj;
    if (prj && prj->LastNutz() == 0 && prj->ClsNutz[0] && prj->ClsNutz[0]->Dreh == 0) {
        v = 1;
        k = 0;
    } else if (FrsAnsicht() == 2 || FrsAnsicht() == 3) {
        v = FrsAnsicht();
        // A split outside 1..3 can only come from an edited settings file;
        // it is held within them so no view gets a negative size.
        k = std::clamp(FrsAnsAuft(), 1, 3);
    }
    const int links = 126;
    const int w = std::max(width() - links, 0);
    const int h = height();

    if (mFrsModus == 2) {
        CanvTeil->hide();
        CanvNutz->hide();
        CanvTrenner->hide();
        CanvTeach->setGeometry(links, 0, w, h);
        CanvTeach->show();
        ZoomVollTeach();
        return;
    }
    if (v == 1) {
        CanvNutz->hide();
        CanvTrenner->hide();
        CanvTeil->setGeometry(links, 0, w, h);
        CanvTeil->show();
    } else if (v == 2) {
        const int s = w * k / 4;
        CanvTeil->setGeometry(links, 0, std::max(s - 5, 0), h);
        CanvNutz->setGeometry(links + s + 5, 0, std::max(w - s - 5, 0), h);
        CanvTrenner->setGeometry(links + s - 2, 0, 3, h);
        for (Canvas* c : std::initializer_list<Canvas*>{CanvTeil, CanvNutz, CanvTrenner})
            c->show();
    } else {
        const int s = h * k / 4;
        CanvTeil->setGeometry(links, 0, w, std::max(s - 5, 0));
        CanvNutz->setGeometry(links, s + 5, w, std::max(h - s - 5, 0));
        CanvTrenner->setGeometry(links, s - 1, w, 3);
        for (Canvas* c : std::initializer_list<Canvas*>{CanvTeil, CanvNutz, CanvTrenner})
            c->show();
    }
    ZoomVollTeil();
    ZoomVollNutz();
}

void Container_Fraesen::CanvTrenner_Paint(QPainter& g)
{
    g.fillRect(0, 0, CanvTrenner->width() - 1, CanvTrenner->height() - 1, QColor(128, 128, 128));
}

void Container_Fraesen::FrsModus(ModMaschine::enFrsMod modus)
{
    mFrsModus = modus;
    ModMaschine::H_HandFreigabe = false;
    PosSollOderMasch = 0;
    Rufen(Seiten.TimerKeyFrs, false);
    Rufen(Seiten.TimerKeyTeach, false);
    CanvTeach->setVisible(modus == 2);
    for (Canvas* c : std::initializer_list<Canvas*>{CanvTeil, CanvNutz, CanvTrenner})
        c->setVisible(modus != 2);

    switch (modus) {
    case 0:
    case 10:
    case 11:
        PageFrsMenu->setCurrentIndex(0);
        FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
        break;
    case 1:
    case 4:
    case 5:
    case 6:
        Rufen(Seiten.FrsBereich, modus);
        FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
        PageFrsMenu->setCurrentIndex(4);
        Rufen(Seiten.TimerKeyFrs, true);
        break;
    case 2: {
        PageFrsMenu->setCurrentIndex(2);
        ModMaschine::M_PosAnzeigen();
        ModMaschine::H_HandFreigabe = true;
        if (const auto prj = ModContCls::CPrj)
            Rufen(Seiten.TeachMatPosSetzen, ModDiverses::PosStruct{prj->MatPos[0], prj->MatPos[1]});
        const auto wkz = ModMaschine::CFrsWkz;
        if (wkz)
            Rufen(Seiten.NullpTeachWkz, wkz->Name());
        Rufen(Seiten.TeachBereichPruefen);
        Rufen(Seiten.NullpTeachZRot, !wkz || wkz->Korrektur() < 1);
        PosAnzeigen();
        FensterAnordnen(0, 0);
        ZoomVollTeach();
        Rufen(Seiten.TimerKeyTeach, true);
        break;
    }
    case 3:
        PageFrsMenu->setCurrentIndex(3);
        FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
        DatenAnzeigen();
        ModMaschine::M_PosAnzeigen();
        Rufen(Seiten.TimerKeyFrs, true);
        break;
    case 8:
        FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
        Rufen(Seiten.TimerKeyFrs, true);
        break;
    case 9:
        PageFrsMenu->setCurrentIndex(1);
        FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
        Rufen(Seiten.TimerKeyFrs, true);
        break;
    default:
        break;
    }
}

void Container_Fraesen::MarkerVerstecken()
{
    for (FrsOval* o : {OvalTeil, OvalNutz, OvalTeach})
        o->move(MarkerAus, o->y());
}

void Container_Fraesen::Init()
{
    PageFrsMenu->setCurrentIndex(0);
    auto& a = Auswahl[0];
    a.FrsAbschnitt = 0;
    a.NutzNr = 0;
    a.CwbVon = 0;
    if (auto* k = Kavel::Instanz())
        resize(width(), k->FraesenHoehe());
    MarkerVerstecken();

    const auto prj = ModContCls::CPrj;
    const auto& tabelle = ModContCls::ClsWkz;
    auto werkzeug = [&tabelle](int32_t nr) -> std::shared_ptr<ModClass::ClassWkz> {
        return nr >= 0 && nr < int32_t(tabelle.size()) ? tabelle[size_t(nr)] : nullptr;
    };
    if (prj && prj->LastPfad() >= 0 && prj->ClsPfad[0]) {
        const auto pfad = prj->ClsPfad[0];
        ModContCls::CAktPfad = pfad;
        ModMaschine::CFrsWkz = werkzeug(pfad->WkzNr());
        if (pfad->GrpNr >= 0 && pfad->GrpNr <= prj->LastGrp())
            ModContCls::CAktGrp = prj->ClsGrp[size_t(pfad->GrpNr)];
    }
    if (prj) {
        const auto& ps = ModClass::PrjSeiten;
        if ((prj->HatSpezFkt == 1 || prj->HatSpezFkt == 2) && ps.MensWkzNr)
            ModMaschine::CFrsWkz = werkzeug(ps.MensWkzNr());
        else if (prj->HatSpezFkt == 3 && ps.GHWkzNr)
            ModMaschine::CFrsWkz = werkzeug(ps.GHWkzNr());
    }
    DatenAnzeigen();
    Rufen(Seiten.AuswahlStartEnable, false);
    Rufen(Seiten.AuswahlListeFuellen, 0);

    ClsWkzBerFrs.clear();
    if (prj) {
        for (const auto& b : prj->ClsWkzBereich) {
            const auto wkz = b ? werkzeug(b->WkzNr) : nullptr;
            if (!wkz || wkz->WkzTyp() == 0)
                continue;
            ClsWkzBerFrs.push_back(b);
        }
    }
    Rufen(Seiten.AuswahlListeFuellen, int32_t(ClsWkzBerFrs.size()));
    a.CwbBis = LastBereich();
    FrsModus(0);
    FensterAnordnen(FrsAnsicht(), FrsAnsAuft());
    Rufen(Seiten.AuswahlAnzeigen, Auswahl[0]);
    ZoomVollTeil();
    ZoomVollNutz();
}

void Container_Fraesen::DatenAnzeigen()
{
    Rufen(Seiten.FrsMenuEnable, ModDiverses::Demo ? true : ModMaschine::RefOk());
    if (const auto prj = ModContCls::CPrj) {
        using ModEingabe::Fmt2;
        const ModDiverses::PosStruct np = prj->NullpunktPos();
        FrsMenuPositionen p;
        p.MatPos = {Fmt2(prj->MatPos[0]), Fmt2(prj->MatPos[1])};
        p.TeachPos = {Fmt2(int32_t(std::clamp<int64_t>(int64_t(np.x) + prj->MatPos[0], INT32_MIN, INT32_MAX))),
                      Fmt2(int32_t(std::clamp<int64_t>(int64_t(np.y) + prj->MatPos[1], INT32_MIN, INT32_MAX)))};
        Rufen(Seiten.FrsMenuPosAnzeigen, p);
    }
    Rufen(Seiten.FrsWkzDatenAnzeigen);
    Rufen(Seiten.FrsPosVorschOverride);
    AnzeigenDrehz();
    Rufen(Seiten.AuswahlAnzeigen, Auswahl[0]);
    ZoomVollTeach();
}

void Container_Fraesen::SpracheEinstellen()
{
    ModMaschine::TxtIstFrsMotEin = Sprache(QStringLiteral("Spindel Eingeschaltet ?"), QStringLiteral("Spindle switched on ?"));
    ModMaschine::TxtIstLaserEin = Sprache(QStringLiteral("Laser Eingeschaltet ?"), QStringLiteral("Laser switched on ?"));
    Rufen(Seiten.FrsMenuSprache);
    Rufen(Seiten.FrsPosSprache);
    Rufen(Seiten.FrsWkzSprache);
    Rufen(Seiten.AuswahlSprache);
    Rufen(Seiten.NullpSprache);
    CapStartPauseWeiter();
    PosAnzeigen();
}

void Container_Fraesen::DictErstellen()
{
    ModDiverses::FraesenDictErstellen(ModDiverses::FileCfg);
}

void Container_Fraesen::DictAuslesen()
{
    ModDiverses::FraesenDictAuslesen(ModDiverses::FileCfg);
}

// ---- views ----

void Container_Fraesen::AnzeigenTeil(const ModDiverses::AuswahlStruct& a) { Rufen(Ansichten.AnzeigenTeil, a); }
void Container_Fraesen::ZoomVollTeil() { Rufen(Ansichten.ZoomVollTeil); }
void Container_Fraesen::ZoomVollNutz() { Rufen(Ansichten.ZoomVollNutz); }

void Container_Fraesen::ZoomVollTeach()
{
    if (CanvTeach->isVisibleTo(this))
        Rufen(Ansichten.ZoomVollTeach);
}

void Container_Fraesen::PosAnzeigen()
{
    // Where the board reports the tool is how far the run has come.
    if (LaufAktiv())
        Fortschritt.Position(ModMaschine::M_Pos);
    Rufen(Ansichten.PosAnzeigen);
}
void Container_Fraesen::AnzeigenNutzen(const ModDiverses::AuswahlStruct& a) { Rufen(Ansichten.AnzeigenNutzen, a); }
void Container_Fraesen::ZeigeReihenfolge(int32_t nutzNr) { Rufen(Ansichten.ZeigeReihenfolge, nutzNr); }

void Container_Fraesen::AnzeigenDrehz()
{
    const auto wkz = ModMaschine::CFrsWkz;
    if (!wkz)
        return;
    // The tool panel shows the tool's own speed and its share of the drive's
    // maximum; the position panel the speed under the board's override.
    const QString text = QString::number(wkz->GetDrehzUpm()) + QChar(13) + QString::number(wkz->GetDrehzProz());
    Rufen(Seiten.FrsPosDrehzOverride);
    Rufen(Seiten.FrsWkzDrehz, text);
}

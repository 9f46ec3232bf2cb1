// The milling run: start, the steps the pacing runs one at a time (next
// job-list entry, sending positions in acknowledged pairs, waiting for the
// start after a tool change and for the machine to stand), the tool change,
// the tool-length check, spindle and coolant, end, pause, continue, cancel
// and the captions of the run's buttons.
#include "pages/milling/Container_Fraesen.h"

#include "app/Kavel.h"
#include "app/KavelSeiten.h"
#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "model/ClassMensur.h"
#include "model/ClassPrj_Teste.h"
#include "model/PrjSeiten.h"
#include "pages/milling/FraesenTakt.h"
#include "text/ClassText.h"

#include <QTimer>
#include <algorithm>

using namespace ModMaschine;
using ModDiverses::Msg;
using ModEingabe::Sprache;

namespace {

template <class F, class... A>
void Rufen(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

void Log(const QString& zeile) { ModContCls::Protokoll(zeile); }

const QString CR = QString(QChar(13));

bool Magazin()
{
    const auto w = ModContCls::CWW;
    return w && w->Typ >= 1;
}

int32_t StartModus()
{
    const auto m = ModContCls::CMas;
    return m ? m->StartMit() : 0;
}

// The project the run mills; before a run, the current one.
std::shared_ptr<ModClass::ClassPrj> LaufPrj()
{
    return CFrsPrj ? CFrsPrj : ModContCls::CPrj;
}

int32_t MaterialHoehe()
{
    const auto p = LaufPrj();
    return p ? p->GroesseZ : 0;
}

std::shared_ptr<ModClass::ClassWkz> Werkzeug(int32_t nr)
{
    const auto& t = ModContCls::ClsWkz;
    return nr >= 0 && nr < int32_t(t.size()) ? t[size_t(nr)] : nullptr;
}

// The feed of a path, scaled by factors given in per cent: each factor is
// held in single precision, the products in double, then truncated.
int32_t Vorschub(int32_t v, std::initializer_list<int32_t> prozente)
{
    double wert = double(v);
    for (int32_t p : prozente)
        wert *= double(float(double(p) * 0.01));
    return ModMathe::TruncInt(wert);
}

void BalkenInit(int32_t max)
{
    if (auto* k = Kavel::Instanz())
        k->BalkenInit(max);
}

void BalkenWert(int32_t wert)
{
    if (auto* k = Kavel::Instanz())
        k->BalkenValue(wert);
}

bool Abgebrochen()
{
    // A refused line, an alarm or an abort stops the sending at once.
    const auto st = MaschStatus();
    return LaufFehler || st == MasAlarm || st == MasAbgebrochen;
}

}

// ---- pacing ----

QString Container_Fraesen::ThreadFraesen_Run() const
{
    switch (F_Status) {
    case 0: return QStringLiteral("Aus");
    case 1: return QStringLiteral("Bef");
    case 2: return QStringLiteral("Pos");
    case 6: return QStringLiteral("WarteIdle");
    case 3: return QStringLiteral("WarteStart");
    case 4: return QStringLiteral("Pause");
    case 5: return QStringLiteral("Fehler");
    default: return QString();
    }
}

bool Container_Fraesen::ThreadFraesen_UserInterfaceUpdate(const QString& key)
{
    const uint64_t nr = mLaufNr;
    // A run ended (or started anew) while the step waited: the stepping is
    // what that end or start left.
    auto vorbei = [&] { return nr != mLaufNr; };
    if (key == QLatin1String("Bef")) {
        const bool ok = F_VerarbeiteBef();
        if (vorbei())
            return true;
        if (!ok) {
            F_Beenden(0);
            return false;
        }
        return true;
    }
    if (key == QLatin1String("Pos") || key == QLatin1String("WarteIdle") || key == QLatin1String("WarteStart")) {
        const bool ok = key == QLatin1String("Pos") ? F_PosSenden()
                        : key == QLatin1String("WarteIdle") ? F_WarteAufIdle()
                                                            : F_WarteAufStart();
        if (!vorbei() && !ok)
            F_Status = 5;
        return true;
    }
    if (key == QLatin1String("Fehler")) {
        LaufFehlerAus();
        return false;
    }
    if (key == QLatin1String("Aus")) {
        Log(QStringLiteral("UsInterf Aus"));
        return false;
    }
    return true;
}

// ---- start ----

void Container_Fraesen::F_Starten()
{
    if (LaufAktiv())
        return;
    // Nothing goes to the board unless it is connected, homed and ready and
    // the job mills something.
    if (!DrvOk || !CDrv || !RS232().IstOffen() || !RefOk()) {
        Msg(Sprache(QStringLiteral("Maschine nicht Bereit !"), QStringLiteral("Machine is not ready !")));
        return;
    }
    const bool fraesen = std::any_of(DrvBef.cbegin(), DrvBef.cend(),
                                     [](const QString& e) { return e.startsWith(QLatin1String("F,")); });
    if (!fraesen) {
        Msg(Sprache(QStringLiteral("Nichts zu fräsen !"), QStringLiteral("Nothing to mill !")));
        return;
    }
    // A position beyond the machine's travel would drive an axis into its
    // end: judged as the travel check judges it, from the positions this
    // run sends, whatever route started it. The other findings stay
    // warnings.
    if (const auto prj = ModContCls::CPrj) {
        const auto befunde = prj->VerfahrwegBefunde();
        if (!befunde.empty()) {
            QString text = ModClass::ClassPrj::VerfahrwegKopf();
            for (const auto& b : befunde)
                text += CR + b.text;
            Msg(text + CR + CR
                + Sprache(QStringLiteral("Fräsen nicht gestartet !"), QStringLiteral("Milling not started !")));
            return;
        }
    }
    // A cutting tool at 0 % (a laser at 0 % power) would be switched on at 0
    // and the run would wait for it for ever: refuse before anything goes to
    // the board.
    QStringList ohneDrehzahl;
    bool nurLaser = true;
    for (const QString& e : DrvBef) {
        if (!e.startsWith(QLatin1String("W,")))
            continue;
        const auto wkz = Werkzeug(e.mid(2).toInt());
        if (wkz && wkz->DrehzahlFehlt() && !ohneDrehzahl.contains(wkz->Name())) {
            ohneDrehzahl << wkz->Name();
            nurLaser = nurLaser && wkz->WkzTyp() == 6;
        }
    }
    if (!ohneDrehzahl.isEmpty()) {
        const QString cr(QChar(13));
        const QString kopf = nurLaser ? Sprache(QStringLiteral("Leistung 0 % !"), QStringLiteral("Laser power 0 % !"))
                                      : Sprache(QStringLiteral("Drehzahl 0 % !"), QStringLiteral("Spindle speed 0 % !"));
        const QString wo = nurLaser ? Sprache(QStringLiteral("Leistung auf der Werkzeug-Seite einstellen."),
                                              QStringLiteral("Set the power on the tool page."))
                                    : Sprache(QStringLiteral("Drehzahl auf der Werkzeug-Seite einstellen."),
                                              QStringLiteral("Set the speed on the tool page."));
        Msg(kopf + cr + ohneDrehzahl.join(cr) + cr + cr + wo);
        return;
    }
    if (M_NotStopTesten())
        return;

    BalkenInit(AnzahlPosGefraest);
    AnzahlPosGefraest = 0;
    LetztWkzNr = -1;
    LetztNutzNr = -1;
    GefraestePfade.clear();
    Fortschritt.Beginnen();
    // The counters show what the board mills; nothing yet.
    Rufen(Seiten.FrsPosNutzPfad, 1, QString());
    Rufen(Seiten.FrsPosNutzPfad, 3, QString());
    F_DrvBefIdx = 0;
    F_Status = 1;
    CFrsPfad.reset();
    LaufFehler = false;
    mParkOffen = false;
    // From here the run owns the machine and its project: every position
    // is placed from this project, and nothing a user can reach replaces it.
    CFrsPrj = ModContCls::CPrj;
    ModDiverses::LaufAktiv(true);
    ++mLaufNr;
    Kavel::Seiten::HauptMenuEnable(false);
    ModDiverses::ZurueckBakAnzeigen();
    ThreadFraesen->Start();
    CapStartPauseWeiter();
    Rufen(Seiten.FrsPauseEnable, true);
}

// ---- next entry ----

bool Container_Fraesen::F_VerarbeiteBef()
{
    const uint64_t nr = mLaufNr;
    for (;;) {
        if (F_DrvBefIdx < 0 || F_DrvBefIdx >= DrvBef.size()) {
            F_Status = 0;
            return false;
        }
        const QString eintrag = DrvBef[F_DrvBefIdx];
        ++F_DrvBefIdx;
        const QStringList teile = eintrag.split(QLatin1Char(','));
        const QString b = teile.value(0);
        const QString feld = teile.value(1);
        bool zahlOk = false;
        const int32_t zahl = feld.toInt(&zahlOk);
        // An entry that names nothing the run has ends the run; nothing is
        // sent for it.
        auto ungueltig = [&] {
            Log(QStringLiteral("Bef ungültig ") + eintrag);
            F_Status = 5;
            return false;
        };

        if (b == QLatin1String("N")) {
            if (!zahlOk || !F_BefNutzen(zahl))
                return ungueltig();
            Log(QStringLiteral("Nutzen ") + feld);
        } else if (b == QLatin1String("P")) {
            if (!zahlOk || !F_BefPfad(zahl))
                return ungueltig();
            Log(QStringLiteral("Pfad ") + feld);
        } else if (b == QLatin1String("S")) {
            if (!F_BefSpezFkt(zahl))
                return ungueltig();
        } else if (b == QLatin1String("F")) {
            Kavel::Seiten::HauptMenuEnable(false);
            if (!zahlOk || !F_BefPosSenden(zahl))
                return ungueltig();
            Log(QStringLiteral("Fräsen Start"));
            return true;
        } else if (b == QLatin1String("W")) {
            const auto wkz = zahlOk ? Werkzeug(zahl) : nullptr;
            if (!wkz)
                return ungueltig();
            CFrsWkz = wkz;
            FrsModus(9);
            StartWartenBeginnen();
            Log(QStringLiteral("WkzWech ") + feld);
            const bool ok = F_WkzWechsel();
            if (nr != mLaufNr)
                return true;
            if (!ok) {
                F_Status = 5;
                return false;
            }
            Log(QStringLiteral("WarteAufStart"));
            LetztWkzNr = wkz->WkzNr;
            F_Status = 3;
            return true;
        } else if (b == QLatin1String("E")) {
            NeueOverrideDrehzProz = OverrideDrehzProz;
            const bool ok = F_MotAusZurWkzPos();
            if (nr != mLaufNr)
                return true;
            if (!ok) {
                Log(QStringLiteral("PfadEnde, ZurWkzWch Err"));
                F_Status = 5;
                return false;
            }
            Log(QStringLiteral("PfadEnde"));
            WkzDatenGeandert();
            if (nr != mLaufNr)
                return true;
        } else if (b == QLatin1String("L")) {
            Log(QStringLiteral("Fräsen Fertig"));
            return true;
        }
    }
}

bool Container_Fraesen::F_BefNutzen(int32_t n)
{
    const auto prj = LaufPrj();
    if (!prj || n < 0 || n > prj->LastNutz() || !prj->ClsNutz[size_t(n)])
        return false;
    if (n == LetztNutzNr)
        return true;
    LetztNutzNr = n;
    CFrsNutzen = prj->ClsNutz[size_t(n)];
    // Shown once the board is on it (LaufStandAnzeigen).
    Fortschritt.Nutzen(n);
    return true;
}

bool Container_Fraesen::F_BefPfad(int32_t i)
{
    if (i < 0 || i >= int32_t(ClsFrsPfad.size()))
        return false;
    const auto pfad = ClsFrsPfad[size_t(i)];
    if (!pfad || !pfad->CWkz)
        return false;
    CFrsPfad = pfad;
    pfad->AbstechTabBerechnen();
    CFrsWkz = pfad->CWkz;
    CFrsWkz->WkzAktivieren(MaterialHoehe());
    if (auto d = CDrv)
        d->Vorschub(Vorschub(CFrsWkz->VorschXY, {pfad->WkzVorschubProz}),
                    Vorschub(CFrsWkz->VorschZ(), {pfad->WkzVorschubProz}));
    // Counted and drawn as milled once the board is on it.
    Fortschritt.Pfad(i);
    return true;
}

std::pair<int32_t, int32_t> Container_Fraesen::GefraestSchluessel(const ModClass::ClassPfad& p)
{
    return {p.IstSpezFkt == 4 ? p.TextNr : -1, p.PfadNr};
}

bool Container_Fraesen::IstGefraest(const ModClass::ClassPfad& p) const
{
    const auto [text, nr] = GefraestSchluessel(p);
    return GefraestePfade.count({Fortschritt.Jetzt().Nutz, text, nr}) > 0;
}

void Container_Fraesen::LaufStandAnzeigen(const FrsFortschritt::Stand& alt, const FrsFortschritt::Stand& neu)
{
    const auto prj = LaufPrj();
    const QString von = Sprache(QStringLiteral(" von "), QStringLiteral(" from "));
    const bool andereKopie = neu.Nutz != alt.Nutz;
    if (andereKopie && prj && neu.Nutz >= 0) {
        Rufen(Seiten.FrsPosNutzPfad, 1, QString::number(neu.Nutz + 1) + von + QString::number(prj->LastNutz() + 1));
        if (CanvNutz->isVisibleTo(this)) {
            AnzeigenNutzen(Auswahl[0]);
            ZeigeReihenfolge(neu.Nutz);
        }
    }
    const auto pfad = neu.Pfad >= 0 && neu.Pfad < int32_t(ClsFrsPfad.size()) ? ClsFrsPfad[size_t(neu.Pfad)] : nullptr;
    // The counter counts the run's paths: each stroke of a text and each
    // copy's path is one (the project's own count would read "222 of 3").
    if (pfad && (neu.Pfad != alt.Pfad || andereKopie))
        Rufen(Seiten.FrsPosNutzPfad, 3, QString::number(neu.Pfad + 1) + von + QString::number(ClsFrsPfad.size()));
    const auto [text, nr] = pfad ? GefraestSchluessel(*pfad) : std::pair<int32_t, int32_t>{-1, -1};
    const bool neuBegonnen = pfad && GefraestePfade.insert({neu.Nutz, text, nr}).second;
    if (FrsModus() != 3)
        return;
    // The part view shows the copy the board is on: on another copy all of
    // it is drawn again, else only the path the board has begun.
    if (andereKopie)
        AnzeigenTeil(Auswahl[0]);
    else if (neuBegonnen)
        Rufen(Ansichten.PfadGefraest, *pfad);
}

bool Container_Fraesen::F_BefSpezFkt(int32_t)
{
    const auto pfad = CFrsPfad;
    if (!pfad || !pfad->CWkz)
        return false;
    pfad->AbstechTabBerechnen();
    CFrsWkz = pfad->CWkz;
    return true;
}

bool Container_Fraesen::F_BefPosSenden(int32_t s)
{
    const auto pfad = CFrsPfad;
    if (!pfad || s < 0 || s > 2)
        return false;
    const auto liste = s == 0 ? pfad->ClsFrsBahnTasche : s == 1 ? pfad->ClsFrsBahnSchrupp : pfad->ClsFrsBahnSchlicht;
    if (!liste)
        return false;
    ClsFrsDat = liste;
    liste->PosIdx = 0;
    // A saw line this copy's turn lays against the saw's direction is sent
    // from its other end, as the travel check placed it.
    liste->Spiegel = pfad->SaegeSpiegelung(CFrsNutzen ? CFrsNutzen->DrehWirksam() : 0);
    // A guitar neck's finishing passes run at the neck's finishing feed.
    if (s == 2 && pfad->IstSpezFkt == 3 && CFrsWkz) {
        const auto& ps = ModClass::PrjSeiten;
        const int32_t schlicht = ps.GHVorschSchlichten ? ps.GHVorschSchlichten() : 100;
        if (auto d = CDrv)
            d->Vorschub(Vorschub(CFrsWkz->VorschXY, {pfad->WkzVorschubProz, schlicht}),
                        Vorschub(CFrsWkz->VorschZ(), {pfad->WkzVorschubProz, schlicht}));
    }
    MaschineLaeuft(true);
    F_Status = 2;
    return true;
}

// ---- sending and waiting ----

bool Container_Fraesen::F_PosSenden()
{
    // One pair per step: the step ends after it, so the event loop runs
    // between every two pairs, and the board's next acknowledgement starts
    // the next step at once.
    const uint64_t nr = mLaufNr;
    // Replies that arrived have been handled before the step; only while a
    // line is open is the port asked for more.
    if (BefImPuffer >= 1)
        RS232().Poll();
    if (nr != mLaufNr)
        return true;
    if (Abgebrochen())
        return false;
    if (F_Status != 2)
        return true;
    if (ModDiverses::KavelClose) {
        F_Status = 0;
        return true;
    }
    if (BefImPuffer >= 1) {
        if (AntwortVerloren())
            VerbindungVerloren(QStringLiteral("PosSenden"));
        return true;
    }
    mOffenIdle.Aus();
    mMeldungenBeimSchreiben = ModClass::ClassCncKavel::AlleMeldungen;
    for (int i = 0; i < 2; ++i) {
        const auto liste = ClsFrsDat;
        const auto vorher = M_LetztPos;
        const int32_t r = liste ? liste->DrvPos() : -1;
        if (r > 0 && M_LetztPos != vorher)
            Fortschritt.Zug(vorher, M_LetztPos);
        if (r == 0) {
            F_Status = 6;
            return true;
        }
        if (r == -2) {
            // A position beyond the travel is never sent: the run stops
            // what the board still has, parks and ends, and says where it
            // would have gone.
            F_WegVerweigert();
            return true;
        }
        if (r < 0) {
            F_Status = 0;
            MaschStatus(MasAbgebrochen);
            return false;
        }
        ++AnzahlPosGefraest;
    }
    BalkenWert(AnzahlPosGefraest);
    return true;
}

void Container_Fraesen::F_WegVerweigert()
{
    const auto v = ModClass::ClassFrsCode::LetztVerweigert;
    QString text = ModClass::ClassPrj::VerfahrwegKopf() + CR + ModClass::ClassPrj::VerfahrwegOrt(v.x, v.y);
    // What the position belongs to: the path the run is on, in its copy.
    if (const auto pfad = CFrsPfad; pfad && CFrsPrj) {
        const auto [textNr, nr] = GefraestSchluessel(*pfad);
        if (textNr >= 0 && textNr <= CFrsPrj->LastText() && CFrsPrj->ClsText[size_t(textNr)])
            text += CR + QStringLiteral("Text : ") + CFrsPrj->ClsText[size_t(textNr)]->Txt;
        else
            text += CR + ModClass::Teste::PfadText(*CFrsPrj, pfad->GrpNr, nr);
        // A fret board's slot by its number in the fret list.
        if (v.marke >= 0 && (pfad->IstSpezFkt == 1 || pfad->IstSpezFkt == 2))
            text += QStringLiteral(" >> ") + ModClass::MensZeile(v.marke);
        if (CFrsPrj->ClsNutz.size() > 1 && LetztNutzNr >= 0)
            text += Sprache(QStringLiteral(" >> Nutzen "), QStringLiteral(" >> Part ")) + QString::number(LetztNutzNr + 1);
    }
    F_Beenden(0);
    Msg(text + CR + CR + Sprache(QStringLiteral("Fräsen abgebrochen !"), QStringLiteral("Milling cancelled !")));
}

bool Container_Fraesen::AntwortVerloren()
{
    if (BefImPuffer < 1 || MaschStatus() != MasIdle
        || ModClass::ClassCncKavel::AlleMeldungen <= mMeldungenBeimSchreiben) {
        mOffenIdle.Aus();
        return false;
    }
    return mOffenIdle.Vorbei();
}

bool Container_Fraesen::F_WarteAufIdle()
{
    if (Abgebrochen())
        return false;
    // A park asked for while the last lines ran holds the run here until the
    // board has come back from the park position: the next entry (a tool's
    // end, a tool change and its length probe) would go to a parked board.
    if (mParkOffen) {
        if (LetztParkNr != 7)
            return true;
        mParkOffen = false;
    }
    if (AntwortVerloren()) {
        VerbindungVerloren(QStringLiteral("WarteIdle"));
        return true;
    }
    // Idle counts once every line is acknowledged and the board has reported
    // its state after the last acknowledgement: an idle report that was on
    // its way before the last lines arrived does not end the wait.
    if (MaschStatus() == MasIdle && BefImPuffer == 0
        && ModClass::ClassCncKavel::AlleMeldungen > ModClass::ClassCncKavel::MeldungenBeiAck) {
        MaschineLaeuft(false);
        Fortschritt.AllesFertig();
        F_Status = 1;
    }
    return true;
}

bool Container_Fraesen::F_WarteAufStart()
{
    const uint64_t nr = mLaufNr;
    auto vorbei = [&] { return nr != mLaufNr; };
    const auto wkz = CFrsWkz;
    if (!wkz)
        return false;
    const auto eing = CEing;
    const int32_t modus = StartModus();
    bool start = false;
    if (modus == 1) {
        // A press, not the input held: the reading of the last step counts.
        const int32_t jetzt = eing ? eing->CycleStart() : 0;
        start = jetzt == 1 && mStartVorher != 1;
        mStartVorher = jetzt;
    } else if (modus == 0 && PerMausStarten) {
        PerMausStarten = false;
        start = true;
    }
    if (start) {
        // What refuses the start (no tool length, a tool too short) is told
        // before anything is asked: an operator who switches the spindle by
        // hand would start it for a run that does not start.
        const bool ok = WkzKorTesten(wkz->WkzNr);
        if (vorbei() || !ok)
            return true;
        if (modus == 0) {
            const bool ein = Msg(wkz->MotNr == 2 ? TxtIstLaserEin : TxtIstFrsMotEin, QString(), ModDiverses::MsgOKAbbruch);
            if (vorbei() || !ein)
                return true;
        }
        if (!StartDrehzKuehl(true))
            return vorbei();
        if (vorbei())
            return true;
    }
    if (eing && eing->FrsMotIstEin() == 1) {
        const bool ok = WkzKorTesten(wkz->WkzNr);
        if (vorbei())
            return true;
        if (!ok) {
            StartDrehzKuehl(false);
            return vorbei();
        }
    }
    if (!eing || eing->DrehzOk() != 1)
        return true;
    const bool ok = WkzKorTesten(wkz->WkzNr);
    if (vorbei())
        return true;
    if (!ok) {
        StartDrehzKuehl(false);
        return true;
    }
    FrsModus(3);
    F_Status = 1;
    CapStartPauseWeiter();
    return true;
}

void Container_Fraesen::StartWartenBeginnen()
{
    mStartVorher = 0;
    mStartGewollt = -1;
}

bool Container_Fraesen::StartDrehzKuehl(bool an)
{
    const int32_t gewollt = an ? 1 : 0;
    // A start is a new wish each time; switching off is sent once while the
    // reason for it lasts.
    if (!an && mStartGewollt == gewollt)
        return true;
    mStartGewollt = gewollt;
    const bool ok = DrehzKuehlEinAus(an);
    if (!ok)
        mStartGewollt = -1;
    return ok;
}

// ---- tool change ----

bool Container_Fraesen::F_WkzWechsel()
{
    const uint64_t nr = mLaufNr;
    const auto wkz = CFrsWkz;
    const auto drv = CDrv;
    if (!wkz || !drv)
        return false;
    wkz->DatenAnzeigen();
    if (wkz->CMot)
        wkz->CMot->DatenAnzeigen();
    DatenAnzeigen();
    const bool magazin = Magazin();

    if (wkz->MotNr != M_LetzterMotor) {
        if (magazin) {
            Msg(Sprache(QStringLiteral("Motorwechsel bei Werkzeugechsler\nnicht möglich !"),
                        QStringLiteral("Motor change not permitted\nwith tool changer !")));
            return false;
        }
        const QString name = ModEingabe::TxtMotName.value(wkz->MotNr);
        if (!Msg(Sprache(name + QStringLiteral(" einsetzen !"), QStringLiteral("Insert ") + name),
                 Sprache(QStringLiteral("MOTOR-WECHSEL"), QStringLiteral("CHANGE SPINDLE")), ModDiverses::MsgOKAbbruch))
            return false;
        if (nr != mLaufNr)
            return false;
        M_LetzterMotor = wkz->MotNr;
    }
    if (wkz->WkzNr != M_LetztesWkz) {
        if (!magazin) {
            if (wkz->CMot && wkz->CMot->KorTyp == 0)
                Msg(Sprache(QStringLiteral("Das Werkzeug wurde gewechselt.") + CR
                                + QStringLiteral("Werkzeugkorrektur erforderlich !"),
                            QStringLiteral("The tool has been changed.") + CR + QStringLiteral("Tool correction required !")));
        } else if (!M_WwWkzAbholen(wkz->WkzNr)) {
            return false;
        }
        if (nr != mLaufNr)
            return false;
    }
    M_LetztesWkz = wkz->WkzNr;
    wkz->WkzAktivieren(MaterialHoehe());
    PosAnzeigen();
    // Both overrides go back to 100 % on the board; the speed override is
    // relative to the commanded speed, as the board reports it.
    OverrideDrehzProz = OverrideOhne;
    drv->VorschubOverride(0);
    drv->DrehzahlOverride(0);
    // The motor and tool in the spindle survive a restart.
    ModDiverses::MaschSpeichern(true);
    Rufen(Seiten.FrsPosVorschOverride);
    Rufen(Seiten.FrsPosDrehzOverride);
    Rufen(Seiten.FrsPosDatenAnzeigen);
    if (!drv->FrsMotor(wkz->CMot.get()))
        return false;
    if (StartModus() == 2 && !DrehzKuehlEinAus(true))
        return false;
    return true;
}

// ---- tool length, drives ----

bool Container_Fraesen::WkzKorTesten(int32_t wkzNr)
{
    const auto wkz = Werkzeug(wkzNr);
    const auto masch = ModContCls::CMas;
    if (!wkz || !masch)
        return false;
    const int64_t kor = wkz->Korrektur();
    if (kor == 0) {
        if (auto d = CDrv) {
            d->Kuehlung(0);
            d->Drehzahl(0, -1);
        }
        Msg(ModEingabe::TxtWkzKor + Sprache(QStringLiteral(" fehlt !"), QStringLiteral(" is missing !")));
        return false;
    }
    const int64_t material = MaterialHoehe();
    const bool lang = kor - masch->WkzRueckzug - material - 100 >= 1;
    const bool tief = int64_t(wkz->MaxPrjFrsTiefe) + kor - material <= masch->VerfahrWeg(2);
    if (lang && tief)
        return true;
    Msg(Sprache(QStringLiteral("Material zu hoch oder") + CR + QStringLiteral("Werkzeug zu kurz !"),
                QStringLiteral("Material too high or") + CR + QStringLiteral("tool too short !")));
    return false;
}

bool Container_Fraesen::WkzKorWwTesten()
{
    const auto masch = ModContCls::CMas;
    if (!masch)
        return false;
    const int64_t material = MaterialHoehe();
    for (int32_t n = 1; n <= ModDiverses::LastWkz(); ++n) {
        const auto wkz = Werkzeug(n);
        if (!wkz || !wkz->Verwendet)
            continue;
        const QString name = CR + Sprache(QStringLiteral("Werkzeug "), QStringLiteral("Tool ")) + wkz->Name();
        const int64_t kor = wkz->Korrektur();
        if (kor == 0) {
            Msg(ModEingabe::TxtWkzKor + Sprache(QStringLiteral(" fehlt !"), QStringLiteral(" is missing !")) + name);
            return false;
        }
        if (kor - masch->WkzRueckzug - material - 100 < 1) {
            Msg(Sprache(QStringLiteral("Material zu hoch oder") + CR + QStringLiteral("Werkzeug zu kurz !"),
                        QStringLiteral("Material too high or") + CR + QStringLiteral("tool too short !"))
                + name);
            return false;
        }
    }
    return true;
}

bool Container_Fraesen::DrehzKuehlEinAus(bool an)
{
    const auto d = CDrv;
    const auto wkz = CFrsWkz;
    if (!d)
        return false;
    if (an) {
        if (!wkz || !d->Drehzahl(wkz->GetDrehzProz(), -1))
            return false;
        return d->Kuehlung(wkz->Kuehlmittel);
    }
    const bool drehzahl = d->Drehzahl(0, -1);
    const bool kuehlung = d->Kuehlung(0);
    return drehzahl && kuehlung;
}

bool Container_Fraesen::F_MotAusZurWkzPos()
{
    const auto d = CDrv;
    if (!d || !d->Drehzahl(0, -1) || !d->Kuehlung(0))
        return false;
    if (Magazin())
        return true;
    return M_ZurWkzWechselPos();
}

bool Container_Fraesen::LaserLauf()
{
    const auto wkz = CFrsWkz;
    return wkz && (wkz->MotNr == 2 || wkz->WkzTyp() == 6);
}

void Container_Fraesen::LaserAus()
{
    const auto d = CDrv;
    if (d && LaserLauf())
        d->SendenWarte(QStringLiteral(">A"), 500, false);
}

// ---- end ----

void Container_Fraesen::F_Beenden(int32_t modus)
{
    ThreadFraesen->Stop();
    const uint64_t nr = ++mLaufNr;
    F_Status = 0;
    MaschineLaeuft(false);
    LetztNutzNr = -1;
    F_DrvBefIdx = 0;
    CapStartPauseWeiter();
    Rufen(Seiten.FrsPauseEnable, false);
    BalkenInit(-1);
    // Where the run left the machine is no place of the next one.
    MarkerVerstecken();

    // The motion still queued or under way is stopped first; only then
    // laser, coolant and spindle go off and the tool goes away. Inside a wait
    // for the board no command can go out: then this follows as soon as the
    // wait has ended. The run owns the machine until it is done.
    auto senden = [this, modus, nr](auto& selbst) -> void {
        if (nr != mLaufNr)
            return;
        if (DrvOk && CDrv) {
            if (BefehlGesperrt()) {
                QTimer::singleShot(FraesenTakt::WarteMs, this, [selbst] { selbst(selbst); });
                return;
            }
            const bool steht = M_BewegungAnhalten();
            if (nr != mLaufNr)
                return;
            if (steht && DrvOk && CDrv) {
                LaserAus();
                CDrv->Kuehlung(0);
                CDrv->Drehzahl(0, -1);
                if (modus == 0) {
                    if (!Magazin())
                        M_ZurWkzWechselPos();
                    else
                        M_WwWkzAblegen();
                }
            }
            if (nr != mLaufNr)
                return;
        }
        LaufAbschliessen();
    };
    senden(senden);
    FrsModus(0);
}

void Container_Fraesen::LaufAbschliessen()
{
    ModDiverses::LaufAktiv(false);
    CFrsPrj.reset();
    // A project change the run held back (its tool data) counts down to its
    // save from now on.
    if (ModDiverses::PrjGeandert)
        ModDiverses::PrjGeandert = true;
    Kavel::Seiten::HauptMenuEnable(true);
    ModDiverses::ZurueckBakAnzeigen();
}

void Container_Fraesen::LaufFehlerAus()
{
    Log(QStringLiteral("UsInterf Fehler"));
    // The lines the board took before the refused one may still be moving
    // the machine: they are stopped before the drives go off. The run stays
    // the machine's until the operator cancels it.
    if (M_BewegungAnhalten()) {
        LaserAus();
        DrehzKuehlEinAus(false);
    }
    // The panel names the error state instead of the board's hold, and a
    // refused line is told once with the board's answer: the operator must
    // see that the run has ended for good.
    CapStartPauseWeiter();
    if (LaufFehler && DrvOk)
        MsgMaschFehler(FehlerText);
}

void Container_Fraesen::FraesenStoppen()
{
    if (LaufAktiv()) {
        F_Beenden(0);
        return;
    }
    ThreadFraesen->Stop();
    FrsModus(0);
}

// ---- pause, continue, cancel ----

void Container_Fraesen::ParkenStarten()
{
    const auto d = CDrv;
    if (!d)
        return;
    if (MaschStatus() == MasGestoppt)
        RS232().SchreibeByte(132);
    // The run waits for this park's own reports: one of an earlier park
    // must not let it go on.
    if (LaufAktiv()) {
        mParkOffen = true;
        if (LetztParkNr != 2)
            LetztParkNr = 0;
    }
    d->ParkenStart();
    FrsModus(8);
    PosAnzeigen();
}

void Container_Fraesen::ParkenWeiter()
{
    if (F_Status != 4)
        return;
    const auto d = CDrv;
    const auto eing = CEing;
    const auto wkz = CFrsWkz;
    bool gesendet = false;
    switch (StartModus()) {
    case 2:
        if (d && eing && eing->FrsMotIstEin() == 1)
            gesendet = d->ParkenWeiter();
        break;
    case 1:
        if (d && eing && eing->CycleStart() == 1)
            gesendet = d->ParkenWeiter();
        break;
    case 0:
        if (Msg(wkz && wkz->MotNr == 2 ? TxtIstLaserEin : TxtIstFrsMotEin, QString(), ModDiverses::MsgOKAbbruch) && d)
            gesendet = d->ParkenWeiter();
        break;
    default:
        break;
    }
    if (gesendet)
        FrsModus(3);
    CapStartPauseWeiter();
}

void Container_Fraesen::ParkenGanzAbbrechen()
{
    // Return keeps the run, as at the close.
    if (!Msg(Sprache(QStringLiteral("Bearbeitung Abbrechen ?"), QStringLiteral("Milling cancel ?")), QString(),
             ModDiverses::MsgJaNein, QString(), QString(), true)) {
        CapStartPauseWeiter();
        return;
    }
    ThreadFraesen->Stop();
    if (auto d = CDrv)
        d->ParkenGanzAbbrechen();
    F_Beenden(0);
    FrsModus(11);
    CapStartPauseWeiter();
}

// ---- captions ----

void Container_Fraesen::StartPauseWeiterErmitteln(StartPauseWeiterAnzeige& a) const
{
    const auto wkz = CFrsWkz;
    const int32_t modus = StartModus();
    a.PerKnopf = wkz->WkzTyp() == 6 || modus == 0;
    if (!a.PerKnopf) {
        const QString quelle = modus == 1 ? QStringLiteral("[Cycle Start]") : QStringLiteral("[Extern Start]");
        a.InfoWkzStartCap = TxtFraesenStart + Sprache(QStringLiteral(" mit;"), QStringLiteral(" with;")) + quelle;
        a.InfoWkzStartEna = wkz->Korrektur() > 0;
        a.InfoFrsWeiterCap = Sprache(QStringLiteral("Weiter mit;"), QStringLiteral("Continue with;")) + quelle;
    } else {
        a.ButFrsWeiterEna = F_Status == 4;
    }
    a.ButFrsPauseCap = F_Status == 4 || F_Status == 5 ? ModEingabe::TxtAbbruch : QStringLiteral("Pause");
    if (F_Status == 4) {
        a.InfoFrsPauseSichtbar = true;
        a.InfoFrsPauseCap = Sprache(QStringLiteral("PAUSIERT"), QStringLiteral("PAUSED"));
    } else if (F_Status == 5) {
        a.InfoFrsPauseSichtbar = true;
        a.InfoFrsPauseCap = LaufFehler && !FehlerText.isEmpty() ? FehlerText
                                                                 : Sprache(QStringLiteral("FEHLER"), QStringLiteral("ERROR"));
    } else if (MaschStatus() == MasGestoppt) {
        a.InfoFrsPauseSichtbar = true;
        a.InfoFrsPauseCap = QStringLiteral("CYCLE HOLD");
    }
}

void Container_Fraesen::CapStartPauseWeiter()
{
    if (!CFrsWkz || !ModContCls::CMas)
        return;
    StartPauseWeiterAnzeige a;
    StartPauseWeiterErmitteln(a);
    Rufen(Seiten.FrsWkzStartAnzeigen, a);
    Rufen(Seiten.FrsPosStartAnzeigen, a);
}

#include "machine/ClassCncKavel.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

using namespace ModMaschine;

namespace ModClass {

namespace {
constexpr double LinkFrist = LinkFristMs * 1000.0;  // microseconds without a report
constexpr double Stillstand = StillstandMs * 1000.0; // microseconds without progress

// Value of a report: the text between the first ":" and the next ":" (or
// the end); hat false when there is no ":".
QString ReportWert(const QString& text, bool* hat = nullptr)
{
    qsizetype i = text.indexOf(QLatin1Char(':'));
    if (hat)
        *hat = i >= 0;
    if (i < 0)
        return {};
    qsizetype j = text.indexOf(QLatin1Char(':'), i + 1);
    return j < 0 ? text.mid(i + 1) : text.mid(i + 1, j - i - 1);
}

// A decimal millimetre value of a report in micrometres; false when the text
// holds no number (the value then stays as it was).
bool Mikrometer(const QString& text, int32_t& wert)
{
    bool ok = false;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.toDouble(&ok);
    if (ok)
        wert = ModEingabe::StrToInt(text);
    return ok;
}
}

QString& ClassCncKavel::EmpfZeile()
{
    static QString zeile;
    return zeile;
}

bool& ClassCncKavel::EmpfQuittiert()
{
    static bool quittiert = false;
    return quittiert;
}

std::deque<ClassCncKavel::EmpfEintrag>& ClassCncKavel::EmpfWarteschlange()
{
    static std::deque<EmpfEintrag> zeilen;
    return zeilen;
}

void ClassCncKavel::EmpfangZuruecksetzen()
{
    // No answer comes over a connection that has ended.
    BefImPuffer = 0;
    EmpfWarteschlange().clear();
    EmpfZeile().clear();
    EmpfQuittiert() = false;
}

// ---- writing ----

bool ClassCncKavel::ZeileSchreiben(const QString& befehl)
{
    QByteArray b = befehl.toUtf8();
    b.append('\r');
    if (!RS232().Schreiben(b))
        return false;
    ++BefImPuffer;
    return true;
}

bool ClassCncKavel::ByteSchreiben(uint8_t b)
{
    if (!RS232().SchreibeByte(b))
        return false;
    // Abort and reset drop the lines waiting on the board: they are never
    // answered.
    if (b == 130 || b == 133)
        BefImPuffer = 0;
    return true;
}

// ---- receiving ----

bool ClassCncKavel::Lebenszeichen(const QString& zeile)
{
    return !zeile.isEmpty() && QStringView(u"&/<%!$;").contains(zeile.at(0));
}

bool ClassCncKavel::LebenszeichenWartet()
{
    const auto& warten = EmpfWarteschlange();
    return std::any_of(warten.begin(), warten.end(), [](const EmpfEintrag& e) { return Lebenszeichen(e.zeile); });
}

void ClassCncKavel::Empfangen()
{
    // Everything the port holds, split into lines, then handled one by one.
    // A handler may wait for the board and so run this again inside itself:
    // each line leaves the queue before it is handled, so the inner run takes
    // the lines that are still waiting, in order, and reads on for its own
    // reply; the outer run then goes on with whatever is left.
    auto& port = RS232();
    auto& warten = EmpfWarteschlange();
    if (EmpfAngehalten > 0) {
        // The run under way handles these after the repaint.
        if (port.IstOffen())
            Zerlegen(port.LesenAlles());
        return;
    }
    ++EmpfTiefe;
    struct Aus {
        ~Aus() { --EmpfTiefe; }
    } aus;
    for (;;) {
        // A line that took the link down, or the closing program: what came
        // after it went with the port.
        if (!port.IstOffen() || ModDiverses::KavelClose) {
            warten.clear();
            return;
        }
        if (warten.empty()) {
            const QByteArray daten = port.LesenAlles();
            if (daten.isEmpty())
                return;
            Zerlegen(daten);
            continue;
        }
        const EmpfEintrag e = std::move(warten.front());
        warten.pop_front();
        if (e.byte != 0) {
            Protokoll(QStringLiteral("<D ") + QString::number(BefImPuffer) + QStringLiteral(" {")
                      + QString::number(int(e.byte) - 144) + QStringLiteral("}"));
            continue;
        }
        // Only the board's replies and reports are signs of life; noise on
        // the line is not.
        if (Lebenszeichen(e.zeile))
            WatchdogNeu();
        ZeileBehandeln(e.zeile);
    }
}

void ClassCncKavel::Zerlegen(const QByteArray& daten)
{
    QString& zeile = EmpfZeile();
    bool& quittiert = EmpfQuittiert();
    auto& warten = EmpfWarteschlange();
    for (const char ch : daten) {
        const auto c = uint8_t(ch);
        if (c == 13 || c == 10) {
            quittiert = false;
            if (zeile.isEmpty())
                continue;
            warten.emplace_back();
            warten.back().zeile.swap(zeile);
        } else if (quittiert) {
            // What follows an acknowledgement's "&" in its line is not read,
            // as the line's first character alone decides its kind; a byte
            // of 160 or more is still logged.
            if (c >= 160)
                warten.push_back({QString(), c});
        } else if (c == '&' && zeile.isEmpty()) {
            // The acknowledgement counts when its "&" arrives, not a byte or
            // two later with its line end: the milling run's next lines wait
            // for it, and on the wire each byte takes its time.
            quittiert = true;
            warten.push_back({QStringLiteral("&"), 0});
        } else if (c < 128) {
            zeile.append(QLatin1Char(char(c)));
        } else if (c >= 160) {
            // Logged in its place among the lines, with the count of that
            // moment.
            warten.push_back({QString(), c});
        }
    }
}

void ClassCncKavel::ZeileBehandeln(const QString& zeile)
{
    // An answer to a command line; the first one after a waiting send is
    // kept for it.
    auto antwort = [](int32_t wert) {
        if (RsEmpfang == 0)
            RsErste = wert;
        RsEmpfang = wert;
        if (wert < 0)
            ++FehlerZaehler;
    };
    const QChar k = zeile.at(0);
    if (k == QLatin1Char('&') || k == QLatin1Char('!')) {
        ++Antworten;
        if (BefImPuffer > 0)
            --BefImPuffer;
    }
    if (k == QLatin1Char('&')) {
        antwort(1);
        MeldungenBeiAck = AlleMeldungen;
    } else if (k == QLatin1Char('/')) {
        StatusMaschStat(zeile.mid(1));
    } else if (k == QLatin1Char('<')) {
        StatusEingaenge(zeile.mid(1));
    } else if (k == QLatin1Char('%')) {
        StatusDaten(zeile.mid(1));
    } else if (k == QLatin1Char('!')) {
        FehlerText = zeile;
        Protokoll(QStringLiteral("<! ") + QString::number(BefImPuffer) + QLatin1Char(' ') + zeile);
        ProtokollSpeichern();
        antwort(-1);
        // The refused line may have been a move: where it would have led is
        // not where the machine is.
        LetztPosVergessen();
        // A refused position of a running job: nothing more may be sent.
        if (MaschineLaeuft())
            LaufFehler = true;
    } else if (k == QLatin1Char('$')) {
        if (zeile.startsWith(QLatin1String("$$")))
            CfgLesenFertig = true;
    } else if (k == QLatin1Char(';')) {
        Protokoll(QStringLiteral("Deb ") + zeile);
    } else {
        Protokoll(QStringLiteral("<? ") + QString::number(BefImPuffer) + QLatin1Char(' ') + zeile);
        ProtokollSpeichern();
        antwort(-1);
    }
}

// ---- waits ----

bool ClassCncKavel::SendenWarte(const QString& befehl, int32_t timeoutMs, bool)
{
    if (BefehlGesperrt())
        return false;
    RsEmpfang = 0;
    if (!ZeileSchreiben(befehl))
        return false;
    RS232().Flush();
    const double ende = MikroSek() + double(timeoutMs) * 1000.0;
    Warter warter;
    for (;;) {
        const double jetzt = warter.Jetzt();
        RS232().Poll();
        if (ModDiverses::KavelClose)
            return false;
        if (Antwort() == 1)
            return true;
        if (Antwort() == -1 || !RS232().IstOffen()) {
            Protokoll(QStringLiteral(">SW Error"));
            return false;
        }
        if (jetzt > warter.Grenze(ende)) {
            Protokoll(QStringLiteral(">SW TimeOut bei ") + befehl);
            // A late answer would be taken for that of a later command.
            VerbindungVerloren(QStringLiteral("SendenWarte ") + befehl);
            return false;
        }
        warter.Schlafen(warter.Grenze(ende) + 1.0);
    }
}

bool ClassCncKavel::BefehlSenden(const QString& befehl)
{
    if (BefehlGesperrt())
        return false;
    RsEmpfang = 0;
    if (!ZeileSchreiben(befehl))
        return false;
    RS232().Flush();
    return true;
}

bool ClassCncKavel::SendenWarteOk(const QString& befehl)
{
    return BefehlSenden(befehl) && WarteAufOk();
}

bool ClassCncKavel::SendenWarteSofort(const QString& befehl)
{
    // Lines of a run or a move sent before this one may wait for a planner
    // slot; the board reads this one only after them. Its limit runs from
    // the answer of the last of them and is renewed by nothing after that: a
    // machine that moves meanwhile does not make this answer any later.
    const int64_t vorne = BefImPuffer;
    const int64_t antwortenVorher = Antworten;
    if (!BefehlSenden(befehl))
        return false;
    return WarteAufMeldung(
        QStringLiteral("WarteAufOk ") + befehl, [] { return Antwort() == 1; }, MikroSek() + QuittungMs * 1000.0,
        false, true, [vorne, antwortenVorher] { return Antworten - antwortenVorher >= vorne; });
}

bool ClassCncKavel::WarteAufMeldung(const QString& name, const std::function<bool()>& fertig, double ende,
                                    bool zeigen, bool endeVerliertLink, const std::function<bool()>& dran)
{
    const double dauer = ende - MikroSek();
    Warter warter;
    double frist = MikroSek() + LinkFrist;
    // The board may report for as long as it likes while it works, but not
    // while nothing moves on: that limit is renewed only by a new position
    // or machine state, and runs not while the board holds the motion.
    double grenze = MikroSek() + Stillstand;
    auto letztPos = M_Pos;
    auto letztStatus = MaschStatus();
    const int64_t alarme = AlarmZaehler;
    const int64_t fehler = FehlerZaehler;
    const int64_t abbrueche = AbbruchZaehler;
    StatusAktuell = false;
    for (;;) {
        const double jetzt = warter.Jetzt();
        RS232().Poll();
        if (ModDiverses::KavelClose)
            return false;
        if (MaschStatus() == MasAlarm || AlarmZaehler != alarme) {
            Protokoll(name + QStringLiteral(" Error/Alarm"));
            return false;
        }
        // Motion was aborted: what this wait waited for will not come.
        if (AbbruchZaehler != abbrueche) {
            Protokoll(name + QStringLiteral(" Abbruch"));
            return false;
        }
        if (fertig())
            return true;
        if (RsEmpfang == -1 || FehlerZaehler != fehler)
            return false;
        // No answer can come over a closed port.
        if (!RS232().IstOffen())
            return false;
        if (StatusAktuell) {
            StatusAktuell = false;
            frist = jetzt + LinkFrist;
            // The position read-out repaints.
            if (zeigen)
                Yield();
        }
        // Waiting its turn: the lines ahead go on as long as the machine
        // does, also after the pause of a run at the park position (the
        // operator continues or cancels it there; once the run has ended,
        // nobody would).
        const bool wartetAufReihe = dran && !dran();
        if (wartetAufReihe)
            ende = jetzt + dauer;
        // A hold renews it only for the command's own answer: lines ahead of
        // it are not answered while the machine is held, and one answer too
        // many awaited (one that was lost) must still end the wait.
        if (M_Pos != letztPos || MaschStatus() != letztStatus || (MaschStatus() == MasGestoppt && !wartetAufReihe)
            || (wartetAufReihe && LetztParkNr == 3 && F_Status == 4)) {
            letztPos = M_Pos;
            letztStatus = MaschStatus();
            grenze = jetzt + Stillstand;
        }
        const double fristAus = warter.Grenze(frist);
        const double endeAus = warter.Grenze(ende);
        const double grenzeAus = warter.Grenze(grenze);
        if (jetzt > fristAus || (jetzt > endeAus && !endeVerliertLink)) {
            Protokoll(name + QStringLiteral(" TimeOut"));
            return false;
        }
        if (jetzt > grenzeAus || jetzt > endeAus) {
            Protokoll(name + QStringLiteral(" TimeOut"));
            VerbindungVerloren(name);
            return false;
        }
        warter.Schlafen(std::min({fristAus, endeAus, grenzeAus}) + 1.0);
    }
}

int32_t ClassCncKavel::Antwort() { return RsEmpfang == 0 ? 0 : RsErste; }

bool ClassCncKavel::WarteAufOk()
{
    return WarteAufMeldung(QStringLiteral("WarteAufOk"), [] { return Antwort() == 1; },
                           std::numeric_limits<double>::infinity(), false);
}

bool ClassCncKavel::WarteBisMaschSteht()
{
    if (BefehlGesperrt())
        return false;
    return WarteAufMeldung(QStringLiteral("WarteMaschSteht"), [] { return MaschStatus() == MasIdle; },
                           std::numeric_limits<double>::infinity(), true);
}

void ClassCncKavel::EmpfangsPufferLeeren()
{
    // Passes of up to 50 ms, each ended early by data; the data event may hand
    // complete lines to the receiver, what is left is discarded. Three passes
    // in a row that find nothing to discard end the drain. A board that
    // reports without pause is never silent: the drain gives up after one
    // second.
    const double ende = MikroSek() + 1000000.0;
    int32_t still = 0;
    Warter warter;
    for (;;) {
        warter.Schlafen(MikroSek() + 50000.0);
        RS232().Poll();
        QByteArray weg = RS232().LesenAlles();
        if (weg.isEmpty()) {
            if (++still >= 3)
                return;
        } else {
            still = 0;
        }
        if (MikroSek() > ende || ModDiverses::KavelClose)
            return;
    }
}

// ---- moves ----

void ClassCncKavel::Vorschub(int32_t vorschXY, int32_t vorschZ)
{
    VorschXY = vorschXY;
    VorschZ = vorschZ;
}

QString ClassCncKavel::PosCode(int32_t x, int32_t y, int32_t z, int32_t& maske)
{
    static const char* const Buchst[3] = {"X", "Y", "Z"};
    const int32_t w[3] = {x, y, z};
    QString teil;
    maske = 0;
    for (int i = 0; i < 3; ++i) {
        if (w[i] == PosNichtGesetzt || (w[i] == M_LetztPos[size_t(i)] && !M_LetztPosUnbekannt[size_t(i)]))
            continue;
        teil += QLatin1String(Buchst[i]) + ModEingabe::Fmt2Kurz(w[i]);
        M_LetztPos[size_t(i)] = w[i];
        M_LetztPosUnbekannt[size_t(i)] = false;
        maske += 1 << i;
    }
    return teil;
}

bool ClassCncKavel::ImVerfahrweg(int32_t x, int32_t y, int32_t z, bool mitZ, bool stumm) const
{
    const auto m = ModContCls::CMas;
    if (!m)
        return true;
    static const char* const Buchst[3] = {"X", "Y", "Z"};
    const int32_t w[3] = {x, y, mitZ ? z : PosNichtGesetzt};
    for (int a = 0; a < 3; ++a) {
        // The axis's own travel: a magazine's places lie beyond the stretch
        // that a run may use, but within the axis.
        if (w[a] == PosNichtGesetzt || (w[a] >= 0 && w[a] <= m->VerfahrWegMax[size_t(a)]))
            continue;
        const QString wo = QLatin1String(Buchst[a]) + u' ' + ModEingabe::Fmt2(w[a]);
        Protokoll(QStringLiteral("Pos ausserhalb Verfahrweg ") + wo);
        if (!stumm)
            ModDiverses::Msg(ModEingabe::Sprache(QStringLiteral("Position %1 liegt außerhalb des Verfahrwegs (0 … %2): "
                                                                "nicht angefahren."),
                                                 QStringLiteral("Position %1 lies beyond the travel (0 … %2): not "
                                                                "moved to."))
                                 .arg(wo, ModEingabe::Fmt2(m->VerfahrWegMax[size_t(a)])),
                             QString(), ModDiverses::MsgOK);
        return false;
    }
    return true;
}

bool ClassCncKavel::Pos(int32_t x, int32_t y, int32_t z, int32_t mode, bool noWait)
{
    // A move that does not wait takes no reply away from a running wait, but
    // jogging must not slip a move into the middle of one.
    if (!noWait && BefehlGesperrt())
        return false;
    if (noWait && LaufFehler && MaschineLaeuft())
        return false;
    // A compound move that was aborted meanwhile is over.
    if (!noWait && BewegungsAblauf::Abgebrochen())
        return false;
    // The last guard before the wire: whoever computed a position, none
    // beyond the travel goes out. A run's refusal is told by the run.
    if (!ImVerfahrweg(x, y, z, !noWait, noWait))
        return false;
    const auto altPos = M_LetztPos;
    const auto altUnbekannt = M_LetztPosUnbekannt;
    const int32_t altVorsch = LetztVorsch;
    int32_t maske = 0;
    QString teil = PosCode(x, y, z, maske);
    if (teil.isEmpty())
        return true;
    IstAufFixPos = false;
    QString zeile = (RefOk() ? QStringLiteral("%") : QStringLiteral("%T")) + teil;
    if (mode == 1) {
        zeile += QLatin1Char('E');
    } else if (mode == 0) {
        int32_t f;
        if (maske == 4)
            f = VorschZ;
        else if (maske <= 3)
            f = VorschXY;
        else
            f = std::min(VorschXY, VorschZ);
        if (f != LetztVorsch) {
            zeile += QLatin1Char('F') + ModEingabe::Fmt1(f);
            LetztVorsch = f;
        }
    }
    if (noWait) {
        if (!ZeileSchreiben(zeile)) {
            // Nothing went out: the board still stands where it was told last.
            M_LetztPos = altPos;
            M_LetztPosUnbekannt = altUnbekannt;
            LetztVorsch = altVorsch;
            return false;
        }
        if (MaschStatus() == MasIdle)
            MaschStatus(MasLaeuft);
        return true;
    }
    if (H_HandFreigabe)
        Seite.TickerNeuStarten();
    if (MaschStatus() == MasIdle)
        MaschStatus(MasLaeuft);
    RsEmpfang = 0;
    if (!ZeileSchreiben(zeile)) {
        M_LetztPos = altPos;
        M_LetztPosUnbekannt = altUnbekannt;
        LetztVorsch = altVorsch;
        return false;
    }
    RS232().Flush();
    if (WarteAufOk())
        return true;
    // Whether the board took the move is not known.
    for (int32_t a = 0; a < 3; ++a)
        if (maske & (1 << a))
            LetztPosVergessen(a);
    return false;
}

// ---- status reports ----

void ClassCncKavel::StatusMaschStat(const QString& text)
{
    StatusAktuell = true;
    if (text.isEmpty())
        return;
    ++AlleMeldungen;
    ModContCls::ProtokollStat = text.left(1);
    const QChar c = text.at(0);
    bool hat = false;
    const QString wert = ReportWert(text, &hat);
    if (c == QLatin1Char('R')) {
        ++ZustandsMeldungen;
        MaschStatus(MasLaeuft);
    } else if (c == QLatin1Char('I')) {
        // Homing and probing end where the board finds the switch; their
        // commands take the position from the board.
        const bool eigenesZiel = MaschStatus() != MasReferenz && MaschStatus() != MasKorrektur;
        MaschStatus(MasIdle);
        // Standing with every line answered, after the last answer: where the
        // board reports the machine is where the moves ended.
        if (eigenesZiel && BefImPuffer == 0 && AlleMeldungen > MeldungenBeiAck) {
            for (int32_t a = 0; a < 3; ++a) {
                const int64_t d = int64_t(M_Pos[size_t(a)]) - M_LetztPos[size_t(a)];
                if (!M_LetztPosUnbekannt[size_t(a)] && (d > PosAbweichungMax || d < -PosAbweichungMax)) {
                    Protokoll(QStringLiteral("Pos ") + QLatin1Char(char('X' + a)) + QLatin1Char(' ')
                              + ModEingabe::Fmt2(M_Pos[size_t(a)]));
                    LetztPosVergessen(a);
                }
            }
        }
    } else if (c == QLatin1Char('H')) {
        ++ZustandsMeldungen;
        MaschStatus(MasReferenz);
    } else if (c == QLatin1Char('K')) {
        ++ZustandsMeldungen;
        MaschStatus(MasKorrektur);
    } else if (c == QLatin1Char('P')) {
        ModContCls::ProtokollStat = QStringLiteral("P:") + wert;
        bool ok = false;
        const int32_t n = wert.toInt(&ok);
        if (!ok || n == LetztParkNr)
            return;
        // Taken before anything else, so a repeated report is ignored.
        LetztParkNr = n;
        if (n == 2) {
            ParkTi = MikroSek() + 2000000.0;
        } else if (n == 3) {
            F_Status = 4;
            if (MaschStartMit() == 2 && !ParkZumEnde) {
                // External start: continue no earlier than two seconds after
                // the park position was reported, without holding up the
                // receiver meanwhile.
                const double rest = (ParkTi - MikroSek()) / 1000.0;
                if (rest <= 0) {
                    ParkenWeiter();
                } else {
                    QTimer::singleShot(int(rest) + 1, &RS232(), [] {
                        if (ParkZumEnde)
                            return;
                        if (auto d = CDrv)
                            d->ParkenWeiter();
                        Seite.CapStartPauseWeiter();
                    });
                }
            }
            Seite.CapStartPauseWeiter();
        } else if (n == 7) {
            ++ZustandsMeldungen;
            F_Status = 2;
            MaschStatus(MasLaeuft);
            Seite.CapStartPauseWeiter();
        }
    } else if (c == QLatin1Char('S')) {
        if (!hat)
            return;
        if (wert == QLatin1String("1")) {
            ++ZustandsMeldungen;
            MaschStatus(MasGestoppt);
        }
        else if (MaschStatus() == MasGestoppt)
            MaschStatus(MasLaeuft);
        Seite.CapStartPauseWeiter();
    } else if (c == QLatin1Char('A')) {
        // The board drops what waited for the planner.
        BefImPuffer = 0;
        if (!hat) {
            Protokoll(QStringLiteral("MasStat Alarm"));
            MaschStatus(MasAlarm);
        } else if (wert.startsWith(QLatin1String("Ref "))) {
            MaschStatus(MasAlarm);
        } else {
            AlarmText = wert;
            if (Seite.HauptMenuIndex() != 5 && DrvOk) {
                SetDrvOk(false);
                AlarmMeldung();
            }
            Protokoll(QStringLiteral("MasStat ") + wert);
            MaschStatus(MasAlarm);
        }
    }
}

void ClassCncKavel::StatusEingaenge(const QString& text)
{
    StatusAktuell = true;
    const QStringList teile = text.split(QLatin1Char(','));
    for (const QString& t : teile) {
        auto eing = CEing;
        if (!eing || t.isEmpty())
            continue;
        const QChar z = t.back();
        if (!z.isDigit())
            continue;
        const int32_t pegel = z.digitValue();
        switch (t.front().toLatin1()) {
        case 'X': eing->Ref(0, pegel); break;
        case 'Y': eing->Ref(1, pegel); break;
        case 'Z': eing->Ref(2, pegel); break;
        case 'A': eing->Brems(0, pegel); break;
        case 'B': eing->Brems(1, pegel); break;
        case 'C': eing->Brems(2, pegel); break;
        case 'K': eing->WkzKor(pegel); break;
        case 'N': eing->NotStop(pegel); break;
        case '1': eing->Input(1, pegel); break;
        case '2': eing->Input(2, pegel); break;
        case '3': eing->Input(3, pegel); break;
        case 'F': eing->FrsMotIstEin(pegel); break;
        case 'S': eing->CycleStart(pegel); break;
        case 'H': eing->FeedHold(pegel); break;
        case 'V': eing->DrvAlarm(pegel); break;
        case 'E':
            eing->ExternStart(pegel);
            Seite.FrsMotDatenAnzeigen();
            break;
        case 'D': eing->DrehzOk(pegel); break;
        default: break;
        }
    }
    // The page shows the new levels; once per report is enough.
    Yield();
}

void ClassCncKavel::StatusDaten(const QString& text)
{
    StatusAktuell = true;
    const qsizetype i = text.indexOf(QLatin1Char(':'));
    if (i < 1)
        return;
    const QChar key = text.at(i - 1);
    const QString wert = ReportWert(text);
    const QStringList w = wert.split(QLatin1Char(','));
    // Field `index` of a report that has exactly `anzahl` fields, as a whole
    // number; false for any other report.
    auto feld = [&w](qsizetype anzahl, qsizetype index, int32_t& v) {
        bool ok = false;
        v = w.size() == anzahl ? w[index].toInt(&ok) : 0;
        return ok;
    };
    if (key == QLatin1Char('M')) {
        if (w.size() != 3)
            return;
        for (int a = 0; a < 3; ++a) {
            if (w[a].isEmpty())
                continue;
            Mikrometer(w[a], M_Pos[size_t(a)]);
            if (M_LetztPosUnbekannt[size_t(a)])
                M_LetztPos[size_t(a)] = M_Pos[size_t(a)];
        }
        Seite.FraesenPosAnzeigen();
    } else if (key == QLatin1Char('P') || key == QLatin1Char('F')) {
        // Speed override in the first field of its report, feed override in
        // the second of its own.
        const bool drehzahl = key == QLatin1Char('P');
        int32_t v = 0;
        if (!feld(2, drehzahl ? 0 : 1, v))
            return;
        int32_t& ziel = drehzahl ? OverrideDrehzProz : OverrideVorschProz;
        if (v != ziel) {
            ziel = v;
            if (drehzahl)
                Seite.AnzeigenDrehzOverride();
            else
                Seite.AnzeigenVorschOverride();
        }
    } else if (key == QLatin1Char('K')) {
        int32_t v = 0;
        if (Mikrometer(wert, v))
            KorPos = int32_t(std::clamp<int64_t>(int64_t(v) + MaschWkzKorHoehe(), INT32_MIN, INT32_MAX));
    } else if (key == QLatin1Char('L')) {
        int32_t v = 0;
        if (!feld(3, 1, v))
            return;
        LattePanda = v;
        Seite.LattePandaCaption(QStringLiteral("LattePanda ") + w[1]);
    }
}

// ---- single-byte commands ----

bool ClassCncKavel::ParkenStart()
{
    ByteSchreiben(128);
    return true;
}

bool ClassCncKavel::ParkenWeiter()
{
    ByteSchreiben(129);
    return true;
}

bool ClassCncKavel::ParkenGanzAbbrechen()
{
    MaschStatus(MasAbgebrochen);
    ByteSchreiben(130);
    return true;
}

namespace {

// The override bytes of the board come in threes: back to 100 %, down, up.
// Nothing for any other direction.
std::optional<uint8_t> OverrideByte(uint8_t zuruecksetzen, int32_t richtung)
{
    switch (richtung) {
    case 0: return zuruecksetzen;
    case -1: return uint8_t(zuruecksetzen + 1);
    case 1: return uint8_t(zuruecksetzen + 2);
    default: return std::nullopt;
    }
}

}

void ClassCncKavel::VorschubOverride(int32_t richtung)
{
    if (const auto b = OverrideByte(144, richtung))
        ByteSchreiben(*b);
}

void ClassCncKavel::DrehzahlOverride(int32_t richtung)
{
    if (const auto b = OverrideByte(152, richtung))
        ByteSchreiben(*b);
}

// ---- line commands without machine data ----

bool ClassCncKavel::Kuehlung(int32_t an)
{
    const bool ok = SendenWarteSofort(QStringLiteral(">K") + QString::number(an));
    if (!ok)
        Protokoll(QStringLiteral("Kuehl Err"));
    return ok;
}

bool ClassCncKavel::Drehzahl(int32_t prozent, int32_t)
{
    if (!ImHandbetrieb() && !CFrsWkz)
        return true;
    const bool ok = SendenWarteSofort(QStringLiteral(">P") + QString::number(prozent));
    if (!ok)
        Protokoll(QStringLiteral("Drz Err"));
    return ok;
}

bool ClassCncKavel::Ausgaenge(int32_t nr, int32_t wert)
{
    if (nr < 1 || nr > 4)
        return false;
    const QString befehl = QStringLiteral(">") + QString::number(nr) + QString::number(wert);
    const bool ok = SendenWarte(befehl, 50, false);
    if (!ok)
        Protokoll(QStringLiteral("Ausg. ") + befehl);
    return ok;
}

// ---- configuration ----

bool ClassCncKavel::ConfigPar(const QString& key, const QString& wert)
{
    return SendenWarteSofort(key + wert);
}

QString ClassCncKavel::ConfSingle(const std::array<int32_t, 3>& werte)
{
    QString t;
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0)
            t += QLatin1Char(',');
        // The board's configuration keys are written with a digit before the
        // decimal point (".5" is sent as "0.5"), unlike the position words.
        QString w = ModEingabe::Fmt3Kurz(werte[i]);
        if (w.startsWith(QLatin1Char('.')))
            w.prepend(QLatin1Char('0'));
        else if (w.startsWith(QLatin1String("-.")))
            w.insert(1, QLatin1Char('0'));
        t += w;
    }
    return t;
}

QString ClassCncKavel::ConfWord(const std::array<int32_t, 3>& werte)
{
    QString t;
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0)
            t += QLatin1Char(',');
        t += QString::number(werte[i]);
    }
    return t;
}

// ---- homing ----

bool ClassCncKavel::Referenzfahrt(int32_t code)
{
    if (BefehlGesperrt())
        return false;
    Protokoll(QStringLiteral("Ref ") + QString::number(code));
    IstAufFixPos = false;
    static const std::array<std::vector<int32_t>, 5> Folge = {
        std::vector<int32_t>{0}, {1}, {2}, {1, 0}, {2, 1, 0}};
    if (code < 0 || code > 4)
        return false;
    for (int32_t achse : Folge[size_t(code)])
        if (!Referenz(achse))
            return false;
    RefOk(true);
    for (size_t a = 0; a < 3; ++a) {
        if (!M_RefOk[a]) {
            RefOk(false);
            break;
        }
    }
    IstAufFixPos = true;
    return true;
}

bool ClassCncKavel::Referenz(int32_t achse)
{
    if (achse < 0 || achse > 2)
        return false;
    static const char* const Buchst[3] = {"X", "Y", "Z"};
    M_RefOk[size_t(achse)] = false;
    Seite.LabRefStatus(achse, false);
    const int64_t vorher = ZustandsMeldungen;
    // A reply state left over from an earlier command must not decide this
    // wait.
    RsEmpfang = 0;
    if (!ZeileSchreiben(QStringLiteral("%R") + QLatin1String(Buchst[achse]))) {
        Seite.MaschDatenAnzeigen();
        return false;
    }
    RS232().Flush();
    MaschStatus(MasReferenz);
    // An idle report sent before the board took the command would end the
    // wait at once: first the board has to report that it left idle, or
    // report anything after its acknowledgement.
    bool ok = WarteBisVerlassen(vorher) && WarteBisMaschSteht();
    if (!ok) {
        Seite.MaschDatenAnzeigen();
        return false;
    }
    RS232().Poll();
    M_RefOk[size_t(achse)] = true;
    // The axis stands at its reference, as reported.
    M_LetztPos[size_t(achse)] = M_Pos[size_t(achse)];
    M_LetztPosUnbekannt[size_t(achse)] = false;
    Seite.MaschDatenAnzeigen();
    return true;
}

bool ClassCncKavel::WarteBisVerlassen(int64_t vorher)
{
    // The board reported a state other than idle, or reported at all after
    // it accepted the command (a short homing may pass unseen).
    return WarteAufMeldung(
        QStringLiteral("WarteMaschSteht"),
        [vorher] { return ZustandsMeldungen != vorher || (RsEmpfang == 1 && AlleMeldungen > MeldungenBeiAck); },
        MikroSek() + 2000000.0, false);
}

void ClassCncKavel::Trennen()
{
    // A device that can no longer be written (unplugged) is closed at once;
    // nothing can come from it to wait for.
    if (!ByteSchreiben(133)) {
        RS232().Schliessen();
        return;
    }
    PauseMSek(500);
    RS232().Poll();
    RS232().Schliessen();
    EmpfangsPufferLeeren();
}

}

// The driver operations that need the current machine: connection test,
// initialisation, configuration upload, tool-length measurement, and the
// machine values the module reads.
#include "machine/ClassCncKavel.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

#include <algorithm>

using namespace ModMaschine;

namespace ModMaschine {

int32_t MaschStartMit()
{
    auto m = ModContCls::CMas;
    return m ? m->StartMit() : 0;
}

int32_t MaschWkzKorHoehe()
{
    auto m = ModContCls::CMas;
    return m ? m->WkzKorHoehe : 0;
}

bool WkzKorMoeglich()
{
    auto m = ModContCls::CMas;
    return m && m->FktWkzKorSchalter != 2 && RefOk();
}

int32_t MaschDrvNr()
{
    auto m = ModContCls::CMas;
    return m ? m->DrvNr : 1;
}

void MaschineNotAus()
{
    // The stop goes out whenever the port is open, whatever the link state
    // says: a link that was just declared lost may still reach the board.
    auto& port = RS232();
    if (!port.IstOffen()) {
        NotAusLinkAus();
        return;
    }
    switch (MaschDrvNr()) {
    case 1:
        port.SchreibeByte(133);
        break;
    case 2:
        port.SchreibeByte(24);
        port.Schreiben(QByteArrayLiteral("M5\r"));
        port.Schreiben(QByteArrayLiteral("M2\r"));
        break;
    default:
        if (auto d = CDrv) {
            d->Drehzahl(0, -1);
            d->Kuehlung(0);
        }
        break;
    }
    port.Flush();
    port.Schliessen();
    NotAusLinkAus();
}

void NotAusLinkAus()
{
    // The link ends because the program stopped the board, not because the
    // board was lost: no watchdog runs out on it afterwards, and nobody is
    // told that the connection broke.
    WatchdogStop();
    if (!DrvOk)
        return;
    Protokoll(QStringLiteral("NotAus"));
    SetDrvOk(false);
}

}

namespace ModClass {

void ClassCncKavel::VerbindungTesten()
{
    if (BefehlGesperrt())
        return;
    Protokoll(QStringLiteral("VerbTest"));
    SetDrvOk(false);
    M_RefOk = {false, false, false};
    // The board may have been reset or moved meanwhile: nothing commanded
    // before counts.
    BewegungUnterbrochen();
    LaufFehler = false;
    Seite.TeachInZuruecksetzen();
    LetztVorsch = PosNichtGesetzt;
    LattePanda = 0;
    Seite.MaschButFarbe(0xFF8040);
    Yield();
    RsEmpfang = 0;
    FehlerText.clear();
    AlarmText.clear();
    CfgLesenFertig = false;

    bool ok = false;
    auto m = ModContCls::CMas;
    if (m)
        m->ComErmitteln();
    if (!m || m->ComListe.isEmpty()) {
        Seite.ComWahlKeinePorts();
    } else if (!m->ComListe.contains(m->ComName)) {
        Protokoll(QStringLiteral("Letzte Com ??"));
    } else {
        auto& port = RS232();
        port.Schliessen();
        port.Einstellungen(14, 0, 3, 2);
        port.Geraet(PortPfad(m->ComName));
        bool offen = port.Verbinden();
        if (offen) {
            PauseMSek(50);
            EmpfangsPufferLeeren();
            offen = ByteSchreiben(133);
            port.Flush();
        }
        if (offen) {
            PauseMSek(200);
            EmpfangsPufferLeeren();
            if (SendenWarte(QStringLiteral("?"), 1000, false)) {
                SetDrvOk(Init());
                if (!DrvOk)
                    Protokoll(QStringLiteral("VerbInit Err"));
                ok = DrvOk;
            }
        } else {
            Protokoll(QStringLiteral("ComErr"));
        }
    }
    if (!ok) {
        Seite.MaschButFarbe(0xFF8040);
        SetDrvOk(false);
        Protokoll(QStringLiteral("Drv Err"));
    }
    ModDiverses::Demo = !DrvOk;
    Seite.ReferenzButEnable(DrvOk);
    Seite.DeckelBut();
    Seite.SimulationAnzeigen(!DrvOk);
    Seite.MaschDatenAnzeigen();
    Seite.HauptMenuEnable();
    Seite.MaschButEnable(true);
}

bool ClassCncKavel::Init()
{
    for (int32_t versuch = 1; versuch <= 2; ++versuch) {
        if (versuch > 1)
            Yield();
        Protokoll(QStringLiteral("VerbInit ") + QString::number(versuch));
        ByteSchreiben('~');
        MaschStatus(MasIdle);
        EmpfangsPufferLeeren();
        CfgLesenFertig = false;
        if (!SendenWarteSofort(QStringLiteral("$$")))
            continue;
        const double ende = MikroSek() + 2000000.0;
        bool fertig = false;
        Warter warter;
        for (;;) {
            const double jetzt = warter.Jetzt();
            RS232().Poll();
            if (CfgLesenFertig) {
                fertig = true;
                break;
            }
            if (jetzt > warter.Grenze(ende)) {
                Protokoll(QStringLiteral("VerbInit TimeOut"));
                break;
            }
            warter.Schlafen(warter.Grenze(ende) + 1.0);
        }
        if (!fertig)
            continue;
        auto m = ModContCls::CMas;
        if (!m || !FrsMotor(m->CMotFrs.get()) || !ConfigUpload(-1))
            continue;
        if (auto e = CEing)
            e->Refresh();
        ByteSchreiben('~');
        return true;
    }
    return false;
}

bool ClassCncKavel::ConfigUpload(int32_t pruefen)
{
    if (BefehlGesperrt())
        return false;
    auto m = ModContCls::CMas;
    if (!m)
        return false;
    Protokoll(QStringLiteral("Config"));
    Seite.ConfFehlerText(QStringLiteral("Config zur Steuerung ..."));
    QString eing;
    if (m->FktRefSchalter == 1)
        eing += QLatin1Char('R');
    if (m->FktWkzKorSchalter == 1)
        eing += QLatin1Char('K');
    if (m->FktNotStopSchalter == 1)
        eing += QLatin1Char('N');
    if (m->FktFrsMotIstEinSchalter == 1)
        eing += QLatin1Char('F');
    if (m->FktStartStopSchalter >= 1)
        eing += QLatin1Char('S');
    if (m->FktDrvAlarmSchalter == 1)
        eing += QLatin1Char('V');
    if (m->FktInpSchalter == 1)
        eing += QLatin1Char('I');
    const std::pair<QString, QString> keys[] = {
        {QStringLiteral("$L"), ConfSingle(m->VerfahrWegMax)},
        {QStringLiteral("$V"), ConfSingle(m->Steigung)},
        {QStringLiteral("$U"), ConfWord(m->StepsUmdr)},
        {QStringLiteral("$D"), ConfWord(m->DrehRichtung)},
        {QStringLiteral("$N"), ConfWord(m->RefPosEcke)},
        {QStringLiteral("$S"), ConfSingle(m->VorschStart)},
        {QStringLiteral("$E"), ConfSingle(m->VorschEil)},
        {QStringLiteral("$R"), ConfSingle(m->VorschRef)},
        {QStringLiteral("$B"), ConfWord(m->Beschleunig)},
        {QStringLiteral("$I"), eing},
        {QStringLiteral("$P"), QString::number(m->InvPls)},
    };
    for (const auto& [key, wert] : keys)
        if (!ConfigPar(key, wert))
            return false;
    if (pruefen != -1) {
        Seite.ConfFehlerText(QStringLiteral("Ok"));
        return true;
    }
    if (SendenWarte(QStringLiteral("$?"), 200, false)) {
        Seite.ConfFehlerText(QStringLiteral("Ok"));
        return true;
    }
    Seite.ConfFehlerText(FehlerText);
    // Only the board's refusal is its error to show: a check whose answer
    // never came took the link down, and the user has been told that.
    if (Antwort() == -1)
        MsgMaschFehler(FehlerText);
    Protokoll(QStringLiteral("CfgTest ") + FehlerText);
    FehlerText.clear();
    return false;
}

bool ClassCncKavel::FrsMotor(const ModClass::ClassMotor* motor)
{
    if (BefehlGesperrt())
        return false;
    if (!motor)
        return false;
    // What the board holds is unknown until the whole set-up went through.
    FrsMotGesendet = -1;
    const std::pair<QString, QString> keys[] = {
        {QStringLiteral("$T"), motor->MotNr == 2 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("$H"), QString::number(motor->HochlaufDauer)},
        {QStringLiteral("$M"), QString::number(motor->GetMinDrehzProz()) + QStringLiteral(",100")},
        {QStringLiteral("$F"), QString::number(motor->PwmFreq)},
    };
    for (const auto& [key, wert] : keys) {
        if (!ConfigPar(key, wert)) {
            Protokoll(QStringLiteral("FrsMot ") + wert);
            return false;
        }
    }
    if (SendenWarte(QStringLiteral("$?"), 200, false)) {
        FrsMotGesendet = motor->MotNr;
        return true;
    }
    Protokoll(QStringLiteral("FrsMot ") + QStringLiteral("Cfg ") + FehlerText);
    return false;
}

bool ClassCncKavel::WkzKorrektur()
{
    if (BefehlGesperrt())
        return false;
    auto m = ModContCls::CMas;
    if (!m)
        return false;
    // Without a length sensor, or on a machine that is not homed, the probe
    // would go down until its travel ends: nothing is sent.
    if (!WkzKorMoeglich()) {
        Protokoll(QStringLiteral("WkzKor ohne Sensor/Ref"));
        return false;
    }
    BewegungsAblauf ablauf;
    Protokoll(QStringLiteral("WkzKor"));
    IstAufFixPos = false;
    KorPos = -1;
    if (!M_ZurWkzKorPos())
        return false;
    if (m->WkzKorPos[2] >= 1) {
        VorschZ = int32_t(std::min<int64_t>(2 * int64_t(m->VorschRef[2]), m->VorschEil[2] / 2));
        if (!Pos(PosNichtGesetzt, PosNichtGesetzt, m->WkzKorPos[2], 0, false))
            return false;
    }
    if (!WarteBisMaschSteht() || BewegungsAblauf::Abgebrochen())
        return false;
    MaschStatus(MasKorrektur);
    // The probe may go 10 mm below where the sensor should be touched, but
    // never beyond the Z travel: past it lies the bed.
    m->WkzKorMaxZPos = int32_t(std::min<int64_t>(int64_t(m->VerfahrWeg(2)) - m->WkzKorHoehe + 10000, m->VerfahrWeg(2)));
    const QString befehl = QStringLiteral("%K") + ModEingabe::Fmt3Kurz(m->WkzKorMaxZPos) + QLatin1Char(',')
                           + ModEingabe::Fmt3Kurz(VorschZ > 0 ? std::min(m->VorschKor, VorschZ) : m->VorschKor);
    const bool ok = SendenWarteOk(befehl);
    // The probe stopped on contact and Z went back up on the board's own
    // account: where it stands is the board's report.
    LetztPosVergessen(2);
    if (!ok) {
        Protokoll(QStringLiteral("WkzKor Err"));
        return false;
    }
    IstAufFixPos = true;
    return true;
}

}

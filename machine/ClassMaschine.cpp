#include "machine/ClassMaschine.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/SatzFelder.h"
#include "core/Wertebereich.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace ModClass {

namespace {

const char* const AchsName[3] = {"X", "Y", "Z"};

int32_t Klemmen(int32_t v, int32_t min, int32_t max)
{
    return ModMathe::Begrenzung(v, min, max);
}

}

ClassMaschine::ClassMaschine(int32_t nr)
{
    Nr = nr;
    CMotFrs = std::make_shared<ClassMotor>(0);
    CMotSaege = std::make_shared<ClassMotor>(1);
    CMotLaser = std::make_shared<ClassMotor>(2);
    if (ModMaschine::EingNeu)
        ModMaschine::EingNeu();
    VerfahrWegMax = {100000, 100000, 50000};
    StepsUmdr[0] = StepsUmdr[1] = 400;
    for (int i = 0; i < 2; ++i) {
        Beschleunig[i] = 1000;
        VorschStart[i] = 1000;
        VorschEil[i] = 1000;
        VorschRef[i] = 1000;
    }
    InvPls = 0;
    AchsDatenTesten();
}

void ClassMaschine::SetName(const QString& name)
{
    mName = name;
    if (Nr >= 0 && Nr < int32_t(ModDiverses::MaschName.size()))
        ModDiverses::MaschName[size_t(Nr)] = name;
}

QStringList ClassMaschine::AchsDatenTesten()
{
    namespace B = ModBereich;
    for (int i = 0; i < 3; ++i) {
        VerfahrWegMax[i] = B::VerfahrWeg.Begrenzt(VerfahrWegMax[i]);
        Steigung[i] = B::Steigung.Begrenzt(Steigung[i]);
        StepsUmdr[i] = B::StepsUmdr.Begrenzt(StepsUmdr[i]);
        Beschleunig[i] = B::Beschleunig.Begrenzt(Beschleunig[i]);
        VorschStart[i] = B::VorschStart.Begrenzt(VorschStart[i]);
        VorschEil[i] = B::VorschEil.Begrenzt(VorschEil[i]);
        VorschRef[i] = B::VorschRef.Begrenzt(VorschRef[i]);
        // Distance per step, held in single precision like the board's setting.
        const double s = double(float(double(Steigung[i]) / double(StepsUmdr[i])));
        FreqStart[i] = ModMathe::TruncInt(VorschStart[i] / s);
        if (FreqStart[i] < 20) {
            FreqStart[i] = 20;
            VorschStart[i] = ModMathe::TruncInt(20.0 * s);
        }
        if (VorschEil[i] < VorschStart[i])
            VorschEil[i] = VorschStart[i];
        if (VorschRef[i] < VorschStart[i])
            VorschRef[i] = VorschStart[i];
        FreqStart[i] = ModMathe::TruncInt(VorschStart[i] / s);
        FreqEil[i] = ModMathe::TruncInt(VorschEil[i] / s);
        FreqRef[i] = ModMathe::TruncInt(VorschRef[i] / s);
    }
    // The machine's own positions follow a travel made shorter, as their
    // fields would have kept them; what moved is named for the user.
    const auto halten = [](int32_t& pos, int achse, int32_t grenze, QString& wo) {
        const int32_t neu = Klemmen(pos, 0, grenze);
        if (neu == pos)
            return;
        pos = neu;
        wo += u' ' + QLatin1String(AchsName[achse]) + u' ' + ModEingabe::Fmt2(neu);
    };
    QString park, wechsel, kor, korZ;
    for (int a = 0; a < 2; ++a) {
        halten(ParkPos[size_t(a)], a, VerfahrWegMax[size_t(a)], park);
        halten(WkzWechselPos[size_t(a)], a, VerfahrWegMax[size_t(a)], wechsel);
        halten(WkzKorPos[size_t(a)], a, VerfahrWegMax[size_t(a)], kor);
    }
    WkzKorHoehe = Klemmen(WkzKorHoehe, ModBereich::WkzKorHoehe.Min, VerfahrWegMax[2]);
    halten(WkzKorPos[2], 2, WkzKorZMax(), korZ);
    QStringList verschoben;
    const auto nennen = [&verschoben](const QString& wo, const QString& de, const QString& en) {
        if (!wo.isEmpty())
            verschoben << ModEingabe::Sprache(de, en) + wo;
    };
    nennen(park, QStringLiteral("Park-Position"), QStringLiteral("Park position"));
    nennen(wechsel, QStringLiteral("Werkzeug-Wechsel-Position"), QStringLiteral("Tool change position"));
    nennen(kor, QStringLiteral("Werkzeug-Korrektur-Position"), QStringLiteral("Tool correction position"));
    nennen(korZ, QStringLiteral("Werkzeug-Korrektur-Position"), QStringLiteral("Tool correction position"));
    return verschoben;
}

int32_t ClassMaschine::VerfahrWeg(int32_t achse) const
{
    if (achse < 0 || achse > 2)
        return 0;
    // A magazine takes the end of the axis it is entered along: the work
    // stays in front of it. It narrows that axis's travel, never widens it.
    if (auto w = ModContCls::CWW; w && w->Vorhanden() && achse == (w->AchseEinfahren != 0 ? 1 : 0))
        return std::min(w->PosMaxWegXY, VerfahrWegMax[size_t(achse)]);
    return VerfahrWegMax[size_t(achse)];
}

int32_t ClassMaschine::StartMit() const
{
    if (auto w = ModMaschine::CFrsWkz; w && w->MotNr == 2)
        return StartLasMit;
    return StartFrsMit;
}

bool ClassMaschine::EingPegel(int32_t maske, int32_t eingBits) const
{
    return (maske & eingBits) > 0;
}

void ClassMaschine::ComErmitteln()
{
    ComListe.clear();
    QString ordner = ModMaschine::DevOrdner;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    DIR* dir = ::opendir(QFile::encodeName(ordner).constData());
    if (!dir)
        return;
    // The folder's own order, unsorted, as its listing delivers the entries.
    while (const dirent* e = ::readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        if (!name.startsWith(QStringLiteral("ttyS")) && !name.startsWith(QStringLiteral("ttyUSB")))
            continue;
        // Only names that can be chosen and opened again as they stand: no
        // control characters, and bytes that survive the way through text.
        if (!ModMaschine::PortNameGueltig(name) || QFile::encodeName(name) != QByteArray(e->d_name))
            continue;
        // Offered when this user may open it for reading and writing, be it as
        // owner, through a group such as dialout, or because everybody may.
        if (::faccessat(AT_FDCWD, QFile::encodeName(ordner + name).constData(), R_OK | W_OK, AT_EACCESS) == 0)
            ComListe << name;
    }
    ::closedir(dir);
}

void ClassMaschine::WkzKorUngueltig()
{
    for (int n = 1; n < int(ModContCls::ClsWkz.size()); ++n) {
        auto& w = ModContCls::ClsWkz[size_t(n)];
        if (w && w->Korrektur() != 0)
            w->SetKorrektur(0);
    }
    ModDiverses::WkzKorSpeichern();
}

void ClassMaschine::TreiberWaehlen(int32_t drvNr)
{
    DrvNr = drvNr;
    if (DrvNr == 1 && ModMaschine::TreiberErstellen)
        ModMaschine::CDrv = ModMaschine::TreiberErstellen();
    else
        ModMaschine::CDrv.reset();
    ErmittleZRef();
}

void ClassMaschine::ErmittleZRef()
{
    // The maker's board homes Z at coordinate 0; a driver that homes at the
    // far end of the travel would be number 2.
    if (DrvNr == 1)
        RefPosEcke[2] = 0;
    else if (DrvNr == 2)
        RefPosEcke[2] = 1;
    ModMaschine::M_ZPosOben = RefPosEcke[2] != 0 ? VerfahrWeg(2) : 0;
}

void ClassMaschine::DictErstellen(ModDiverses::Dictionary& d) const
{
    d.set("Masch_Anf", "---");
    d.set("Nam", Name());
    d.set("Drv", DrvNr);
    d.set("CmN", ComName);
    d.set("RPX", RefPosEcke[0]);
    d.set("RPY", RefPosEcke[1]);
    d.set("RPZ", RefPosEcke[2]);
    d.set("WRz", WkzRueckzug);
    d.set("PPX", ParkPos[0]);
    d.set("PPY", ParkPos[1]);
    d.set("WWX", WkzWechselPos[0]);
    d.set("WWY", WkzWechselPos[1]);
    d.set("WKX", WkzKorPos[0]);
    d.set("WKY", WkzKorPos[1]);
    d.set("WKZ", WkzKorPos[2]);
    d.set("WKM", WkzKorMaxZPos);
    d.set("WKH", WkzKorHoehe);
    d.set("WKA", WkzKorAuto);
    d.set("SRf", FktRefSchalter);
    d.set("SBr", FktBremsSchalter);
    d.set("SEn", FktEndSchalter);
    d.set("SIn", FktInpSchalter);
    d.set("SWK", FktWkzKorSchalter);
    d.set("SNS", FktNotStopSchalter);
    d.set("SFM", FktFrsMotIstEinSchalter);
    d.set("SDA", FktDrvAlarmSchalter);
    d.set("SDO", FktDrehzOkSchalter);
    d.set("STS", FktTuerStopSchalter);
    d.set("SSS", FktStartStopSchalter);
    d.set("FSM", StartFrsMit);
    d.set("LSM", StartLasMit);
    d.set("DPA", DrehzPwmAnalog);
    d.set("LMo", ModMaschine::M_LetzterMotor);
    d.set("LWz", ModMaschine::M_LetztesWkz);
    d.set("IvP", InvPls);
    d.set("VoK", VorschKor);
    d.set("Masch_End", "---");

    d.set("Achs_Anf", "---");
    for (int i = 0; i < 3; ++i) {
        const QString p = QString::fromLatin1(AchsName[i]) + u'_';
        d.set(p + "VfW", VerfahrWegMax[i]);
        d.set(p + "DRi", DrehRichtung[i]);
        d.set(p + "Stg", Steigung[i]);
        d.set(p + "StU", StepsUmdr[i]);
        d.set(p + "VoS", VorschStart[i]);
        d.set(p + "VoE", VorschEil[i]);
        d.set(p + "VoR", VorschRef[i]);
        d.set(p + "Bsg", Beschleunig[i]);
        d.set(p + "PhS", PhasenStrom[i]);
    }
    d.set("Achs_End", "---");

    d.set("Mot_Anf", "---");
    CMotFrs->DictErstellen(d);
    CMotSaege->DictErstellen(d);
    CMotLaser->DictErstellen(d);
    d.set("Mot_End", "---");

    if (auto w = ModContCls::CWW)
        w->DictErstellen(d);
}

void ClassMaschine::DictErstellen() const
{
    DictErstellen(ModDiverses::FileMas);
}

void ClassMaschine::DictAuslesen(const ModDiverses::Dictionary& d)
{
    namespace B = ModBereich;
    // The machine's keys have no prefix. Every number is held within the
    // range its field on the pages accepts: a value that is none, or lies
    // beyond, is replaced and its key noted for the loader's one message, so
    // that nothing a field would refuse is ever computed with or sent.
    const ModDiverses::SatzFelder k(d, QByteArrayView());
    SetName(k.Text("Nam", QString()));
    DrvNr = k.Im("Drv", B::Treiber);
    RefPosEcke[0] = k.Im("RPX", B::RefPosEcke);
    RefPosEcke[1] = k.Im("RPY", B::RefPosEcke);
    RefPosEcke[2] = k.Im("RPZ", B::RefPosEckeZ);
    WkzRueckzug = k.Im("WRz", B::WkzRueckzug);
    WkzKorMaxZPos = k.Int("WKM", 0);
    WkzKorAuto = k.Im("WKA", B::WkzKorAuto);
    FktRefSchalter = k.Im("SRf", B::SchalterFkt);
    FktBremsSchalter = k.Im("SBr", B::SchalterFkt);
    FktEndSchalter = k.Im("SEn", B::SchalterFkt);
    FktInpSchalter = k.Im("SIn", B::SchalterFkt);
    FktWkzKorSchalter = k.Im("SWK", B::SchalterFkt);
    FktNotStopSchalter = k.Im("SNS", B::SchalterFkt);
    FktFrsMotIstEinSchalter = k.Im("SFM", B::SchalterFkt);
    FktDrvAlarmSchalter = k.Im("SDA", B::SchalterFkt);
    FktDrehzOkSchalter = k.Im("SDO", B::SchalterFkt);
    FktTuerStopSchalter = k.Im("STS", B::SchalterFkt);
    FktStartStopSchalter = k.Im("SSS", B::SchalterFkt);
    StartFrsMit = k.Im("FSM", B::StartMit);
    StartLasMit = k.Im("LSM", B::StartMit);
    DrehzPwmAnalog = k.Im("DPA", B::DrehzPwmAnalog);
    ModMaschine::M_LetzterMotor = k.Im("LMo", B::LetzterMotor);
    ModMaschine::M_LetztesWkz = k.Im("LWz", B::WkzNummer);
    InvPls = k.Im("IvP", B::InvPls);

    // Port: old files carry a port number, this version a device name. Only a
    // bare device name inside the device folder is taken.
    ComNr = k.Int("Com", -1);
    if (ComNr >= 0) {
        ComName = QStringLiteral("COM") + QString::number(ComNr);
    } else {
        ComName = k.Text("CmN", QString());
        if (!ModMaschine::PortNameGueltig(ComName))
            ComName.clear();
    }

    for (int i = 0; i < 3; ++i) {
        const QByteArray praefix = QByteArray(AchsName[i]) + '_';
        const ModDiverses::SatzFelder p(d, praefix);
        VerfahrWegMax[i] = p.Im("VfW", B::VerfahrWeg);
        DrehRichtung[i] = p.Im("DRi", B::DrehRichtung);
        Steigung[i] = p.Im("Stg", B::Steigung);
        StepsUmdr[i] = p.Im("StU", B::StepsUmdr);
        VorschStart[i] = p.Im("VoS", B::VorschStart);
        VorschEil[i] = p.Im("VoE", B::VorschEil);
        VorschRef[i] = p.Im("VoR", B::VorschRef);
        Beschleunig[i] = p.Im("Bsg", B::Beschleunig);
        PhasenStrom[i] = p.Int("PhS", 4);
    }
    // The sensor's setting height lies no higher than the travel of Z, the
    // positions within their axis' travel, as their fields keep them; the
    // sensor's Z leaves the setting height and a margin to the end.
    WkzKorHoehe = k.Im("WKH", B::WkzKorHoehe, B::WkzKorHoehe.Min, VerfahrWegMax[2]);
    for (int i = 0; i < 2; ++i) {
        ParkPos[i] = k.Im(i == 0 ? "PPX" : "PPY", B::Position, 0, VerfahrWegMax[i]);
        WkzWechselPos[i] = k.Im(i == 0 ? "WWX" : "WWY", B::Position, 0, VerfahrWegMax[i]);
        WkzKorPos[i] = k.Im(i == 0 ? "WKX" : "WKY", B::Position, 0, VerfahrWegMax[i]);
    }
    WkzKorPos[2] = k.Im("WKZ", B::Position, 0, WkzKorZMax());
    // The measuring feed lies between the start feed of Z and half its rapid
    // feed, as its field keeps it.
    VorschKor = k.Im("VoK", B::VorschKor, VorschStart[2], VorschEil[2] / 2);

    CMotFrs->DictAuslesen(d);
    CMotSaege->DictAuslesen(d);
    CMotLaser->DictAuslesen(d);

    if (auto w = ModContCls::CWW)
        w->DictAuslesen(d, {VerfahrWegMax[0], VerfahrWegMax[1]});

    // The driver object and the Z reference sense follow the machine as read;
    // nothing is sent to the board here.
    TreiberWaehlen(DrvNr);
}

int32_t ClassMaschine::WkzKorZMax() const
{
    const int64_t cap = int64_t(VerfahrWegMax[2]) - WkzKorHoehe - KorZAbstand;
    return int32_t(std::clamp<int64_t>(cap, 0, std::max(0, VerfahrWegMax[2])));
}

void ClassMaschine::DictAuslesen()
{
    DictAuslesen(ModDiverses::FileMas);
}

void ClassMaschine::DatenAnzeigen()
{
    AchsDatenTesten();
    // The display also keeps the Z top current after the travel was edited.
    ErmittleZRef();
    if (MaschSeiten.MaschAnzeigen)
        MaschSeiten.MaschAnzeigen(AnzeigeErmitteln(ModMaschine::RefOk(), ModMaschine::M_RefOk));
    // Every change of the machine ends in this display; the travel, the
    // drives and the sensor decide findings of the project check, which must
    // not wait for the next project edit.
    PrjTesten();
}

MaschAnzeige ClassMaschine::AnzeigeErmitteln(bool refOk, const std::array<bool, 3>& refAchse) const
{
    using ModEingabe::Sprache;
    MaschAnzeige a;
    const auto cur = ModContCls::CMas;
    const ClassMaschine& c = cur ? *cur : *this;
    const QString masch = Sprache(QStringLiteral("Maschine"), QStringLiteral("Machine"));
    const QString nr = QString::number(int64_t(c.Nr) + 1) + QStringLiteral(") ") + c.Name();
    a.InfoMaschFrsMenu = masch + u';' + nr;
    a.InfoMaschMasch = masch + QStringLiteral(" : ") + nr;

    // The edited values show every digit they hold, so that a field left
    // without typing stores what it held.
    using ModEingabe::Fmt2Genau;
    a.TextWkzKorEinstHoehe = Fmt2Genau(WkzKorHoehe);
    a.TextKorVorsch = Fmt2Genau(VorschKor);
    a.LabWkzAutMan = FktWkzKorSchalter == 2 ? Sprache(QStringLiteral("MANUELL"), QStringLiteral("MANUALLY"))
                                            : Sprache(QStringLiteral("AUTOMATISCH"), QStringLiteral("AUTOMATICLY"));
    // Whole millimetres, the decimals a value between them needs; nothing
    // is shown for 0.
    a.TextWkzRueckzug = ModEingabe::Fmt3Kurz(WkzRueckzug);
    for (int i = 0; i < 3; ++i)
        a.TextKorPos[size_t(i)] = Fmt2Genau(WkzKorPos[size_t(i)]);
    for (int i = 0; i < 2; ++i) {
        a.TextWkzWechsPos[size_t(i)] = Fmt2Genau(WkzWechselPos[size_t(i)]);
        a.TextParkPos[size_t(i)] = Fmt2Genau(ParkPos[size_t(i)]);
    }
    a.ButWkzKorMachenEna = FktWkzKorSchalter != 2 && refOk;

    for (int i = 0; i < 3; ++i) {
        const bool ok = refAchse[size_t(i)];
        a.LabRefStatus[size_t(i)] = ModEingabe::TxtRefStatus.value(ok ? 1 : 0);
        a.LabRefStatusFarbe[size_t(i)] = ok ? QColor(0, 153, 0) : QColor(248, 24, 24);
    }
    a.ButFrsMotAusgCap = {Sprache(QStringLiteral("A U S"), QStringLiteral("O F F")),
                          Sprache(QStringLiteral("E I N"), QStringLiteral("O N"))};
    a.ButInvPlsCap = ModMaschine::TxtInvPls().value(InvPls);
    return a;
}

}

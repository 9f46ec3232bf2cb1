#include "machine/ClassMotor.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/SatzFelder.h"
#include "core/Wertebereich.h"
#include "machine/ModMaschine.h"

#include <cmath>
#include <limits>

namespace ModClass {

namespace {

int32_t Bereich(int32_t v, int32_t min, int32_t max)
{
    ModMathe::Bereich(v, min, max);
    return v;
}

}

ClassMotor::ClassMotor(int32_t motNr)
    : Vorhanden(true), MotNr(motNr)
{
    if (motNr == 2) {
        DrehzMaxUpm = 100;
        HochlaufDauer = 0;
    }
}

int32_t ClassMotor::GetUpm(int32_t upm) const
{
    return Bereich(upm, DrehzMinUpm, DrehzMaxUpm);
}

int32_t ClassMotor::GetUpmProz(int32_t upm) const
{
    // A maximum below 1 only comes from a hand-edited file; 0 % is the safe answer.
    if (DrehzMaxUpm < 1)
        return 0;
    const int64_t p = int64_t(GetUpm(upm)) * 100;
    return ModMathe::TruncInt(double(p) / double(DrehzMaxUpm));
}

int32_t ClassMotor::GetMinDrehzProz() const
{
    if (DrehzMaxUpm < 1)
        return 0;
    return ModMathe::TruncInt(double(int64_t(DrehzMinUpm) * 100) / double(DrehzMaxUpm));
}

int32_t ClassMotor::GetProzUpm(int32_t proz) const
{
    const int32_t upm = ModMathe::TruncInt(double(int64_t(DrehzMaxUpm) * proz) / 100.0);
    return Bereich(upm, DrehzMinUpm, DrehzMaxUpm);
}

void ClassMotor::DictErstellen(ModDiverses::Dictionary& d) const
{
    const QString n = QString::number(MotNr);
    const QString p = QStringLiteral("M") + n + u'_';
    d.set(QStringLiteral("Mot_Anf_") + n, "---");
    d.set(p + "Vhd", Vorhanden);
    d.set(p + "OfX", Offset[0]);
    d.set(p + "OfY", Offset[1]);
    d.set(p + "DMi", DrehzMinUpm);
    d.set(p + "DMa", DrehzMaxUpm);
    d.set(p + "HLD", HochlaufDauer);
    d.set(p + "SAc", SaegeAchse);
    d.set(p + "SRi", SaegeRicht);
    d.set(p + "Frq", PwmFreq);
    d.set(p + "KTy", KorTyp);
    d.set(p + "LPX", LaserPoint[0]);
    d.set(p + "LPY", LaserPoint[1]);
    d.set(QStringLiteral("Mot_End_") + n, "---");
}

void ClassMotor::DictErstellen() const
{
    DictErstellen(ModDiverses::FileMas);
}

void ClassMotor::DictAuslesen(const ModDiverses::Dictionary& d)
{
    namespace B = ModBereich;
    // Each value within the range its field on the drives page accepts; a
    // value that is none, or lies beyond, is replaced and its key noted.
    const ModDiverses::SatzFelder p(d, 'M', MotNr);
    Vorhanden = p.Int("Vhd", MotNr == 0 ? 1 : 0) != 0;
    Offset[0] = p.Im("OfX", B::MotOffset);
    Offset[1] = p.Im("OfY", B::MotOffset);
    // The laser's scale is its power in percent.
    DrehzMaxUpm = MotNr == 2 ? 100 : p.Im("DMa", B::DrehzMax);
    DrehzMinUpm = p.Im("DMi", B::DrehzMin, 0, DrehzMaxUpm);
    HochlaufDauer = p.Im("HLD", B::HochlaufDauer);
    SaegeAchse = p.Im("SAc", B::SaegeAchse);
    SaegeRicht = p.Im("SRi", B::SaegeRicht);
    PwmFreq = p.Im("Frq", B::PwmFreq);
    KorTyp = p.Im("KTy", B::KorTyp);
    LaserPoint[0] = p.Im("LPX", B::LaserPoint);
    LaserPoint[1] = p.Im("LPY", B::LaserPoint);
    Vorhanden = true;
}

void ClassMotor::DictAuslesen()
{
    DictAuslesen(ModDiverses::FileMas);
}

MotorAnzeige ClassMotor::AnzeigeErmitteln() const
{
    // The edited values show every digit they hold, so that a field left
    // without typing stores what it held.
    using ModEingabe::Fmt2Genau;
    using ModEingabe::Sprache;
    MotorAnzeige a;
    const bool hand = ModMaschine::H_HandFreigabe;
    a.GrpTestCap = Sprache(QStringLiteral("Test "), QStringLiteral("Check ")) + ModEingabe::TxtMotName.value(MotNr);

    if (MotNr >= 0 && MotNr <= 2) {
        a.MotNrBekannt = true;
        // Every drive's offset counts in a run and its checks: each tab
        // takes its own.
        a.GrpOffsetEna = true;
        a.GrpSaegeRichtEna = MotNr == 1 && !hand;
        if (MotNr == 1) {
            a.ButSaegeAchseCap = ModMaschine::TxtSaegeAchse().value(SaegeAchse);
            a.ButSaegeRichtCap = ModMaschine::TxtSaegeRicht().value(SaegeRicht);
        } else {
            a.ButSaegeAchseCap = QStringLiteral("-");
            a.ButSaegeRichtCap = QStringLiteral("-");
        }
        if (MotNr == 2) {
            a.GrpDrehzahlCap = Sprache(QStringLiteral("Leistung"), QStringLiteral("Power"));
            a.LabDrzEinheit[0] = QStringLiteral("%");
            a.ListEingEna = false;
            a.TextDatLaser = {Fmt2Genau(LaserPoint[0]), Fmt2Genau(LaserPoint[1])};
            a.PageSaegeLaser = 1;
        } else {
            a.GrpDrehzahlCap = Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed RPM"));
            a.LabDrzEinheit[0] = QStringLiteral("1/min");
            a.ListEingEna = !hand;
            a.PageSaegeLaser = 0;
        }
    }
    a.ButKorTypCap = ModEingabe::TxtKorTyp.value(KorTyp);
    a.SlideMax = 100;
    a.SlideMin = GetMinDrehzProz();
    a.SlideValue = GetMinDrehzProz();
    a.TextSlidDrehz = {QString::number(DrehzMinUpm), QString::number(a.SlideValue)};
    a.LabDrzEinheit[1] = a.LabDrzEinheit[0];
    a.TextDrehzMaxUpm = QString::number(DrehzMaxUpm);
    a.TextDrehzMinUpm = QString::number(DrehzMinUpm);
    // The minimum in percent, rounded half away from zero; no maximum, no percent.
    const double hundertstel = double(DrehzMaxUpm) / 100.0;
    a.TextDrehzMinProz = QString::number(hundertstel != 0.0 ? int64_t(std::llround(double(DrehzMinUpm) / hundertstel)) : 0);
    a.ButHochLaufDauerCap = QString::number(HochlaufDauer);
    a.ButPwmFreqCap = QString::number(PwmFreq);
    a.TextOfs = {Fmt2Genau(Offset[0]), Fmt2Genau(Offset[1])};
    a.GrpDrehzahlEna = !hand;
    return a;
}

void ClassMotor::DatenAnzeigen() const
{
    // Showing a drive changes nothing of the model; the drives page fills its
    // controls from AnzeigeErmitteln.
    if (MotorSeiten.MotorAnzeigen)
        MotorSeiten.MotorAnzeigen(AnzeigeErmitteln());
}

}

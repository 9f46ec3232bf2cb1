#include "machine/ClassMotor.h"

#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "machine/ModMaschine.h"

#include <limits>

namespace ModClass {

namespace {

// A value at or below the lower bound becomes the lower bound; otherwise a
// value at or above the upper bound becomes the upper bound.
int32_t Bereich(int32_t v, int32_t min, int32_t max)
{
    if (v <= min)
        return min;
    if (v >= max)
        return max;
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
    const QString p = QStringLiteral("M") + QString::number(MotNr) + u'_';
    Vorhanden = d.boolValue(p + "Vhd", MotNr == 0);
    Offset[0] = d.intValue(p + "OfX", 0);
    Offset[1] = d.intValue(p + "OfY", 0);
    DrehzMinUpm = d.intValue(p + "DMi", 0);
    // The maximum divides every speed conversion: a value below 1 takes the default.
    DrehzMaxUpm = ModMaschine::LeseIntBereich(d, p + "DMa", 1000, 1, std::numeric_limits<int32_t>::max());
    HochlaufDauer = d.intValue(p + "HLD", 1);
    // Axis, direction and correction kind index the pages' text lists.
    SaegeAchse = ModMaschine::LeseIntBereich(d, p + "SAc", 0, 0, 1);
    SaegeRicht = ModMaschine::LeseIntBereich(d, p + "SRi", 0, 0, 1);
    PwmFreq = d.intValue(p + "Frq", 2);
    KorTyp = ModMaschine::LeseIntBereich(d, p + "KTy", 0, 0, 1);
    LaserPoint[0] = d.intValue(p + "LPX", 10);
    LaserPoint[1] = d.intValue(p + "LPY", 10);
    Vorhanden = true;
    if (MotNr == 2)
        DrehzMaxUpm = 100;
}

void ClassMotor::DictAuslesen()
{
    DictAuslesen(ModDiverses::FileMas);
}

}

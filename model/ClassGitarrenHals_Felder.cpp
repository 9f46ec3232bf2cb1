// The neck page's values: what its fields and buttons show, and how an entry
// of a field is bounded and stored.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"

namespace ModClass {

// The fields show every digit their values hold, so that a field left
// without typing stores what it held.
using ModEingabe::Fmt1Genau;
using ModEingabe::Fmt2;
using ModEingabe::Fmt2Genau;
using ModMathe::MaxInt;
using ModMathe::Wrap32;

GHAnzeige ClassGitarrenHals::AnzeigeErmitteln() const
{
    GHAnzeige a;
    const auto prj = ModContCls::CPrj;
    const int32_t gx = prj ? prj->GroesseX() : 0;
    const int32_t gy = prj ? prj->GroesseY() : 0;
    if (CWkz) {
        a.ButWkzAuswahlCap = CWkz->Name() + QLatin1Char(' ');
        a.TextSchlichtenYZ = Fmt2Genau(CWkz->VorgSchlichtXY);
        a.TextAbstechen = Fmt2Genau(CWkz->VorgAbstechen);
    }
    a.OptParallel = Parallel;
    a.ButZentrieren1Ena = Parallel != 0;
    a.ButVorschubCap = QString::number(VorschSchlichten) + QStringLiteral(" %");
    a.TextGesLaenge = Fmt2Genau(gx);
    a.TextHalsBreite = Fmt2Genau(gy);
    a.TextHalsLaenge = Fmt2Genau(HalsLaenge);
    a.TextRandLinks = Fmt2Genau(RandLinks);
    a.TextRandRechts = Fmt2Genau(RandRechts);
    a.TextHalsHoehe = Fmt2Genau(HalsHoehe);
    a.TextUnterlageHoehe = Fmt2Genau(UnterlageHoehe);
    a.TextAufloesung = Fmt1Genau(Aufloesung);
    for (size_t i = 0; i < 2; ++i) {
        a.LabKonturHoehe[i] = Fmt2(KonturHoehe[i]);
        a.LabKonturBreite[i] = Fmt2(KonturBreite[i]);
        a.TextAbstand[i] = Fmt2Genau(Abstand[i]);
        a.LabAbstand[i] = Fmt2(Wrap32(int64_t(gy) - KonturBreite[i] - Abstand[i]));
    }
    a.TextAbstand1NurLesen = Parallel != 1;
    return a;
}

namespace {

// The project file's key of a field's value; none for the tool's own values.
const char* GHFeldSchluessel(GHFeld f)
{
    switch (f) {
    case GHFeld::GesLaenge: return "PGX";
    case GHFeld::RandLinks: return "GH_RLi";
    case GHFeld::HalsLaenge: return "GH_HLa";
    case GHFeld::RandRechts: return "GH_RRe";
    case GHFeld::HalsHoehe: return "GH_HHo";
    case GHFeld::UnterlageHoehe: return "GH_ULH";
    case GHFeld::HalsBreite: return "PGY";
    case GHFeld::Abstand0: return "GH_Ab0";
    case GHFeld::Abstand1: return "GH_Ab1";
    case GHFeld::Aufloesung: return "GH_Afl";
    case GHFeld::SchlichtenYZ:
    case GHFeld::Abstechen: return nullptr;
    }
    return nullptr;
}

}

int32_t ClassGitarrenHals::FeldWert(GHFeld f) const
{
    const auto prj = ModContCls::CPrj;
    switch (f) {
    case GHFeld::GesLaenge: return prj ? prj->GroesseX() : 0;
    case GHFeld::RandLinks: return RandLinks;
    case GHFeld::HalsLaenge: return HalsLaenge;
    case GHFeld::RandRechts: return RandRechts;
    case GHFeld::HalsHoehe: return HalsHoehe;
    case GHFeld::UnterlageHoehe: return UnterlageHoehe;
    case GHFeld::HalsBreite: return prj ? prj->GroesseY() : 0;
    case GHFeld::Abstand0: return Abstand[0];
    case GHFeld::Abstand1: return Abstand[1];
    case GHFeld::SchlichtenYZ: return CWkz ? CWkz->VorgSchlichtXY : 0;
    case GHFeld::Abstechen: return CWkz ? CWkz->VorgAbstechen : 0;
    case GHFeld::Aufloesung: return Aufloesung;
    }
    return 0;
}

QString ClassGitarrenHals::FeldText(GHFeld f) const
{
    if ((f == GHFeld::SchlichtenYZ || f == GHFeld::Abstechen) && !CWkz)
        return QString();
    return f == GHFeld::Aufloesung ? Fmt1Genau(FeldWert(f)) : Fmt2Genau(FeldWert(f));
}

bool ClassGitarrenHals::EintragSpeichern(GHFeld f, int32_t eintrag)
{
    const auto prj = ModContCls::CPrj;
    if (f == GHFeld::Abstand1 && Parallel == 0)
        return false;
    if ((f == GHFeld::GesLaenge || f == GHFeld::HalsBreite) && !prj)
        return false;
    if ((f == GHFeld::SchlichtenYZ || f == GHFeld::Abstechen) && !CWkz)
        return false;
    // The tool's values are its own: they keep the range of its fields.
    if (f == GHFeld::SchlichtenYZ || f == GHFeld::Abstechen)
        eintrag = ModBereich::WkzLaenge.Begrenzt(eintrag);
    // The neck's own values and the blank's size within the ranges the
    // project file holds them in, as its reader does.
    if (const char* key = GHFeldSchluessel(f))
        eintrag = ModBereich::PrjBereich(key).Begrenzt(eintrag);
    // The width is the blank's, the project's size: a relative entry that
    // takes it to nothing or below is refused, as the project page refuses
    // it; a negative size would be saved and read back as something else.
    if (f == GHFeld::HalsBreite && eintrag <= 0)
        return false;
    if (eintrag == FeldWert(f))
        return false;
    switch (f) {
    case GHFeld::GesLaenge: {
        // The total length changes only through the right margin.
        const int64_t diff = int64_t(eintrag) - prj->GroesseX();
        if (diff > 0) {
            RandRechts = Wrap32(RandRechts + diff);
            prj->SetGroesseX(eintrag);
        } else {
            RandRechts = MaxInt(Wrap32(RandRechts + diff), Rad);
            prj->SetGroesseX(Wrap32(int64_t(RandLinks) + HalsLaenge + RandRechts));
        }
        break;
    }
    case GHFeld::RandLinks: RandLinks = MaxInt(eintrag, Rad); break;
    case GHFeld::HalsLaenge: HalsLaenge = MaxInt(eintrag, Wrap32(int64_t(Rad) * 3)); break;
    case GHFeld::RandRechts: RandRechts = MaxInt(eintrag, Rad); break;
    case GHFeld::HalsHoehe: HalsHoehe = eintrag; break;
    case GHFeld::UnterlageHoehe: UnterlageHoehe = eintrag; break;
    case GHFeld::HalsBreite: prj->SetGroesseY(eintrag); break;
    case GHFeld::Abstand0: Abstand[0] = eintrag; break;
    case GHFeld::Abstand1: Abstand[1] = eintrag; break;
    case GHFeld::SchlichtenYZ:
        CWkz->VorgSchlichtXY = eintrag;
        ModDiverses::WkzGeandert = true;
        break;
    case GHFeld::Abstechen:
        CWkz->VorgAbstechen = eintrag;
        ModDiverses::WkzGeandert = true;
        break;
    case GHFeld::Aufloesung: Aufloesung = eintrag; break;
    }
    ModDiverses::PrjGeandert = true;
    if (PrjSeiten.GHDatenAnzeigen)
        PrjSeiten.GHDatenAnzeigen(true);
    return true;
}

}

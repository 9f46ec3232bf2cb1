// The position lists of the whole project, the tool data a section ended
// with, and the machine position in the coordinates of the copy being milled.
#include "pages/milling/Container_Fraesen.h"

#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "machine/ClassMotor.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/Rechenumfang.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <cmath>

using ModEingabe::Sprache;
using ModMathe::Wrap32;

void Container_Fraesen::AlleFrsBahnenBerechnen()
{
    if (const auto prj = ModContCls::CPrj)
        prj->MaschPositionenBerechnen(false);
    if (Seiten.FrsMenuEnable)
        Seiten.FrsMenuEnable(true);
}

void Container_Fraesen::WkzDatenGeandert()
{
    if (LetztWkzNr == -1)
        return;
    const auto wkz = ModMaschine::CFrsWkz;
    if (!wkz)
        return;
    using ModEingabe::Fmt1;
    const QString cr = QString(QChar(13));
    const QString titelEnde = Sprache(QStringLiteral(" wurde verändert !"), QStringLiteral(" rate was changed !"));
    const QString von = Sprache(QStringLiteral("Von"), QStringLiteral("From")) + QStringLiteral(" : ") + cr;
    const QString nach = Sprache(QStringLiteral("Nach"), QStringLiteral("To")) + QStringLiteral(" : ") + cr;
    // Taking a value over writes over the tool's own: Return keeps that.
    const QString frage = cr + cr + Sprache(QStringLiteral("Im Projekt abspeichern ?"), QStringLiteral("Save in project ?"));

    // The overridden feeds: the factor in single precision, XY rounded half
    // away from zero, Z derived from it and cut, at least 100.
    const int32_t override = ModMaschine::OverrideVorschProz;
    const float f = float(double(override) / 100.0);
    const int32_t neuXY = ModMathe::TruncInt(std::round(double(wkz->VorschXY) * double(f)));
    const int32_t neuZ = int32_t(std::max<int64_t>(int64_t(wkz->VorschZProz) * neuXY / 100, 100));
    if (override != 100) {
        const QString einheit = Sprache(QStringLiteral(" mm/Sek"), QStringLiteral(" mm/sec"));
        const QString text = von + QStringLiteral("100 %   ") + QStringLiteral("XY ") + Fmt1(wkz->VorschXY)
                             + QStringLiteral("  Z ") + Fmt1(wkz->VorschZ()) + einheit + cr + nach
                             + QString::number(override) + QStringLiteral(" %   ") + QStringLiteral("XY ") + Fmt1(neuXY)
                             + QStringLiteral("  Z ") + Fmt1(neuZ) + einheit + frage;
        if (ModDiverses::Msg(text, Sprache(QStringLiteral("Vorschub"), QStringLiteral("Feed")) + titelEnde,
                             ModDiverses::MsgUebernehmen, QString(), QString(), true)) {
            wkz->VorschXY = neuXY;
            ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
        }
    }

    // The board's speed override is relative to the commanded speed (100 %
    // none), like the feed override: asked only when it was really turned,
    // with the tool's speed and that speed under the override.
    const int32_t drehzOverride = NeueOverrideDrehzProz;
    if (drehzOverride != 100 && drehzOverride > 0) {
        const QString einheit = Sprache(QStringLiteral(" 1/min"), QStringLiteral(" RPM"));
        const int32_t neuUpm = wkz->DrehzUpmOverride(drehzOverride);
        const QString text = von + QStringLiteral("100 %   ") + QString::number(wkz->DrehzUpm) + einheit + cr + nach
                             + QString::number(drehzOverride) + QStringLiteral(" %   ") + QString::number(neuUpm)
                             + einheit + frage;
        if (ModDiverses::Msg(text, Sprache(QStringLiteral("Drehzahl"), QStringLiteral("Speed")) + titelEnde,
                             ModDiverses::MsgUebernehmen, QString(), QString(), true)) {
            wkz->DrehzUpm = neuUpm;
            ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
        }
    }

    if (ModDiverses::WkzGeandert) {
        wkz->DatenAnzeigen();
        ModDiverses::PrjGeandert = true;
        ModDiverses::AllesSpeichern(false);
    }
}

void Container_Fraesen::PosMaschToPrj(int32_t& x, int32_t& y) const
{
    const auto wkz = ModMaschine::CFrsWkz;
    const auto nutz = ModMaschine::CFrsNutzen;
    const auto prj = ModContCls::CPrj;
    if (!wkz || !wkz->CMot || !nutz || !prj)
        return;
    const int32_t r = nutz->Dreh;
    if (r < 0 || r > 3)
        return;
    const auto& m = ModMaschine::M_Pos;
    const auto& ofs = wkz->CMot->Offset;
    const int32_t dx = Wrap32(int64_t(m[0]) - ofs[0] - ModDiverses::NutzOfsX[size_t(r)] - nutz->XP - prj->MatPos[0]);
    const int32_t dy = Wrap32(int64_t(m[1]) - ofs[1] - ModDiverses::NutzOfsY[size_t(r)] - nutz->YP - prj->MatPos[1]);
    // The inverse of the copy's quarter turns.
    switch (r) {
    case 0: x = dx; y = dy; break;
    case 1: x = dy; y = Wrap32(-int64_t(dx)); break;
    case 2: x = Wrap32(-int64_t(dx)); y = Wrap32(-int64_t(dy)); break;
    default: x = Wrap32(-int64_t(dy)); y = dx; break;
    }
}
